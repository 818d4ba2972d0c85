#include "ui/common/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <optional>

#include "ui/common/kalu_window.h"

namespace kalu::ui {

namespace {
// X timestamps of the last Esc pressed and of the last one pressed while a popup was open; one
// press reaches the filter several times (shortcut override, key press), always with its stamp.
unsigned long lastEscape = 0;
std::optional<unsigned long> escapeForPopup;
}  // namespace

bool KeyPreview::TakeEscapeForPopup() {
    const bool taken = escapeForPopup == lastEscape;
    escapeForPopup.reset();
    return taken;
}

void KeyPreview::EnsureInstalled() {
    static KeyPreview* installed = nullptr;
    if (installed) return;
    installed = new KeyPreview(qApp);
    qApp->installEventFilter(installed);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        lastEscape = static_cast<QKeyEvent*>(event)->timestamp();
        if (QApplication::activePopupWidget()) escapeForPopup = lastEscape;
    }
    if (type != QEvent::KeyPress) return false;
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
