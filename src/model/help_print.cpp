#include "model/help_print.h"

#include "model/maker_notice.h"

namespace kalu {

std::string HelpClosingLine(const std::string& titel, const std::string& date) {
    return "Software " + titel + "   " + kMakerNotice + "   " + date;
}

void PrintHelpText(const HelpText& help, const HelpPrintSettings& settings, const std::string& closingLine,
                   TextPrinter& printer) {
    const auto empty = [&](int i) { return help.lines[static_cast<std::size_t>(i)].empty(); };
    const double lineHeight = static_cast<double>(settings.fontSize) / 60.0;
    const double pageHeight = settings.pageHeight;
    const int column = settings.leftColumn + 1;
    const auto startPageTop = [&] {
        for (int k = 0; k < settings.topLines; ++k) printer.PrintLine(column, std::string());
    };

    printer.SetFont(settings.fontName, settings.fontBold, settings.fontSize);
    startPageTop();
    for (int i = 1; i <= kHelpLinesUsed; ++i) {
        if (empty(i) && empty(i + 1)) {
            const bool moreText = !empty(i + 2) || !empty(i + 3) || !empty(i + 4);
            if (moreText) {
                if (printer.CurrentY() > pageHeight - 4 * lineHeight) {
                    printer.NewPage();
                    startPageTop();
                    i += 2;
                }
            } else if (printer.CurrentY() < pageHeight - 5 * lineHeight) {
                for (int k = 0; k < 4; ++k) printer.PrintLine(column, std::string());
                printer.PrintLine(column, closingLine);
                break;
            }
        }
        if (printer.CurrentY() > pageHeight - lineHeight) {
            printer.NewPage();
            startPageTop();
        }
        printer.PrintLine(column, help.lines[static_cast<std::size_t>(i)]);
    }
    printer.EndDocument();
}

}  // namespace kalu
