// A help file, whatever it holds: the viewer's lines, and printing them into a page counter.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/help_print.h"
#include "model/help_text.h"
#include "model/text_codec.h"

namespace {

// Counts lines and pages; the position is the number of lines on the page times the line height.
class CountingPrinter : public kalu::TextPrinter {
public:
    void SetFont(const std::string&, bool, double points) override { lineHeight_ = points / 60; }
    double CurrentY() const override { return linesOnPage_ * lineHeight_; }
    void PrintLine(int, const std::string&) override {
        ++linesOnPage_;
        if (++lines_ > 100000) __builtin_trap();
    }
    void NewPage() override { linesOnPage_ = 0; }
    void EndDocument() override {}

private:
    double lineHeight_ = 0;
    long linesOnPage_ = 0;
    long lines_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kalu::HelpText help =
        kalu::BuildHelpText(kalu::DecodeFileText(std::string(reinterpret_cast<const char*>(data), size)));
    std::size_t shown = 0;
    for (char c : help.display) shown += c == '\n';
    if (shown > static_cast<std::size_t>(kalu::kHelpLinesUsed)) __builtin_trap();
    CountingPrinter printer;
    kalu::PrintHelpText(help, kalu::HelpPrintSettings{}, "Software", printer);
    return 0;
}
