#pragma once

#include "scene/object.h"
#include "scene/pointer.h"

#include <QObject>
#include <QSize>

#include <memory>

class QQmlEngine;
class QQuickWindow;
class QScreen;

namespace tozaro {

class Display;

/// The objects of one QML file, on the stage for as long as this lives.
class Scenery {
public:
    Scenery(std::unique_ptr<QObject> owned, Object root) : owned_(std::move(owned)), root_(root) {}
    [[nodiscard]] const Object& root() const { return root_; }

private:
    std::unique_ptr<QObject> owned_;
    Object root_;
};

/// The drawing area: 1366 x 768, stretched to fill the window.
class Stage : public QObject {
public:
    static constexpr QSize size{1366, 768};

    /// Call before the first window is made. The art is made for the software renderer, which
    /// needs no graphics driver; Qt's own environment variables can still choose another.
    static void chooseRenderer();

    Stage(QQuickWindow& window, Scheduler& scheduler);
    ~Stage() override;

    /// Makes the objects of a file of the assets, such as "screens/Lobby.qml", on top of the rest.
    /// `properties` are set on its root before any binding runs.
    Scenery load(const QString& file, const QVariantMap& properties = {});
    /// After the next frame, has the types of all screens loaded in the background, so that
    /// showing one for the first time takes little longer than showing it again.
    void prepareScreens();
    /// After the next frame, gives back what the screens that left it held: the script
    /// engine's garbage, and the heap's free pages, so that a long run does not keep them.
    void releaseAfterNextFrame();

    /// The whole stage: holds every object, and is the space of stage coordinates.
    [[nodiscard]] Object root() const { return {item_.get(), scheduler_}; }
    [[nodiscard]] Pointer& pointer() { return pointer_; }
    /// How the art is painted for this window.
    [[nodiscard]] Display& display() const;
    /// Takes the keyboard focus off any input field.
    void clearFocus();
    /// A key for which `cancels` is true reaches nothing else.
    Handle filterKeys(std::function<bool(int key)> cancels);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Stretch;

    void followScreen(QScreen* screen);
    void fitWindow();

    QQuickWindow& window_;
    Scheduler& scheduler_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickItem> item_;
    Stretch* stretch_;
    Pointer pointer_;
    std::function<bool(int)> cancels_key_;
    QMetaObject::Connection screen_density_;
    bool release_awaits_frame_ = false;
    Handle release_;
};

} // namespace tozaro
