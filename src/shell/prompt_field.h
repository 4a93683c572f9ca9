#pragma once

#include "scene/object.h"

namespace tozaro {

/// A login field, which holds its prompt as text while the player has typed nothing.
class PromptField {
public:
    enum class Kind { plain, secret };

    PromptField(const Object& field, QString prompt, Kind kind, Task focused);

    [[nodiscard]] QString text() const { return field_.text(); }
    /// Puts a remembered text in, unless the player has been quicker.
    void offer(const QString& text);

private:
    [[nodiscard]] bool isBlank() const;
    void onFocusIn();
    void onFocusOut();
    void onTextChange();
    void showAsTyped();

    Object field_;
    QString prompt_;
    Kind kind_;
    bool edited_ = false;
    Handles hooks_;
};

} // namespace tozaro
