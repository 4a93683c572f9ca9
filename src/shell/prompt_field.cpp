#include "shell/prompt_field.h"

namespace tozaro {
namespace {

constexpr QColor selectColor(0xFF, 0xFF, 0xFF);
constexpr QColor defaultColor(0x33, 0x33, 0x33);

} // namespace

PromptField::PromptField(const Object& field, QString prompt, Kind kind, Task focused)
    : field_(field), prompt_(std::move(prompt)), kind_(kind) {
    onFocusOut();
    hooks_ += field_.onFocusChanged([this, focused = std::move(focused)](bool has_focus) {
        if (!has_focus) {
            onFocusOut();
            return;
        }
        onFocusIn();
        focused();
    });
    hooks_ += field_.onEdited([this] { onTextChange(); });
}

void PromptField::offer(const QString& text) {
    if (edited_ || text.isEmpty())
        return;
    showAsTyped();
    field_.setText(text);
}

bool PromptField::isBlank() const {
    return text().isEmpty() || text() == prompt_;
}

void PromptField::onFocusIn() {
    if (!isBlank())
        return;
    field_.setText("");
    // Masking before the first key keeps an on-screen keyboard from learning the password.
    field_.setMasked(kind_ == Kind::secret);
}

void PromptField::onFocusOut() {
    if (!isBlank())
        return;
    field_.setText(prompt_);
    field_.setMasked(false);
    field_.setColor(defaultColor);
}

void PromptField::onTextChange() {
    edited_ = true;
    showAsTyped();
}

void PromptField::showAsTyped() {
    field_.setMasked(kind_ == Kind::secret);
    field_.setColor(selectColor);
}

} // namespace tozaro
