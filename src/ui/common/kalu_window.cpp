#include "ui/common/kalu_window.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "ui/common/activation_history.h"
#include "ui/common/key_preview.h"
#include "ui/common/twips.h"
#include "ui/common/user_actions.h"
#include "window_logic/screen_fit.h"

namespace kalu::ui {

namespace {
inline constexpr int kOffWindowLeft = -2000;
}

KaluWindow::KaluWindow(QWidget* parent)
    : QMainWindow(parent), client_(new QWidget), scrollArea_(new QScrollArea(this)) {
    scrollArea_->setObjectName(QStringLiteral("scrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFocusPolicy(Qt::NoFocus);  // not a stop of its own in the tab order
    scrollArea_->setMinimumSize(1, 1);         // the window may be made as small as before
    scrollArea_->setWidget(client_);
    setCentralWidget(scrollArea_);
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
    fixedSize_ = true;
    setFixedSize(DesignedSize());
}

// A window of fixed size: its client area and the menu bar above it, which may come after the size.
QSize KaluWindow::DesignedSize() const {
    const QWidget* menu = menuWidget();
    return client_->minimumSize() + QSize(0, menu ? menu->sizeHint().height() : 0);
}

namespace {

// The frame is known only once the window manager framed the window; before, one as openbox and
// GNOME draw it is assumed. The offscreen platform and Wayland clients get none from us.
QMargins FrameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (handle && !handle->frameMargins().isNull()) return handle->frameMargins();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) return {4, 30, 4, 4};
    return {};
}

}  // namespace

void KaluWindow::FitIntoScreen() {
    const bool placed = testAttribute(Qt::WA_Moved);
    // A remembered place on a screen that is no longer there counts as none of its own.
    QScreen* screen = placed ? QGuiApplication::screenAt(geometry().center()) : this->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameOf(*this);
    const QSize wanted = fixedSize_ ? DesignedSize() : size();
    // move() places the frame's corner as far as Qt knows the frame (not at all before the window
    // is first mapped on X11): the fit works on the window without its frame.
    const QPoint frameOffset = geometry().topLeft() - pos();
    const logic::ScreenRect designed{geometry().x(), geometry().y(), wanted.width(), wanted.height()};
    const logic::WindowFit fit = logic::FitIntoArea(designed, {frame.left(), frame.top(), frame.right(), frame.bottom()},
                                                    {area.x(), area.y(), area.width(), area.height()}, placed);
    if (fit.shrunk) {
        // The scroll bar that one direction needs takes room from the other: given it where there
        // is some, the window needs only the one.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QSize shrunk(fit.window.width, fit.window.height);
        const int roomWidth = area.width() - frame.left() - frame.right();
        const int roomHeight = area.height() - frame.top() - frame.bottom();
        if (shrunk.height() < wanted.height()) shrunk.setWidth(std::min(wanted.width() + bar, roomWidth));
        if (shrunk.width() < wanted.width()) shrunk.setHeight(std::min(wanted.height() + bar, roomHeight));
        setMinimumSize(0, 0);
        if (fixedSize_) setMaximumSize(wanted + QSize(bar, bar));
        resize(shrunk);
    } else if (fixedSize_) {
        setFixedSize(wanted);
    }
    if (placed && (fit.window.left != designed.left || fit.window.top != designed.top))
        move(QPoint(fit.window.left, fit.window.top) - frameOffset);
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
    // The show event comes before the window is mapped: what is set here is where it opens.
    if (event->type() == QEvent::Show) {
        FitIntoScreen();
        // A Wayland compositor need not give a new window the focus (one without a keyboard never
        // does, others hold it back from windows they did not expect): its first showing then
        // counts as its activation, or it would show nothing until clicked.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QTimer::singleShot(0, this, [this] {
                if (!isActiveWindow()) Activated();
            });
    }
    if (event->type() == QEvent::WindowActivate && IsSwitchFromAnotherWindow()) Activated();
    return handled;
}

}  // namespace kalu::ui
