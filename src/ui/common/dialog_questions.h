#pragma once

#include "ui/common/dialogs.h"
#include "window_logic/questions.h"

namespace kalu::ui {

// The questions of the window rules, asked through the program's dialogs.
class DialogQuestions : public logic::Questions {
public:
    explicit DialogQuestions(Dialogs& dialogs) : dialogs_(dialogs) {}

    void Tell(const std::string& text, const std::string& title) override;
    bool AskYesNo(const std::string& text, const std::string& title, logic::YesMeans yes) override;
    std::optional<std::string> AskText(const std::string& prompt, const std::string& title) override;
    std::optional<std::string> ChooseFileToOpen(const logic::FileRequest& request) override;
    std::optional<std::string> ChooseFileToSave(const logic::FileRequest& request) override;

private:
    Dialogs& dialogs_;
};

}  // namespace kalu::ui
