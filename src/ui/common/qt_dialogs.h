#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

#include "ui/common/dialogs.h"

namespace kalu::ui {

// The dialogs of the running program: Qt's message boxes, input dialog, file dialogs and
// printer dialog, in German where Qt's translation is loaded.
class QtDialogs : public Dialogs {
public:
    // File dialogs whose folder does not exist start in fallbackFolder, which for an installed
    // program is the user's home folder (FallbackProjectFolder), never one of the package's.
    explicit QtDialogs(std::string fallbackFolder);

    void ShowMessage(const QString& text, const QString& title) override;
    bool AskYesNo(const QString& text, const QString& title, BoxIcon icon, DefaultButton defaultButton) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& initial) override;
    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;
    bool ChoosePrinter(QPrinter& printer) override;

private:
    std::optional<QString> RunFileDialog(const FileDialogRequest& request, bool save);

    std::string fallbackFolder_;
};

// Qt's name filter for "description|pattern|description|pattern".
QString QtNameFilter(const QString& filter);

// The folder a file dialog opens in: the folder of initialFile, or fallbackFolder when there is
// none or it does not exist. And the file name to preselect: none for a pattern.
QString DialogStartFolder(const QString& initialFile, const QString& fallbackFolder);
QString DialogPreselectedName(const QString& initialFile);

}  // namespace kalu::ui
