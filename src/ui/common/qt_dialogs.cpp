#include "ui/common/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

#include "ui/common/qt_text.h"

namespace kalu::ui {

namespace {

QWidget* ActiveWindow() { return QApplication::activeWindow(); }

// A small box would cut its title in the window manager's frame ("K…2"): the box is made at least
// as wide as the title needs, with room for the frame's buttons.
void WidenForTitle(QMessageBox& box) {
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int needed = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 120;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

}  // namespace

QString QtNameFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) filters << parts[i] + QLatin1String(" (") + parts[i + 1] + QLatin1Char(')');
    return filters.join(QLatin1String(";;"));
}

QString DialogStartFolder(const QString& initialFile, const QString& fallbackFolder) {
    if (!initialFile.contains(QLatin1Char('/'))) return fallbackFolder;
    const QString folder = QFileInfo(initialFile).path();
    return QDir(folder).exists() ? folder : fallbackFolder;
}

QString DialogPreselectedName(const QString& initialFile) {
    const QString name = QFileInfo(initialFile).fileName();
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')) ? QString() : name;
}

QtDialogs::QtDialogs(std::string fallbackFolder) : fallbackFolder_(std::move(fallbackFolder)) {}

void QtDialogs::ShowMessage(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, ActiveWindow());
    WidenForTitle(box);
    box.exec();
}

bool QtDialogs::AskYesNo(const QString& text, const QString& title, BoxIcon icon, DefaultButton defaultButton) {
    QMessageBox box(icon == BoxIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, title, text,
                    QMessageBox::Yes | QMessageBox::No, ActiveWindow());
    box.setDefaultButton(defaultButton == DefaultButton::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    WidenForTitle(box);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::InputBox(const QString& prompt, const QString& title, const QString& initial) {
    bool ok = false;
    const QString text = QInputDialog::getText(ActiveWindow(), title, prompt, QLineEdit::Normal, initial, &ok);
    if (!ok) return std::nullopt;
    return text;
}

std::optional<QString> QtDialogs::RunFileDialog(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(ActiveWindow(), request.title);
    dialog.setNameFilter(QtNameFilter(request.filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name that does not exist yet may be confirmed, as with the original dialogs.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!(request.flags & kAskBeforeReplacing)) dialog.setOption(QFileDialog::DontConfirmOverwrite);

    dialog.setDirectory(DialogStartFolder(request.initialFile, Q(fallbackFolder_)));
    const QString name = DialogPreselectedName(request.initialFile);
    if (!name.isEmpty()) dialog.selectFile(name);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QDir::cleanPath(QFileInfo(dialog.selectedFiles().first()).absoluteFilePath());
}

std::optional<QString> QtDialogs::OpenFile(const FileDialogRequest& request) { return RunFileDialog(request, false); }
std::optional<QString> QtDialogs::SaveFile(const FileDialogRequest& request) { return RunFileDialog(request, true); }

bool QtDialogs::ChoosePrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, ActiveWindow());
    // No selection to print; printing to a PDF file stays offered, which is how a Linux user
    // without a printer prints.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace kalu::ui
