#pragma once

class QWidget;

namespace kalu::ui {

// Window positions kept for the program run, in twips; 0 means "not remembered", for each edge
// on its own, so a window remembered at left 0 opens at the system's default there.
void RestorePosition(QWidget& window, int leftTwips, int topTwips);
void StorePosition(const QWidget& window, int& leftTwips, int& topTwips);

}  // namespace kalu::ui
