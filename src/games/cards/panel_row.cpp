/*
 * Makes a card game's info panel row out of its deck. The deck's keys become short card names, and
 * one lookup from number to name serves both the notation and the single block that covers the
 * deck.
 */
#include "games/cards/panel_row.h"

namespace tozaro::cards {
namespace {

// A field without a letter comes back unchanged: "10" stays "10", while "1" and "14" both give
// "A".
QString rankName(const QString& rank_field) {
    static const QHash<QString, QString> letters{
        {"1", "A"}, {"11", "J"}, {"12", "Q"}, {"13", "K"}, {"14", "A"}};
    return letters.value(rank_field, rank_field);
}

/// The cards as tickets and results name them, by number: "KH", "10S".
QStringList card_names(const Deck& deck) {
    QStringList names;
    for (const QString& key : deck.keys())
        names += rankName(rankOf(key)) + suitOf(key).front().toUpper();
    return names;
}

} // namespace

QStringList rankNames(const Deck& deck) {
    QStringList names;
    for (const QString& rank : deck.ranks())
        names += rankName(rank);
    return names;
}

PanelRow panelRow(const Deck& deck, int rules_page) {
    // The lookup owns its list of names; `number` must lie from 0 to the deck's size less 1.
    const auto nameOf = [names = card_names(deck)](int number) { return names.at(number); };
    PanelRow row;
    row.rules_page = rules_page;
    row.print_label = QString("%1 Cards").arg(deck.size());
    row.notation = {.highest = deck.size() - 1, .nameOf = nameOf};
    row.blocks = {{.positions = deck.size(), .nameOf = nameOf}};
    row.traces.cancel = "cancel coupon... ";
    return row;
}

} // namespace tozaro::cards
