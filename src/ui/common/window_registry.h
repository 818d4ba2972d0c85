#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

namespace kalu::ui {

// The secondary windows, in the order in which closing them all unloads them. Picture shows a
// picture file chosen in the manual menu.
enum class WindowKind { Configuration = 0, Help, Picture, HeatUp, Overview, Design };

// Loads each secondary window on its first showing and forgets it when it closes, so the next
// showing loads it anew. Windows close themselves (Esc, close box) or are unloaded here.
class WindowRegistry {
public:
    using Factory = std::function<QWidget*()>;

    ~WindowRegistry();

    void SetFactory(WindowKind kind, Factory factory);

    // Loads the window if needed, shows it and brings it to the front; nullptr when the program
    // has no such window.
    QWidget* Show(WindowKind kind);
    QWidget* Loaded(WindowKind kind) const;
    void Unload(WindowKind kind);

    // Unloads the configuration window, the help viewer, the picture, the heat-up window, the
    // overview and the design window.
    void UnloadChildren();

private:
    struct Entry {
        Factory factory;
        QPointer<QWidget> window;
    };
    std::array<Entry, 6> entries_;
};

}  // namespace kalu::ui
