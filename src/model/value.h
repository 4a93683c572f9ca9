#pragma once

#include "model/money.h"

#include <vector>

namespace tozaro {

/// One number or text as the server sent it. A numeric text counts as its number.
class Value {
public:
    /// A member that is missing or null.
    Value() = default;
    explicit Value(QString text) : text_(std::move(text)), present_(true) {}

    [[nodiscard]] bool present() const { return present_; }
    /// Empty when there is no value.
    [[nodiscard]] const QString& text() const { return text_; }
    [[nodiscard]] std::optional<double> number() const;
    [[nodiscard]] std::optional<Money> money() const;
    /// The number, if it is a whole one from 0 to `highest`: safe to index with.
    [[nodiscard]] std::optional<int> wholeUpTo(int highest) const;

    bool operator==(const Value&) const = default;

private:
    QString text_;
    bool present_ = false;
};

using Values = std::vector<Value>;

/// Entry `index`, or no value when the list is too short.
Value entryOf(const Values& list, int index);

/// The shortest decimal text of a number: "250", "12.5".
QString plainNumber(double number);
/// A whole number with zeros in front up to `digits`: "07".
QString padded(int number, int digits);
/// The number, if it is a whole one from 0 to `highest`.
std::optional<int> wholeUpTo(double number, int highest);

} // namespace tozaro
