#include "ui/common/kalu_window.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "ui/common/activation_history.h"
#include "ui/common/key_preview.h"
#include "ui/common/twips.h"
#include "ui/common/user_actions.h"

namespace kalu::ui {

namespace {
inline constexpr int kOffWindowLeft = -2000;
}

KaluWindow::KaluWindow(QWidget* parent) : QMainWindow(parent), client_(new QWidget(this)) {
    setCentralWidget(client_);
    cancelButton_ = new QPushButton(QStringLiteral("Exit"), client_);
    cancelButton_->setObjectName(QStringLiteral("cmdExit"));
    cancelButton_->setGeometry(TwipsRect(kOffWindowLeft, 0, 375, 375));
    cancelButton_->setFocusPolicy(Qt::NoFocus);
    connect(cancelButton_, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        // Esc in an open drop-down list closes the list only, as in every other program.
        if (KeyPreview::TakeEscapeForPopup()) return;
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        cancelButton_->click();
    });
    KeyPreview::EnsureInstalled();
    ActivationHistory::EnsureInstalled();
    UserActions::EnsureInstalled();
}

KaluWindow::~KaluWindow() = default;

void KaluWindow::SetClientSizeTwips(int width, int height) {
    client_->setFixedSize(TwipsSize(width, height));
    adjustSize();
}

void KaluWindow::DetachControls() {
    for (QWidget* control : client_->findChildren<QWidget*>()) {
        control->disconnect(this);
        control->removeEventFilter(this);
    }
}

int KaluWindow::OuterWidthTwips() const { return Twips(width()) + kFrameWidthTwips; }
int KaluWindow::OuterHeightTwips() const { return Twips(height()) + kFrameHeightTwips; }

void KaluWindow::ResizeOuterTwips(int width, int height) {
    resize(std::max(0, Px(width - kFrameWidthTwips)), std::max(0, Px(height - kFrameHeightTwips)));
}

bool KaluWindow::PreviewKey(QKeyEvent*) { return false; }

// Coming back from a message box, a file or printer dialog, or from another application is no
// switch between the program's windows and refreshes nothing; otherwise a dialog that reports a
// failure of the refresh would come back at once.
bool KaluWindow::IsSwitchFromAnotherWindow() const {
    // The dialog is usually destroyed by now: its kind is remembered, not only its pointer.
    if (ActivationHistory::PreviousWasDialog()) return false;
    QWidget* previous = ActivationHistory::Previous();
    return previous != this;
}

bool KaluWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate && IsSwitchFromAnotherWindow()) Activated();
    return handled;
}

}  // namespace kalu::ui
