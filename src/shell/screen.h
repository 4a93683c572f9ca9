#pragma once

#include "scene/stage.h"
#include "shell/global.h"

namespace tozaro {

class Root;

/// One showing of a screen. It is made anew each time, and what it started ends with it.
class Screen {
public:
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    /// Runs once, when the screen has become the one that is shown.
    virtual void screen_setup_fn() = 0;
    /// The program is to end: the screen starts nothing more that moves money.
    virtual void programEnding() {}

protected:
    Screen(Root& owner, const QString& art, const QVariantMap& art_properties = {});

    Root& root;
    global& sfs_global;

private:
    Scenery scenery_;

protected:
    /// Holds the screen's placed objects.
    const Object scene;
};

} // namespace tozaro
