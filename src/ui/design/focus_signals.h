#pragma once

#include <QComboBox>
#include <QLineEdit>

namespace kalu::ui {

// A text box that reports getting and losing the focus after its own handling (so a selection
// made on entering is not undone by the box selecting everything on Tab).
class InputBox : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

Q_SIGNALS:
    void FocusEntered(Qt::FocusReason reason);
    void FocusLeft(Qt::FocusReason reason);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// A choice-only list that reports losing the focus.
class InputList : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

Q_SIGNALS:
    void FocusEntered(Qt::FocusReason reason);
    void FocusLeft(Qt::FocusReason reason);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace kalu::ui
