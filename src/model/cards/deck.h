#pragma once

#include <QHash>
#include <QStringList>

#include <array>
#include <vector>

namespace tozaro::cards {

/// In the order in which the server counts them.
inline const QStringList suits{"heart", "spade", "diamond", "club"};

enum class Layout {
    line, ///< numbered rank by rank; both rings stop at one angle
    grid, ///< numbered suit by suit; the rank gives the outer angle and the suit the inner
};

/// The rotations, in degrees clockwise, at which the rings show a card under the pointer.
struct RingAngles {
    double outer = 0;
    double inner = 0;
};

/// The cards of one game. The server names a card by its number, and the screen by its key:
/// the suit, "_" and the rank field, as in "heart_13".
class Deck {
public:
    /// `angles` has one entry for each card, by number.
    static Deck inLines(const QStringList& ranks, const std::vector<double>& angles,
                        const QString& fallback);
    static Deck inGrid(const QStringList& ranks, const std::vector<double>& by_rank,
                       const std::array<double, 4>& by_suit, const QString& fallback);

    [[nodiscard]] Layout layout() const { return layout_; }
    [[nodiscard]] const QStringList& ranks() const { return ranks_; }
    /// By card number.
    [[nodiscard]] const QStringList& keys() const { return keys_; }
    [[nodiscard]] int size() const { return static_cast<int>(keys_.size()); }
    /// Whatever is not a card's number gives the game's fallback card.
    [[nodiscard]] QString wincard_name(double number) const;
    [[nodiscard]] RingAngles anglesOf(const QString& key) const { return spinObj_.value(key); }
    /// The numbers of the cards on each line: the four suits, then the ranks.
    [[nodiscard]] std::vector<std::vector<int>> lines() const;

private:
    Deck(Layout layout, QStringList ranks, QString fallback)
        : layout_(layout), ranks_(std::move(ranks)), fallback_(std::move(fallback)) {}

    void add(int suit, int rank, RingAngles angles);

    Layout layout_;
    QStringList ranks_;
    QString fallback_;
    QStringList keys_;
    QHash<QString, RingAngles> spinObj_;
};

inline QString suitOf(const QString& key) {
    return key.section('_', 0, 0);
}

inline QString rankOf(const QString& key) {
    return key.section('_', 1);
}

} // namespace tozaro::cards
