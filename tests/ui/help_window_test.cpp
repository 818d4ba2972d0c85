// The help viewer: loading by the opening rule, zoom and the remembered size, the manual menu,
// the picture window and printing a help text into a PDF.
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "model/number_format.h"
#include "test_support.h"
#include "ui/common/help_request.h"
#include "ui/common/qt_text.h"
#include "ui/common/twips.h"
#include "ui/help/help_window.h"
#include "ui/help/picture_window.h"
#include "window_fixture.h"
#include "window_test_main.h"

namespace kalu::ui {

namespace {

std::string Lines(int from, int to, const std::string& prefix = "Zeile ") {
    std::string text;
    for (int i = from; i <= to; ++i) text += prefix + std::to_string(i) + "\r\n";
    return text;
}

// The text pdftotext reads from a PDF, one string per page.
QStringList PdfPages(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The non-empty lines of a page, blanks at both ends removed.
QStringList TextLines(const QString& page) {
    QStringList lines;
    for (const QString& line : page.split(QChar('\n')))
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    return lines;
}

}  // namespace

class HelpWindowTest : public QObject, public test::WindowFixture {
    Q_OBJECT

private:
    int loads = 0;

    void Write(const std::string& name, const std::string& bytes) { test::WriteBytes(dir->File(name), bytes); }

    HelpWindow* Viewer() const { return qobject_cast<HelpWindow*>(windows->Loaded(WindowKind::Help)); }
    QPlainTextEdit* Text() const { return Viewer()->findChild<QPlainTextEdit*>(QStringLiteral("txtHlp")); }
    QPushButton* Button(const char* name) const { return Viewer()->findChild<QPushButton*>(QLatin1String(name)); }

    HelpWindow* Open(const std::string& name) {
        ShowHelpFile(*session, *windows, Dir(), name);
        return Viewer();
    }
    void CloseViewer() {
        windows->Unload(WindowKind::Help);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private Q_SLOTS:
    void init() {
        Begin(Titled());
        loads = 0;
        windows->SetFactory(WindowKind::Help, [this] {
            ++loads;
            return new HelpWindow(*project, *session, *dialogs);
        });
        windows->SetFactory(WindowKind::Picture, [this] { return new PictureWindow(*project, *session, *dialogs); });
    }
    void cleanup() { End(); }

    void loadShowsTheTextAsDesigned() {
        Write("1_Info.hlp", "Erste Zeile\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nZweiter Absatz\r\n");
        HelpWindow* viewer = Open("1_Info.hlp");
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("KALU-32      Hilfe      ") + Q(dir->File("1_Info.hlp")));
        QCOMPARE(Text()->toPlainText(), QStringLiteral("Erste Zeile\n\n\n\n\nZweiter Absatz\n\n\n\n\n"));
        QVERIFY(Text()->isReadOnly());
        QCOMPARE(viewer->helpText().lines[9], std::string("Zweiter Absatz"));
        QCOMPARE(viewer->viewerFontSize(), Single(9));
        QCOMPARE(Text()->font().pointSizeF(), 9.0);
        QCOMPARE(Button("cmdZoom")->text(), QStringLiteral("+"));
        QCOMPARE(viewer->OuterWidthTwips(), 10500);
        QCOMPARE(viewer->OuterHeightTwips(), 9000);
        QCOMPARE(Text()->geometry(), TwipsRect(120, 0, 10200, 8175));
        QCOMPARE(Button("cmdPrint")->geometry(), TwipsRect(4920, 8100, 1215, 315));
        QVERIFY(dialogs->calls.empty());
    }

    // The section is the first line that starts with its name in the same case: the heading in
    // capitals, not the word in the text above it.
    void aSectionOpensAtItsHeading() {
        std::string text = "Wärmeübertrager\r\nDie Aufheizung des Speichers\r\n";
        for (int i = 0; i < 120; ++i) text += "Zeile\r\n";
        text += "AUFHEIZUNG\r\n";
        for (int i = 0; i < 120; ++i) text += "Text\r\n";
        Write("2_Wärmeübertrager.hlp", text);
        ShowHelpFile(*session, *windows, Dir(), kHeatExchangerHelpFile, "AUFHEIZUNG");
        QVERIFY(Viewer());
        QVERIFY(QTest::qWaitForWindowExposed(Viewer()));
        QCOMPARE(Text()->textCursor().block().text(), QStringLiteral("AUFHEIZUNG"));
        QCOMPARE(Text()->cursorForPosition(QPoint(4, 4)).block().text(), QStringLiteral("AUFHEIZUNG"));
    }

    void openingRuleReloadsOnlyAnotherFile() {
        Write("1_Info.hlp", "Info\r\n");
        Write("2_Wärmeübertrager.hlp", "Wärmeübertrager\r\n");
        HelpWindow* first = Open(kMainHelpFile);
        Write("1_Info.hlp", "geändert\r\n");
        QCOMPARE(Open(kMainHelpFile), first);  // the same file: brought to the front, not read again
        QCOMPARE(loads, 1);
        QCOMPARE(Text()->toPlainText().section(QChar('\n'), 0, 0), QStringLiteral("Info"));

        Open(kHeatExchangerHelpFile);
        QCOMPARE(loads, 2);
        QCOMPARE(Text()->toPlainText().section(QChar('\n'), 0, 0), QStringLiteral("Wärmeübertrager"));
        QCOMPARE(Q(session->HelpFile), Q(dir->File(kHeatExchangerHelpFile)));

        // The comparison counts the letter case.
        session->HelpFile = dir->File("1_INFO.HLP");
        Open(kMainHelpFile);
        QCOMPARE(loads, 3);
    }

    void zoomAndTheRememberedTypeSize() {
        Write("1_Info.hlp", "Info\r\n");
        Write("2_Wärmeübertrager.hlp", "WT\r\n");
        HelpWindow* viewer = Open(kMainHelpFile);
        viewer->ResizeOuterTwips(9000, 9000);
        Button("cmdZoom")->click();
        QCOMPARE(viewer->viewerFontSize(), Single(10));
        QCOMPARE(Text()->font().pointSizeF(), 10.0);
        QCOMPARE(Button("cmdZoom")->text(), QStringLiteral("-"));
        QCOMPARE(viewer->OuterWidthTwips(), 11505);  // 11500 to the nearest whole pixel

        Button("cmdZoom")->click();
        QCOMPARE(viewer->viewerFontSize(), Single(9));
        QCOMPARE(Button("cmdZoom")->text(), QStringLiteral("+"));
        QCOMPARE(viewer->OuterWidthTwips(), 11505);

        // A wide window keeps its width when zoomed.
        viewer->ResizeOuterTwips(13005, 9000);
        Button("cmdZoom")->click();
        QCOMPARE(viewer->OuterWidthTwips(), 13005);

        // Zoomed, closed, and another file opened: 10 points and "-" again.
        viewer = Open(kHeatExchangerHelpFile);
        QCOMPARE(session->windows.HelpFontSize, Single(10));
        QCOMPARE(viewer->viewerFontSize(), Single(10));
        QCOMPARE(Text()->font().pointSizeF(), 10.0);
        QCOMPARE(Button("cmdZoom")->text(), QStringLiteral("-"));
    }

    void geometryIsRestoredAboveItsThresholds_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("expectedHeight");
        QTest::addColumn<int>("expectedWidth");
        QTest::newRow("remembered") << 6000 << 12000 << 6000 << 12000;
        QTest::newRow("at the thresholds") << 4500 << 7500 << 9000 << 10500;
        QTest::newRow("just above") << 4515 << 7515 << 4515 << 7515;
        QTest::newRow("nothing remembered") << 0 << 0 << 9000 << 10500;
    }
    void geometryIsRestoredAboveItsThresholds() {
        QFETCH(int, height);
        QFETCH(int, width);
        QFETCH(int, expectedHeight);
        QFETCH(int, expectedWidth);
        Write("1_Info.hlp", "Info\r\n");
        session->windows.HelpHeight = height;
        session->windows.HelpWidth = width;
        session->windows.HelpLeft = 1500;
        session->windows.HelpTop = 0;
        HelpWindow* viewer = Open(kMainHelpFile);
        QCOMPARE(viewer->OuterHeightTwips(), expectedHeight);
        QCOMPARE(viewer->OuterWidthTwips(), expectedWidth);
        QCOMPARE(viewer->x(), Px(1500));
        QCOMPARE(Text()->size(), TwipsSize(expectedWidth - 300, expectedHeight - 825));
        QCOMPARE(Button("cmdZoom")->y(), Px(expectedHeight - 900));

        viewer->move(Px(3000), Px(1800));
        CloseViewer();
        QCOMPARE(session->windows.HelpHeight, expectedHeight);
        QCOMPARE(session->windows.HelpWidth, expectedWidth);
        QCOMPARE(session->windows.HelpLeft, 3000);
        QCOMPARE(session->windows.HelpTop, 1800);
        QCOMPARE(session->windows.HelpFontSize, Single(9));
    }

    void resizeMovesTheButtonsAndSizesTheText() {
        Write("1_Info.hlp", "Info\r\n");
        HelpWindow* viewer = Open(kMainHelpFile);
        viewer->ResizeOuterTwips(12000, 7005);
        QCOMPARE(Text()->geometry(), TwipsRect(120, 0, 12000 - 300, 7005 - 825));
        QCOMPARE(Button("cmdZoom")->geometry(), TwipsRect(4200, 7005 - 900, 735, 315));
        QCOMPARE(Button("cmdPrint")->geometry(), TwipsRect(4920, 7005 - 900, 1215, 315));

        // Below an outer height of 1200 nothing moves.
        viewer->ResizeOuterTwips(12000, 1005);
        QCOMPARE(Button("cmdZoom")->y(), Px(7005 - 900));
        QCOMPARE(Text()->height(), Px(7005 - 825));
    }

    void missingFileGivesTheMessageAndAnEmptyViewer() {
        session->windows.HelpHeight = 6000;
        session->windows.HelpFontSize = 10;
        HelpWindow* viewer = Open(kMainHelpFile);
        QCOMPARE(dialogs->calls.size(), std::size_t{1});
        QCOMPARE(dialogs->calls[0].kind, test::AskedKind::Message);
        QCOMPARE(Q(dialogs->calls[0].text),
                 QStringLiteral("Fehler beim Oeffnen von ") + Q(dir->File(kMainHelpFile)) + QStringLiteral(": Datei nicht gefunden"));
        QCOMPARE(Q(dialogs->calls[0].title), QStringLiteral("KALU-32"));
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(Text()->toPlainText(), QString());
        QCOMPARE(viewer->viewerFontSize(), Single(0));
        QCOMPARE(Text()->font().pointSizeF(), 9.0);
        QCOMPARE(Button("cmdZoom")->text(), QStringLiteral("+"));
        QCOMPARE(viewer->OuterHeightTwips(), 9000);  // the designed size, not the remembered one

        CloseViewer();
        QCOMPARE(session->windows.HelpFontSize, Single(0));
        Write("1_Info.hlp", "da\r\n");
        session->HelpFile.clear();
        QCOMPARE(Open(kMainHelpFile)->viewerFontSize(), Single(9));
    }

    void binaryFilesAndLongLinesAreShown() {
        std::string binary;
        for (int i = 0; i < 20000; ++i) binary += static_cast<char>(i * 7 % 256);
        Write("1_Info.hlp", binary);
        QVERIFY(Open(kMainHelpFile));
        QVERIFY(!Text()->toPlainText().isEmpty());

        Write("2_Wärmeübertrager.hlp", std::string(200000, 'x') + "\r\nEnde\r\n");
        QVERIFY(Open(kHeatExchangerHelpFile));
        QCOMPARE(Text()->toPlainText().section(QChar('\n'), 1, 1), QStringLiteral("Ende"));
        QVERIFY(dialogs->calls.empty());
    }

    void manualMenuOpensHelpFilesAndPictures() {
        Write("1_Info.hlp", "Info\r\n");
        Write("3_Handbuch.hlp", "Handbuch\r\n");
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(Q(dir->File("4_Bild.bmp")), "BMP"));

        Open(kMainHelpFile);
        dialogs->AnswerText(Q(dir->File("3_Handbuch.hlp")));
        ChooseManual(*project, *session, *dialogs, *windows, Dir());
        const test::Asked& call = dialogs->calls.back();
        QCOMPARE(call.kind, test::AskedKind::Open);
        QCOMPARE(Q(call.file.title), QStringLiteral("KALU-32      Handbuch"));
        QCOMPARE(Q(call.file.initialFile), Q(dir->File("?_*.??p")));
        QCOMPARE(Q(call.file.filter), QStringLiteral("Hilfe-Dateien  *.hlp,  *.bmp|?_*.??p"));
        QCOMPARE(loads, 2);
        QCOMPARE(Text()->toPlainText().section(QChar('\n'), 0, 0), QStringLiteral("Handbuch"));

        // The same file again: to the front, not read again.
        dialogs->AnswerText(Q(dir->File("3_Handbuch.hlp")));
        ChooseManual(*project, *session, *dialogs, *windows, Dir());
        QCOMPARE(loads, 2);

        // A picture: recorded in HelpFile and shown in its own window; the viewer stays.
        dialogs->AnswerText(Q(dir->File("4_Bild.bmp")));
        ChooseManual(*project, *session, *dialogs, *windows, Dir());
        QCOMPARE(Q(session->HelpFile), Q(dir->File("4_Bild.bmp")));
        QWidget* pictureWindow = windows->Loaded(WindowKind::Picture);
        QVERIFY(pictureWindow);
        QCOMPARE(pictureWindow->windowTitle(), QStringLiteral("KALU-32      Bild      ") + Q(dir->File("4_Bild.bmp")));
        const QLabel* shown = pictureWindow->findChild<QLabel*>(QStringLiteral("picBild"));
        QCOMPARE(shown->pixmap().size(), QSize(40, 30));
        QCOMPARE(loads, 2);
        QCOMPARE(Text()->toPlainText().section(QChar('\n'), 0, 0), QStringLiteral("Handbuch"));

        // Any other name: the open viewer only comes to the front and keeps its text.
        Write("5_Notiz.txt", "Notiz\r\n");
        dialogs->AnswerText(Q(dir->File("5_Notiz.txt")));
        ChooseManual(*project, *session, *dialogs, *windows, Dir());
        QCOMPARE(loads, 2);
        QCOMPARE(Text()->toPlainText().section(QChar('\n'), 0, 0), QStringLiteral("Handbuch"));

        // Cancelled: nothing changes.
        dialogs->AnswerCancel();
        ChooseManual(*project, *session, *dialogs, *windows, Dir());
        QCOMPARE(Q(session->HelpFile), Q(dir->File("5_Notiz.txt")));
        QCOMPARE(loads, 2);
    }

    void pictureThatCannotBeReadGivesTheMessage() {
        Write("4_Bild.bmp", "kein Bild");
        dialogs->AnswerText(Q(dir->File("4_Bild.bmp")));
        ChooseManual(*project, *session, *dialogs, *windows, Dir());
        QCOMPARE(Q(dialogs->calls.back().text),
                 QStringLiteral("Fehler beim Oeffnen von ") + Q(dir->File("4_Bild.bmp")) + QStringLiteral(": Kein lesbares Bild"));
        QVERIFY(windows->Loaded(WindowKind::Picture));
        QVERIFY(!windows->Loaded(WindowKind::Help));
    }

    void printingPutsPagesAndTheClosingLineIntoThePdf() {
        // 130 lines: with the default settings a page holds 61 text lines below two top lines.
        Write("1_Info.hlp", Lines(1, 130));
        Open(kMainHelpFile);
        const QString pdf = Q(dir->File("hilfe.pdf"));
        dialogs->AnswerText(pdf);
        Button("cmdPrint")->click();

        const QStringList pages = PdfPages(pdf);
        QCOMPARE(pages.size(), 3);
        const QStringList first = TextLines(pages[0]);
        QCOMPARE(first.first(), QStringLiteral("Zeile 1"));
        QCOMPARE(first.last(), QStringLiteral("Zeile 61"));
        QCOMPARE(TextLines(pages[1]).first(), QStringLiteral("Zeile 62"));
        const QStringList last = TextLines(pages[2]);
        QCOMPARE(last.first(), QStringLiteral("Zeile 123"));
        QCOMPARE(last[last.size() - 2], QStringLiteral("Zeile 130"));
        QCOMPARE(last.last(), QStringLiteral("Software KALU-32   © vaskotec   ") + Q(TodayText()));
    }

    void printingEndsAtFiveEmptyLinesOrWithoutAClosingLine() {
        // Seven empty lines between two paragraphs end the printed text.
        Write("1_Info.hlp", "Absatz eins\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nAbsatz zwei\r\n");
        Open(kMainHelpFile);
        const QString ended = Q(dir->File("ende.pdf"));
        dialogs->AnswerText(ended);
        Button("cmdPrint")->click();
        QCOMPARE(TextLines(PdfPages(ended).join(QString())),
                 (QStringList{QStringLiteral("Absatz eins"), QStringLiteral("Software KALU-32   © vaskotec   ") + Q(TodayText())}));

        // 400 lines of text: the first 380 are printed and no closing line follows.
        Write("2_Wärmeübertrager.hlp", Lines(1, 400, "Text "));
        Open(kHeatExchangerHelpFile);
        const QString full = Q(dir->File("voll.pdf"));
        dialogs->AnswerText(full);
        Button("cmdPrint")->click();
        const QStringList lines = TextLines(PdfPages(full).join(QString()));
        QCOMPARE(lines.size(), 380);
        QCOMPARE(lines.last(), QStringLiteral("Text 380"));
    }

    void cancelledPrinterDialogPrintsNothing() {
        Write("1_Info.hlp", Lines(1, 10));
        Open(kMainHelpFile);
        dialogs->AnswerCancel();
        Button("cmdPrint")->click();
        QCOMPARE(dialogs->calls.back().kind, test::AskedKind::Printer);
        QVERIFY(!std::filesystem::exists(dir->File("hilfe.pdf")));

        // A PDF file that cannot be written fails without a message.
        dialogs->AnswerText(Q(dir->File("fehlt/hilfe.pdf")));
        Button("cmdPrint")->click();
        QCOMPARE(dialogs->calls.back().kind, test::AskedKind::Printer);
        QVERIFY(!std::filesystem::exists(dir->File("fehlt")));
    }
};

}  // namespace kalu::ui

KALU_WINDOW_TEST_MAIN(kalu::ui::HelpWindowTest)
#include "help_window_test.moc"
