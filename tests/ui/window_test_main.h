#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

namespace kalu::test {

// The offscreen platform with one screen: the desktop tests' 1280 x 1024 unless KALU_TEST_SCREEN
// names another as "WIDTHxHEIGHT" or "WIDTHxHEIGHT@SCALE" ("1366x730", "1366x730@2"). Its
// configuration is a file the platform reads when the application starts.
inline QByteArray OffscreenWithTestScreen() {
    QByteArray wanted = qgetenv("KALU_TEST_SCREEN");
    if (wanted.isEmpty()) wanted = "1280x1024";
    const QList<QByteArray> sizeAndScale = wanted.split('@');
    const QList<QByteArray> size = sizeAndScale.front().split('x');
    const QByteArray scale = sizeAndScale.size() > 1 ? sizeAndScale[1] : QByteArray("1");
    const QString path = QDir::temp().filePath(QStringLiteral("kalu-test-screen-%1.json").arg(QCoreApplication::applicationPid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return "offscreen";
    file.write("{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": " + size.value(0) + ", \"height\": " +
               size.value(1) + ", \"dpr\": " + scale + "}]}");
    return "offscreen:configfile=" + path.toUtf8();
}

}  // namespace kalu::test

// main() of a window test: the offscreen platform unless the caller chose one (xvfb-run can run
// the same tests with xcb).
#define KALU_WINDOW_TEST_MAIN(TestClass)                                                       \
    int main(int argc, char** argv) {                                                          \
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");                                \
        if (platform.isEmpty() || platform == "offscreen")                                     \
            qputenv("QT_QPA_PLATFORM", kalu::test::OffscreenWithTestScreen());                 \
        QApplication app(argc, argv);                                                          \
        TestClass test;                                                                        \
        return QTest::qExec(&test, argc, argv);                                                \
    }
