#pragma once

#include <QObject>
#include <qqmlregistration.h>

class QQuickItem;

namespace tozaro {

/// Gives the label that it is attached to `text` as far as the label's box can show it, cut as
/// `TextBox` cuts what `Object::setText` is given, for a text that the art binds itself, such as a
/// list row's. The label's own `text` is left to it. It cuts again when the label's box or font
/// changes.
/// Use: FitLabel { width: 120; FittedText.text: row.entry.txt_won ?? "" }
class FittedText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(tozaro::FittedText)
    QML_UNCREATABLE("FittedText is attached to a Text.")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit FittedText(QObject* label);
    static FittedText* qmlAttachedProperties(QObject* label) { return new FittedText(label); }

    [[nodiscard]] const QString& text() const { return text_; }
    void setText(const QString& text);

signals:
    void textChanged();

private slots:
    void fit();

private:
    QQuickItem* label_;
    QString text_;
};

} // namespace tozaro
