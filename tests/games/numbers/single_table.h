#pragma once

#include "support/terminal.h"

namespace tozaro::test {

/// A terminal that has entered Dodeve Duvura.
class SingleTable : public Terminal {
public:
    explicit SingleTable(const practice::Options& casino = {}, int seconds_left = 50)
        : Terminal({.casino = casino}) {
        enter("G-1", seconds_left);
    }

    static QString position(int digit) { return "mono_bet" + QString::number(digit); }

    void choose(int chip) { tap("mono_coin_" + QString::number(chip)); }
    void stake(int digit, int chip, int times = 1) {
        choose(chip);
        tap(position(digit), times);
    }
    /// Past the draw time, until the wheel stands.
    void waitForStop() {
        waitUntilLeft(0);
        waitFor([this] { return shown("mono_center_result"); });
    }

    std::vector<int> stakes() {
        std::vector<int> values(10);
        for (int digit = 0; digit < 10; ++digit)
            values[digit] = text(position(digit) + ".bet_txt").toInt();
        return values;
    }
    /// The bet buttons that are shown, as in "odd even previous".
    QString buttons() {
        QStringList names{"odd", "even", "double", "clear", "bet", "previous"};
        names.removeIf([this](const QString& name) { return !shown("mono_" + name + "_btn"); });
        return names.join(' ');
    }
    /// The label of the banner's message, while it shows.
    QString banner() {
        return shown("mono_msg") ? (*this)["mono_msg.contents"].label() : QString();
    }
    QString balance() { return text("mono_balance_txt"); }
    QString serverBalance() { return QString::number(server.casino.balance(), 'f', 2); }
};

} // namespace tozaro::test
