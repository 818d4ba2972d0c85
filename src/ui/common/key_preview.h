#pragma once

#include <QObject>

namespace kalu::ui {

// One filter on the application that hands each key press to the window it is meant for before
// any control sees it. Installed once, by the first window.
class KeyPreview : public QObject {
    Q_OBJECT

public:
    static void EnsureInstalled();
    // True once for an Esc that went to an open drop-down list or menu: that Esc closed it and
    // must not close the window as well, though the popup is gone by the time the window's Esc
    // shortcut runs.
    static bool TakeEscapeForPopup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

}  // namespace kalu::ui
