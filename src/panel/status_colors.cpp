/*
 * Maps a status text to its colour, and the unclaimed amount to one of two.
 */
#include "panel/status_colors.h"

#include <QHash>

namespace tozaro {
namespace {

constexpr QRgb pending = 0x0066FF;
constexpr QRgb settled = 0x000000;

} // namespace

std::optional<QColor> statusColor(const QString& status) {
    static const QHash<QString, QRgb> colors{
        {"PENDING", pending}, {"NO WIN", 0xFFCC66}, {"DONE", 0x00CC00}, {"CANCELLED", 0xFF0000}};
    const auto found = colors.find(status);
    // QColor ignores the alpha byte of a QRgb, so these six-digit values come out opaque.
    return found == colors.end() ? std::nullopt : std::optional(QColor(*found));
}

QColor unclaimedColor(bool has_unclaimed) {
    // The dereference relies on PENDING staying in the table above.
    return has_unclaimed ? *statusColor("PENDING") : QColor(settled);
}

} // namespace tozaro
