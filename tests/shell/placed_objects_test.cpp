#include "support/known_games.h"

#include <QQuickItem>
#include <QRegularExpression>

namespace tozaro::test {
namespace {

/// Names apart by blanks. "@" stands for the game's prefix, "bet{0-2}" for bet0, bet1 and bet2.
struct Inventory {
    QString texts;
    QString clips;

    Inventory operator+(const Inventory& more) const {
        return {texts + ' ' + more.texts, clips + ' ' + more.clips};
    }
};

QStringList namesIn(QString list, const QString& prefix) {
    static const QRegularExpression series(R"((.*)\{(\d+)-(\d+)\})");
    QStringList names;
    for (const QString& word : list.replace('@', prefix).split(' ', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch run = series.match(word);
        if (!run.hasMatch())
            names += word;
        for (int n = run.captured(2).toInt(); run.hasMatch() && n <= run.captured(3).toInt(); ++n)
            names += run.captured(1) + QString::number(n);
    }
    return names;
}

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

Inventory inventoryOf(const QString& game_code) {
    const Inventory table{"balance_txt totalBet_txt win_txt @_info_txt @_DrawTime @_claim_txt",
                          "chip_{0-5} @_btn_Close @_btn_Close_small @_bet_btn @_clear_btn "
                          "@_double_btn @_previous_btn @_info_btn @_claim_btn @_print_enable_btn "
                          "@_autoclaim_enable_btn @_win_popup"};
    const Inventory cards =
        table + Inventory{"time_{0-9}",
                          "wheelout_mc wheelin_mc straight_{0-9} suite_{0-9} bonus_{0-9} "
                          "coin_animation Bonus_Anim bonus_window street_win suite_win "
                          "glow_rotation_mc highlight_mc anim01_mc anim02_mc"};
    const Inventory lines =
        cards + Inventory{"", "suite_heart suite_spade suite_diamond suite_club street_{11-13} "
                              "heart_{11-13} spade_{11-13} diamond_{11-13} club_{11-13} "
                              "Recent_His_Anim win_amount_box @_music_btn timer_mc winbg_mc"};
    const Inventory grid =
        cards + Inventory{"", "row{0-3} col{0-4} bet{0-19} chip_6 @_msg @_rand{1-4}"};
    const QHash<QString, Inventory> games{
        {"G-1",
         {"nextDraw_time",
          "mono_bet{0-9} mono_high{0-9} mono_coin_1 mono_coin_500 coin_animation"}},
        {"G-3",
         {"", "double_fun_coin_1 double_fun_coin_1000 doublRand_5 doublRand_75 Asingle_{0-9} "
              "Bsingle_{0-9} status_bar_mc timer_slide wheel_arrow wheel_number_history "
              "win_glow_rotation_mc double_window coin_animation"}},
        {"G-4",
         {"", "tripple_window_{0-9} tripple_select_{0-9} tripple_fun_coin_1 tripple_fun_coin_500 "
              "tripple_wheel{1-3} tripRand_5 tripRand_100 dblRand_5 dblRand_75 single_{0-9} "
              "history_mc double_window coin_animation"}},
        {"G-5", lines},
        {"G-6", lines + Inventory{"", "street_14 heart_14 spade_14 diamond_14 club_14"}},
        {"G-7", grid + Inventory{"time_{10-15}", "timer_mc winbg_mc col{5-12} bet{20-51} "
                                                 "straight_{10-15} suite_{10-15} bonus_{10-15}"}},
        {"G-17", grid + Inventory{"timer_txt unique_id_txt2", "winbg_mc"}},
        {"G-18", grid + Inventory{"timer_txt @_current_date @_current_time", "col5 bet{20-23}"}},
        {"G-12", table + Inventory{"", "chip_{6-7} bet_mc glow_mc mainWheel msg_mc timer_mc"}},
    };
    return games[game_code] + Inventory{"player_txt unique_id_txt", ""};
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
        expectShown(t, inventoryOf(game.code) + Inventory{"", game.panel}, game.prefix);
        t.tap(game.close_btn);
    }
}

} // namespace
} // namespace tozaro::test
