#pragma once

#include <optional>
#include <string>

namespace kalu::logic {

// The questions window rules ask the user: a message, a Yes/No question, a text to type. The
// windows answer them with message and input boxes, the tests from a script.
class Questions {
public:
    virtual ~Questions() = default;
    virtual void Tell(const std::string& text, const std::string& title) = 0;
    // True for Yes; `yesIsDefault` makes Yes the button Enter presses.
    virtual bool AskYesNo(const std::string& text, const std::string& title, bool yesIsDefault) = 0;
    // The typed text; nothing when the user cancelled.
    virtual std::optional<std::string> AskText(const std::string& prompt, const std::string& title) = 0;
};

}  // namespace kalu::logic
