#pragma once

#include "support/terminal.h"

namespace tozaro::test {

/// A terminal that stands on the roulette screen.
class RouletteTable : public Terminal {
public:
    explicit RouletteTable(int seconds_left = 50, const Setup& setup = {}) : Terminal(setup) {
        enter("G-12", seconds_left);
        speaker.played.clear();
    }

    /// Selects the chip of this value and puts it on each of the positions.
    void stake(int chip, const QStringList& positions) {
        const QList<int> values{1, 2, 5, 10, 50, 100, 500, 1000};
        tap("chip_" + QString::number(values.indexOf(chip)));
        for (const QString& position : positions)
            tap("bet_mc." + position);
    }

    /// The figure on a position's stake; empty when it shows none.
    QString stakeOn(const QString& position) {
        const Object figure = (*this)["bet_mc." + position].find("amr_coin.txt");
        return figure && figure.visible() ? figure.text() : QString();
    }

    /// Lets the next draw give `number`, and waits until the ball has dropped.
    void spinTo(int number) {
        server.casino.arrangeNextDraw("G-12", number);
        const int drops = speaker.count("am_snd_wheelStop");
        waitUntilLeft(0);
        while (speaker.count("am_snd_wheelStop") == drops && screen() == 10)
            waitFrames(1);
    }

    bool isOpen() { return (*this)["amr_info_btn"].lit(); }
};

} // namespace tozaro::test
