#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <span>

namespace tozaro {

/// The fields of one request, in the standard form encoding.
class Form {
public:
    Form() = default;
    Form(std::initializer_list<std::pair<const char*, QString>> fields);

    void add(const char* name, const QString& value);
    /// A list travels as its JSON text.
    void addList(const char* name, std::span<const int> numbers);

    [[nodiscard]] const QByteArray& encoded() const { return encoded_; }

private:
    QByteArray encoded_;
};

} // namespace tozaro
