/*
 * Shows the project's heat exchangers as fixed-pitch text lines under two heading lines, with two
 * remark boxes that write straight into the project's info lines and a row of command buttons.
 * Each list item carries its slot number, and SelectedSlot reads it for choosing, copying,
 * deleting and the data sheet. Copy and delete rebuild the list through FillOverview when they
 * changed something. Activated refreshes caption, header, date, list and remarks each time the
 * window comes forward. The window's height and position are kept in the session between openings.
 */
#include "ui/overview/overview_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "model/number_format.h"
#include "ui/common/report_output.h"
#include "ui/common/designed_font.h"
#include "ui/common/help_request.h"
#include "ui/common/locale_number.h"
#include "ui/common/placed_label.h"
#include "ui/common/qt_text.h"
#include "ui/common/remembered_position.h"
#include "ui/common/twips.h"
#include "ui/common/widget_colors.h"
#include "ui/common/window_print.h"
#include "window_logic/caption.h"
#include "window_logic/overview_list.h"

namespace kalu::ui {

namespace {

// The project info lines that the two remark boxes edit, in box order; their numbers also name the
// boxes.
constexpr int kRemarkLines[] = {kInfoRemark1, kInfoRemark2};
constexpr const char* kDefaultRemark = QT_TRANSLATE_NOOP("kalu::ui::OverviewWindow", "Bemerkung");

// Below this outer height the controls stay where they are.
constexpr int kSmallestLaidOutHeight = 4200;

// One fixed-pitch font for headings, list and remarks, so that characters line up column for
// column.
QFont FixedPitch() { return DesignedFont(QStringLiteral("Courier New"), 8.25); }

// All buttons share one row and one size and differ only in their left edge. Auto-default is off
// so that a focused button does not take over Enter, which PreviewKey routes instead.
QPushButton* Button(QWidget* parent, const char* name, const QString& text, int left) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(TwipsRect(left, 7320, 1575, 315));
    button->setAutoDefault(false);
    return button;
}

// The heading lines are read-only, frameless and out of the tab chain, and take the button colour
// as background, so they read as labels while keeping the list's font.
QLineEdit* HeadingLine(QWidget* parent, const char* name, int top) {
    auto* line = new QLineEdit(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(TwipsRect(180, top, 11415, 285));
    line->setReadOnly(true);
    line->setFrame(false);
    line->setFocusPolicy(Qt::NoFocus);
    line->setFont(FixedPitch());
    line->setTextMargins(0, 0, 0, 0);
    SetRoleColor(line, QPalette::Base, parent->palette().color(QPalette::Button));
    return line;
}

}  // namespace

OverviewWindow::OverviewWindow(Project& project, Session& session, Dialogs& dialogs, WindowRegistry& windows, std::string programDirectory)
    : project_(project), session_(session), dialogs_(dialogs), windows_(windows), programDirectory_(std::move(programDirectory)) {
    setObjectName(QLatin1String(logic::RowOf(WindowKind::Overview).objectName));
    setFont(DesignedFont(QStringLiteral("MS Sans Serif"), 8.25));
    resize(TwipsSize(11760, 8415));
    BuildControls();
    cancelButton()->setText(QStringLiteral("&X"));

    const WindowSettings& stored = session_.windows;
    // Only a stored height above 4500 twips replaces the built size; the width stays as built.
    if (stored.OverviewHeight > 4500) ResizeOuterTwips(OuterWidthTwips(), stored.OverviewHeight);
    RestorePosition(*this, stored.OverviewLeft, stored.OverviewTop);
}

OverviewWindow::~OverviewWindow() { DetachControls(); }

void OverviewWindow::BuildControls() {
    lblHeader_ = PlacedLabel(client(), "lblHeader", TwipsRect(120, 240, 8775, 255));
    PlacedLabel(client(), "lblObco", TwipsRect(9120, 240, 1335, 255), QStringLiteral("..."));
    lblDatum_ = PlacedLabel(client(), "lblDatum", TwipsRect(10680, 240, 1095, 255));

    txtTabko1_ = HeadingLine(client(), "txtTabko1", 720);
    txtTabko2_ = HeadingLine(client(), "txtTabko2", 960);

    lstRaeume_ = new QListWidget(client());
    lstRaeume_->setAccessibleName(tr("Wärmeübertrager"));
    lstRaeume_->setObjectName(QStringLiteral("lstRaeume"));
    lstRaeume_->setGeometry(TwipsRect(120, 1200, 11535, 5310));
    lstRaeume_->setFont(FixedPitch());
    lstRaeume_->setSortingEnabled(false);
    lstRaeume_->setUniformItemSizes(true);
    connect(lstRaeume_, &QListWidget::itemDoubleClicked, this, &OverviewWindow::Choose);
    // The list puts its focus frame on a line of its own accord (the first, when it gets the
    // focus with none current): that line is then marked too, as it looks.
    connect(lstRaeume_, &QListWidget::currentItemChanged, this, [](QListWidgetItem* current) {
        if (current) current->setSelected(true);
    });

    const int remarkTops[] = {6600, 6840};
    for (std::size_t i = 0; i < txtObj_.size(); ++i) {
        auto* box = new QLineEdit(client());
        box->setObjectName(QStringLiteral("txtObj%1").arg(kRemarkLines[i]));
        box->setAccessibleName(tr("Bemerkung %1").arg(i + 1));
        box->setGeometry(TwipsRect(480, remarkTops[i], 10815, 285));
        box->setFont(FixedPitch());
        box->installEventFilter(this);
        const int line = kRemarkLines[i];
        // textChanged also fires for setText in Activated, so the project line always follows the
        // box, while only textEdited, which comes from user typing, marks the project modified.
        connect(box, &QLineEdit::textChanged, this, [this, line](const QString& text) { project_.ProjectInfo[line] = U(text); });
        // A remark typed by the user is work that the unsaved-data question protects.
        connect(box, &QLineEdit::textEdited, this, [this] { project_.Modified = kTrue; });
        txtObj_[i] = box;
    }

    cmdDelete_ = Button(client(), "cmdDelete", tr("&Löschen WT"), 480);
    cmdCopy_ = Button(client(), "cmdCopy", tr("&Kopieren WT"), 2880);
    cmdWahl_ = Button(client(), "cmdWahl", tr("&Wahl WT"), 5280);
    cmdWahl_->setDefault(true);
    cmdReport_ = Button(client(), "cmdDatenblatt", tr("Da&tenblatt..."), 7500);
    cmdPrint_ = Button(client(), "cmdPrint", tr("&Drucken..."), 9720);
    connect(cmdDelete_, &QPushButton::clicked, this, &OverviewWindow::Delete);
    connect(cmdCopy_, &QPushButton::clicked, this, &OverviewWindow::Copy);
    connect(cmdWahl_, &QPushButton::clicked, this, &OverviewWindow::Choose);
    connect(cmdPrint_, &QPushButton::clicked, this, [this] { PrintWindowImage(*client(), dialogs_); });
    // The marked heat exchanger's data sheet; the whole project's when none is marked.
    connect(cmdReport_, &QPushButton::clicked, this, [this] {
        const Int16 slot = SelectedSlot();
        SaveReportPdf(project_, session_, dialogs_,
                      {slot > 0 ? std::vector<Int16>{slot} : std::vector<Int16>{}, programDirectory_, DecimalSeparator()});
    });

    lblHlz_ = PlacedLabel(client(), "lblHlz", TwipsRect(480, 7920, 10815, 255), tr(" F1 = Hilfe"));
    PaintBackground(lblHlz_, Qt::white);

    setTabOrder(lstRaeume_, txtObj_[0]);
    setTabOrder(txtObj_[0], txtObj_[1]);
    setTabOrder(txtObj_[1], cmdDelete_);
    setTabOrder(cmdDelete_, cmdCopy_);
    setTabOrder(cmdCopy_, cmdWahl_);
    setTabOrder(cmdWahl_, cmdReport_);
    setTabOrder(cmdReport_, cmdPrint_);
}

void OverviewWindow::FillOverview() {
    // The headings are rewritten together with the list because both follow one column layout;
    // each item stores its slot under Qt::UserRole for SelectedSlot.
    lstRaeume_->clear();
    txtTabko1_->setText(Q(logic::OverviewHeading()));
    txtTabko2_->setText(Q(logic::OverviewUnits()));
    for (const logic::OverviewLine& line : logic::OverviewLines(project_, DecimalSeparator())) {
        auto* item = new QListWidgetItem(Q(line.text), lstRaeume_);
        item->setData(Qt::UserRole, line.slot);
    }
    // After this there is no current row and no selection, so a button pressed now finds slot 0
    // until the user marks a line.
    lstRaeume_->setCurrentRow(-1);
    lstRaeume_->clearSelection();
}

// The marked line: the one shown selected, else the one with the focus frame (Ctrl+click takes
// the selection from a line and leaves the frame on it).
Int16 OverviewWindow::SelectedSlot() const {
    const QList<QListWidgetItem*> selected = lstRaeume_->selectedItems();
    const QListWidgetItem* marked = selected.isEmpty() ? lstRaeume_->currentItem() : selected.first();
    // Gives 0 when no line is marked or when the item holds no number.
    return marked ? static_cast<Int16>(marked->data(Qt::UserRole).toInt()) : Int16{0};
}

void OverviewWindow::Choose() {
    // The choice is handed over before the design window is shown.
    logic::ChooseSlot(session_, SelectedSlot());
    windows_.Show(WindowKind::Design);
}

void OverviewWindow::Copy() {
    // The list is rebuilt only after a copy was made; a refused or cancelled copy leaves the list
    // and its marking as they are.
    if (logic::CopyHeatExchanger(project_, dialogs_, SelectedSlot())) FillOverview();
}

void OverviewWindow::Delete() {
    // The list is also rebuilt when an unused slot was only cleared; only Nothing leaves the list
    // untouched.
    if (logic::DeleteHeatExchanger(project_, dialogs_, SelectedSlot()) != logic::DeleteOutcome::Nothing) FillOverview();
}

void OverviewWindow::Activated() {
    // Runs each time the window becomes active, so that list and remarks show the project as it is
    // now.
    setWindowTitle(Q(logic::Caption(project_, U(tr("Uebersicht")), project_.ProjectName)));
    lblHeader_->setText(Q(project_.ProjectName));
    lblDatum_->setText(Q(TodayText()));
    FillOverview();
    const std::string& first = project_.ProjectInfo[kInfoRemark1];
    // An empty first remark shows the default text, which textChanged then also writes into the
    // project line; the second box is set only when its line holds text.
    txtObj_[0]->setText(first.empty() ? tr(kDefaultRemark) : Q(first));
    const std::string& second = project_.ProjectInfo[kInfoRemark2];
    if (!second.empty()) txtObj_[1]->setText(Q(second));
}

bool OverviewWindow::PreviewKey(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        ShowHelpFile(session_, windows_, programDirectory_, kHeatExchangerHelpFile);
        return true;
    }
    // Enter chooses, as the default button, unless another button has the focus.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !qobject_cast<QPushButton*>(focusWidget())) {
        cmdWahl_->click();
        return true;
    }
    return false;
}

// Colours a remark box cyan while it has the focus and white afterwards; every event still goes on
// to the base filter, whose answer is returned.
bool OverviewWindow::eventFilter(QObject* watched, QEvent* event) {
    for (QLineEdit* box : txtObj_) {
        if (watched != box) continue;
        if (event->type() == QEvent::FocusIn) SetRoleColor(box, QPalette::Base, QColor(0, 255, 255));
        if (event->type() == QEvent::FocusOut) SetRoleColor(box, QPalette::Base, Qt::white);
    }
    return KaluWindow::eventFilter(watched, event);
}

void OverviewWindow::resizeEvent(QResizeEvent* event) {
    KaluWindow::resizeEvent(event);
    // Controls follow the bottom edge at fixed offsets in twips from the outer height. With 6000,
    // the list becomes 2310 high, the remarks move to 3600 and 3840, the buttons to 4320 and the
    // help line to 4920.
    const int height = OuterHeightTwips();
    if (height < kSmallestLaidOutHeight) return;
    lstRaeume_->resize(lstRaeume_->width(), Px(height - 3690));
    txtObj_[0]->move(txtObj_[0]->x(), Px(height - 2400));
    txtObj_[1]->move(txtObj_[1]->x(), Px(height - 2160));
    for (QPushButton* button : {cmdDelete_, cmdCopy_, cmdWahl_, cmdReport_, cmdPrint_}) button->move(button->x(), Px(height - 1680));
    lblHlz_->move(lblHlz_->x(), Px(height - 1080));
}

void OverviewWindow::closeEvent(QCloseEvent* event) {
    WindowSettings& stored = session_.windows;
    // Height and position are stored before the base close so that the constructor can restore
    // them at the next opening.
    stored.OverviewHeight = OuterHeightTwips();
    StorePosition(*this, stored.OverviewLeft, stored.OverviewTop);
    KaluWindow::closeEvent(event);
}

}  // namespace kalu::ui
