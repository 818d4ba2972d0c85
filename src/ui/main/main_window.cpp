/*
 * Builds the program's main window: a painted background, summary and title labels, the file menu,
 * and a menu bar entry for each window listed with a menu position. Start must run after
 * construction. It reads the configuration and property tables, fills the titles, starts the
 * slots, opens a project named on the command line and shows the summary. File commands go to
 * FileCommands, whose hooks unload the child windows, refresh the summary and set the status
 * label. Closing after a failed start only writes the configuration; otherwise FileCommands asks
 * its closing questions.
 */
#include "ui/main/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "model/command_line.h"
#include "model/product_name.h"
#include "model/texts.h"
#include "model/project_signature.h"
#include "model/startup_files.h"
#include "ui/common/bgr_color.h"
#include "ui/common/designed_font.h"
#include "ui/common/help_request.h"
#include "ui/common/locale_number.h"
#include "ui/common/qt_text.h"
#include "ui/common/report_output.h"
#include "ui/common/twips.h"
#include "ui/design/design_window.h"
#include "window_logic/heat_up_form.h"
#include "ui/main/main_background.h"

namespace kalu::ui {

namespace {

constexpr const char* kDefaultFont = "MS Sans Serif";

// The menu bar's entries of the windows (kWindows), translated where the menu is built.
[[maybe_unused]] constexpr const char* kWindowMenuCaptions[] = {
    QT_TRANSLATE_NOOP("kalu::ui::MainWindow", "&Uebersicht"),
    QT_TRANSLATE_NOOP("kalu::ui::MainWindow", "&Auslegung"),
    QT_TRANSLATE_NOOP("kalu::ui::MainWindow", "Au&fheizung"),
    QT_TRANSLATE_NOOP("kalu::ui::MainWindow", "&Konfigurieren"),
};
constexpr double kDefaultPoints = 8.25;

// The command line as one text: the arguments joined by blanks, without surrounding quotes.
QString CommandLineText(const QStringList& arguments) {
    // All arguments are joined with blanks before the quotes are stripped, so a path with spaces
    // that arrived split into several arguments comes back whole.
    return Q(StripSurroundingQuotes(U(arguments.join(QLatin1Char(' ')))));
}

}  // namespace

MainWindow::MainWindow(Project& project, Session& session, Dialogs& dialogs, WindowRegistry& windows, std::string programDirectory)
    : project_(project), session_(session),
      dialogs_(dialogs),
      windows_(windows),
      programDirectory_(std::move(programDirectory)),
      fileCommands_(project, dialogs, programDirectory_,
                    {[this] { windows_.UnloadChildren(); }, [this] { ShowSummary(); },
                     [this](const std::string& text) { lblDatei_->setText(Q(text)); }}) {
    setObjectName(QStringLiteral("frmSelect"));
    setWindowTitle(QStringLiteral("Select"));
    setFont(DesignedFont(QString::fromLatin1(kDefaultFont), kDefaultPoints));
    SetClientSizeTwips(11760, 8310);
    auto* background = new MainBackground(client());
    // The background covers the client area and stays below every label built afterwards.
    background->setGeometry(client()->rect());
    background->lower();
    BuildLabels();
    BuildMenu();
    adjustSize();
}

QLabel* MainWindow::AddLabel(const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, client());
    label->setObjectName(QString::fromLatin1(name));
    label->move(Px(left), Px(top));
    return label;
}

void MainWindow::BuildLabels() {
    QFont bold = font();
    bold.setBold(true);
    AddLabel("lbZusfassung", tr("Zusammenfassung"), 240, 2640)->setFont(bold);
    AddLabel("lbAnzwt", tr("Anzahl WT"), 240, 2940);
    lblAnzwt_ = AddLabel("lblAnzwt", QStringLiteral("..."), 1560, 2940);
    AddLabel("lbBerech", tr("Berechnung"), 240, 3240);
    lblBerech_ = AddLabel("lblBerech", QStringLiteral("..."), 1560, 3240);
    AddLabel("lbDatum", tr("Speicherdatum"), 240, 3540);
    lblDatum_ = AddLabel("lblDatum", QStringLiteral("..."), 1560, 3540);
    // A minimum width of 3000 keeps longer values from being cut to the width of the "..."
    // placeholder.
    for (QLabel* value : {lblAnzwt_, lblBerech_, lblDatum_}) value->setMinimumWidth(Px(3000));
    AddLabel("lbDateiinfo", tr("Datei-Info"), 240, 4980)->setFont(bold);
    lblDatei_ = AddLabel("lblDatei", QString(), 240, 5280);
    // A fixed box with word wrap, so a long status line wraps inside 11535 by 480 instead of
    // resizing the label.
    lblDatei_->setFixedSize(TwipsSize(11535, 480));
    lblDatei_->setWordWrap(true);
    lblDatei_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const QColor blue = BgrColor(0x00C00000);
    // Gives a label its font, blue text through the palette and a fixed width of 11000, so titles
    // of any length keep the same box.
    auto paintBlue = [&](QLabel* label, double points, bool isBold) {
        label->setFont(DesignedFont(QString::fromLatin1(kDefaultFont), points, isBold));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, blue);
        label->setPalette(palette);
        label->setFixedWidth(Px(11000));
    };
    paintBlue(AddLabel("Label1", QStringLiteral("vaskotec"), 240, 6180), 13.5, false);
    lblTitel_ = AddLabel("lblTitel", QString(), 240, 6540);
    paintBlue(lblTitel_, 18, true);
    lblTitel2_ = AddLabel("lblTitel2", QString(), 240, 6960);
    paintBlue(lblTitel2_, 12, true);
    const QFont notice = DesignedFont(QString::fromLatin1(kDefaultFont), 9.75);
    lbMakerNotice_ = AddLabel("lbHersteller", QString(), 240, 7320);
    lbMakerNotice_->setFont(notice);
    lblMakerNotice_ = AddLabel("lblHersteller", QString(), 1320, 7320);
    lblMakerNotice_->setFont(notice);
    lblMakerNotice_->setFixedWidth(Px(9000));
    AddLabel("lblHlz", tr("F1 = Hilfe"), 10800, 7800);
}

void MainWindow::BuildMenu() {
    QMenu* file = menuBar()->addMenu(tr("&Datei"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // Creates a named action with an optional shortcut, connects its trigger to the given callable
    // and adds it to the menu or menu bar. It returns the action for further settings.
    auto add = [this](QWidget* menu, const char* name, const QString& caption, const QKeySequence& keys, auto slot) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        if (!keys.isEmpty()) action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        menu->addAction(action);
        return action;
    };
    // Strg+N, Strg+O and Strg+S work in every window of the program; the active one hands over
    // what the user typed there first.
    const auto everywhere = [](QAction* action) { action->setShortcutContext(Qt::ApplicationShortcut); };
    everywhere(add(file, "mnuNeu", tr("&Neu"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] {
        TakePendingInputOfActiveWindow();
        fileCommands_.New();
    }));
    everywhere(add(file, "mnuFOpenKalu", tr("&Oeffnen..."), QKeySequence(Qt::CTRL | Qt::Key_O), [this] {
        TakePendingInputOfActiveWindow();
        fileCommands_.Open();
    }));
    file->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
    everywhere(add(file, "mnuFSave", tr("&Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        TakePendingInputOfActiveWindow();
        fileCommands_.Save();
    }));
    // Save As has no shortcut and takes no pending input from the active window first.
    add(file, "mnuFSaveUnter", tr("Speichern &unter..."), QKeySequence(), [this] { fileCommands_.SaveAs(); });
    file->addSeparator()->setObjectName(QStringLiteral("mnuSep3"));
    add(file, "mnuDatenblatt", tr("Da&tenblatt..."), QKeySequence(),
        [this] { SaveReportPdf(project_, session_, dialogs_, WholeProject()); });
    add(file, "mnuDatenblattDrucken", tr("Datenblatt d&rucken..."), QKeySequence(),
        [this] { PrintReport(project_, session_, dialogs_, WholeProject()); });
    file->addSeparator()->setObjectName(QStringLiteral("mnuSep2"));
    add(file, "mnuExit", tr("&Beenden"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] { close(); });

    QMenuBar* bar = menuBar();
    // Only windows with a menu position above 0 get a menu bar entry, ordered by that position
    // regardless of their order in kWindows.
    std::vector<logic::WindowRow> shownFromTheMenu;
    for (const logic::WindowRow& row : logic::kWindows)
        if (row.menuPosition > 0) shownFromTheMenu.push_back(row);
    std::sort(shownFromTheMenu.begin(), shownFromTheMenu.end(),
              [](const auto& a, const auto& b) { return a.menuPosition < b.menuPosition; });
    for (const logic::WindowRow& row : shownFromTheMenu)
        add(bar, row.menuName, tr(row.menuCaption), QKeySequence(), [this, kind = row.kind] { ShowFromMenu(kind); });
    add(bar, "mnuManual", tr("&Handbuch..."), QKeySequence(), [this] { ChooseManual(project_, session_, dialogs_, windows_, programDirectory_); });
}

void MainWindow::TakePendingInputOfActiveWindow() {
    // Only program windows hand over pending input. A message box or any other active window is
    // left alone, and with no active window nothing happens.
    if (auto* active = qobject_cast<KaluWindow*>(QApplication::activeWindow())) active->TakePendingInput();
}

// The report covers the whole project: an empty first member, the program folder and the current
// decimal separator.
report::ReportScope MainWindow::WholeProject() const { return {{}, programDirectory_, DecimalSeparator()}; }

// The heat-up window opens on the slot of the design window, else the one chosen in the overview.
void MainWindow::ShowFromMenu(WindowKind kind) {
    if (kind == WindowKind::HeatUp) {
        // HeatUpSlot gets 0 as the design slot when no design window is loaded.
        const auto* design = qobject_cast<const DesignWindow*>(windows_.Loaded(WindowKind::Design));
        session_.HeatUpWt = logic::HeatUpSlot(design ? design->currentSlot() : 0, session_.SelectedWt);
    }
    windows_.Show(kind);
}

bool MainWindow::Start(const QStringList& arguments) {
    auto failure = ReadConfiguration(project_, programDirectory_);
    // The property tables are read only after the configuration has been read; either failure ends
    // the start.
    if (!failure) failure = ReadPropertyTables(project_, programDirectory_);
    if (failure) {
        dialogs_.Tell(failure->Message(std::string(Tr(kStartupOpenFailure))), kProductName);
        // The flag makes closeEvent write the configuration and skip the closing questions.
        startFailed_ = true;
        close();
        return false;
    }
    project_.Titel = kProductName;
    lbMakerNotice_->setText(CoreText(kMakerNoticeHeading));
    lblMakerNotice_->setText(QString::fromUtf8(kMakerNotice));
    lblTitel_->setText(tr("%1   ROHRWÄRMEÜBERTRAGER IN SPEICHER").arg(Q(project_.Titel)));
    lblTitel2_->setText(QStringLiteral(" "));
    // Slots are started before a command-line project is read, and the summary is shown last so it
    // reflects that project.
    StartSlots(project_);
    OpenCommandLineProject(arguments);
    ShowSummary();
    return true;
}

void MainWindow::OpenCommandLineProject(const QStringList& arguments) {
    const QString path = CommandLineText(arguments);
    // Only a text that NamesProject accepts is opened. A relative path is resolved against the
    // current folder and cleaned, for example "data/../a.dr" in /home/u gives /home/u/a.dr.
    if (path.isEmpty() || !NamesProject(U(path))) return;
    fileCommands_.ReadProjectFile(U(QDir::cleanPath(QDir::current().absoluteFilePath(path))));
}

void MainWindow::ShowSummary() {
    // Falls back to the product name when Titel is empty; six blanks separate it from the project
    // name.
    setWindowTitle(Q(project_.Titel.empty() ? std::string(kProductName) : project_.Titel) + QStringLiteral("      ") +
                   Q(project_.ProjectName));
    // UpdateSummary runs before the labels are filled, so they read the updated count and status.
    UpdateSummary(project_);
    lblAnzwt_->setText(QString::number(project_.AnzWt));
    lblBerech_->setText(project_.slots[0].Status == kTrue ? QStringLiteral("OK") : tr("unvollständig"));
    const std::string& saved = project_.ProjectInfo[kInfoSaveDate];
    // An empty save date shows a single dot.
    lblDatum_->setText(saved.empty() ? QStringLiteral(".") : Q(saved));
}

QString MainWindow::statusLine() const { return lblDatei_->text(); }

bool MainWindow::PreviewKey(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        ShowHelpFile(session_, windows_, programDirectory_, kMainHelpFile);
        return true;
    }
    // Only Shift, Ctrl and Alt are compared, and they must be exactly Ctrl+Alt, so with Shift also
    // held M and F do nothing.
    const auto modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (modifiers == (Qt::ControlModifier | Qt::AltModifier)) {
        if (event->key() == Qt::Key_M) {
            // M sets the keep flag for materials and F the one for fluids. Returning true consumes
            // the key.
            project_.file.KeepMaterials = kTrue;
            return true;
        }
        if (event->key() == Qt::Key_F) {
            project_.file.KeepFluids = kTrue;
            return true;
        }
    }
    return false;
}

// Each activation refreshes the summary, so changes made in other windows show up.
void MainWindow::Activated() { ShowSummary(); }

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closes without questions after a failed start.
    if (startFailed_) {
        fileCommands_.WriteConfigurationAfterFailedStart();
        event->accept();
        return;
    }
    // Ignoring the event keeps the program open when the user declines.
    if (fileCommands_.ConfirmClosing())
        event->accept();
    else
        event->ignore();
}

}  // namespace kalu::ui
