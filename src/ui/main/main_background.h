#pragma once

#include <QWidget>

namespace kalu::ui {

// The main window's picture: a storage tank with its heating coil on a light-blue square,
// beside the maker's name in large pale letters.
class MainBackground : public QWidget {
public:
    explicit MainBackground(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kalu::ui
