#pragma once

#include "model/project.h"
#include "report/report_commands.h"
#include "window_logic/session.h"

namespace kalu::ui {

class Dialogs;

// "Datenblatt...": the design report of the scope as a PDF file the user names.
void SaveReportPdf(const Project& project, const Session& session, Dialogs& dialogs, const report::ReportScope& scope);

// "Datenblatt drucken...": the design report on the printer the user chooses, A4; a cancelled
// dialog or a printer that fails ends it silently.
void PrintReport(const Project& project, const Session& session, Dialogs& dialogs, const report::ReportScope& scope);

}  // namespace kalu::ui
