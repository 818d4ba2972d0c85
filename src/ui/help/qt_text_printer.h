#pragma once

#include <QFont>
#include <QPainter>

#include "model/help_print.h"

class QPrinter;

namespace kalu::ui {

// The text printer over Qt's printing: positions in inches from the top of the printable area,
// one line per font size / 60 inch, columns of the font's average character width. Any failure
// throws PrintFailure; a print run that is not ended is aborted, so no half-printed document is
// left open.
class QtTextPrinter : public TextPrinter {
public:
    explicit QtTextPrinter(QPrinter& printer);
    ~QtTextPrinter() override;
    QtTextPrinter(const QtTextPrinter&) = delete;
    QtTextPrinter& operator=(const QtTextPrinter&) = delete;

    void SetFont(const std::string& name, bool bold, double points) override;
    double CurrentY() const override { return y_; }
    void PrintLine(int column, const std::string& text) override;
    void NewPage() override;
    void EndDocument() override;

private:
    QPrinter& printer_;
    QPainter painter_;
    double y_ = 0;
    double lineHeight_ = 0;     // inches
    double columnWidth_ = 0;    // device pixels
    double ascent_ = 0;         // device pixels
};

}  // namespace kalu::ui
