#pragma once

#include <QQmlEngine>

namespace tozaro {

/// Tells the art how many window pixels one stage pixel covers, so that it is drawn sharp.
class Display : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal scaleX MEMBER scale_x_ NOTIFY scaleChanged)
    Q_PROPERTY(qreal scaleY MEMBER scale_y_ NOTIFY scaleChanged)

public:
    explicit Display(QQmlEngine& engine) : QObject(&engine) {}
    static Display* create(QQmlEngine* engine, QJSEngine* /*script*/) {
        return engine->findChild<Display*>();
    }

    void setScale(qreal x, qreal y) {
        scale_x_ = x;
        scale_y_ = y;
        emit scaleChanged();
    }

signals:
    void scaleChanged();

private:
    qreal scale_x_ = 1;
    qreal scale_y_ = 1;
};

} // namespace tozaro
