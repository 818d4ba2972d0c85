// The batch tool of a build without Qt (the sanitizer and fuzzing builds) renders no report.
#include "model/file_error.h"
#include "model/texts.h"
#include "report_pdf/report_pdf.h"

namespace kalu::report {

std::string ReportPdfBytes(const Document&) { throw FileError("", std::string(Tr("Datenblatt in diesem Build nicht verfügbar"))); }

void WriteReportPdf(const Document& document, const std::string& path) {
    try {
        ReportPdfBytes(document);
    } catch (const FileError& error) {
        throw FileError(path, error.reason());
    }
}

}  // namespace kalu::report
