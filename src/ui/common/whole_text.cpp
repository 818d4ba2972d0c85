#include "ui/common/whole_text.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>

namespace kalu::ui {

namespace {

inline constexpr double kSmallestPointSize = 6.0;
inline constexpr double kPointStep = 0.25;
inline constexpr const char* kDesignedFont = "kaluDesignedFont";

// The font the widget was laid out with, remembered on first use.
QFont DesignedFontOf(QWidget* widget) {
    const QVariant stored = widget->property(kDesignedFont);
    if (stored.isValid()) return stored.value<QFont>();
    widget->setProperty(kDesignedFont, widget->font());
    return widget->font();
}

template <typename Fits>
QFont LargestFitting(QFont font, Fits fits) {
    while (!fits(font) && font.pointSizeF() - kPointStep >= kSmallestPointSize)
        font.setPointSizeF(font.pointSizeF() - kPointStep);
    return font;
}

}  // namespace

void ShowWholeText(QLabel* label, const QString& text) {
    label->setText(text);
    label->setToolTip(text.trimmed());
    const QRect area = label->contentsRect();
    label->setFont(LargestFitting(DesignedFontOf(label), [&](const QFont& font) {
        const QRectF needed = QFontMetricsF(font).boundingRect(QRectF(0, 0, area.width(), 1e6),
                                                               Qt::TextWordWrap | Qt::AlignLeft, text);
        return needed.height() <= area.height() && needed.width() <= area.width();
    }));
}

void FitBoxText(QLineEdit* box) {
    const QString text = box->text();
    box->setToolTip(text);
    QStyleOptionFrame option;
    option.initFrom(box);
    const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() - 4;
    box->setFont(LargestFitting(DesignedFontOf(box), [&](const QFont& font) {
        return QFontMetricsF(font).horizontalAdvance(text) <= room;
    }));
    box->setCursorPosition(0);
}

}  // namespace kalu::ui
