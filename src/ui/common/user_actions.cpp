#include "ui/common/user_actions.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace kalu::ui {

namespace {
UserActions* installed = nullptr;
}

void UserActions::EnsureInstalled() {
    if (installed) return;
    installed = new UserActions(qApp);
    qApp->installEventFilter(installed);
}

quint64 UserActions::Serial() { return installed ? installed->serial_ : 0; }

bool UserActions::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // A press that answers a dialog (OK in a message box) is part of the action that showed it.
    if (widget && !qobject_cast<QDialog*>(widget->window())) ++serial_;
    return false;
}

}  // namespace kalu::ui
