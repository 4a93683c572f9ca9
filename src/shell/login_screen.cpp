/*
 * Leads the player to the lobby in two requests. Set-up offers the remembered login, loads the
 * device token and fetches the configuration. The login button is armed only once that is applied
 * and its version matches. A press disarms the button and posts the credentials, and either
 * outcome arms it again. An accepted answer with a balance and an entry key fills the shared
 * record and shows the lobby.
 */
#include "shell/login_screen.h"

#include "platform/web_address.h"
#include "shell/configuration.h"
#include "shell/device_token.h"
#include "shell/root.h"

namespace tozaro {
namespace {

// Compared as text with the configuration's version, so "2" or "2.00" would count as another
// version.
constexpr auto game_version = "2.0";

struct Admission {
    Money balance;
    QString entry_key;
};

// Without a "data" record an empty one stands in, and the check below refuses it like one that
// lacks a member.
std::optional<Admission> readAdmission(const Record& reply) {
    const Record data = reply.record("data").value_or(Record());
    const std::optional<Money> balance = data["balance"].money();
    const QString entry_key = data["entry_key"].text();
    if (!balance || entry_key.isEmpty())
        return std::nullopt;
    return Admission{*balance, entry_key};
}

} // namespace

LoginScreen::LoginScreen(Root& owner)
    : Screen(owner, "screens/Login.qml"), error_txt_(scene["error_txt"]),
      toggle_save_btn_(scene["toggle_save_btn"]), loader_(scene["loading_animation_mc"]),
      playername_txt_(scene["playername_txt"], "Enter User Name", PromptField::Kind::plain,
                      [this] { error_txt_.setText(""); }),
      password_txt_(scene["password_txt"], "Enter Password", PromptField::Kind::secret,
                    [this] { error_txt_.setText(""); }),
      credentials_(owner.platform) {}

void LoginScreen::screen_setup_fn() {
    scene["alert_msg"].hide();
    scene["version_available"].hide();
    loader_.hideAndRewind();

    // The callback may run before this call returns, when the password was still in the plain
    // store, or later, when the keyring answers.
    const auto player = credentials_.sfs_load_player_data(
        [this](const QString& password) { password_txt_.offer(password); });
    playername_txt_.offer(player.value_or(""));
    // Besides showing that a login is remembered, the lit state is what `rememberByToggle` reads
    // after the login.
    toggle_save_btn_.setLit(player.has_value());
    sfs_global.system_token = sfs_load_room_data(root.platform);

    hooks_ += toggle_save_btn_.on(Event::click, [this] { toggle_save_player_data(); });
    hooks_ += scene["alert_msg"].on(Event::click, [this] { root.Exit_Function(); });
    hooks_ += scene["version_available"].on(Event::click, [this] { downloadnewversion(); });
    hooks_ += scene["closeLogin"].on(Event::press, [this] { root.close_application(); });
    load_room_vars();
}

void LoginScreen::load_room_vars() {
    scene["connecting_mc"].showAndPlay();
    // The random query gets past any cache on the way.
    const QString address = root.update_server + "/tz_client/update/info.xml?" +
                            plainNumber(root.platform.random.fraction() * 1000);
    // `request_` serves the configuration and the login in turn. They do not overlap, as the
    // button is armed only after the configuration has come.
    request_ = root.server.get(
        address, [this](const Reply& reply) { processXML(reply.body()); },
        [this](Failure) { onIOError(); });
}

void LoginScreen::processXML(const QByteArray& xml) {
    Server::trace("configuration received");
    scene["connecting_mc"].hideAndRewind();
    // A well-formed file with no item for our product also succeeds but leaves the version as it
    // was, at first empty, which leads to the last branch.
    if (!applyConfiguration(xml, sfs_global))
        onIOError();
    else if (sfs_global.sfs_game_version == game_version)
        armLogin();
    else
        scene["version_available"].show();
}

void LoginScreen::onIOError() {
    Server::trace("xml downloading failed");
    scene["connecting_mc"].hideAndRewind();
    scene["alert_msg"].show();
}

void LoginScreen::downloadnewversion() {
    // The exit is scheduled whether or not the address can be opened.
    hooks_ += root.scheduler.after(2000ms, [this] { root.Exit_Function(); });
    if (isWebAddress(QUrl(sfs_global.sfs_asset_path)))
        root.platform.device.openInBrowser(sfs_global.sfs_asset_path);
}

void LoginScreen::toggle_save_player_data() {
    toggle_save_btn_.setLit(!toggle_save_btn_.lit());
}

void LoginScreen::armLogin() {
    loader_.hideAndRewind();
    scene["login_btn"].setLit(true);
    login_hook_ = scene["login_btn"].on(Event::click, [this] { sfs_room_enter(); });
}

void LoginScreen::sfs_room_enter() {
    // With the hook gone, a second press cannot send another login while this one is on its way.
    scene["login_btn"].setLit(false);
    login_hook_.reset();
    loader_.showAndPlay();
    error_txt_.setText("");
    sfs_global.player_name = playername_txt_.text();
    root.server.keepOutOfTraces(password_txt_.text());
    const Form form{{"player", playername_txt_.text()},
                    {"password", password_txt_.text()},
                    {"system_token", sfs_global.system_token},
                    {"game_type", sfs_global.game_type},
                    {"action", "userping"}};
    request_ = root.server.post(
        sfs_global.sfs_room_login, form,
        [this](const Reply& reply) { completed_sfs_room_enter(reply); },
        [this](Failure) { ioErrorEvent_sfs_room_enter(); });
}

void LoginScreen::ioErrorEvent_sfs_room_enter() {
    error_txt_.setText("Something Went Wrong.Please Try Again Later!");
    armLogin();
}

void LoginScreen::completed_sfs_room_enter(const Reply& reply) {
    // Done first, because several paths below return early and the player must be able to try
    // again.
    armLogin();
    if (!reply.readable())
        return;
    if (!reply.accepted()) {
        refuse(reply["message"].text());
        return;
    }
    // The server has accepted the credentials by now, so they are stored or forgotten even if the
    // rest of the reply is unusable.
    rememberByToggle();
    const std::optional<Admission> admission = readAdmission(reply);
    if (!admission)
        return;
    sfs_global.player_credit = admission->balance;
    sfs_global.game_key = admission->entry_key;
    // Built after `game_key` is set, since the value contains it: a key "abc" gives "Bearer abc".
    // The header's name comes from the configuration.
    sfs_global.headers = {{sfs_global.sfs_room_auth, "Bearer " + sfs_global.game_key}};
    root.sfs_player_alive_signal();
    root.show(lobby_screen);
}

// The texts must match exactly. "Already Logged In" leaves the stored login untouched, and any
// text but these two erases it, even with the toggle lit.
void LoginScreen::refuse(const QString& message) {
    error_txt_.setText(message);
    // These two refusals do not mean that the credentials are wrong.
    if (message == "Please Contact Office!")
        rememberByToggle();
    else if (message != "Already Logged In")
        credentials_.sfs_clear_player_data();
}

void LoginScreen::rememberByToggle() {
    if (toggle_save_btn_.lit())
        credentials_.sfs_save_player_data(playername_txt_.text(), password_txt_.text());
    else
        credentials_.sfs_clear_player_data();
}

} // namespace tozaro
