#pragma once

#include <QString>

class QLabel;
class QLineEdit;

namespace kalu::ui {

// Shows a text whole in a word-wrapping label of fixed size: the label's own type size when it
// fits, else the largest smaller one that does (down to 6 points). The tooltip holds the text too.
void ShowWholeText(QLabel* label, const QString& text);

// Makes the text of a fixed-size box fit: its designed type size when it fits, else smaller
// (down to 6 points), so a long number is never shown cut at either end. The tooltip holds it.
void FitBoxText(QLineEdit* box);

}  // namespace kalu::ui
