#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "ui/common/dialogs.h"

namespace kalu::test {

// One question the program asked.
struct DialogCall {
    QString kind;  // "message", "yesno", "input", "open", "save", "printer"
    QString text;  // message text, prompt, or file dialog title
    QString title;
    ui::BoxIcon icon = ui::BoxIcon::None;
    ui::DefaultButton defaultButton = ui::DefaultButton::No;
    ui::FileDialogRequest file;
};

// Answers the program's questions from a script and records every question. A question without
// a scripted answer is refused (No, cancel) and listed in `unanswered`.
class ScriptedDialogs : public ui::Dialogs {
public:
    void AnswerYes() { answers_.push_back({true, QStringLiteral("yes")}); }
    void AnswerNo() { answers_.push_back({true, QStringLiteral("no")}); }
    // An input box text, a file path, or for the printer dialog a PDF file to print into or
    // "queue:NAME" for a print queue of the system.
    void AnswerText(const QString& text) { answers_.push_back({true, text}); }
    void AnswerCancel() { answers_.push_back({false, QString()}); }

    void ShowMessage(const QString& text, const QString& title) override;
    bool AskYesNo(const QString& text, const QString& title, ui::BoxIcon icon, ui::DefaultButton defaultButton) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& initial) override;
    std::optional<QString> OpenFile(const ui::FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const ui::FileDialogRequest& request) override;
    bool ChoosePrinter(QPrinter& printer) override;

    std::vector<DialogCall> calls;
    QStringList unanswered;
    std::size_t pendingAnswers() const { return answers_.size(); }

private:
    std::optional<QString> Next(const DialogCall& call);

    struct Answer {
        bool given;  // false: cancel
        QString text;
    };
    std::deque<Answer> answers_;
};

}  // namespace kalu::test
