#include "scene/fitted_text.h"

#include "scene/text_box.h"

#include <QQuickItem>

namespace tozaro {

FittedText::FittedText(QObject* label) : QObject(label), label_(qobject_cast<QQuickItem*>(label)) {
    if (!label_ || !label_->inherits("QQuickText"))
        qFatal("FittedText is attached to '%s', which is no Text", qPrintable(label->objectName()));
    connect(label_, &QQuickItem::widthChanged, this, &FittedText::fit);
    connect(label_, &QQuickItem::heightChanged, this, &FittedText::fit);
    // Text has no public C++ class, so its signal can only be named as text.
    connect(label_, SIGNAL(fontChanged(QFont)), this, SLOT(fit()));
}

void FittedText::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    fit();
    emit textChanged();
}

void FittedText::fit() {
    label_->setProperty("text", TextBox(*label_).fitting(text_));
}

} // namespace tozaro
