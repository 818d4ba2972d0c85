#pragma once

#include "report/report_document.h"

class QPagedPaintDevice;

namespace kalu::report {

// Lays the document out on the device's pages and paints them, with the head and "Seite N von M"
// on each. The device is set to A4 portrait without margins of its own (the report keeps 25 mm on
// the left for punching, 15 mm elsewhere); a printer is set to paint on the whole page.
void PaintReport(const Document& document, QPagedPaintDevice& device);

}  // namespace kalu::report
