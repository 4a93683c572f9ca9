// The whole terminal under a random player and a bad network. A seed replays its run exactly:
//   TOZARO_SEED=17 TOZARO_DRAWS=500 build/tests/simulation_tests

#include "simulation/auditor.h"
#include "simulation/bad_network.h"
#include "simulation/random_player.h"

#include <QCoreApplication>

#include <iostream>

namespace tozaro::test {
namespace {

// Seed 7 gives 7 % 3 = 1, a balance of 750.35, and 7 % 4 = 3, a period of 100. As 3 and 4 share no
// factor, twelve seeds in a row meet every pair.
Setup setupFor(quint32 seed) {
    constexpr int periods[] = {30, 45, 60, 100};
    constexpr double balances[] = {100000, 750.35, 20000.1};
    return {.casino = {.balance = balances[seed % std::size(balances)],
                       .period = periods[seed % std::size(periods)],
                       .seed = seed}};
}

class Simulation {
public:
    explicit Simulation(quint32 seed) : t_(setupFor(seed)), random_(seed) {
        // Comes before the hooks are set, so requests answered within the login meet no fault and
        // are not passed to the auditor.
        t_.logIn();
        t_.server.otherwise = [this](const Sent& request) { return scriptFor(request); };
        t_.server.on_delivery = [this](const Sent& request, const HttpResult& answer) {
            auditor_.noteAnswer(request, answer);
        };
    }

    /// Tells what happened, in figures.
    QString run(int draws) {
        // The count is looked at only between rounds, so a run can end with more draws than were
        // asked for.
        while (auditor_.draws < draws && !testing::Test::HasFailure()) {
            network_.fault_rate = random_.fraction() * 0.4;
            // The skew adds up from round to round, by a step of under 30 s forwards or under 2 s
            // back.
            if (random_.fraction() < 0.3)
                t_.server.skew += std::chrono::milliseconds(random_.below(30'000));
            else
                t_.server.skew -= std::chrono::milliseconds(random_.below(2'000));
            play(std::chrono::seconds(60 + random_.below(300)));
            recover();
        }
        return QString("draws %1, stays %2, purchases %3, touches %4, faults %5, recoveries %6, "
                       "balance %7")
            .arg(auditor_.draws)
            .arg(auditor_.stays)
            .arg(auditor_.purchases)
            .arg(player_.touches)
            .arg(network_.faults)
            .arg(recoveries_)
            .arg(t_.server.casino.balance());
    }

private:
    Script scriptFor(const Sent& request) {
        // A lobby that misses its player details stays shut until the terminal is restarted.
        return request.operation == "player_details" ? Script() : network_.scriptFor(request);
    }

    void play(Duration span) {
        const Duration end = t_.clock.now() + span;
        while (t_.clock.now() < end && !testing::Test::HasFailure()) {
            act([this] { player_.act(); });
            const bool pauses = random_.fraction() < 0.1 || !isBettingOpen(t_);
            pass(std::chrono::milliseconds(random_.below(pauses ? 8000 : 1000)));
        }
        // A control still held would stay pressed all through recover(), where the player makes no
        // move.
        act([this] { player_.letGo(); });
    }

    void act(const Task& move) {
        move();
        auditor_.check(player_.asks_to_buy);
        // Cleared only after the check, because a tap touches and lets go within one move. While
        // the hand still rests on BET the flag stays set, since the next move begins by letting go
        // and that release can buy.
        player_.asks_to_buy &= player_.isHolding();
    }

    /// Lets time pass, with a check after everything that falls due.
    void pass(Duration span) {
        bool over = false;
        const Duration end = t_.clock.now() + span;
        while (!over && !testing::Test::HasFailure()) {
            t_.clock.advanceToAlarm(end);
            // Read before the check, so that the moment `end` itself is checked too before the
            // loop stops.
            over = t_.clock.now() == end;
            auditor_.check(false);
        }
        t_.wait(0s);
    }

    /// With the network well again, the game goes on to the server's balance, or has closed.
    void recover() {
        network_.fault_rate = 0;
        // Longer than the ten seconds that a faulty trip can take, so late replies from the bad
        // spell are in before the draws are counted.
        pass(11s);
        const int draws = auditor_.draws;
        // Three times the game's own counter, in seconds: a counter of 60 allows three minutes.
        const Duration limit = t_.clock.now() + 3 * t_.root().sfs_global.game_total_counter * 1s;
        const auto goesOn = [&] { return auditor_.draws > draws && isBettingOpen(t_); };
        while (shownGame(t_) != nullptr && !goesOn() && !testing::Test::HasFailure()) {
            // ASSERT leaves only recover(). The loop in run() then stops because a failure is on
            // record.
            ASSERT_LT(t_.clock.now(), limit) << "the game hangs";
            pass(100ms);
        }
        // A game that has closed shows no balance to compare, and it does not count as a recovery.
        if (const KnownGame* game = shownGame(t_); game != nullptr && goesOn()) {
            EXPECT_NEAR(t_.text(game->balance_txt).toDouble(), t_.server.casino.balance(), 0.005);
            ++recoveries_;
        }
    }

    // The order of these members matters: the network, the player and the auditor hold references
    // to members above them, which must be built first and destroyed last.
    Terminal t_;
    Random random_;
    BadNetwork network_{random_};
    RandomPlayer player_{t_, random_};
    Auditor auditor_{t_};
    int recoveries_ = 0;
};

std::vector<quint32> seeds() {
    // Text that is no number is read as seed 0.
    if (qEnvironmentVariableIsSet("TOZARO_SEED"))
        return {qEnvironmentVariable("TOZARO_SEED").toUInt()};
    return {1, 2, 3, 4, 5, 6};
}

using Seeded = testing::TestWithParam<quint32>;
INSTANTIATE_TEST_SUITE_P(Simulation, Seeded, testing::ValuesIn(seeds()),
                         testing::PrintToStringParamName());

TEST_P(Seeded, KeepsItsBooksStraight) {
    const int draws = qEnvironmentVariable("TOZARO_DRAWS", "20").toInt();
    // The command that replays this run, printed first, so that a crash leaves it behind too.
    std::cout << "TOZARO_SEED=" << GetParam() << " TOZARO_DRAWS=" << draws << ' '
              << QCoreApplication::applicationFilePath().toStdString() << std::endl;
    std::cout << Simulation(GetParam()).run(draws).toStdString() << '\n';
}

// Each run builds its whole Simulation anew, so nothing but the seed may decide the figures
// compared at the end.
TEST(Replay, ASeedGivesTheSameRunAgain) {
    const QString first = Simulation(7).run(10);
    EXPECT_EQ(Simulation(7).run(10), first);
}

} // namespace
} // namespace tozaro::test
