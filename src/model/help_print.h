#pragma once

#include <stdexcept>
#include <string>

#include "model/help_text.h"
#include "model/types.h"

namespace kalu {

// How a help text is printed. Nothing in the program changes these; they are the defaults for
// an A4 or letter page with a fixed-pitch font.
struct HelpPrintSettings {
    std::string fontName = "Liberation Mono";
    bool fontBold = false;
    Single fontSize = 10;         // points; one line is fontSize / 60 inch
    Int16 topLines = 2;           // empty lines at the top of every page
    Int16 leftColumn = 5;         // text starts at column leftColumn + 1
    Single pageHeight = 10.5f;    // usable page height in inches
};

// A printer failed; the print run is abandoned without a message.
class PrintFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The operations the help text printing needs. Positions are in inches from the top of the
// printable area; a column is one average character width of the font, column 1 the left edge.
// Every operation may throw PrintFailure.
class TextPrinter {
public:
    virtual ~TextPrinter() = default;
    virtual void SetFont(const std::string& name, bool bold, double points) = 0;
    virtual double CurrentY() const = 0;
    // Prints text starting at the column and moves down one line (font size / 60 inch).
    virtual void PrintLine(int column, const std::string& text) = 0;
    // Starts a new page; the position goes back to its top.
    virtual void NewPage() = 0;
    // Ends the document, which sends it to the printer.
    virtual void EndDocument() = 0;
};

// "Software " + titel + the maker's notice framed by three blanks + date ("dd.mm.yyyy").
std::string HelpClosingLine(const std::string& titel, const std::string& date);

// Prints lines 1..380 of a help text. Five empty lines in a row end the text: four empty lines
// and the closing line follow when they fit on the page. A gap of two to four empty lines that
// would start near the bottom of a page starts a new page instead, and its first two empty lines
// are dropped.
void PrintHelpText(const HelpText& help, const HelpPrintSettings& settings, const std::string& closingLine,
                   TextPrinter& printer);

}  // namespace kalu
