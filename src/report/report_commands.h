#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/project.h"
#include "report/design_report.h"
#include "window_logic/questions.h"
#include "window_logic/session.h"

// "Datenblatt..." of the main window, the design window and the overview: the design report of
// the whole project or of chosen slots, as a PDF file the user names.
namespace kalu::report {

// What the windows pass on: the slots (empty for the whole project) and what the report needs
// of the program run.
struct ReportScope {
    std::vector<Int16> slots;
    std::string programDirectory;
    char separator = ',';
};

// The request for a scope: today's date, the program's version, and the range the heat-up window
// last used for its slot.
ReportRequest RequestFor(const Session& session, const ReportScope& scope);

// Writes a document to a path; throws FileError.
using ReportWriter = std::function<void(const Document&, const std::string&)>;

// Asks for the PDF file and writes the report there (logic::SaveFileFromProject): proposed as
// "<project>_Datenblatt.pdf", for one slot "<project>_Datenblatt_WT3.pdf" (in English
// "<project>_DataSheet.pdf", "<project>_DataSheet_HX3.pdf"), beside the project;
// ".pdf" added to a name without it. A failure is told and leaves no file behind. The path
// written, if any.
std::optional<std::string> SaveReport(const Project& project, const Session& session, logic::Questions& questions,
                                      const ReportScope& scope, const ReportWriter& write);

}  // namespace kalu::report
