#include "ui/common/report_output.h"

#include <QPrinter>

#include "report_pdf/report_painter.h"
#include "report_pdf/report_pdf.h"
#include "ui/common/dialogs.h"

namespace kalu::ui {

void SaveReportPdf(const Project& project, const Session& session, Dialogs& dialogs, const report::ReportScope& scope) {
    report::SaveReport(project, session, dialogs, scope, report::WriteReportPdf);
}

void PrintReport(const Project& project, const Session& session, Dialogs& dialogs, const report::ReportScope& scope) {
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs.ChoosePrinter(printer)) return;
    report::PaintReport(report::DesignReport(project, report::RequestFor(session, scope)), printer);
}

}  // namespace kalu::ui
