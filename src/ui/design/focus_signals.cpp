/*
 * Subclasses a Qt line edit and combo box so that each one emits FocusEntered or FocusLeft with
 * Qt's focus reason, after the base class has finished its own focus handling.
 */
#include "ui/design/focus_signals.h"

#include <QFocusEvent>

namespace kalu::ui {

void InputBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    Q_EMIT FocusEntered(event->reason());
}

void InputBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    Q_EMIT FocusLeft(event->reason());
}

void InputList::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    Q_EMIT FocusEntered(event->reason());
}

void InputList::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    Q_EMIT FocusLeft(event->reason());
}

}  // namespace kalu::ui
