/*
 * Sends each message to the outlets that the screen has. The constructor settles this once: a
 * banner sets either `contents_` or `text_`, not both. The methods test these handles, so a call
 * meant for the other kind of banner does nothing.
 */
#include "games/messages.h"

namespace tozaro {

Messages::Messages(const Object& screen, const MessageNames& names) {
    if (!names.line.isEmpty())
        line_ = screen[names.line];
    if (names.banner.isEmpty())
        return;
    banner_ = screen[names.banner];
    if (names.banner_text.isEmpty())
        contents_ = banner_["contents"];
    else
        text_ = banner_[names.banner_text];
}

void Messages::showInLine(const QString& text) const {
    if (line_)
        line_.setText(text);
}

void Messages::showInBanner(const QString& text) const {
    if (contents_) {
        showLabel("dynamic");
        contents_["txt_msg"].setText(text);
    } else if (text_) {
        text_.setText(text);
        banner_.gotoAndPlay(2);
    }
}

void Messages::say(const QString& text) const {
    showInLine(text);
    // A banner with labels is left alone here, so its fixed message needs a `showLabel` of its
    // own.
    if (text_)
        showInBanner(text);
}

void Messages::showLabel(const QString& label) const {
    if (!contents_)
        return;
    contents_.gotoAndStop(label);
    banner_.gotoAndPlay(2);
}

void Messages::showAccepted(const QString& coupon_code) const {
    showLabel("bet_accepted");
    if (contents_)
        contents_["txt_id"].setText("BET ACCEPTED WITH ID: " + coupon_code);
}

void Messages::emptyBanner() const {
    if (text_)
        text_.setText("");
}

void Messages::clearBanner() const {
    emptyBanner();
    // Rewinds either kind of banner, though `emptyBanner` has emptied just the kind with one text.
    if (banner_)
        banner_.gotoAndStop(1);
}

} // namespace tozaro
