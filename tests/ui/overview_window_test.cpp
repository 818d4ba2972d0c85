// The overview: the list lines column for column, choosing, copying and deleting heat
// exchangers, the remark lines and the window's geometry.
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "model/number_format.h"
#include "test_support.h"
#include "ui/common/qt_text.h"
#include "ui/common/twips.h"
#include "ui/overview/overview_window.h"
#include "window_fixture.h"
#include "window_test_main.h"

namespace kalu::ui {

class OverviewWindowTest : public QObject, public test::WindowFixture {
    Q_OBJECT

private:
    OverviewWindow* window = nullptr;
    int helpShown = 0;
    QList<Int16> designRequests;  // SelectedWt each time the design window was shown

    QListWidget* List() const { return window->findChild<QListWidget*>(QStringLiteral("lstRaeume")); }
    QLineEdit* Edit(const char* name) const { return window->findChild<QLineEdit*>(QLatin1String(name)); }
    QPushButton* Button(const char* name) const { return window->findChild<QPushButton*>(QLatin1String(name)); }
    QStringList Lines() const {
        QStringList lines;
        for (int i = 0; i < List()->count(); ++i) lines << List()->item(i)->text();
        return lines;
    }
    void Open() {
        window = qobject_cast<OverviewWindow*>(windows->Show(WindowKind::Overview));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void Select(int row) {
        List()->setCurrentRow(row);
        QVERIFY(List()->item(row)->isSelected());
    }
    void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }
    // The window rebuilt its list while the first remark line had the focus: no line is marked.
    void FocusElsewhereAndReturn() {
        QTest::mouseClick(Edit("txtObj24"), Qt::LeftButton);
        QVERIFY(SwitchAwayAndBack(*window));
        QVERIFY(List()->selectedItems().isEmpty());
    }
    const test::Asked& LastCall() const { return dialogs->calls.back(); }

    // Slot 3 of the example: complete, designation shorter than 35 characters.
    void PutExample(Int16 n) {
        HeatExchanger& s = project->slots[static_cast<std::size_t>(n)];
        s.Tsbez = "Trinkwasserspeicher 300 l";
        s.Status = kTrue;
        s.Aetot = 1.5f, s.Par = 1, s.Dia = 21.6f, s.De = 26.9f;
        s.T11 = 70, s.T12 = 60, s.T21 = 40, s.T22 = 45;
        s.Qm1 = 0.5491186f, s.Phi = 23037.48f, s.Dp = 24441.6f, s.Vtot = 0.3f;
    }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void init() {
        Begin(Titled());
        project->ProjectName = "Speicher";
        helpShown = 0;
        designRequests.clear();
        windows->SetFactory(WindowKind::Overview,
                            [this] { return new OverviewWindow(*project, *session, *dialogs, *windows, "/prog"); });
        StandIn(WindowKind::Help, helpShown);
        windows->SetFactory(WindowKind::Design, [this] {
            auto* design = new QWidget;
            design->installEventFilter(this);
            return design;
        });
    }
    void cleanup() {
        window = nullptr;
        End();
    }

    // "Datenblatt..." documents the marked heat exchanger; with none marked, the whole project.
    void datenblattHoldsTheMarkedSlotOrTheProject() {
        PutExample(3);
        PutExample(5);
        project->slots[5].Tsbez = "Pufferspeicher";
        Open();
        Select(0);
        dialogs->AnswerText(Q(dir->File("markiert")));
        Click("cmdDatenblatt");
        QVERIFY(LastCall().file.initialFile.ends_with("/Speicher_Datenblatt_WT3.pdf"));
        const std::string marked = test::PdfText(dir->File("markiert.pdf"));
        QVERIFY(marked.find("WT 3: Trinkwasserspeicher 300 l") != std::string::npos);
        QVERIFY(marked.find("Pufferspeicher") == std::string::npos);

        FocusElsewhereAndReturn();
        dialogs->AnswerText(Q(dir->File("alle")));
        Click("cmdDatenblatt");
        QVERIFY(LastCall().file.initialFile.ends_with("/Speicher_Datenblatt.pdf"));
        const std::string all = test::PdfText(dir->File("alle.pdf"));
        for (const char* part : {"Übersicht", "WT 3: Trinkwasserspeicher", "WT 5: Pufferspeicher"})
            QVERIFY2(all.find(part) != std::string::npos, part);
    }

    void headingsStandAtTheirColumns() {
        Open();
        const QString heading = Edit("txtTabko1")->text();
        const QString units = Edit("txtTabko2")->text();
        QCOMPARE(heading.size(), 102);
        QCOMPARE(units.size(), 102);
        const std::pair<const char*, int> words[] = {{"Wärmeübertrager", 6}, {"Ae,tot", 40}, {"Rohr.....", 49},
                                                     {"T1...", 63},          {"T2...", 70},  {"qm,1", 78},
                                                     {"Ø", 87},              {"dp", 93},     {"V", 101}};
        for (auto [word, column] : words) QCOMPARE(heading.indexOf(QString::fromUtf8(word)) + 1, column);
        const std::pair<const char*, int> unitWords[] = {{"m2", 44}, {"°C", 66}, {"kg/h", 78}, {"kW", 87},
                                                         {"kPa", 93}, {"m3", 101}};
        for (auto [word, column] : unitWords) QCOMPARE(units.indexOf(QString::fromUtf8(word)) + 1, column);
        QCOMPARE(units.lastIndexOf(QStringLiteral("°C")) + 1, 73);
        QCOMPARE(window->windowTitle(), QStringLiteral("KALU-32      Uebersicht      Speicher"));
    }

    void linesFollowTheColumnTable() {
        PutExample(2);
        HeatExchanger& hot = project->slots[7];
        hot = project->slots[2];
        hot.Tsbez = "Solarspeicher 500 l mit sehr langer Bezeichnung der Wendel";
        hot.Status = kFalse;
        hot.T12 = 120;
        hot.T22 = -9.6f;
        Open();
        const QStringList lines = Lines();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral(" 2   Trinkwasserspeicher 300 l            1,5  1x 21,6x26,9   70/60  40/45   1977   23,0   24,4   0,30"));
        QCOMPARE(lines[1], QStringLiteral(" 7 - Solarspeicher 500 l mit sehr langer  1,5  1x 21,6x26,9   70/##  40/##   1977   23,0   24,4   0,30"));
        for (const QString& line : lines) QCOMPARE(line.size(), 102);
        QCOMPARE(List()->font().family(), QStringLiteral("Liberation Mono"));

        // A complete calculation with design warnings is marked "!".
        HeatExchanger& fast = project->slots[4];
        fast = project->slots[2];
        fast.Re = 90000, fast.Vv = 10.45f;
        window->FillOverview();
        QVERIFY2(Lines()[1].startsWith(QStringLiteral(" 4 ! Trinkwasserspeicher 300 l ")), qPrintable(Lines()[1]));
        project->slots[4] = HeatExchanger{};

        // A designation alone, or a surface alone, is listed too.
        project->slots[2] = HeatExchanger{};
        project->slots[2].Tsbez = "nur Name";
        project->slots[9].Aetot = -1;
        window->FillOverview();
        QCOMPARE(Lines().size(), 3);
        QVERIFY(Lines()[0].startsWith(QStringLiteral(" 2 - nur Name ")));
        QVERIFY(Lines()[2].startsWith(QStringLiteral(" 9 -                                     -1,0  0x  0,0x 0,0")));
    }

    void emptyProjectOffersSlotOne() {
        Open();
        QCOMPARE(Lines(), QStringList{QStringLiteral(" 1")});
        Select(0);
        Click("cmdWahl");
        QCOMPARE(designRequests, QList<Int16>{1});
    }

    void choosingShowsTheSlotInTheDesignWindow() {
        PutExample(2);
        PutExample(7);
        Open();
        const QPoint line = List()->visualItemRect(List()->item(1)).center();
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, line);  // an item view sees the press first
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, line);
        QCOMPARE(designRequests.last(), Int16(7));

        windows->Unload(WindowKind::Design);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        Select(0);
        List()->setFocus();
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);
        QCOMPARE(designRequests.last(), Int16(2));

        // Back in the window the list has the focus, with its frame on the first line, which is
        // therefore chosen.
        windows->Unload(WindowKind::Design);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(List()->hasFocus());
        Click("cmdWahl");
        QCOMPARE(designRequests.last(), Int16(2));

        // No line marked: 0, and the design window keeps its slot.
        windows->Unload(WindowKind::Design);
        FocusElsewhereAndReturn();
        Click("cmdWahl");
        QCOMPARE(designRequests.last(), Int16(0));
    }

    void copyReadsTheTypedNumber_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("message");
        // The reading of the number is tested in overview_list_test; here the way through the
        // boxes and the list: a copy, a refusal, a cancel.
        QTest::newRow("8.5 to even") << "8.5" << 8 << "";
        QTest::newRow("no number") << "abc" << 0 << "Unmögliche Wahl der neuen WT-Nr.";
        QTest::newRow("designation only") << "5" << 0 << "Dieser WT besteht bereits.";
        QTest::newRow("cancelled") << "" << 0 << "";
    }
    void copyReadsTheTypedNumber() {
        QFETCH(QString, answer);
        QFETCH(int, target);
        QFETCH(QString, message);
        PutExample(3);
        project->slots[5].Tsbez = "nur Name";
        project->slots[6].Aetot = -2;
        Open();
        Select(0);
        if (answer.isEmpty())
            dialogs->AnswerCancel();
        else
            dialogs->AnswerText(answer);
        Click("cmdCopy");

        const test::Asked& ask = dialogs->calls.front();
        QCOMPARE(ask.kind, test::AskedKind::Text);
        QCOMPARE(Q(ask.text), QStringLiteral("WT 3 kopieren auf WT-Nr.:"));
        QCOMPARE(Q(ask.title), QStringLiteral("WT kopieren"));
        if (message.isEmpty()) {
            QCOMPARE(dialogs->calls.size(), std::size_t{1});
        } else {
            QCOMPARE(Q(LastCall().text), message);
            QCOMPARE(Q(LastCall().title), QStringLiteral("WT kopieren"));
        }
        if (target > 0) {
            const HeatExchanger& copy = project->slots[static_cast<std::size_t>(target)];
            QCOMPARE(Q(copy.Tsbez), QStringLiteral("Trinkwasserspeicher 300 l"));
            QCOMPARE(copy.Status, kFalse);
            QCOMPARE(copy.Phi, project->slots[3].Phi);
            QCOMPARE(project->slots[3].Status, kTrue);
            QVERIFY(Lines().contains(QStringLiteral("%1 - ").arg(target, 2) + Lines()[0].mid(5)));
            QCOMPARE(project->Modified, kTrue);
            QVERIFY(List()->selectedItems().isEmpty());
        } else {
            QCOMPARE(project->Modified, kFalse);
            QCOMPARE(Q(project->slots[8].Tsbez), QString());
        }
    }

    void copyAndDeleteAskForAMarkedLine() {
        PutExample(3);
        Open();
        FocusElsewhereAndReturn();
        QCOMPARE(List()->currentRow(), -1);
        Click("cmdCopy");
        QCOMPARE(Q(LastCall().text), QStringLiteral("Markieren Sie den zu kopierenden WT !"));
        QCOMPARE(Q(LastCall().title), QStringLiteral("WT kopieren"));
        Click("cmdDelete");
        QCOMPARE(Q(LastCall().text), QStringLiteral("Markieren Sie den zu löschenden WT !"));
        QCOMPARE(Q(LastCall().title), QStringLiteral("WT löschen"));
        QCOMPARE(dialogs->calls.size(), std::size_t{2});
    }

    // The list sets its focus frame itself: on the first line when it gets the focus, and it
    // leaves the frame on a line whose selection Ctrl+click took away. A framed line is marked,
    // drawn as such, and the commands act on it.
    void aLineThatLooksMarkedIsMarked_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("row");
        QTest::newRow("list focused on opening") << "open" << 0;
        QTest::newRow("list focused by Tab") << "tab" << 0;
        QTest::newRow("arrow key") << "down" << 1;
        QTest::newRow("selection taken by Ctrl+click") << "ctrl-click" << 1;
    }
    void aLineThatLooksMarkedIsMarked() {
        QFETCH(QString, how);
        QFETCH(int, row);
        PutExample(3);
        PutExample(5);
        Open();
        if (how != QLatin1String("open")) FocusElsewhereAndReturn();
        if (how == QLatin1String("tab")) QTest::keyClick(Edit("txtObj24"), Qt::Key_Backtab, Qt::ShiftModifier);
        if (how == QLatin1String("down")) {
            List()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(List(), Qt::Key_Down);
        }
        if (how == QLatin1String("ctrl-click")) {
            const QPoint line = List()->visualItemRect(List()->item(row)).center();
            QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, line);
            QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::ControlModifier, line);
        }
        QVERIFY(List()->hasFocus());
        QCOMPARE(List()->currentRow(), row);
        if (how != QLatin1String("ctrl-click")) QCOMPARE(List()->selectedItems(), QList<QListWidgetItem*>{List()->item(row)});

        dialogs->AnswerCancel();
        Click("cmdCopy");
        QCOMPARE(LastCall().kind, test::AskedKind::Text);
        QCOMPARE(Q(LastCall().text), QStringLiteral("WT %1 kopieren auf WT-Nr.:").arg(row == 0 ? 3 : 5));
    }

    void deleteAsksAndLeavesThePlaceholder() {
        PutExample(3);
        Open();
        Select(0);
        dialogs->AnswerNo();
        Click("cmdDelete");
        QCOMPARE(LastCall().kind, test::AskedKind::YesNo);
        QCOMPARE(Q(LastCall().text), QStringLiteral("Wollen Sie WT 3 wirklich löschen?"));
        QCOMPARE(Q(LastCall().title), QStringLiteral("WT löschen"));
        QCOMPARE(LastCall().yes, logic::YesMeans::Loss);
        QCOMPARE(Q(project->slots[3].Tsbez), QStringLiteral("Trinkwasserspeicher 300 l"));
        QVERIFY(List()->item(0)->isSelected());
        QCOMPARE(project->Modified, kFalse);

        dialogs->AnswerYes();
        Click("cmdDelete");
        QCOMPARE(project->slots[3].Aetot, 0.0f);
        QCOMPARE(Q(project->slots[3].Tsbez), QString());
        QCOMPARE(Lines(), QStringList{QStringLiteral(" 1")});
        QCOMPARE(project->Modified, kTrue);

        // The placeholder stands for an unused slot: cleared without a question.
        Select(0);
        Click("cmdDelete");
        QCOMPARE(dialogs->calls.size(), std::size_t{2});
    }

    void remarksAreStoredAndDefaulted() {
        Open();
        QCOMPARE(Edit("txtObj24")->text(), QStringLiteral("Bemerkung"));
        QCOMPARE(Q(project->ProjectInfo[kInfoRemark1]), QStringLiteral("Bemerkung"));
        QCOMPARE(Edit("txtObj25")->text(), QString());
        QCOMPARE(project->Modified, kFalse);

        QLineEdit* second = Edit("txtObj25");
        QTest::mouseClick(second, Qt::LeftButton);
        QCOMPARE(second->palette().color(QPalette::Base), QColor(0, 255, 255));
        QTest::keyClicks(second, QStringLiteral("Anlage Nord"));
        QCOMPARE(Q(project->ProjectInfo[kInfoRemark2]), QStringLiteral("Anlage Nord"));
        QCOMPARE(project->Modified, kTrue);

        QLineEdit* first = Edit("txtObj24");
        QTest::mouseClick(first, Qt::LeftButton);
        QCOMPARE(second->palette().color(QPalette::Base), QColor(Qt::white));
        first->selectAll();
        QTest::keyClick(first, Qt::Key_Delete);
        QCOMPARE(Q(project->ProjectInfo[kInfoRemark1]), QString());

        QVERIFY(SwitchAwayAndBack(*window));
        QCOMPARE(first->text(), QStringLiteral("Bemerkung"));
        QCOMPARE(second->text(), QStringLiteral("Anlage Nord"));
    }

    void activationRebuildsTheList() {
        PutExample(3);
        Open();
        project->slots[3].Phi = 5000;
        QVERIFY(SwitchAwayAndBack(*window));
        QVERIFY(Lines()[0].contains(QStringLiteral("    5,0")));
    }

    void helpKeyOpensTheHeatExchangerHelp() {
        Open();
        QTest::keyClick(window->windowHandle(), Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(helpShown, 1);
        QCOMPARE(Q(session->HelpFile), QStringLiteral("/prog/2_Wärmeübertrager.hlp"));
    }

    void resizeFollowsTheOuterHeight() {
        session->windows.OverviewHeight = 6000;
        session->windows.OverviewTop = 600;
        Open();
        QCOMPARE(window->OuterHeightTwips(), 6000);
        QCOMPARE(window->y(), Px(600));
        QCOMPARE(List()->height(), Px(6000 - 3690));
        QCOMPARE(Edit("txtObj24")->y(), Px(6000 - 2400));
        QCOMPARE(Edit("txtObj25")->y(), Px(6000 - 2160));
        QCOMPARE(Button("cmdCopy")->y(), Px(6000 - 1680));
        QCOMPARE(List()->width(), Px(11535));

        window->ResizeOuterTwips(window->OuterWidthTwips(), 4005);  // below 4200: nothing moves
        QCOMPARE(Button("cmdCopy")->y(), Px(6000 - 1680));
        window->ResizeOuterTwips(window->OuterWidthTwips(), 9000);  // the designed layout
        QCOMPARE(List()->geometry(), TwipsRect(120, 1200, 11535, 5310));
        QCOMPARE(Button("cmdWahl")->geometry(), TwipsRect(5280, 7320, 1575, 315));

        window->close();
        QCOMPARE(session->windows.OverviewHeight, 9000);
        QCOMPARE(session->windows.OverviewTop, Twips(Px(600)));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) designRequests << session->SelectedWt;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace kalu::ui

KALU_WINDOW_TEST_MAIN(kalu::ui::OverviewWindowTest)
#include "overview_window_test.moc"
