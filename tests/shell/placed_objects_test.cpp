/*
 * Walks a terminal from the login through the lobby into each known game and checks that the
 * objects named for every screen exist there. The names come as space-separated lists in a
 * shorthand, which namesIn() spells out and expectShown() looks up on the stage. The screens must
 * be visited in this order, as each lookup searches the stage as it stands at that moment.
 */
#include "support/known_games.h"

#include <QQuickItem>
#include <QRegularExpression>

namespace tozaro::test {
namespace {

// Spells out a list: with the prefix "p_", "@a{1-3} b" becomes p_a1, p_a2, p_a3 and b. Whatever
// follows a closing brace is dropped, so a range has to end its word.
QStringList namesIn(QString list, const QString& prefix) {
    static const QRegularExpression series(R"((.*)\{(\d+)-(\d+)\})");
    QStringList names;
    for (const QString& word : list.replace('@', prefix).split(' ', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch run = series.match(word);
        if (!run.hasMatch())
            names += word;
        // The test of hasMatch() matters: a plain word has empty captures, which read as 0 to 0,
        // and would add a stray name "0".
        for (int n = run.captured(2).toInt(); run.hasMatch() && n <= run.captured(3).toInt(); ++n)
            names += run.captured(1) + QString::number(n);
    }
    return names;
}

// A text must have a "text" property and a clip a "frame"; whether the object is visible is not
// asked.
void expectShown(Terminal& t, const Inventory& inventory, const QString& prefix = {}) {
    for (const auto& [list, property] :
         {std::pair(inventory.texts, "text"), std::pair(inventory.clips, "frame")}) {
        for (const QString& name : namesIn(list, prefix)) {
            const Object object = t.root().stage.root().find(name);
            EXPECT_TRUE(object && object.get(property).isValid())
                << "screen " << t.screen() << " has no " << name.toStdString() << " with a "
                << property;
        }
    }
}

TEST(PlacedObjects, EveryScreenCarriesItsNames) {
    Terminal t;
    t.start();
    expectShown(t, {"playername_txt password_txt error_txt",
                    "login_btn closeLogin toggle_save_btn loading_animation_mc alert_msg "
                    "connecting_mc version_available"});
    t.logIn();
    expectShown(t, {"player_name_txt player_credit_txt msg_disp_txt game_loader.msg_txt "
                    "crntpassword newpassword confirmpassword passwordmessage",
                    "closeFromLobby Btn_Password changePwd_window.loader_mc changepassword_btn "
                    "cancelpassword_btn game_loader.mc_load_bar border_mc roulette_lobby "
                    "draw_lobby slot_lobby table_lobby scratch_lobby rouletteLobby drawLobby "
                    "slotLobby tableLobby scratchLobby changePwd_window game_loader"});
    for (const KnownGame& game : knownGames()) {
        t.enter(game.code);
        ASSERT_EQ(t.screen(), game.screen);
        expectShown(t, game.placed + Inventory{"player_txt unique_id_txt", game.panel},
                    game.prefix);
        // Leaves the game again, so that the next one is entered from outside it.
        t.tap(game.close_btn);
    }
}

} // namespace
} // namespace tozaro::test
