#include "ui/common/dialog_questions.h"

#include "ui/common/qt_text.h"

namespace kalu::ui {

void DialogQuestions::Tell(const std::string& text, const std::string& title) { dialogs_.ShowMessage(Q(text), Q(title)); }

bool DialogQuestions::AskYesNo(const std::string& text, const std::string& title, bool yesIsDefault) {
    return dialogs_.AskYesNo(Q(text), Q(title), BoxIcon::None, yesIsDefault ? DefaultButton::Yes : DefaultButton::No);
}

std::optional<std::string> DialogQuestions::AskText(const std::string& prompt, const std::string& title) {
    const auto answer = dialogs_.InputBox(Q(prompt), Q(title), QString());
    if (!answer) return std::nullopt;
    return U(*answer);
}

}  // namespace kalu::ui
