#include "scripted_dialogs.h"

#include <QPrinter>

namespace kalu::test {

std::optional<QString> ScriptedDialogs::Next(const DialogCall& call) {
    calls.push_back(call);
    if (answers_.empty()) {
        unanswered << call.kind + QStringLiteral(": ") + call.text;
        return std::nullopt;
    }
    const Answer answer = answers_.front();
    answers_.pop_front();
    if (!answer.given) return std::nullopt;
    return answer.text;
}

void ScriptedDialogs::ShowMessage(const QString& text, const QString& title) {
    calls.push_back({QStringLiteral("message"), text, title, ui::BoxIcon::None, ui::DefaultButton::Yes, {}});
}

bool ScriptedDialogs::AskYesNo(const QString& text, const QString& title, ui::BoxIcon icon,
                               ui::DefaultButton defaultButton) {
    return Next({QStringLiteral("yesno"), text, title, icon, defaultButton, {}}) == QStringLiteral("yes");
}

std::optional<QString> ScriptedDialogs::InputBox(const QString& prompt, const QString& title, const QString& initial) {
    DialogCall call{QStringLiteral("input"), prompt, title, ui::BoxIcon::None, ui::DefaultButton::Yes, {}};
    call.file.initialFile = initial;
    return Next(call);
}

std::optional<QString> ScriptedDialogs::OpenFile(const ui::FileDialogRequest& request) {
    return Next({QStringLiteral("open"), request.title, request.title, ui::BoxIcon::None, ui::DefaultButton::Yes, request});
}

std::optional<QString> ScriptedDialogs::SaveFile(const ui::FileDialogRequest& request) {
    return Next({QStringLiteral("save"), request.title, request.title, ui::BoxIcon::None, ui::DefaultButton::Yes, request});
}

bool ScriptedDialogs::ChoosePrinter(QPrinter& printer) {
    const auto answer = Next({QStringLiteral("printer"), {}, {}, ui::BoxIcon::None, ui::DefaultButton::Yes, {}});
    if (!answer) return false;
    if (answer->startsWith(QLatin1String("queue:"))) {  // a print queue of the system, by name
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(answer->mid(6));
    } else if (!answer->isEmpty()) {  // a path: print into that PDF file
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*answer);
    }
    return true;
}

}  // namespace kalu::test
