#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

namespace tozaro {

/// An amount in exact millionths, so that placing and taking back leaves no binary noise.
class Money {
public:
    constexpr Money() = default;
    /// Chips and stakes are whole units, and count as money wherever they meet it.
    constexpr Money(int units) : millionths_(units * scale) {}
    /// Nothing for an amount too large to hold.
    static std::optional<Money> from(double amount);

    /// "12.50"
    [[nodiscard]] QString twoDecimals() const;
    /// "12.5", "40"
    [[nodiscard]] QString plain() const;
    [[nodiscard]] double toDouble() const { return static_cast<double>(millionths_) / scale; }

    constexpr Money& operator+=(Money other) {
        millionths_ += other.millionths_;
        return *this;
    }
    constexpr Money& operator-=(Money other) {
        millionths_ -= other.millionths_;
        return *this;
    }
    friend constexpr Money operator+(Money a, Money b) { return a += b; }
    friend constexpr Money operator-(Money a, Money b) { return a -= b; }
    friend constexpr std::strong_ordering operator<=>(Money, Money) = default;

private:
    static constexpr std::int64_t scale = 1'000'000;
    std::int64_t millionths_ = 0;
};

} // namespace tozaro
