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
    // The window active before the one that is being activated now; null at the first.
    static QWidget* Previous();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    QPointer<QWidget> previous_;
    QPointer<QWidget> current_;
};

}  // namespace kalu::ui
