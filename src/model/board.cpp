/*
 * Moves stakes between the purse and the positions, and keeps each position's chips as a list so
 * that they can be taken back newest first. charged_ tells whether the credit has already been
 * lowered by the stakes on the board; it decides what a refund or a new balance does to the
 * credit.
 */
#include "model/board.h"

namespace tozaro {

Board::Board(Purse& record, const std::vector<int>& limits) : sfs_global(record) {
    for (const int limit : limits)
        positions_.push_back({.maxVal = limit});
}

std::vector<int> Board::stakes(int first, int count) const {
    std::vector<int> values(count);
    for (int offset = 0; offset < count; ++offset)
        values[offset] = stakeOn(first + offset);
    return values;
}

Placing Board::judge(int index, int amount) const {
    if (sfs_global.player_credit < amount)
        return Placing::no_credit;
    const BetPosition& position = positions_.at(index);
    // A stake may reach the limit exactly: with a limit of 100 and 90 on the position, 10 is
    // placed and 11 is refused.
    return position.value + amount > position.maxVal ? Placing::over_limit : Placing::placed;
}

Placing Board::addCoin(int index) {
    const Placing outcome = judge(index, sfs_global.coinValue);
    if (outcome == Placing::placed)
        add(index, sfs_global.coinValue);
    return outcome;
}

void Board::multiply(int index, int factor) {
    // Only the increase is charged: 20 times 3 adds 40, as a single entry that takeBackNewest
    // removes whole.
    const int increase = stakeOn(index) * (factor - 1);
    if (increase > 0 && judge(index, increase) == Placing::placed)
        add(index, increase);
}

void Board::add(int index, int amount) {
    BetPosition& position = positions_.at(index);
    position.value += amount;
    position.bet_array.push_back(amount);
    sfs_global.total_bet += amount;
    sfs_global.player_credit -= amount;
}

int Board::takeBackNewest(int index) {
    BetPosition& position = positions_.at(index);
    // The stake is tested, not the list, because an empty position may still hold entries of 0.
    if (position.value == 0)
        return 0;
    const int amount = position.bet_array.back();
    position.bet_array.pop_back();
    position.value -= amount;
    sfs_global.total_bet -= amount;
    sfs_global.player_credit += amount;
    return amount;
}

int Board::takeBackAll(int index) {
    const int stake = stakeOn(index);
    while (stakeOn(index) > 0)
        takeBackNewest(index);
    return stake;
}

void Board::refund() {
    // Once a draw's balance has come in, the credit no longer lacks these stakes. With 500 in
    // credit and 30 on the board, paying them back would make 530 out of 500.
    if (charged_)
        sfs_global.player_credit += sfs_global.total_bet;
    reset();
}

void Board::reset() {
    for (BetPosition& position : positions_) {
        position.value = 0;
        position.bet_array.clear();
    }
    sfs_global.total_bet = 0;
    charged_ = true;
}

void Board::rebet_setting_fn() {
    // Copies the live stakes, so it must run before reset clears them.
    for (BetPosition& position : positions_)
        position.rebet = position.value;
    sfs_global.previous_total = sfs_global.total_bet;
}

bool Board::canRepeat() const {
    return sfs_global.previous_total > 0 && sfs_global.previous_total <= sfs_global.player_credit &&
           sfs_global.total_bet == 0;
}

bool Board::repeat_bet() {
    if (!canRepeat())
        return false;
    for (int index = 0; index < size(); ++index) {
        // add makes no test; canRepeat has already held the whole total against the credit.
        if (positions_[index].rebet > 0)
            add(index, positions_[index].rebet);
    }
    return true;
}

void Board::takeDrawBalance(Money balance) {
    sfs_global.player_credit = balance;
    // An empty board counts as charged, so chips laid after the draw are refunded as usual.
    charged_ = sfs_global.total_bet == 0;
}

void Board::takeTicketBalance(Money balance) {
    // A balance of 1000 with 50 charged on the board leaves a credit of 950.
    sfs_global.player_credit = charged_ ? balance - sfs_global.total_bet : balance;
}

void Board::writeStakes(Form& form) const {
    form.addList("bet_values", stakes(0, size()));
}

} // namespace tozaro
