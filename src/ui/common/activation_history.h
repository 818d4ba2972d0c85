#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kalu::ui {

// Remembers which top-level window of the program was active before the current one, so a
// window can tell a switch from another of its windows apart from the return from a message box
// or file dialog, or from another application, after which nothing needs refreshing.
class ActivationHistory : public QObject {
    Q_OBJECT

public:
    static void EnsureInstalled();
    // The window active before the one that is being activated now; null at the first, and
    // null when that window is gone (a message box closes before the window below it is
    // activated).
    static QWidget* Previous();
    // The window active before was a dialog (message box, input box, file or printer dialog),
    // whether or not it still exists.
    static bool PreviousWasDialog();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    QPointer<QWidget> previous_;
    QPointer<QWidget> current_;
    bool previousWasDialog_ = false;
    bool currentIsDialog_ = false;
};

}  // namespace kalu::ui
