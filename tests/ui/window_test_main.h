#pragma once

#include <QApplication>
#include <QtTest>

// main() of a window test: the offscreen platform unless the caller chose one (xvfb-run can run
// the same tests with xcb).
#define KALU_WINDOW_TEST_MAIN(TestClass)                                                  \
    int main(int argc, char** argv) {                                                     \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QApplication app(argc, argv);                                                     \
        TestClass test;                                                                   \
        return QTest::qExec(&test, argc, argv);                                           \
    }
