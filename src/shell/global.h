#pragma once

#include "model/numbers/angles.h"
#include "model/purse.h"
#include "model/value.h"
#include "platform/http.h"
#include "platform/outstanding.h"

#include <QDateTime>

#include <map>

namespace tozaro {

/// The row of the ticket history that the player has selected.
struct TicketRow {
    QString Id;
};

/// The one shared state record. It lives for the whole run, and nothing of it is saved. The money
/// that the boards move is in its `Purse`.
struct global : Purse {
    explicit global(const QDateTime& now) : today(now), myDate(now) { global_today_is(); }

    // Login
    QString sfs_room_auth;
    QString sfs_game_version;
    QString sfs_asset_path;
    QString game_type = "1";
    QString system_token;
    QString player_name;
    QString game_key;
    std::vector<HttpHeader> headers;
    Handle alive_timer;

    // The addresses of the operations, from the configuration file
    QString sfs_room_login;
    QString sfs_player_alive;
    QString sfs_player_out;
    QString sfs_player_details;
    QString sfs_passcode_change;
    QString sfs_game_start;
    QString sfs_time_adj;
    QString sfs_room_lot;
    QString sfs_room_win;
    QString sfs_coupon_rem;
    QString sfs_prize_pay;
    QString sfs_allprize_pay;
    QString sfs_coupon_repeat;
    QString sfs_player_detas;
    QString sfs_coupon_details;
    QString sfs_winning_pos;
    QString sfs_accounts_datas;

    // Money, besides the purse's
    Money win_amount;

    // The draw cycle of the game being played
    Handle game_timer;
    int game_total_counter = 0; ///< the seconds of a draw period
    int time_left = 0;          ///< the seconds to the draw when `game_timer` was made
    int time_remaining = 0;     ///< the seconds to the draw as of the last tick
    double game_count = 0;
    QString next_draw_time;
    double winNo = 0; ///< within range in the games that have a `highest_result`
    double bonus = 1;
    Values history_winNo;
    Values history_time;
    Values history_bonus;
    bool draw_wait = false;      ///< the draw time came before the result
    bool draw_completed = false; ///< the result is here and not yet shown
    bool buy_send = false;       ///< a purchase is on its way
    /// Purchases, claims, claims all and cancels of every game on their way. The logout waits for
    /// their answers.
    Outstanding money_out;
    int draw_access_counter = 5;
    Handle winWaitTimer;
    Handle winpop_timer;

    // Switches, kept from game to game
    bool print_enabled = true;
    bool autoClaim_enabled = true;
    bool print_canceled = true;
    bool print_claimed = true;
    bool snd_mute = false;

    // The info panel
    std::optional<TicketRow> selected_Coupon;
    /// Claims, claims all and cancels on their way, by the screen of their game.
    std::map<int, Outstanding> ticket_actions_out;
    double cur_page_num = 1;
    double total_page_num = 1;
    double total_summary_act = 1;
    QString roomData_fromDate; ///< empty while there is no report to print
    QString roomData_toDate;
    Money roomData_salePoint;
    Money roomData_winPoint;
    Money roomData_comnPoint;
    Money roomData_ntpPoint;
    QDateTime today; ///< when the terminal was started
    QString currentMonth;
    QString currentDay;

    using Angles = numbers::Angles;

    // Ziviza Veduve: the last result's digits, and where each wheel starts its last spin and rests
    int double_pos_1 = -1;
    int double_pos_2 = -1;
    Values history_andar;
    Values history_bahar;
    static constexpr Angles double_wheel_pos{27, 99, 171, 243, 315, 63, 351, 279, 207, 135};
    static constexpr Angles double_wheel_pos1{45, 117, 189, 261, 333, 81, 9, 297, 225, 153};
    static constexpr Angles double_last_posArr1{1116, 1188, 1260, 1332, 1404,
                                                1152, 1440, 1368, 1296, 1224};
    static constexpr Angles double_last_posArr2{-1044, -972,  -900, -828, -756,
                                                -1008, -1080, -792, -864, -936};

    // Durizi Duruza: likewise
    int tripple_pos_1 = -1;
    int tripple_pos_2 = -1;
    int tripple_pos_3 = -1;
    Values history_singles;
    Values history_doubles;
    Values history_tripples;
    static constexpr Angles tripple_wheel_pos1{169, 241, 313, 385, 97, 205, 133, 61, 349, 277};
    static constexpr Angles tripple_wheel_pos2{23, 95, 167, 239, 311, 59, 347, 275, 203, 131};
    static constexpr Angles tripple_wheel_pos3{148, 219, 291, 4, 76, 183, 112, 40, 327, 256};
    static constexpr Angles last_posArr1{1152, 1224, 1296, 1368, 1440,
                                         1188, 1116, 1404, 1332, 1260};
    static constexpr Angles last_posArr2{-972, -900,  -828,  -756, -1044,
                                         -936, -1008, -1080, -792, -864};
    static constexpr Angles last_posArr3{1260, 1332, 1404, 1116, 1188,
                                         1296, 1224, 1152, 1440, 1368};

    // The clock of Twenty Four Cards
    Handle myTimer;
    QDateTime myDate;
    QString myHour;
    QString myMinute;
    QString mySeconds;
    QString myDay;
    QString myMonth;
    QString myYear;
    QString ap_pm;

    void global_today_is() {
        currentMonth = padded(today.date().month(), 2);
        currentDay = padded(today.date().day(), 2);
    }

    void clearReport() {
        roomData_fromDate = roomData_toDate = QString();
        roomData_salePoint = roomData_winPoint = roomData_comnPoint = roomData_ntpPoint = 0;
    }
};

} // namespace tozaro
