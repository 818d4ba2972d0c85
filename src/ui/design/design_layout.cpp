// The controls of the design window at their designed places, in tab order.
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "ui/common/designed_font.h"
#include "ui/common/placed_label.h"
#include "ui/common/qt_text.h"
#include "ui/common/twips.h"
#include "ui/common/widget_colors.h"
#include "ui/design/design_schematic.h"
#include "ui/design/design_window.h"
#include "ui/design/focus_signals.h"
#include "window_logic/shown_table_name.h"

namespace kalu::ui {

namespace {

constexpr int kBoxWidth = 855;
constexpr int kBoxHeight = 285;

using logic::DesignInputRow;
using logic::InputLook;

QFont WindowFont() { return DesignedFont(QStringLiteral("MS Sans Serif"), 8.25); }
QFont BoxFont() { return DesignedFont(QStringLiteral("System"), 9.75, true); }
QFont HeadingFont() { return DesignedFont(QStringLiteral("MS Sans Serif"), 8.25, true); }

QFont FontOf(InputLook look) {
    switch (look) {
        case InputLook::Window: break;
        case InputLook::BoldWindow: return HeadingFont();
        case InputLook::Bold: return BoxFont();
        case InputLook::FixedPitch: return DesignedFont(QStringLiteral("Courier New"), 8.25);
    }
    return WindowFont();
}

QLabel* Caption(QWidget* parent, const QString& text, int left, int top, const QFont& font = WindowFont()) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->move(Px(left), Px(top));
    label->adjustSize();
    label->setFixedHeight(Px(kBoxHeight));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

InputBox* Box(QWidget* parent, const char* name, int left, int top, int width = kBoxWidth, const QFont& font = BoxFont()) {
    auto* box = new InputBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(TwipsRect(left, top, width, kBoxHeight));
    box->setFont(font);
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

InputList* List(QWidget* parent, const char* name, int left, int top, int width) {
    auto* list = new InputList(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(TwipsRect(left, top, width, 315));
    list->setFont(WindowFont());
    list->setMaxVisibleItems(20);
    return list;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text, int left, int top, int width) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(TwipsRect(left, top, width, 315));
    button->setFont(WindowFont());
    button->setAutoDefault(false);
    return button;
}

// A result label: bordered, its fixed-width text right-aligned.
QLabel* Result(QWidget* parent, const char* name, int left, int top, int width, int height, bool bold = false) {
    QLabel* label = PlacedLabel(parent, name, TwipsRect(left, top, width, height));
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(bold ? BoxFont() : WindowFont());
    return label;
}

// A result box as a screen reader names it: its caption; the description says it is calculated.
void DescribeResult(QLabel* label, const QString& caption) {
    label->setAccessibleName(caption);
    label->setAccessibleDescription(QCoreApplication::translate("kalu::ui::DesignWindow", "Ergebnis der Berechnung"));
}

QLabel* Details(QWidget* parent, const char* name, int left, int top, int width, int height) {
    QLabel* label = PlacedLabel(parent, name, TwipsRect(left, top, width, height));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The blocks are columns of fixed-width numbers; a fixed-pitch font keeps them aligned.
    label->setFont(DesignedFont(QStringLiteral("Courier New"), 7.5));
    return label;
}

// A result label of the redraw, its caption to the left at the same height, and the view's text
// it shows.
struct ResultPlace {
    const char* objectName;
    const char* caption;
    int captionLeft;
    logic::TwipsPlace at;
    int height;
    bool bold;
    std::string logic::DesignView::*text;
};

// clang-format off
const ResultPlace kResultPlaces[] = {
    {"lblDtm", QT_TRANSLATE_NOOP("kalu::ui::DesignWindow", "dTm [K]"),     5040, {6000, 6480, 855},   285, false, &logic::DesignView::dtm},
    {"lblQv1", QT_TRANSLATE_NOOP("kalu::ui::DesignWindow", "qv,1 [m3/h]"), 2760, {3720, 7440, 855},   255, false, &logic::DesignView::qv1},
    {"lblQv2", QT_TRANSLATE_NOOP("kalu::ui::DesignWindow", "qv,2 [m3/h]"), 7320, {8280, 7440, 855},   255, false, &logic::DesignView::qv2},
    {"lblH1",  QT_TRANSLATE_NOOP("kalu::ui::DesignWindow", "h1 [W/m2K]"),  2760, {3720, 7800, 855},   255, false, &logic::DesignView::h1},
    {"lblUe",  QT_TRANSLATE_NOOP("kalu::ui::DesignWindow", "Ue [W/m2K]"),  5040, {6000, 7800, 855},   255, false, &logic::DesignView::ue},
    {"lblH2",  QT_TRANSLATE_NOOP("kalu::ui::DesignWindow", "h2 [W/m2K]"),  7320, {8280, 7800, 855},   255, false, &logic::DesignView::h2},
    {"lblPhi", QT_TRANSLATE_NOOP("kalu::ui::DesignWindow", "Ø [kW]"),      9600, {10440, 7800, 975},  285, true,  &logic::DesignView::phi},
    {"lblVv",  QT_TRANSLATE_NOOP("kalu::ui::DesignWindow", "v [m/s]"),     2760, {3720, 8520, 855},   255, false, &logic::DesignView::vv},
    {"lblDp",  QT_TRANSLATE_NOOP("kalu::ui::DesignWindow", "dp [kPa]"),    9600, {10440, 8520, 975},  285, true,  &logic::DesignView::dp},
};
// clang-format on

}  // namespace

void DesignWindow::BuildDecoration() {
    auto* schematic = new DesignSchematic(client());
    schematic->setGeometry(client()->rect());
    schematic->lower();

    lblHeader_ = PlacedLabel(client(), "lblHeader", TwipsRect(120, 240, 10335, 375));
    lblHeader_->setFont(DesignedFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    lblDatum_ = PlacedLabel(client(), "lblDatum", TwipsRect(10680, 240, 1095, 255));

    Caption(client(), tr("Rohrwärmeübertrager"), 1920, 720, DesignedFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    Caption(client(), tr("Glattrohr"), 480, 2160, HeadingFont());
    Caption(client(), tr("Druckverlust"), 480, 8400, HeadingFont());
    Caption(client(), tr("Speicher"), 480, 9120, HeadingFont());
    for (const DesignInputRow& row : logic::kDesignInputs)
        if (row.caption)
            captions_[static_cast<std::size_t>(row.input)] =
                Caption(client(), CoreText(row.caption), row.captionAt.left, row.captionAt.top, FontOf(row.captionLook));

    // The error and hint lines take two rows each, so several messages stay readable; the line
    // below them is the window's own hint line.
    helpLine_ = PlacedLabel(client(), "lblHlz", TwipsRect(480, 10560, 10935, 255));
    PaintBackground(helpLine_, Qt::white);

    errorLine_ = PlacedLabel(client(), "lblMeld", TwipsRect(480, 10080, 5295, 480));
    hintLine_ = PlacedLabel(client(), "lblMelo", TwipsRect(5760, 10080, 5655, 480));
    errorLine_->setAccessibleDescription(tr("Fehlermeldung"));
    hintLine_->setAccessibleDescription(tr("Hinweis"));
    helpLine_->setAccessibleDescription(tr("Hilfezeile"));
    for (QLabel* line : {errorLine_, hintLine_}) {
        PaintBackground(line, DesignBackground());
        line->setFont(WindowFont());
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

void DesignWindow::BuildControls() {
    for (const DesignInputRow& row : logic::kDesignInputs) {
        const auto& [left, top, width] = row.at;
        inputs_[static_cast<std::size_t>(row.input)] =
            logic::IsList(row.input) ? static_cast<QWidget*>(List(client(), row.objectName, left, top, width))
                                     : Box(client(), row.objectName, left, top, width, FontOf(row.look));
        inputs_[static_cast<std::size_t>(row.input)]->setAccessibleName(Q(logic::SpokenName(row)));
        // A screen reader names a list by the label tied to it (its own name is its entry).
        if (QLabel* caption = captions_[static_cast<std::size_t>(row.input)]) caption->setBuddy(inputs_[static_cast<std::size_t>(row.input)]);
    }

    cmdDetails_ = Button(client(), "cmdDetails", tr("Details"), 480, 9720, 1815);
    cmdPrint_ = Button(client(), "cmdPrint", tr("&Drucken..."), 9600, 9720, 1815);
    cmdHeatUp_ = Button(client(), "cmdHeatUp", tr("Au&fheizen..."), 7560, 9720, 1815);
    cmdReport_ = Button(client(), "cmdDatenblatt", tr("Da&tenblatt..."), 5280, 9720, 1815);
    cmdPrev_ = Button(client(), "cmdPrev", QStringLiteral("<"), 480, 1080, 255);
    cmdVerz_ = Button(client(), "cmdVerz", QStringLiteral("^"), 720, 1080, 255);
    cmdNext_ = Button(client(), "cmdNext", QStringLiteral(">"), 960, 1080, 255);
    for (QPushButton* graphical : {cmdPrev_, cmdNext_}) graphical->setAutoFillBackground(true);
    cmdPrev_->setToolTip(tr("Vorheriger Wärmeübertrager"));
    cmdVerz_->setToolTip(tr("Übersicht aller Wärmeübertrager"));
    cmdNext_->setToolTip(tr("Nächster Wärmeübertrager"));
    // The three signs say nothing to a screen reader: their tips name them.
    for (QPushButton* sign : {cmdPrev_, cmdVerz_, cmdNext_}) sign->setAccessibleName(sign->toolTip());

    // The inputs in the table's order, then the buttons.
    std::vector<QWidget*> order(inputs_.begin(), inputs_.end());
    order.insert(order.end(), {cmdDetails_, cmdReport_, cmdHeatUp_, cmdPrint_, cmdPrev_, cmdVerz_, cmdNext_});
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    txtR_ = Box(client(), "txtR", 480, 750, 735);
    txtR_->setFixedHeight(Px(360));
    txtR_->setReadOnly(true);
    txtR_->setFocusPolicy(Qt::NoFocus);
    SetRoleColor(txtR_, QPalette::Base, DesignBackground());
}

void DesignWindow::BuildResultLabels() {
    for (const ResultPlace& place : kResultPlaces) {
        Caption(client(), tr(place.caption), place.captionLeft, place.at.top);
        QLabel* label = Result(client(), place.objectName, place.at.left, place.at.top, place.at.width, place.height, place.bold);
        DescribeResult(label, tr(place.caption));
        results_.push_back({label, place.text});
    }
    // The velocity shows a point until the first redraw.
    for (const auto& [label, text] : results_)
        if (text == &logic::DesignView::vv) label->setText(QStringLiteral("."));
    heatingRateCaption_ = Caption(client(), tr("dT' [K/min]"), 9600, 9240);
    heatingRateCaption_->setObjectName(QStringLiteral("lbDt"));
    heatingRate_ = Result(client(), "lblDt", 10560, 9240, 855, 285);
    DescribeResult(heatingRate_, heatingRateCaption_->text());

    lblCtr1_ = Details(client(), "lblCtr1", 480, 4560, 2055, 3375);
    lblCtr2_ = Details(client(), "lblCtr2", 9600, 4560, 2055, 3015);
    lblVrtot_ = Details(client(), "lblVrtot", 9600, 2640, 2055, 885);
    DescribeResult(lblCtr1_, tr("Details Fluid 1"));
    DescribeResult(lblCtr2_, tr("Details Fluid 2"));
    DescribeResult(lblVrtot_, tr("Details Rohr"));
    lblPdyn_ = PlacedLabel(client(), "lblPdyn", TwipsRect(5040, 8520, 4335, 255));
    lblPdyn_->setFont(WindowFont());
}

void DesignWindow::FillLists() {
    using In = logic::DesignInput;
    for (const char* type : logic::kCalcTypes) ListOf(In::Calc)->addItem(CoreText(type));
    for (const MaterialEntry& row : project_.materials)
        if (!row.MaterialName.empty()) ListOf(In::Material)->addItem(Q(logic::ShownTableName(row.MaterialName)));
    for (const FluidEntry& row : project_.fluids) {
        if (row.FluidName.empty()) continue;
        const QString shown = Q(logic::ShownTableName(row.FluidName));
        ListOf(In::Fluid1)->addItem(shown);
        ListOf(In::Fluid2)->addItem(shown);
    }
}

}  // namespace kalu::ui
