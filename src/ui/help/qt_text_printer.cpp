/*
 * Draws text lines on a QPrinter. SetFont fixes the column width and line height, PrintLine draws
 * at the running y in inches and advances it, and EndDocument finishes the job.
 */
#include "ui/help/qt_text_printer.h"

#include <QFontMetricsF>
#include <QPrinter>

#include "ui/common/designed_font.h"
#include "ui/common/qt_text.h"

namespace kalu::ui {

QtTextPrinter::QtTextPrinter(QPrinter& printer) : printer_(printer) {
    if (!painter_.begin(&printer_)) throw PrintFailure("Der Drucker nimmt keinen Auftrag an");
}

QtTextPrinter::~QtTextPrinter() {
    if (painter_.isActive()) {
        printer_.abort();
        painter_.end();
    }
}

void QtTextPrinter::SetFont(const std::string& name, bool bold, double points) {
    if (points <= 0) throw PrintFailure("Schriftgröße " + std::to_string(points));
    QFont font(InstalledFamily(Q(name)));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleHint(QFont::TypeWriter);
    painter_.setFont(font);
    const QFontMetricsF metrics(painter_.font(), &printer_);
    columnWidth_ = metrics.averageCharWidth();
    ascent_ = metrics.ascent();
    // Line height is in inches, so 9 points gives 0.15 inch per line. The metrics are measured on
    // the printer, so column width and ascent are in its device pixels.
    lineHeight_ = points / 60.0;
}

void QtTextPrinter::PrintLine(int column, const std::string& text) {
    if (!text.empty()) {
        // Columns count from 1. drawText takes the baseline, hence the ascent added to the line's
        // top.
        const double x = (column - 1) * columnWidth_;
        const double top = y_ * printer_.resolution();
        painter_.drawText(QPointF(x, top + ascent_), Q(text));
    }
    y_ += lineHeight_;
}

void QtTextPrinter::NewPage() {
    if (!printer_.newPage()) throw PrintFailure("Neue Seite nicht möglich");
    y_ = 0;
}

void QtTextPrinter::EndDocument() {
    const bool ended = painter_.end();
    if (!ended || printer_.printerState() == QPrinter::Error) throw PrintFailure("Druckauftrag nicht beendet");
}

}  // namespace kalu::ui
