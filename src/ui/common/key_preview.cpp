#include "ui/common/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "ui/common/kalu_window.h"

namespace kalu::ui {

void KeyPreview::EnsureInstalled() {
    static KeyPreview* installed = nullptr;
    if (installed) return;
    installed = new KeyPreview(qApp);
    qApp->installEventFilter(installed);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    // A key event travels from the focus widget up to its parents; preview it once, at the
    // first receiver.
    QWidget* first = QApplication::focusWidget();
    if (first ? widget != first : !widget->isWindow()) return false;
    auto* window = qobject_cast<KaluWindow*>(widget->window());
    return window && window->PreviewKey(static_cast<QKeyEvent*>(event));
}

}  // namespace kalu::ui
