#include "ui/common/announce.h"

#include <QAccessible>
#include <QLabel>

namespace kalu::ui {

void AnnounceChange(QLabel* line) {
    QAccessibleEvent event(line, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace kalu::ui
