#pragma once

#include <QObject>

namespace kalu::ui {

// One filter on the application that hands each key press to the window it is meant for before
// any control sees it. Installed once, by the first window.
class KeyPreview : public QObject {
    Q_OBJECT

public:
    static void EnsureInstalled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

}  // namespace kalu::ui
