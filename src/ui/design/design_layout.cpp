// The controls of the design window at their designed places, in tab order.
#include <QLabel>
#include <QPushButton>

#include "ui/common/designed_font.h"
#include "ui/common/placed_label.h"
#include "ui/common/qt_text.h"
#include "ui/common/twips.h"
#include "ui/common/widget_colors.h"
#include "ui/design/design_schematic.h"
#include "ui/design/design_window.h"
#include "ui/design/focus_signals.h"

namespace kalu::ui {

namespace {

constexpr int kBoxWidth = 855;
constexpr int kBoxHeight = 285;

QFont WindowFont() { return DesignedFont(QStringLiteral("MS Sans Serif"), 8.25); }
QFont BoxFont() { return DesignedFont(QStringLiteral("System"), 9.75, true); }
QFont HeadingFont() { return DesignedFont(QStringLiteral("MS Sans Serif"), 8.25, true); }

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

QLabel* Details(QWidget* parent, const char* name, int left, int top, int width, int height) {
    QLabel* label = PlacedLabel(parent, name, TwipsRect(left, top, width, height));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The blocks are columns of fixed-width numbers; a fixed-pitch font keeps them aligned.
    label->setFont(DesignedFont(QStringLiteral("Courier New"), 7.5));
    return label;
}

}  // namespace

void DesignWindow::BuildDecoration() {
    auto* schematic = new DesignSchematic(client());
    schematic->setGeometry(client()->rect());
    schematic->lower();

    lblHeader_ = PlacedLabel(client(), "lblHeader", TwipsRect(120, 240, 10335, 375));
    lblHeader_->setFont(DesignedFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    lblDatum_ = PlacedLabel(client(), "lblDatum", TwipsRect(10680, 240, 1095, 255));

    Caption(client(), QStringLiteral("Rohrwärmeübertrager"), 1920, 720, DesignedFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    Caption(client(), QStringLiteral("Berechnungsart"), 2760, 1560);
    Caption(client(), QStringLiteral("Glattrohr"), 480, 2160, HeadingFont());
    Caption(client(), QStringLiteral("Ae,tot [m2]"), 5040, 2160);
    Caption(client(), QStringLiteral("Parallel"), 2760, 2640);
    Caption(client(), QStringLiteral("Di [mm]"), 5040, 2640);
    Caption(client(), QStringLiteral("De [mm]"), 7320, 2640);
    Caption(client(), QStringLiteral("Fluid 1"), 480, 3720, HeadingFont());
    Caption(client(), QStringLiteral("Fluid 2"), 7320, 3720, HeadingFont());
    Caption(client(), QStringLiteral("T1,in [°C]"), 2760, 4800);
    Caption(client(), QStringLiteral("T2,out [°C]"), 7320, 4800);
    Caption(client(), QStringLiteral("T1,out [°C]"), 2760, 5760);
    Caption(client(), QStringLiteral("T2,in [°C]"), 7320, 5760);
    Caption(client(), QStringLiteral("Fh2,cor"), 7320, 6720);
    Caption(client(), QStringLiteral("qm,1 [kg/h]"), 2760, 7080);
    Caption(client(), QStringLiteral("qm,2 [kg/h)"), 7320, 7080);
    Caption(client(), QStringLiteral("Druckverlust"), 480, 8400, HeadingFont());
    Caption(client(), QStringLiteral("Speicher"), 480, 9120, HeadingFont());
    Caption(client(), QStringLiteral("V [m3]"), 2760, 9240);

    // The error and hint lines take two rows each, so several messages stay readable; the line
    // below them is the window's own hint line.
    lblHlz_ = PlacedLabel(client(), "lblHlz", TwipsRect(480, 10560, 10935, 255));
    PaintBackground(lblHlz_, Qt::white);

    lblMeld_ = PlacedLabel(client(), "lblMeld", TwipsRect(480, 10080, 5295, 480));
    lblMelo_ = PlacedLabel(client(), "lblMelo", TwipsRect(5760, 10080, 5655, 480));
    for (QLabel* line : {lblMeld_, lblMelo_}) {
        PaintBackground(line, DesignBackground());
        line->setFont(WindowFont());
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

void DesignWindow::BuildControls() {
    txtTsbez_ = Box(client(), "txtTsbez", 1920, 1080, 9495, DesignedFont(QStringLiteral("Courier New"), 8.25));
    cboCalc_ = List(client(), "cboCalc", 5040, 1500, 1815);
    txtAetot_ = Box(client(), "txtAetot", 6000, 2160);
    txtPar_ = Box(client(), "txtPar", 3720, 2640, kBoxWidth, DesignedFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    txtDia_ = Box(client(), "txtDia", 6000, 2640);
    txtDe_ = Box(client(), "txtDe", 8280, 2640);
    cboMaterial_ = List(client(), "cboMaterial", 3720, 3120, 5415);
    cboFluid1_ = List(client(), "cboFluid1", 480, 4080, 4095);
    cboFluid2_ = List(client(), "cboFluid2", 7320, 4080, 4095);
    txtT11_ = Box(client(), "txtT11", 3720, 4800);
    txtT22_ = Box(client(), "txtT22", 8280, 4800);
    txtT12_ = Box(client(), "txtT12", 3720, 5760);
    txtT21_ = Box(client(), "txtT21", 8280, 5760);
    txtFh2_ = Box(client(), "txtFh2", 8280, 6720);
    txtQm1_ = Box(client(), "txtQm1", 3720, 7080);
    txtQm2_ = Box(client(), "txtQm2", 8280, 7080);
    txtVtot_ = Box(client(), "txtVtot", 3720, 9240, kBoxWidth, WindowFont());

    cmdDetails_ = Button(client(), "cmdDetails", QStringLiteral("Details"), 480, 9720, 1815);
    cmdPrint_ = Button(client(), "cmdPrint", QStringLiteral("&Drucken..."), 9600, 9720, 1815);
    cmdHeatUp_ = Button(client(), "cmdHeatUp", QStringLiteral("Au&fheizen..."), 7560, 9720, 1815);
    cmdPrev_ = Button(client(), "cmdPrev", QStringLiteral("<"), 480, 1080, 255);
    cmdVerz_ = Button(client(), "cmdVerz", QStringLiteral("^"), 720, 1080, 255);
    cmdNext_ = Button(client(), "cmdNext", QStringLiteral(">"), 960, 1080, 255);
    for (QPushButton* graphical : {cmdPrev_, cmdNext_}) graphical->setAutoFillBackground(true);
    cmdPrev_->setToolTip(QStringLiteral("Vorheriger Wärmeübertrager"));
    cmdVerz_->setToolTip(QStringLiteral("Übersicht aller Wärmeübertrager"));
    cmdNext_->setToolTip(QStringLiteral("Nächster Wärmeübertrager"));

    QWidget* order[] = {txtTsbez_, cboCalc_, txtAetot_, txtPar_, txtDia_, txtDe_, cboMaterial_, cboFluid1_,
                        cboFluid2_, txtT11_, txtT22_, txtT12_, txtT21_, txtFh2_, txtQm1_, txtQm2_, txtVtot_,
                        cmdDetails_, cmdHeatUp_, cmdPrint_, cmdPrev_, cmdVerz_, cmdNext_};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    txtR_ = Box(client(), "txtR", 480, 750, 735);
    txtR_->setFixedHeight(Px(360));
    txtR_->setReadOnly(true);
    txtR_->setFocusPolicy(Qt::NoFocus);
    SetRoleColor(txtR_, QPalette::Base, DesignBackground());

    using In = logic::DesignInput;
    const std::pair<In, QWidget*> inputs[] = {
        {In::Tsbez, txtTsbez_}, {In::Calc, cboCalc_},         {In::Aetot, txtAetot_},   {In::Par, txtPar_},
        {In::Dia, txtDia_},     {In::De, txtDe_},             {In::Material, cboMaterial_}, {In::Fluid1, cboFluid1_},
        {In::Fluid2, cboFluid2_}, {In::T11, txtT11_},         {In::T22, txtT22_},       {In::T12, txtT12_},
        {In::T21, txtT21_},     {In::Fh2, txtFh2_},           {In::Qm1, txtQm1_},       {In::Qm2, txtQm2_},
        {In::Vtot, txtVtot_},
    };
    for (const auto& [input, control] : inputs) inputs_[static_cast<std::size_t>(input)] = control;
}

void DesignWindow::BuildResultLabels() {
    Caption(client(), QStringLiteral("dTm [K]"), 5040, 6480);
    lblDtm_ = Result(client(), "lblDtm", 6000, 6480, 855, 285);
    Caption(client(), QStringLiteral("qv,1 [m3/h]"), 2760, 7440);
    lblQv1_ = Result(client(), "lblQv1", 3720, 7440, 855, 255);
    Caption(client(), QStringLiteral("qv,2 [m3/h]"), 7320, 7440);
    lblQv2_ = Result(client(), "lblQv2", 8280, 7440, 855, 255);
    Caption(client(), QStringLiteral("h1 [W/m2K]"), 2760, 7800);
    lblH1_ = Result(client(), "lblH1", 3720, 7800, 855, 255);
    Caption(client(), QStringLiteral("Ue [W/m2K]"), 5040, 7800);
    lblUe_ = Result(client(), "lblUe", 6000, 7800, 855, 255);
    Caption(client(), QStringLiteral("h2 [W/m2K]"), 7320, 7800);
    lblH2_ = Result(client(), "lblH2", 8280, 7800, 855, 255);
    Caption(client(), QStringLiteral("Ø [kW]"), 9600, 7800);
    lblPhi_ = Result(client(), "lblPhi", 10440, 7800, 975, 285, true);
    Caption(client(), QStringLiteral("v [m/s]"), 2760, 8520);
    lblVv_ = Result(client(), "lblVv", 3720, 8520, 855, 255);
    lblVv_->setText(QStringLiteral("."));
    Caption(client(), QStringLiteral("dp [kPa]"), 9600, 8520);
    lblDp_ = Result(client(), "lblDp", 10440, 8520, 975, 285, true);
    lbDt_ = Caption(client(), QStringLiteral("dT' [K/min]"), 9600, 9240);
    lbDt_->setObjectName(QStringLiteral("lbDt"));
    lblDt_ = Result(client(), "lblDt", 10560, 9240, 855, 285);

    lblCtr1_ = Details(client(), "lblCtr1", 480, 4560, 2055, 3375);
    lblCtr2_ = Details(client(), "lblCtr2", 9600, 4560, 2055, 3015);
    lblVrtot_ = Details(client(), "lblVrtot", 9600, 2640, 2055, 885);
    lblPdyn_ = PlacedLabel(client(), "lblPdyn", TwipsRect(5040, 8520, 4335, 255));
    lblPdyn_->setFont(WindowFont());
}

void DesignWindow::FillLists() {
    cboCalc_->addItem(QStringLiteral("T.out eingeben"));
    cboCalc_->addItem(QStringLiteral("qm eingeben"));
    for (const MaterialEntry& row : project_.materials)
        if (!row.MaterialName.empty()) cboMaterial_->addItem(Q(row.MaterialName));
    for (const FluidEntry& row : project_.fluids) {
        if (row.FluidName.empty()) continue;
        cboFluid1_->addItem(Q(row.FluidName));
        cboFluid2_->addItem(Q(row.FluidName));
    }
}

}  // namespace kalu::ui
