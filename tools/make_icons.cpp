// Draws the desktop icons of the program, PNG files of the tank symbol in the hicolor sizes:
//   make-icons OUTPUT_DIR    writes OUTPUT_DIR/SIZExSIZE/apps/de.vaskotec.kalu32.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "ui/common/tank_symbol.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-icons OUTPUT_DIR\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString output = QString::fromLocal8Bit(argv[1]);
    for (int size : kalu::ui::kIconSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(output).arg(size);
        const QImage icon = kalu::ui::TankSymbolImage(size);
        if (!QDir().mkpath(folder) || !icon.save(folder + QStringLiteral("/de.vaskotec.kalu32.png"))) {
            std::fprintf(stderr, "make-icons: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
