#pragma once

#include <QMainWindow>

class QKeyEvent;
class QPushButton;
class QScrollArea;

namespace kalu::ui {

// What every window of the program shares: a client area laid out in twips, a hidden cancel
// button (Esc closes the window), a key preview that sees keys before the controls, a refresh
// each time the window becomes the active one, and a place on its screen: a window larger than
// the screen's free area opens smaller, its client area scrolling.
class KaluWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit KaluWindow(QWidget* parent = nullptr);
    ~KaluWindow() override;

    // The hidden cancel button `cmdExit`: off the window, no tab stop; clicking it closes.
    QPushButton* cancelButton() const { return cancelButton_; }

    // The area that controls are placed on, in twips through Px().
    QWidget* client() const { return client_; }
    // What holds the client area; its scroll bars show only where the window had to shrink.
    QScrollArea* scrollArea() const { return scrollArea_; }

    // Outer sizes in twips as the windows were designed: the client area plus a frame of 120
    // twips across and 585 down. The rules that lay out a resizable window are stated for these
    // sizes, so its controls come out as designed whatever frame the window manager draws.
    static constexpr int kFrameWidthTwips = 120;
    static constexpr int kFrameHeightTwips = 585;
    int OuterWidthTwips() const;
    int OuterHeightTwips() const;
    void ResizeOuterTwips(int width, int height);

protected:
    // A window of fixed size.
    void SetClientSizeTwips(int width, int height);

    // Cuts every connection and event filter from the controls to this window. A window whose
    // handlers react to its controls calls it first in its destructor: destroying the controls
    // moves the focus and would otherwise call those handlers on a window half destroyed.
    void DetachControls();

    // Sees every key press meant for this window before its controls; true consumes it.
    virtual bool PreviewKey(QKeyEvent* event);
    // Runs each time the window becomes the active window coming from another window of the
    // program (or at its first showing).
    virtual void Activated() {}

public:
    // A file command (Strg+S, Strg+O, Strg+N) is about to run while this window is active: what
    // the user typed or chose and no leaving has taken yet is taken now, as if the window had
    // lost the focus.
    virtual void TakePendingInput() {}

protected:

    bool event(QEvent* event) override;

private:
    // Before the window is first shown, or shown again: its size and its position (when the
    // program gives one) fitted into the free area of its screen.
    void FitIntoScreen();
    QSize DesignedSize() const;

    friend class KeyPreview;
    bool IsSwitchFromAnotherWindow() const;

    QWidget* client_;
    QScrollArea* scrollArea_;
    QPushButton* cancelButton_;
    bool fixedSize_ = false;  // SetClientSizeTwips made it a window of fixed size
};

}  // namespace kalu::ui
