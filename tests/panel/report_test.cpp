/*
 * Loads reports into the panel's account tab from scripted replies and checks the texts, the
 * printed slip and the dates kept. The fixture opens the panel and fetches one good report, so
 * each test begins with that report in place and one request already counted. An answer is set
 * before the tap that asks for it.
 */
#include "panel/panel_rig.h"

namespace tozaro::test {
namespace {

// Members in `changes` replace the good values, so a test names just what differs.
QJsonObject report(const QJsonObject& changes = {}) {
    QJsonObject reply{{"success", 1},
                      {"date_from", "from"},
                      {"date_to", "to"},
                      {"player_name", "Asha"},
                      {"total_coupon_amt", 100},
                      {"total_win_amt", 112.504},
                      {"total_claim_amt", 112.5},
                      {"total_unclaim_amt", 0.004},
                      {"total_profit", -12.5},
                      {"parent_profit", 5.126},
                      {"total_to_pay", -17.63}};
    for (const QString& member : changes.keys())
        reply[member] = changes[member];
    return reply;
}

class AccountReportTab : public testing::Test {
protected:
    AccountReportTab() {
        p.open();
        p.answer("accounts_datas", report());
        p.tap("report_btn");
    }

    void view(const QJsonObject& reply, Duration delay = {}) {
        p.answer("accounts_datas", reply, delay);
        p.tap("info_report.btn_view");
    }

    PanelRig p{"card12"};
};

TEST_F(AccountReportTab, ShowsAndPrintsTwoDecimals) {
    QStringList shown;
    for (const char* field : {"name", "play", "win", "claim", "unclaim", "end", "comm", "ntp"})
        shown += p[QString("datas.txt_") + field].text();
    EXPECT_EQ(shown.join(' '), "Asha 100.00 112.50 112.50 0.00 -12.50 5.13 -17.63");
    // The colour follows the amount and not its text: 0.004 shows as 0.00 yet is coloured, while
    // an exact 0 below is black.
    EXPECT_EQ(p["datas.txt_unclaim"].get("color"), QColor(0x0066FF));

    p.tap("btn_print");
    const AccountReport printed = p.t.printer.reports.at(0);
    EXPECT_EQ(
        QStringList({printed.game_label, printed.from_date, printed.to_date, printed.sales.plain(),
                     printed.wins.plain(), printed.commission.plain(), printed.net_to_pay.plain()})
            .join('|'),
        "12 Cards|from|to|100|112.5|5.13|-17.63");

    view(report({{"total_unclaim_amt", 0}}));
    EXPECT_EQ(p["datas.txt_unclaim"].get("color"), QColor(Qt::black));
}

TEST_F(AccountReportTab, IgnoresABadReplyAndPrintsTheEarlierReportUntilAnotherTabOpens) {
    // One reply is refused and the other has text for a number. Both carry a new date, which would
    // show on the slip if part of a bad reply were kept.
    for (const QJsonObject& fault : {QJsonObject{{"success", false}, {"date_to", "new"}},
                                     QJsonObject{{"total_profit", "12"}, {"date_to", "new"}}}) {
        view(report(fault));
        EXPECT_FALSE(p["datas"].visible());
    }
    p.tap("btn_print");
    EXPECT_EQ(p.t.printer.reports.at(0).to_date, "to");

    // Opening another tab drops the report, so with no new one PRINT adds no second slip.
    p.tap("rules_btn");
    p.answer("accounts_datas", {});
    p.tap("report_btn");
    p.tap("btn_print");
    EXPECT_EQ(p.t.printer.reports.size(), 1);
}

TEST_F(AccountReportTab, KeepsALateReplyOnAnyScreen) {
    view(report({{"date_from", "late"}}), 2s);
    p.leave();
    // Blank before the wait, so "late" can come only from the delayed reply.
    EXPECT_EQ(p.t.root().sfs_global.roomData_fromDate, "");
    p.t.wait(2s);
    EXPECT_EQ(p.t.root().sfs_global.roomData_fromDate, "late");
}

TEST_F(AccountReportTab, AsksForAMissingDate) {
    p["info_report.toDate"].setText("");
    p.tap("info_report.btn_view");
    EXPECT_EQ(p["message_txt"].text(), "Select To date to find report");
    // With both dates missing, the From date is asked for first.
    p["info_report.fromDate"].setText("");
    p.tap("info_report.btn_view");
    EXPECT_EQ(p["message_txt"].text(), "Select From date to find report");
    EXPECT_EQ(p.t.server.count("accounts_datas"), 1);
}

} // namespace
} // namespace tozaro::test
