#pragma once

#include <QWidget>

namespace kalu::ui {

// The lines of the design window drawn behind its controls: the section rules, the white column
// rules of the fluid section and the schematic of the tank with its coil, connections and
// arrows. Mouse clicks pass through it.
class DesignSchematic : public QWidget {
    Q_OBJECT

public:
    explicit DesignSchematic(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kalu::ui
