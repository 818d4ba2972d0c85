#pragma once

#include <string>
#include <variant>
#include <vector>

// A report as plain data: what it says, in which order, and where a new page begins. Every number
// is already a text with its unit beside it; the renderer only measures, places and draws.
namespace kalu::report {

// A heading; level 1 opens a section, level 2 names a part of it and is kept with what follows.
struct Heading {
    std::string text;
    int level = 2;
};

enum class Emphasis { Plain, Error, Hint, Small };

// A paragraph, wrapped at the page's width.
struct Paragraph {
    std::string text;
    Emphasis emphasis = Emphasis::Plain;
};

// label | value | unit
struct ValueRow {
    std::string label, value, unit;
};

// Rows of values, filled into `columns` columns from top to bottom, left column first; each
// column may have a title above it. Kept on one page.
struct ValueTable {
    std::vector<ValueRow> rows;
    int columns = 1;
    std::vector<std::string> columnTitles;
};

// Lines of a fixed-pitch font, as a list the windows show; may go on over a page end, with the
// first `headLines` repeated on the new page.
struct FixedLines {
    std::vector<std::string> lines;
    int headLines = 0;
};

// An axis of a chart: its range and the labels of its ticks, evenly spaced from `from` to `to`.
struct ChartAxis {
    std::string title;
    double from = 0, to = 1;
    std::vector<std::string> labels;
};

struct ChartPoint {
    double x, y;
};

// A line of a chart; it belongs to the left or the right value axis.
struct ChartSeries {
    std::string name;
    std::vector<ChartPoint> points;
    bool rightAxis = false;
    unsigned bgr = 0;  // the colour, &H00BBGGRR&
};

// A line chart drawn as vector paths, over the content's width; kept on one page.
struct Chart {
    ChartAxis x, left, right;
    std::vector<ChartSeries> series;
};

using Block = std::variant<Heading, Paragraph, ValueTable, FixedLines, Chart>;

// A part of the report that begins on a new page. Its running head names it on each of its pages.
struct Section {
    std::string runningHead;
    std::vector<Block> blocks;
};

struct Document {
    std::string title;    // the PDF title
    std::string author;   // the PDF author
    std::string subject;
    std::string headLeft, headRight;  // the first line of every page's head
    std::string footLeft;             // beside "Seite N von M"
    std::vector<Section> sections;
};

// "Seite 3 von 12"
std::string PageNumberText(int page, int pages);

}  // namespace kalu::report
