/*
 * Builds a request body in one growing byte string: add joins the fields with '&' and
 * percent-encodes each value as UTF-8, while names go in as they are.
 */
#include "model/form.h"

#include <QStringList>

namespace tozaro {

Form::Form(std::initializer_list<std::pair<const char*, QString>> fields) {
    for (const auto& [name, value] : fields)
        add(name, value);
}

void Form::add(const char* name, const QString& value) {
    if (!encoded_.isEmpty())
        encoded_ += '&';
    encoded_ += QByteArray(name) + '=' + value.toUtf8().toPercentEncoding();
}

void Form::addList(const char* name, std::span<const int> numbers) {
    QStringList entries;
    for (const int number : numbers)
        entries += QString::number(number);
    // The numbers 3 and 5 make [3,5], which add encodes as %5B3%2C5%5D; an empty span still sends
    // [].
    add(name, '[' + entries.join(',') + ']');
}

} // namespace tozaro
