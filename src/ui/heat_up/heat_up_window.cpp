/*
 * Builds and runs the heat-up window as a Qt view over logic::HeatUpForm, which holds the state
 * and the rules. Every user edit, list choice or button click passes its value to form_ and then
 * calls ShowView. ShowView copies the whole of form_.view() onto the controls. The chart is
 * rebuilt only when the view's redraw counter has moved. A timer polls form_.Follow() so that the
 * window keeps up with changes made while it stays open. Printing draws a text summary and the
 * chart scene onto the page, and CSV export is left to the form.
 */
#include "ui/heat_up/heat_up_window.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

#include "model/texts.h"
#include "ui/common/announce.h"
#include "ui/common/bgr_color.h"
#include "ui/common/designed_font.h"
#include "ui/common/dialogs.h"
#include "ui/common/help_request.h"
#include "ui/common/locale_number.h"
#include "ui/common/qt_text.h"
#include "ui/common/widget_colors.h"
#include "ui/common/window_registry.h"
#include "window_logic/caption.h"

namespace kalu::ui {

namespace {

// The heading of the heat-up section in the help file of the language shown.
inline constexpr const char* kHeatUpHelpSection = QT_TRANSLATE_NOOP("kalu::ui::HeatUpWindow", "AUFHEIZUNG");
// Poll period of the follow timer in the constructor, so the window checks form_.Follow() about
// three times a second.
inline constexpr int kFollowMilliseconds = 300;

// Both colours come from a default-constructed HeatUpChart, so the pens and axis titles use the
// same colours the form puts in its chart data.
QColor StoreColor() { return BgrColor(logic::HeatUpChart{}.storeColor); }
QColor DutyColor() { return BgrColor(logic::HeatUpChart{}.dutyColor); }
// Serves as the background of a refused box and of the message line, so an error and the box that
// caused it share one colour.
QColor MessageColor() { return QColor(255, 160, 160); }

QFont TextFont(bool bold = false) { return DesignedFont(QStringLiteral("MS Sans Serif"), 8.25, bold); }

QLabel* Label(const QString& text, QWidget* parent, const char* name = nullptr) {
    auto* label = new QLabel(text, parent);
    label->setFont(TextFont());
    if (name) label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The 90-pixel cap keeps the temperature and target boxes narrow inside their stretching rows.
QLineEdit* NumberBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(TextFont());
    box->setMaximumWidth(90);
    return box;
}

QPushButton* Button(const QString& text, QWidget* parent, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(DesignedFont(QStringLiteral("Calibri"), 9.75));
    return button;
}

// Runs on every ShowView, so a box turns back to white as soon as the form accepts its text.
void MarkRefused(QLineEdit* box, bool refused) {
    SetRoleColor(box, QPalette::Base, refused ? MessageColor() : QColor(Qt::white));
}

// Builds a printf-style label format from the decimal count; for example, decimals = 1 gives
// "%.1f", so a tick at 42 reads "42.0".
void SetAxis(QValueAxis* axis, const logic::ChartAxis& shown) {
    axis->setRange(shown.from, shown.to);
    axis->setTickCount(shown.ticks);
    axis->setLabelFormat(QStringLiteral("%.") + QString::number(shown.decimals) + QStringLiteral("f"));
}

// Reserves the full size first, so the conversion makes one allocation whatever the number of
// points.
QList<QPointF> Points(const std::vector<logic::ChartPoint>& points) {
    QList<QPointF> shown;
    shown.reserve(static_cast<qsizetype>(points.size()));
    for (const logic::ChartPoint& point : points) shown.append(QPointF(point.x, point.y));
    return shown;
}

}  // namespace

// The form is given the decimal separator of the locale in use, and every text typed into the
// boxes is handed to it unchanged.
HeatUpWindow::HeatUpWindow(Project& project, Session& session, Dialogs& dialogs, WindowRegistry& windows,
                           std::string programDirectory)
    : project_(project),
      session_(session),
      dialogs_(dialogs),
      windows_(windows),
      programDirectory_(std::move(programDirectory)),
      form_(project, session, DecimalSeparator()) {
    // The object name is taken from the window registry row for the heat-up kind.
    setObjectName(QLatin1String(logic::RowOf(WindowKind::HeatUp).objectName));
    BuildControls();
    resize(860, 720);
    // The slot may change in the design window while this one stays open beside it.
    auto* follow = new QTimer(this);
    // The timer is parented to the window, so it stops with it; a full repaint happens only when
    // Follow() returns true.
    connect(follow, &QTimer::timeout, this, [this] {
        if (form_.Follow()) ShowView();
    });
    follow->start(kFollowMilliseconds);
}

HeatUpWindow::~HeatUpWindow() { DetachControls(); }

// Lays out top to bottom: slot and design point, the inputs with their results, the message, the
// chart, the goal seek group, the continuous output row and the help and button row.
void HeatUpWindow::BuildControls() {
    auto* outer = new QVBoxLayout(client());
    lblSlot_ = Label(QString(), client(), "lblSlot");
    lblSlot_->setFont(TextFont(true));
    lblDesign_ = Label(QString(), client(), "lblDesign");
    outer->addWidget(lblSlot_);
    outer->addWidget(lblDesign_);

    auto* inputs = new QHBoxLayout;
    txtFrom_ = NumberBox(client(), "txtFrom");
    txtTo_ = NumberBox(client(), "txtTo");
    lblTime_ = Label(QString(), client(), "lblTime");
    lblEnergy_ = Label(QString(), client(), "lblEnergy");
    lblMean_ = Label(QString(), client(), "lblMean");
    // The three results are bold and share one accessible description; their accessible names are
    // set in ShowView from the captions.
    for (QLabel* result : {lblTime_, lblEnergy_, lblMean_}) {
        result->setFont(TextFont(true));
        result->setAccessibleDescription(tr("Ergebnis der Berechnung"));
    }
    // The ampersand gives the label a mnemonic, and setBuddy sends that key's focus to the box.
    QLabel* fromLabel = Label(tr("&Start [°C]"), client());
    fromLabel->setBuddy(txtFrom_);
    QLabel* toLabel = Label(tr("&Ende [°C]"), client());
    toLabel->setBuddy(txtTo_);
    inputs->addWidget(fromLabel);
    inputs->addWidget(txtFrom_);
    inputs->addWidget(toLabel);
    inputs->addWidget(txtTo_);
    inputs->addSpacing(24);
    lbTime_ = Label(tr("Aufheizzeit:"), client(), "lbTime");
    inputs->addWidget(lbTime_);
    inputs->addWidget(lblTime_);
    inputs->addSpacing(12);
    lbEnergy_ = Label(tr("Energie:"), client(), "lbEnergy");
    inputs->addWidget(lbEnergy_);
    inputs->addWidget(lblEnergy_);
    inputs->addSpacing(12);
    lbMean_ = Label(tr("mittlere Leistung:"), client(), "lbMean");
    inputs->addWidget(lbMean_);
    inputs->addWidget(lblMean_);
    inputs->addStretch();
    outer->addLayout(inputs);

    lblMessage_ = Label(QString(), client(), "lblMessage");
    lblMessage_->setWordWrap(true);
    lblMessage_->setAccessibleDescription(tr("Meldung"));
    outer->addWidget(lblMessage_);

    BuildChart();
    // Stretch factor 1 gives the chart all spare height when the window grows.
    outer->addWidget(chartView_, 1);

    auto* seekBox = new QGroupBox(tr("Zielwertsuche"), client());
    seekBox->setFont(TextFont());
    auto* seek = new QGridLayout(seekBox);
    cboResult_ = new QComboBox(seekBox);
    cboResult_->setObjectName(QStringLiteral("cboResult"));
    // The item positions must match the indices the form uses, because the activated handler
    // passes the position to ChooseSeekResult and ShowView sets view.seekResult back as the
    // current index.
    for (const std::string& label : logic::SeekResultLabels()) cboResult_->addItem(Q(label));
    txtTarget_ = NumberBox(seekBox, "txtTarget");
    cboInput_ = new QComboBox(seekBox);
    cboInput_->setObjectName(QStringLiteral("cboInput"));
    for (const std::string& label : logic::SeekInputLabels()) cboInput_->addItem(Q(label));
    cmdSeek_ = Button(tr("&Berechnen"), seekBox, "cmdSeek");
    cmdTake_ = Button(tr("&Übernehmen"), seekBox, "cmdTake");
    lblSeek_ = Label(QString(), seekBox, "lblSeek");
    lblSeek_->setWordWrap(true);
    QLabel* resultLabel = Label(tr("Ergebnis"), seekBox);
    resultLabel->setBuddy(cboResult_);
    seek->addWidget(resultLabel, 0, 0);
    seek->addWidget(cboResult_, 0, 1);
    QLabel* targetLabel = Label(tr("&Zielwert"), seekBox);
    targetLabel->setBuddy(txtTarget_);
    seek->addWidget(targetLabel, 0, 2);
    seek->addWidget(txtTarget_, 0, 3);
    QLabel* inputLabel = Label(tr("ändern"), seekBox);
    inputLabel->setBuddy(cboInput_);
    seek->addWidget(inputLabel, 0, 4);
    seek->addWidget(cboInput_, 0, 5);
    seek->addWidget(cmdSeek_, 0, 6);
    seek->addWidget(cmdTake_, 0, 7);
    seek->addWidget(lblSeek_, 1, 0, 1, 8);
    seek->setColumnStretch(8, 1);
    outer->addWidget(seekBox);

    auto* continuous = new QHBoxLayout;
    cmdContinuous_ = Button(tr("&Dauerleistung 80/10/45 °C"), client(), "cmdContinuous");
    // Adds 16 pixels to the size hint so the long caption is not clipped when the row is tight.
    cmdContinuous_->setMinimumWidth(cmdContinuous_->sizeHint().width() + 16);
    lblContinuous_ = Label(QString(), client(), "lblContinuous");
    lblContinuous_->setWordWrap(true);  // a refusal names the row to choose
    continuous->addWidget(cmdContinuous_);
    continuous->addWidget(lblContinuous_, 1);
    outer->addLayout(continuous);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label(tr("F1 = Hilfe"), client(), "lblHlz"));
    bottom->addStretch();
    cmdCsv_ = Button(tr("&CSV speichern..."), client(), "cmdCsv");
    cmdPrint_ = Button(tr("Dr&ucken..."), client(), "cmdPrint");
    bottom->addWidget(cmdCsv_);
    bottom->addWidget(cmdPrint_);
    outer->addLayout(bottom);

    // textEdited fires only for user edits, not for setText, so the text that ShowView writes back
    // never loops into form_.Type.
    connect(txtFrom_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.Type(logic::HeatUpBox::From, U(text));
        ShowView();
    });
    connect(txtTo_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.Type(logic::HeatUpBox::To, U(text));
        ShowView();
    });
    connect(txtTarget_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.Type(logic::HeatUpBox::Target, U(text));
        ShowView();
    });
    // activated fires only for a user choice, so the setCurrentIndex calls in ShowView do not call
    // back into the form.
    connect(cboResult_, &QComboBox::activated, this, [this](int position) {
        form_.ChooseSeekResult(position);
        ShowView();
    });
    connect(cboInput_, &QComboBox::activated, this, [this](int position) {
        form_.ChooseSeekInput(position);
        ShowView();
    });
    connect(cmdSeek_, &QPushButton::clicked, this, [this] {
        form_.Seek();
        ShowView();
    });
    connect(cmdTake_, &QPushButton::clicked, this, [this] {
        form_.Take();
        ShowView();
    });
    connect(cmdContinuous_, &QPushButton::clicked, this, [this] {
        form_.ShowContinuousOutput();
        ShowView();
    });
    connect(cmdPrint_, &QPushButton::clicked, this, &HeatUpWindow::Print);
    connect(cmdCsv_, &QPushButton::clicked, this, &HeatUpWindow::SaveCsv);
}

// The chart takes the series and axes it is given, and the chart view takes the chart.
void HeatUpWindow::BuildChart() {
    chart_ = new QChart;
    // Number localisation makes the axis labels follow the locale set on the next line rather than
    // the application default.
    chart_->setLocalizeNumbers(true);
    // The axes read as German charts always have, with a decimal comma; in English with a point.
    chart_->setLocale(LanguageInUse() == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                           : QLocale(QLocale::German, QLocale::Germany));
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setBackgroundRoundness(0);
    storeSeries_ = new QLineSeries;
    // A default HeatUpChart provides the legend names and axis titles before any curve has been
    // computed.
    const logic::HeatUpChart texts;
    storeSeries_->setName(Q(texts.storeName));
    storeSeries_->setPen(QPen(StoreColor(), 2));
    dutySeries_ = new QLineSeries;
    dutySeries_->setName(Q(texts.dutyName));
    dutySeries_->setPen(QPen(DutyColor(), 2));
    chart_->addSeries(storeSeries_);
    chart_->addSeries(dutySeries_);

    timeAxis_ = new QValueAxis;
    storeAxis_ = new QValueAxis;
    dutyAxis_ = new QValueAxis;
    storeAxis_->setTitleText(Q(texts.storeTitle));
    storeAxis_->setTitleBrush(StoreColor());
    dutyAxis_->setTitleText(Q(texts.dutyTitle));
    dutyAxis_->setTitleBrush(DutyColor());
    // One grid, the store's: the duty axis has its own ticks, which rarely fall on the same lines.
    dutyAxis_->setGridLineVisible(false);
    dutyAxis_->setMinorGridLineVisible(false);
    // Axes and series must be added to the chart before attachAxis can bind them.
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(storeAxis_, Qt::AlignLeft);
    chart_->addAxis(dutyAxis_, Qt::AlignRight);
    storeSeries_->attachAxis(timeAxis_);
    storeSeries_->attachAxis(storeAxis_);
    dutySeries_->attachAxis(timeAxis_);
    dutySeries_->attachAxis(dutyAxis_);

    chartView_ = new QChartView(chart_, client());
    chartView_->setObjectName(QStringLiteral("chartHeatUp"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    // The chart shrinks with the window, down to what a small screen leaves it.
    chartView_->setMinimumSize(400, 180);
    chartView_->setAccessibleName(tr("Aufheizkurve"));
    chartView_->setAccessibleDescription(tr("Speichertemperatur und Leistung der Heizfläche über der Zeit"));
}

// Only a bare F1 is handled; any modifier returns false so the key goes on to normal handling. The
// section name is translated at call time to match the help file of the language shown.
bool HeatUpWindow::PreviewKey(QKeyEvent* event) {
    if (event->key() != Qt::Key_F1 || event->modifiers() != Qt::NoModifier) return false;
    ShowHelpFile(session_, windows_, programDirectory_, kHeatExchangerHelpFile, U(tr(kHeatUpHelpSection)));
    return true;
}

// The form is brought up to date first, so the view copied next reflects the current slot.
void HeatUpWindow::Activated() {
    form_.Activate();
    ShowView();
}

// Writes every field on each call, so any form change needs only this one call to show.
void HeatUpWindow::ShowView() {
    const logic::HeatUpView& view = form_.view();
    setWindowTitle(Q(view.title));
    lblSlot_->setText(Q(view.slotText));
    lblDesign_->setText(Q(view.designPoint));
    // Skipping an unchanged text avoids setText moving the caret to the end while the user types.
    auto setText = [](QLineEdit* box, const std::string& text) {
        if (box->text() != Q(text)) box->setText(Q(text));
    };
    setText(txtFrom_, view.fromText);
    setText(txtTo_, view.toText);
    setText(txtTarget_, view.targetText);
    MarkRefused(txtFrom_, view.fromRefused);
    MarkRefused(txtTo_, view.toRefused);
    MarkRefused(txtTarget_, view.targetRefused);
    lbTime_->setText(Q(view.timeCaption));
    lbEnergy_->setText(Q(view.energyCaption));
    lbMean_->setText(Q(view.meanDutyCaption));
    // Each result box is named by its caption, which names the direction.
    for (auto [caption, result] : {std::pair{lbTime_, lblTime_}, std::pair{lbEnergy_, lblEnergy_}, std::pair{lbMean_, lblMean_}})
        result->setAccessibleName(caption->text().chopped(1));
    // An empty result shows "-" so the label keeps its place and reads as "no value".
    lblTime_->setText(Q(view.time.empty() ? "-" : view.time));
    lblEnergy_->setText(Q(view.energy.empty() ? "-" : view.energy));
    lblMean_->setText(Q(view.meanDuty.empty() ? "-" : view.meanDuty));
    // Comparing first means a message is announced once, not again on every repaint that leaves it
    // unchanged.
    if (lblMessage_->text() != Q(view.message)) {
        lblMessage_->setText(Q(view.message));
        AnnounceChange(lblMessage_);
    }
    lblMessage_->setVisible(!view.message.empty());
    // Auto-fill must be on for the painted background to show, and it is off when there is no
    // message.
    lblMessage_->setAutoFillBackground(!view.message.empty());
    PaintBackground(lblMessage_, MessageColor());
    cboResult_->setCurrentIndex(view.seekResult);
    cboInput_->setCurrentIndex(view.seekInput);
    lblSeek_->setText(Q(view.seekAnswer));
    cmdTake_->setEnabled(view.canTake);
    lblContinuous_->setText(Q(view.continuousOutput));
    // drawn_ starts at 0, so no redraw happens until the form's counter moves. For example, with
    // redraws at 3 and drawn_ at 3, typing that changes nothing in the curve skips the chart.
    if (drawn_ != view.redraws) {
        drawn_ = view.redraws;
        DrawChart();
    }
}

void HeatUpWindow::DrawChart() {
    const logic::HeatUpChart& chart = form_.view().chart;
    // replace swaps the whole point list in one call instead of clearing the series and appending
    // point by point.
    storeSeries_->replace(Points(chart.store));
    dutySeries_->replace(Points(chart.duty));
    timeAxis_->setTitleText(Q(chart.timeTitle));
    // Without a curve the axes go too: ranges of an earlier curve would describe nothing shown.
    const bool drawn = !chart.store.empty();
    for (QValueAxis* axis : {timeAxis_, storeAxis_, dutyAxis_}) axis->setVisible(drawn);
    if (!drawn) {
        chart_->setTitle(QString());
        return;
    }
    // Reached only with a curve, so the ranges set here always belong to the points just drawn.
    SetAxis(timeAxis_, chart.time);
    SetAxis(storeAxis_, chart.storeAxis);
    SetAxis(dutyAxis_, chart.dutyAxis);
}

void HeatUpWindow::PaintReport(QPainter& painter, const QRectF& page) {
    const logic::HeatUpView& view = form_.view();
    QFont heading = TextFont(true);
    heading.setPointSizeF(12);
    painter.setFont(heading);
    // The line height is taken once from the 12-point heading font, so the smaller body lines
    // below keep that same spacing.
    const double line = painter.fontMetrics().height() * 1.4;
    double y = page.top();
    auto write = [&](const std::string& text) {
        painter.drawText(QRectF(page.left(), y, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter, Q(text));
        y += line;
    };
    write(logic::Caption(project_, U(tr("Aufheizung")), project_.ProjectName));
    painter.setFont(TextFont());
    write(view.slotText);
    write(view.designPoint);
    write(U(tr("Start %1 °C,  Ende %2 °C").arg(Q(view.fromText), Q(view.toText))));
    // A message replaces the summary, so a page with a refused input carries the reason instead of
    // results.
    if (view.message.empty())
        write(view.summary);
    else
        write(view.message);
    if (!view.continuousOutput.empty()) write(view.continuousOutput);
    // Half a line of space separates the text from the chart.
    y += line / 2;
    // The chart as vector graphics at the printer's resolution, in the proportions it has on screen.
    const QRectF source = chart_->sceneBoundingRect();
    const double width = page.width();
    // The height keeps the on-screen aspect ratio but is capped by the space left on the page. For
    // example, a 800 by 400 scene on a 2000-wide page wants 1000, unless less than that remains
    // below y.
    const double height = std::min(page.bottom() - y, width * source.height() / source.width());
    chartView_->scene()->render(&painter, QRectF(page.left(), y, width, height), source);
}

// A cancelled printer choice or a painter that cannot begin returns quietly, without printing
// anything.
void HeatUpWindow::Print() {
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs_.ChoosePrinter(printer)) return;
    QPainter painter;
    if (!painter.begin(&printer)) return;
    // The painter's origin is the top left corner of the printable area.
    const QRectF printable = printer.pageLayout().paintRectPixels(printer.resolution());
    PaintReport(painter, QRectF(QPointF(0, 0), printable.size()));
    painter.end();
}

// The form does the whole export, using the dialogs and the program directory it is given here.
void HeatUpWindow::SaveCsv() { form_.SaveCsv(dialogs_, programDirectory_); }

}  // namespace kalu::ui
