/*
 * Paints a report Document onto A4 pages of a Qt paged device in two passes. First, `Layout`
 * measures every block with the device's font metrics and splits each section into pages of placed
 * items. Then `Painter` draws each page's head, its items at their measured tops, and its foot.
 * Both passes share one `Metrics` and one content rectangle, so the heights `Layout` measures must
 * match the space the drawing code uses. The page count is known before drawing starts, so every
 * foot can show "Seite N von M".
 */
#include "report_pdf/report_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <type_traits>

namespace kalu::report {

namespace {

// Converts with the string's explicit size, so the text need not be null-terminated.
QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The low byte is red, the next green, the third blue: 0x0000FF gives pure red and 0xFF0000 pure
// blue.
QColor Bgr(unsigned bgr) { return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF)); }

// Page margins in mm: room for punching on the left.
constexpr double kLeftMm = 25, kRightMm = 15, kTopMm = 12, kBottomMm = 12;
constexpr double kChartHeightMm = 78;

// Measures in device pixels, fonts in points of the device.
class Metrics {
public:
    // The vertical logical dpi serves both directions, for millimetres and for points alike.
    explicit Metrics(const QPaintDevice& device) : device_(device), dpi_(device.logicalDpiY()) {}
    // At 1200 dpi, 25 mm gives 25 * 1200 / 25.4 = 1181.1 pixels, and 9 pt gives 150 pixels.
    double Mm(double mm) const { return mm * dpi_ / 25.4; }
    double Pt(double points) const { return points * dpi_ / 72; }
    QFont Sans(double points, bool bold = false) const {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }
    QFont Mono(double points) const {
        QFont font(QStringLiteral("Liberation Mono"));
        font.setStyleHint(QFont::TypeWriter);
        font.setPointSizeF(points);
        return font;
    }
    QFontMetricsF Of(const QFont& font) const { return QFontMetricsF(font, &device_); }

    QFont HeadingFont(int level) const { return Sans(level == 1 ? 13 : 10, true); }
    QFont TextFont(Emphasis emphasis) const { return Sans(emphasis == Emphasis::Small ? 7.5 : 9); }
    QFont TableFont() const { return Sans(9); }
    QFont ListFont() const { return Mono(7); }
    QFont HeadFont(bool bold = false) const { return Sans(7.5, bold); }
    // A table row is 12 % taller than the table font's line spacing, for air between rows.
    double RowHeight() const { return Of(TableFont()).lineSpacing() * 1.12; }

private:
    const QPaintDevice& device_;
    double dpi_;
};

// Where a block, or the part of it, stands on a page.
struct Placed {
    // `from` and `to` mark the half-open range of list lines placed at `top`; they stay 0 for
    // other blocks.
    const Block* block;
    double top;
    int from = 0, to = 0;  // the lines of a FixedLines
};

struct Page {
    const Section* section;
    std::vector<Placed> items;
};

class Layout {
public:
    Layout(const Metrics& m, QRectF content) : m_(m), content_(content) {}

    double Height(const Block& block) const {
        return std::visit([this](const auto& b) { return HeightOf(b); }, block);
    }
    double HeightOf(const Heading& h) const {
        // A level 2 heading has 8 pt of space above it. A level 1 heading starts at the top and
        // leaves 6 pt below, enough for the rule drawn 2 pt under its line.
        return (h.level == 1 ? 0 : m_.Pt(8)) + m_.Of(m_.HeadingFont(h.level)).lineSpacing() + m_.Pt(h.level == 1 ? 6 : 2);
    }
    double HeightOf(const Paragraph& p) const {
        // Measured at the content width with a practically unlimited height, word-wrapped as
        // `DrawBlock` draws it.
        const QRectF box = m_.Of(m_.TextFont(p.emphasis))
                               .boundingRect(QRectF(0, 0, content_.width(), 1e9), Qt::TextWordWrap, Q(p.text));
        return box.height() + m_.Pt(3);
    }
    double HeightOf(const ValueTable& t) const {
        const int columns = std::max(1, t.columns);
        // The number of rows per column is rounded up: 11 rows in 2 columns give 6, plus one row
        // when the columns have titles.
        const int perColumn = static_cast<int>((t.rows.size() + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns));
        return (perColumn + (t.columnTitles.empty() ? 0 : 1)) * m_.RowHeight() + m_.Pt(3);
    }
    double LineHeight() const { return m_.Of(m_.ListFont()).lineSpacing(); }
    double HeightOf(const FixedLines& l) const { return static_cast<double>(l.lines.size()) * LineHeight() + m_.Pt(3); }
    double HeightOf(const Chart&) const { return m_.Mm(kChartHeightMm); }

    // What must stand below a heading on its page: the next block, or the first lines of a list.
    double FirstPartHeight(const Block& block) const {
        // A list needs only its head lines plus one more beneath a heading: with 2 head lines and
        // 40 lines that is 3 lines, and a 1-line list needs 1.
        if (const auto* lines = std::get_if<FixedLines>(&block))
            return std::min<double>(static_cast<double>(lines->lines.size()), lines->headLines + 1.0) * LineHeight();
        return Height(block);
    }

    // Each section starts on a new page. `y` is the top of the next free space on the current
    // page.
    std::vector<Page> Pages(const Document& document) const {
        std::vector<Page> pages;
        for (const Section& section : document.sections) {
            pages.push_back({&section, {}});
            double y = content_.top();
            const auto newPage = [&] {
                pages.push_back({&section, {}});
                y = content_.top();
            };
            for (std::size_t i = 0; i < section.blocks.size(); ++i) {
                const Block& block = section.blocks[i];
                // A block at the top of an empty page is placed even if it is too tall, which
                // keeps an oversized block from opening empty pages without end; it then runs past
                // the bottom.
                const bool atTop = pages.back().items.empty();
                if (const auto* lines = std::get_if<FixedLines>(&block)) {
                    PlaceLines(*lines, block, pages, y, newPage);
                    continue;
                }
                double needed = Height(block);
                // A heading stays with the start of what it heads.
                if (const auto* heading = std::get_if<Heading>(&block); heading && heading->level == 2 && i + 1 < section.blocks.size())
                    needed += FirstPartHeight(section.blocks[i + 1]);
                if (!atTop && y + needed > content_.bottom()) newPage();
                pages.back().items.push_back({&block, y});
                // `y` advances by the block's own height only; the look-ahead space is only
                // reserved, not consumed.
                y += Height(block);
            }
        }
        return pages;
    }

private:
    template <typename NewPage>
    void PlaceLines(const FixedLines& lines, const Block& block, std::vector<Page>& pages, double& y, NewPage newPage) const {
        const int count = static_cast<int>(lines.lines.size());
        int from = 0;
        while (from < count) {
            const int head = from == 0 ? 0 : std::min(lines.headLines, count);
            const int room = static_cast<int>((content_.bottom() - y) / LineHeight()) - head;
            if (room < 1 && !pages.back().items.empty()) {
                newPage();
                continue;
            }
            const int to = std::min(count, from + std::max(room, 1));
            pages.back().items.push_back({&block, y, from, to});
            y += (to - from + head) * LineHeight() + m_.Pt(3);
            from = to;
            // A new page opens only when lines remain; after the last chunk, `y` stays where the
            // next block continues.
            if (from < count) newPage();
        }
    }

    const Metrics& m_;
    QRectF content_;
};

class Painter {
public:
    Painter(QPainter& painter, const Metrics& m, QRectF page, QRectF content)
        : p_(painter), m_(m), page_(page), content_(content) {}

    // The first head line shows `headLeft`, elided so that it keeps 12 pt clear of the
    // right-aligned `headRight`. The bold second line shows the section's running head, elided in
    // the middle. A rule follows 2 pt below; `PaintReport` starts the content 10 pt under these
    // two lines.
    void Head(const Document& document, const Section& section) {
        const double top = m_.Mm(kTopMm);
        p_.setPen(Qt::black);
        p_.setFont(m_.HeadFont());
        const QFontMetricsF fm = m_.Of(m_.HeadFont());
        const double width = content_.width();
        const double rightWidth = fm.horizontalAdvance(Q(document.headRight));
        p_.drawText(QPointF(content_.left(), top + fm.ascent()),
                    fm.elidedText(Q(document.headLeft), Qt::ElideRight, width - rightWidth - m_.Pt(12)));
        p_.drawText(QPointF(content_.right() - rightWidth, top + fm.ascent()), Q(document.headRight));
        p_.setFont(m_.HeadFont(true));
        const QFontMetricsF bold = m_.Of(m_.HeadFont(true));
        p_.drawText(QPointF(content_.left(), top + fm.lineSpacing() + bold.ascent()),
                    bold.elidedText(Q(section.runningHead), Qt::ElideMiddle, width));
        const double rule = top + fm.lineSpacing() + bold.lineSpacing() + m_.Pt(2);
        p_.setPen(QPen(Qt::black, m_.Pt(0.5)));
        p_.drawLine(QPointF(content_.left(), rule), QPointF(content_.right(), rule));
    }

    // The baseline lies `kBottomMm` above the page's bottom, with a rule 3 pt above the text's
    // ascent; `PaintReport` ends the content a line plus 8 pt above this baseline.
    void Foot(const Document& document, int page, int pages) {
        p_.setFont(m_.HeadFont());
        const QFontMetricsF fm = m_.Of(m_.HeadFont());
        const double baseline = page_.bottom() - m_.Mm(kBottomMm);
        p_.setPen(QPen(Qt::black, m_.Pt(0.5)));
        p_.drawLine(QPointF(content_.left(), baseline - fm.ascent() - m_.Pt(3)),
                    QPointF(content_.right(), baseline - fm.ascent() - m_.Pt(3)));
        const QString number = Q(PageNumberText(page, pages));
        const double numberWidth = fm.horizontalAdvance(number);
        p_.drawText(QPointF(content_.left(), baseline),
                    fm.elidedText(Q(document.footLeft), Qt::ElideRight, content_.width() - numberWidth - m_.Pt(12)));
        p_.drawText(QPointF(content_.right() - numberWidth, baseline), number);
    }

    void Draw(const Placed& placed) {
        std::visit([&](const auto& block) { DrawBlock(block, placed); }, *placed.block);
    }

private:
    void DrawBlock(const Heading& h, const Placed& placed) {
        const QFont font = m_.HeadingFont(h.level);
        const QFontMetricsF fm = m_.Of(font);
        // This applies the same 8 pt space above a level 2 heading that `HeightOf` counted.
        const double top = placed.top + (h.level == 1 ? 0 : m_.Pt(8));
        p_.setFont(font);
        p_.setPen(Qt::black);
        p_.drawText(QPointF(content_.left(), top + fm.ascent()), fm.elidedText(Q(h.text), Qt::ElideRight, content_.width()));
        if (h.level == 1) {
            p_.setPen(QPen(Qt::black, m_.Pt(0.8)));
            const double rule = top + fm.lineSpacing() + m_.Pt(2);
            p_.drawLine(QPointF(content_.left(), rule), QPointF(content_.right(), rule));
        }
    }

    void DrawBlock(const Paragraph& paragraph, const Placed& placed) {
        p_.setFont(m_.TextFont(paragraph.emphasis));
        switch (paragraph.emphasis) {
            case Emphasis::Error: p_.setPen(QColor(176, 0, 0)); break;
            case Emphasis::Hint: p_.setPen(QColor(160, 80, 0)); break;
            case Emphasis::Small: p_.setPen(QColor(64, 64, 64)); break;
            case Emphasis::Plain: p_.setPen(Qt::black); break;
        }
        // The height is effectively unlimited; the space the wrapped text takes was already
        // reserved by `HeightOf`.
        p_.drawText(QRectF(content_.left(), placed.top, content_.width(), 1e6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                    Q(paragraph.text));
    }

    void DrawBlock(const ValueTable& table, const Placed& placed) {
        const int columns = std::max(1, table.columns);
        const std::size_t perColumn = (table.rows.size() + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns);
        const double gap = m_.Pt(14);
        // The columns share the content width equally after the 14 pt gaps; with one column, there
        // is no gap.
        const double columnWidth = (content_.width() - gap * (columns - 1)) / columns;
        const double row = m_.RowHeight();
        const QFont font = m_.TableFont();
        const QFontMetricsF fm = m_.Of(font);
        const QFont bold = m_.Sans(9, true);
        p_.setPen(Qt::black);
        for (int c = 0; c < columns; ++c) {
            const double left = content_.left() + c * (columnWidth + gap);
            double y = placed.top;
            if (!table.columnTitles.empty()) {
                p_.setFont(bold);
                // Titles beyond the number of columns are not drawn. A column without a title
                // still starts one row down, level with the others.
                if (static_cast<std::size_t>(c) < table.columnTitles.size())
                    p_.drawText(QPointF(left, y + fm.ascent()),
                                m_.Of(bold).elidedText(Q(table.columnTitles[static_cast<std::size_t>(c)]), Qt::ElideRight, columnWidth));
                y += row;
            }
            p_.setFont(font);
            for (std::size_t r = 0; r < perColumn; ++r) {
                // Rows run column by column, so the last column may be shorter and ends at the
                // table's last row.
                const std::size_t index = static_cast<std::size_t>(c) * perColumn + r;
                if (index >= table.rows.size()) break;
                DrawRow(table.rows[index], left, y + fm.ascent(), columnWidth, fm);
                y += row;
            }
        }
    }

    // label, the value right-aligned in the middle, the unit after it; a value too wide for its
    // place (a name, a path) runs from the label's end to the column's.
    void DrawRow(const ValueRow& row, double left, double baseline, double width, const QFontMetricsF& fm) {
        // The label takes the first 34 % of the column and the value ends at 68 %, so in a 300 px
        // column the value has 102 px from 102 to 204. A wider value is joined with its unit and
        // middle-elided across everything right of the label.
        const double labelWidth = width * 0.34, valueEnd = left + width * 0.68;
        p_.drawText(QPointF(left, baseline), fm.elidedText(Q(row.label), Qt::ElideRight, labelWidth - m_.Pt(4)));
        const QString value = Q(row.value);
        const double valueWidth = fm.horizontalAdvance(value);
        if (valueWidth <= valueEnd - left - labelWidth) {
            p_.drawText(QPointF(valueEnd - valueWidth, baseline), value);
            p_.drawText(QPointF(valueEnd + m_.Pt(4), baseline), Q(row.unit));
        } else {
            const QString text = row.unit.empty() ? value : value + QStringLiteral(" ") + Q(row.unit);
            p_.drawText(QPointF(left + labelWidth, baseline), fm.elidedText(text, Qt::ElideMiddle, width - labelWidth));
        }
    }

    void DrawBlock(const FixedLines& lines, const Placed& placed) {
        const QFont font = m_.ListFont();
        const QFontMetricsF fm = m_.Of(font);
        p_.setFont(font);
        p_.setPen(Qt::black);
        double y = placed.top;
        const auto line = [&](int index) {
            p_.drawText(QPointF(content_.left(), y + fm.ascent()), Q(lines.lines[static_cast<std::size_t>(index)]));
            y += fm.lineSpacing();
        };
        // On a continuation chunk the head lines come first, as many as `PlaceLines` counted for
        // them.
        if (placed.from > 0)
            for (int i = 0; i < std::min(lines.headLines, static_cast<int>(lines.lines.size())); ++i) line(i);
        for (int i = placed.from; i < placed.to; ++i) line(i);
    }

    void DrawBlock(const Chart& chart, const Placed& placed) {
        const QFont font = m_.Sans(7.5);
        const QFontMetricsF fm = m_.Of(font);
        p_.setFont(font);
        // The plot is inset 14 mm each side for the value labels. It leaves one line above for the
        // axis titles and four lines plus 16 pt below for tick labels, the x title and the legend,
        // all within `kChartHeightMm`.
        const QRectF plot(content_.left() + m_.Mm(14), placed.top + fm.lineSpacing() + m_.Pt(4),
                          content_.width() - m_.Mm(28), m_.Mm(kChartHeightMm) - fm.lineSpacing() * 4 - m_.Pt(16));
        const auto mapX = [&](double x) { return plot.left() + (x - chart.x.from) / (chart.x.to - chart.x.from) * plot.width(); };
        const auto mapY = [&](const ChartAxis& axis, double y) {
            return plot.bottom() - (y - axis.from) / (axis.to - axis.from) * plot.height();
        };
        // Grid and tick labels.
        const QPen grid(QColor(200, 200, 200), m_.Pt(0.3));
        const auto ticks = [](const ChartAxis& axis) { return static_cast<int>(axis.labels.size()); };
        for (int i = 0; i < ticks(chart.x); ++i) {
            // Grid lines are spaced evenly by label index, matching the even steps of the labels;
            // with a single label the divisor is kept at 1.
            const double x = plot.left() + plot.width() * i / std::max(1, ticks(chart.x) - 1);
            p_.setPen(grid);
            p_.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
            const QString label = Q(chart.x.labels[static_cast<std::size_t>(i)]);
            p_.setPen(Qt::black);
            p_.drawText(QPointF(x - fm.horizontalAdvance(label) / 2, plot.bottom() + m_.Pt(2) + fm.ascent()), label);
        }
        const auto valueAxis = [&](const ChartAxis& axis, bool right, const QColor& color) {
            for (int i = 0; i < ticks(axis); ++i) {
                const double y = plot.bottom() - plot.height() * i / std::max(1, ticks(axis) - 1);
                // Only the left axis draws horizontal grid lines; the right axis adds labels in
                // its own colour.
                if (!right) {
                    p_.setPen(grid);
                    p_.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
                }
                const QString label = Q(axis.labels[static_cast<std::size_t>(i)]);
                p_.setPen(color);
                const double x = right ? plot.right() + m_.Pt(3) : plot.left() - m_.Pt(3) - fm.horizontalAdvance(label);
                p_.drawText(QPointF(x, y + fm.ascent() / 2 - m_.Pt(1)), label);
            }
            const QString title = Q(axis.title);
            const double x = right ? plot.right() - fm.horizontalAdvance(title) : plot.left();
            p_.drawText(QPointF(x, plot.top() - m_.Pt(4)), title);
        };
        QColor leftColor = Qt::black, rightColor = Qt::black;
        // Each axis takes the colour of the last series drawn against it, and stays black when it
        // has none.
        for (const ChartSeries& series : chart.series) (series.rightAxis ? rightColor : leftColor) = Bgr(series.bgr);
        valueAxis(chart.left, false, leftColor);
        valueAxis(chart.right, true, rightColor);
        p_.setPen(QPen(Qt::black, m_.Pt(0.6)));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(plot);
        p_.drawText(QPointF(plot.center().x() - fm.horizontalAdvance(Q(chart.x.title)) / 2,
                            plot.bottom() + m_.Pt(2) + fm.lineSpacing() + fm.ascent()),
                    Q(chart.x.title));
        // The lines, as paths, and their legend below.
        p_.save();
        // The clip extends 1 pt beyond the plot, so a line along an edge is drawn whole while
        // values outside the axis range are cut off.
        p_.setClipRect(plot.adjusted(-m_.Pt(1), -m_.Pt(1), m_.Pt(1), m_.Pt(1)));
        for (const ChartSeries& series : chart.series) {
            if (series.points.empty()) continue;
            const ChartAxis& axis = series.rightAxis ? chart.right : chart.left;
            QPainterPath path(QPointF(mapX(series.points.front().x), mapY(axis, series.points.front().y)));
            // The loop starts again at the first point, which only adds a zero-length segment.
            for (const ChartPoint& point : series.points) path.lineTo(mapX(point.x), mapY(axis, point.y));
            p_.setPen(QPen(Bgr(series.bgr), m_.Pt(1.2)));
            p_.drawPath(path);
        }
        p_.restore();
        // Legend entries run left to right on one line below the x title: a 16 pt line sample, the
        // name, then 20 pt to the next entry.
        double x = plot.left();
        const double legend = plot.bottom() + m_.Pt(4) + fm.lineSpacing() * 2 + fm.ascent();
        for (const ChartSeries& series : chart.series) {
            p_.setPen(QPen(Bgr(series.bgr), m_.Pt(1.2)));
            p_.drawLine(QPointF(x, legend - fm.ascent() / 3), QPointF(x + m_.Pt(16), legend - fm.ascent() / 3));
            p_.setPen(Qt::black);
            p_.drawText(QPointF(x + m_.Pt(20), legend), Q(series.name));
            x += m_.Pt(20) + fm.horizontalAdvance(Q(series.name)) + m_.Pt(20);
        }
    }

    QPainter& p_;
    const Metrics& m_;
    QRectF page_, content_;
};

}  // namespace

// The page is set to A4 portrait with no margins, and a printer is switched to full page, so
// device coordinates start at the paper's corner. The content rectangle is derived from the fixed
// margins and the head and foot heights. The layout is computed before painting begins. If `begin`
// fails, nothing is drawn and the function returns without notice.
void PaintReport(const Document& document, QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->setFullPage(true);
    const Metrics m(device);
    const QRectF page(0, 0, device.width(), device.height());
    const QFontMetricsF head = m.Of(m.HeadFont()), bold = m.Of(m.HeadFont(true));
    const double contentTop = m.Mm(kTopMm) + head.lineSpacing() + bold.lineSpacing() + m.Pt(10);
    const double contentBottom = page.bottom() - m.Mm(kBottomMm) - head.lineSpacing() - m.Pt(8);
    const QRectF content(m.Mm(kLeftMm), contentTop, page.width() - m.Mm(kLeftMm) - m.Mm(kRightMm), contentBottom - contentTop);

    const std::vector<Page> pages = Layout(m, content).Pages(document);
    QPainter painter;
    if (!painter.begin(&device)) return;
    painter.setRenderHint(QPainter::Antialiasing);
    Painter paint(painter, m, page, content);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // A new page is requested before every page except the first, which the device already
        // provides.
        if (i > 0) device.newPage();
        paint.Head(document, *pages[i].section);
        for (const Placed& placed : pages[i].items) paint.Draw(placed);
        paint.Foot(document, static_cast<int>(i) + 1, static_cast<int>(pages.size()));
    }
    painter.end();
}

}  // namespace kalu::report
