#include "ui/common/activation_history.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

namespace kalu::ui {

namespace {
ActivationHistory* installed = nullptr;
}

void ActivationHistory::EnsureInstalled() {
    if (installed) return;
    installed = new ActivationHistory(qApp);
    qApp->installEventFilter(installed);
}

QWidget* ActivationHistory::Previous() { return installed ? installed->previous_.data() : nullptr; }

bool ActivationHistory::PreviousWasDialog() { return installed && installed->previousWasDialog_; }

bool ActivationHistory::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow()) {
            previous_ = current_;
            previousWasDialog_ = currentIsDialog_;
            current_ = widget;
            currentIsDialog_ = qobject_cast<QDialog*>(widget) != nullptr;
        }
    }
    return false;
}

}  // namespace kalu::ui
