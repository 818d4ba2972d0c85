#pragma once

class QLabel;

namespace kalu::ui {

// Tells screen readers that a message line now says something else: the label's name (its text)
// changed. Qt tells them only for labels without a name of their own, and not for every change.
void AnnounceChange(QLabel* line);

}  // namespace kalu::ui
