#pragma once

#include <QMainWindow>

class QKeyEvent;
class QPushButton;

namespace kalu::ui {

// What every window of the program shares: a client area laid out in twips, a hidden cancel
// button (Esc closes the window), a key preview that sees keys before the controls, and a
// refresh each time the window becomes the active one.
class KaluWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit KaluWindow(QWidget* parent = nullptr);
    ~KaluWindow() override;

    // The hidden cancel button `cmdExit`: off the window, no tab stop; clicking it closes.
    QPushButton* cancelButton() const { return cancelButton_; }

    // The area that controls are placed on, in twips through Px().
    QWidget* client() const { return client_; }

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

    bool event(QEvent* event) override;

private:
    friend class KeyPreview;
    bool IsSwitchFromAnotherWindow() const;

    QWidget* client_;
    QPushButton* cancelButton_;
};

}  // namespace kalu::ui
