#pragma once

#include <QObject>

namespace kalu::ui {

// Counts what the user does in the program's windows: each key press or mouse press outside a
// dialog is a new action. A window that reports a failure in a box does so once per action,
// however many of its handlers (activation, entering, leaving) run into the same failure.
class UserActions : public QObject {
    Q_OBJECT

public:
    static void EnsureInstalled();
    // Grows with each action; the same number within one action.
    static quint64 Serial();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    quint64 serial_ = 0;
};

}  // namespace kalu::ui
