#pragma once

#include "scene/object.h"

namespace tozaro {

/// The names of a screen's message outlets. An empty name means that it has none.
struct MessageNames {
    QString line;
    QString banner;
    /// The banner's one text. Without it the banner is a `MessageBanner`, whose child `contents`
    /// has a labelled frame for each message.
    QString banner_text;
};

/// Where a game screen tells the player things: a line that stays, and a banner that plays.
/// An outlet that the screen does not have takes no notice.
class Messages {
public:
    Messages(const Object& screen, const MessageNames& names);

    void showInLine(const QString& text) const;
    /// Free text, in either kind of banner.
    void showInBanner(const QString& text) const;
    /// The line, and with it a banner that holds one text.
    void say(const QString& text) const;

    [[nodiscard]] bool hasLabels() const { return static_cast<bool>(contents_); }
    /// One of a `MessageBanner`'s fixed messages, such as "last_chance".
    void showLabel(const QString& label) const;
    void showAccepted(const QString& coupon_code) const;

    void emptyBanner() const;
    /// Empties the banner and stops it.
    void clearBanner() const;

private:
    Object line_;
    Object banner_;
    Object text_;
    Object contents_;
};

} // namespace tozaro
