#pragma once

#include "ui/common/dialogs.h"
#include "window_logic/questions.h"

namespace kalu::ui {

// The questions of the window rules, asked through the program's dialogs.
class DialogQuestions : public logic::Questions {
public:
    explicit DialogQuestions(Dialogs& dialogs) : dialogs_(dialogs) {}

    void Tell(const std::string& text, const std::string& title) override;
    bool AskYesNo(const std::string& text, const std::string& title, bool yesIsDefault) override;
    std::optional<std::string> AskText(const std::string& prompt, const std::string& title) override;

private:
    Dialogs& dialogs_;
};

}  // namespace kalu::ui
