#include "ui/common/dialog_questions.h"

#include "ui/common/qt_text.h"

namespace kalu::ui {

namespace {

FileDialogRequest ForDialog(const logic::FileRequest& request) {
    return {Q(request.title), Q(request.initialFile), Q(request.filter), request.flags};
}

std::optional<std::string> Chosen(const std::optional<QString>& path) {
    if (!path) return std::nullopt;
    return U(*path);
}

}  // namespace

void DialogQuestions::Tell(const std::string& text, const std::string& title) { dialogs_.ShowMessage(Q(text), Q(title)); }

bool DialogQuestions::AskYesNo(const std::string& text, const std::string& title, logic::YesMeans yes) {
    const bool loss = yes == logic::YesMeans::Loss;
    return dialogs_.AskYesNo(Q(text), Q(title), loss ? BoxIcon::Stop : BoxIcon::None,
                             loss ? DefaultButton::No : DefaultButton::Yes);
}

std::optional<std::string> DialogQuestions::AskText(const std::string& prompt, const std::string& title) {
    return Chosen(dialogs_.InputBox(Q(prompt), Q(title), QString()));
}

std::optional<std::string> DialogQuestions::ChooseFileToOpen(const logic::FileRequest& request) {
    return Chosen(dialogs_.OpenFile(ForDialog(request)));
}

std::optional<std::string> DialogQuestions::ChooseFileToSave(const logic::FileRequest& request) {
    return Chosen(dialogs_.SaveFile(ForDialog(request)));
}

}  // namespace kalu::ui
