#include "ui/config/config_window.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/configuration_location.h"
#include "model/join_path.h"
#include "model/product_name.h"
#include "model/startup_files.h"
#include "model/texts.h"
#include "ui/common/designed_font.h"
#include "ui/common/help_request.h"
#include "ui/common/placed_label.h"
#include "ui/common/qt_text.h"
#include "ui/common/twips.h"
#include "ui/common/widget_colors.h"
#include "window_logic/caption.h"
#include "window_logic/file_commands.h"

namespace kalu::ui {

std::string FolderOfPath(const std::string& path) {
    const auto last = path.find_last_of("/\\:");
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

ConfigWindow::ConfigWindow(Project& project, Session& session, Dialogs& dialogs, WindowRegistry& windows, std::string programDirectory)
    : project_(project), session_(session), dialogs_(dialogs), windows_(windows), programDirectory_(std::move(programDirectory)) {
    setObjectName(QLatin1String(logic::RowOf(WindowKind::Configuration).objectName));
    setWindowTitle(Q(logic::Caption(project_, U(tr("Konfigurieren Programmbenutzung")))));
    setFont(DesignedFont(QStringLiteral("Calibri"), 9.75));
    SetClientSizeTwips(11760, 5580);

    auto* caption = new QLabel(tr("Pfad Druvex-Daten "), client());
    caption->setObjectName(QStringLiteral("lblPathDruvex"));
    caption->setGeometry(TwipsRect(120, 1080, 1695, 255));

    txtPathDruvex_ = new QLineEdit(Q(project_.DataPath), client());
    txtPathDruvex_->setObjectName(QStringLiteral("txtPathDruvex"));
    caption->setBuddy(txtPathDruvex_);
    txtPathDruvex_->setGeometry(TwipsRect(2040, 1080, 9615, 285));
    txtPathDruvex_->installEventFilter(this);
    connect(txtPathDruvex_, &QLineEdit::textChanged, this, [this](const QString& text) { project_.DataPath = U(text); });

    // The list's entries in the order of LanguageChoice; the languages are named in their own.
    auto* languageCaption = new QLabel(tr("Sp&rache"), client());
    languageCaption->setObjectName(QStringLiteral("lblLanguage"));
    languageCaption->setGeometry(TwipsRect(120, 1620, 1695, 255));
    cboLanguage_ = new QComboBox(client());
    cboLanguage_->setObjectName(QStringLiteral("cboLanguage"));
    cboLanguage_->addItems({tr("automatisch"), QStringLiteral("Deutsch"), QStringLiteral("English")});
    cboLanguage_->setCurrentIndex(static_cast<int>(project_.LanguageSetting));
    cboLanguage_->setGeometry(TwipsRect(2040, 1560, 2415, 315));
    languageCaption->setBuddy(cboLanguage_);
    connect(cboLanguage_, &QComboBox::activated, this,
            [this](int index) { project_.LanguageSetting = static_cast<LanguageChoice>(index); });
    auto* languageHint = new QLabel(tr("gilt ab dem nächsten Start"), client());
    languageHint->setObjectName(QStringLiteral("lblLanguageHint"));
    languageHint->setGeometry(TwipsRect(4560, 1620, 7095, 255));

    cmdSave_ = new QPushButton(tr("&Speichern"), client());
    cmdSave_->setObjectName(QStringLiteral("cmdSave"));
    cmdSave_->setGeometry(TwipsRect(2040, 4080, 1455, 375));
    connect(cmdSave_, &QPushButton::clicked, this, &ConfigWindow::SaveConfiguration);

    lblMeld_ = PlacedLabel(client(), "lblMeld", TwipsRect(3600, 4080, 8055, 375));
    lblHlz_ = PlacedLabel(client(), "lblHlz", TwipsRect(240, 5040, 11415, 255));
    PaintBackground(lblHlz_, Qt::white);

    cancelButton()->setText(QStringLiteral("&X"));
    setTabOrder(txtPathDruvex_, cboLanguage_);
    setTabOrder(cboLanguage_, cmdSave_);
}

ConfigWindow::~ConfigWindow() { DetachControls(); }

bool ConfigWindow::PreviewKey(QKeyEvent* event) {
    if (event->key() != Qt::Key_F1 || event->modifiers() != Qt::NoModifier) return false;
    ShowHelpFile(session_, windows_, programDirectory_, kMainHelpFile);
    return true;
}

bool ConfigWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtPathDruvex_) {
        if (event->type() == QEvent::FocusIn) lblHlz_->setText(tr("F2 = Pfade"));
        if (event->type() == QEvent::FocusOut) lblHlz_->clear();
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
            SearchDirectory();
            return true;
        }
    }
    return KaluWindow::eventFilter(watched, event);
}

void ConfigWindow::SearchDirectory() {
    // From the folder set so far, else where the project's file dialogs start.
    const auto chosen = dialogs_.ChooseFileToOpen(
        {U(tr("Suchen Pfad KALU-Daten")), JoinPath(logic::ProjectFolder(project_, programDirectory_), "x.dr"),
         std::string(Tr(logic::kProjectFilter))});
    if (!chosen) return;
    txtPathDruvex_->setText(Q(FolderOfPath(*chosen)));
}

void ConfigWindow::SaveConfiguration() {
    if (auto failure = WriteConfiguration(project_, programDirectory_)) {
        dialogs_.Tell(ConfigurationWriteMessage(*failure), kProductName);
        return;
    }
    lblMeld_->setText(tr("%1 gespeichert").arg(Q(ConfigurationFileToWrite(programDirectory_))));
}

}  // namespace kalu::ui
