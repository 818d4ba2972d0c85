#pragma once

#include <string>

#include "report/report_document.h"

// A report as a PDF file: A4 portrait, its text in embedded Liberation fonts (selectable and
// searchable), its charts as vector paths. Callers need no Qt: a program without a Qt
// application (the batch tool) gets one on the offscreen platform for the time of the call, so
// no display is needed.
namespace kalu::report {

// The PDF's bytes.
std::string ReportPdfBytes(const Document& document);

// Writes the PDF to path through the safe save: on any failure the file that was there stays as
// it was, and no part of the new one is left. Throws FileError naming path.
void WriteReportPdf(const Document& document, const std::string& path);

}  // namespace kalu::report
