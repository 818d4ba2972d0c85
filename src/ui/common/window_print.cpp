#include "ui/common/window_print.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

#include "ui/common/dialogs.h"

namespace kalu::ui {

namespace {

// The window is painted at three times its screen resolution, so text stays sharp on paper.
constexpr int kImageScale = 3;

QImage WindowImage(QWidget& clientArea) {
    QImage image(clientArea.size() * kImageScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kImageScale);
    image.fill(Qt::white);
    clientArea.render(&image);
    return image;
}

}  // namespace

void PrintWindowImage(QWidget& clientArea, Dialogs& dialogs) {
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs.ChoosePrinter(printer)) return;
    const QImage image = WindowImage(clientArea);

    QPainter painter;
    if (!painter.begin(&printer)) return;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF size = image.deviceIndependentSize();
    const double scale = std::min(page.width() / size.width(), page.height() / size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, size.width() * scale, size.height() * scale), image);
    painter.end();
}

}  // namespace kalu::ui
