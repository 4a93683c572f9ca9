#include "scene/text_box.h"

#include "scene/stage.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace tozaro {
namespace {

// The values of Text's enumerations, which have no public C++ class.
constexpr int fixed_size = 0;
constexpr int fixed_height = 1;
constexpr int native_rendering = 1;

/// No letter that takes room is narrower than this share of its font's size; a hair space is that.
constexpr double narrowest_letter = 0.1;
/// So few letters cost little however they are laid out, whatever their box.
constexpr qsizetype few_letters = 16;

constexpr QChar ellipsis(0x2026);

/// Whether a label's sides are its own, or follow its text. Qt keeps this to items themselves.
class Sides : public QQuickItem {
public:
    static bool widthSet(const QQuickItem& label) { return (label.*(&Sides::widthValid))(); }
    static bool heightSet(const QQuickItem& label) { return (label.*(&Sides::heightValid))(); }
};

double number(const QQuickItem& label, const char* property) {
    return label.property(property).toDouble();
}

} // namespace

struct TextBox::Measures {
    explicit Measures(const QQuickItem& label);

    [[nodiscard]] double pitchOf(double line_height) const;
    /// Where `text` runs out of the box, or its length if it stays inside.
    [[nodiscard]] qsizetype endInBox(const QString& text) const;

    QFont font;
    QTextOption option;
    double width = 0;
    double height = 0;
    int most_lines = 0;
    /// The label's `lineHeight`: with a fixed pitch, a line's height in pixels; otherwise a share
    /// of the height of its letters.
    double spacing = 1;
    bool fixed_pitch = false;
    double widest_letter = 0;
    double letters_height = 0;
};

TextBox::Measures::Measures(const QQuickItem& label) : font(label.property("font").value<QFont>()) {
    const int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const bool shrinks = label.property("fontSizeMode").toInt() != fixed_size;
    const int smallest = label.property("minimumPixelSize").toInt();
    font.setPixelSize(std::max(1, shrinks ? std::min(size, smallest) : size));
    // A side that follows the text bounds nothing; the stage does.
    width = (Sides::widthSet(label) ? label.width() : Stage::size.width()) -
            number(label, "leftPadding") - number(label, "rightPadding");
    height = (Sides::heightSet(label) ? label.height() : Stage::size.height()) -
             number(label, "topPadding") - number(label, "bottomPadding");
    option.setWrapMode(static_cast<QTextOption::WrapMode>(label.property("wrapMode").toInt()));
    option.setUseDesignMetrics(label.property("renderType").toInt() != native_rendering);
    most_lines = label.property("maximumLineCount").toInt();
    fixed_pitch = label.property("lineHeightMode").toInt() == fixed_height;
    spacing = number(label, "lineHeight");
    const QFontMetricsF metrics(font);
    widest_letter = metrics.maxWidth();
    letters_height = metrics.height();
}

double TextBox::Measures::pitchOf(double line_height) const {
    return std::max(1.0, fixed_pitch ? spacing : line_height * spacing);
}

qsizetype TextBox::Measures::endInBox(const QString& text) const {
    // Only this much of it could be in the box, were every letter the narrowest.
    const double lines_in_box = std::max(1.0, std::floor(height / pitchOf(letters_height)));
    const double lines = std::min<double>(lines_in_box, most_lines) + 1;
    const double per_line = std::ceil(width / (narrowest_letter * font.pixelSize())) + 1;
    QString head = text.left(static_cast<qsizetype>(std::min(lines * per_line, 1e9)));
    // As the label lays it out.
    head.replace('\n', QChar::LineSeparator);

    QTextLayout layout(head, font);
    layout.setTextOption(option);
    layout.beginLayout();
    qsizetype end = head.size();
    double bottom = 0;
    for (int count = 1;; ++count) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (line.naturalTextWidth() > width) {
            end = line.xToCursor(width) + 1;
            break;
        }
        bottom += pitchOf(line.height());
        if (bottom > height || count > most_lines) {
            end = line.textStart() + line.textLength();
            break;
        }
    }
    layout.endLayout();
    return end;
}

TextBox::TextBox(const QQuickItem& label) : label_(&label) {}
TextBox::~TextBox() = default;
TextBox::TextBox(TextBox&&) noexcept = default;
TextBox& TextBox::operator=(TextBox&&) noexcept = default;

const TextBox::Measures& TextBox::measures() const {
    if (!measures_)
        measures_ = std::make_unique<Measures>(*label_);
    return *measures_;
}

QString TextBox::fitting(const QString& text) const {
    if (text.size() <= few_letters ||
        static_cast<double>(text.size()) * measures().widest_letter <= measures().width)
        return text;
    const qsizetype end = measures().endInBox(text);
    if (end >= text.size())
        return text;
    // A pair of surrogates is one letter.
    const qsizetype kept = text.at(end).isLowSurrogate() ? end - 1 : end;
    return text.left(kept) + ellipsis;
}

} // namespace tozaro
