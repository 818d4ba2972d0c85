// The design window: typing into the boxes, leaving them, the redraw with its display forms and
// defaults, the calculation type, the details, navigation and the detection of modifications.
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "calc/ncalc.h"
#include "calc_fixture.h"
#include "model/number_format.h"
#include "scripted_dialogs.h"
#include "ui/common/bgr_color.h"
#include "ui/common/qt_text.h"
#include "ui/common/twips.h"
#include "ui/design/design_window.h"
#include "ui/design/focus_signals.h"
#include "window_test_main.h"

namespace kalu::ui {

class DesignWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Project> project;
    std::unique_ptr<test::ScriptedDialogs> dialogs;
    std::unique_ptr<WindowRegistry> windows;
    DesignWindow* window = nullptr;
    int helpShown = 0;
    int overviewShown = 0;

    HeatExchanger& Slot(int n = 0) { return project->slots[static_cast<std::size_t>(n ? n : window->currentSlot())]; }
    InputBox* Box(const char* name) const { return window->findChild<InputBox*>(QLatin1String(name)); }
    InputList* List(const char* name) const { return window->findChild<InputList*>(QLatin1String(name)); }
    QLabel* Label(const char* name) const { return window->findChild<QLabel*>(QLatin1String(name)); }
    QString Text(const char* name) const { return Label(name)->text(); }
    QPushButton* Button(const char* name) const { return window->findChild<QPushButton*>(QLatin1String(name)); }

    // Shows the design window for a slot, as the overview does.
    void Open(Int16 slot) {
        project->SelectedWt = slot;
        window = qobject_cast<DesignWindow*>(windows->Show(WindowKind::Design));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(window->currentSlot(), slot);
    }
    // Enters a box with the mouse, replaces its text by typing, and stays in it.
    void Type(const char* name, const QString& text) {
        InputBox* box = Box(name);
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->hasFocus());
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }
    // Leaves the input that has the focus with the Tab key.
    void Tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    void TypeAndLeave(const char* name, const QString& text) {
        Type(name, text);
        Tab();
    }
    // Chooses a list entry with the keyboard and leaves the list.
    void Choose(const char* name, int position) {
        InputList* list = List(name);
        list->setFocus(Qt::TabFocusReason);
        while (list->currentIndex() < position) QTest::keyClick(list, Qt::Key_Down);
        while (list->currentIndex() > position) QTest::keyClick(list, Qt::Key_Up);
        Tab();
    }
    QColor Background(QWidget* widget, QPalette::ColorRole role) const { return widget->palette().color(role); }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void init() {
        project = std::make_unique<Project>(test::ReferenceProject(0));
        project->Titel = "KALU-32";
        project->ProjectName = "Referenz";
        dialogs = std::make_unique<test::ScriptedDialogs>();
        windows = std::make_unique<WindowRegistry>();
        helpShown = overviewShown = 0;
        windows->SetFactory(WindowKind::Design, [this] { return new DesignWindow(*project, *dialogs, *windows, "/prog"); });
        windows->SetFactory(WindowKind::Help, [this] {
            ++helpShown;
            return new QWidget;
        });
        windows->SetFactory(WindowKind::Overview, [this] {
            ++overviewShown;
            return new QWidget;
        });
    }
    void cleanup() {
        QVERIFY2(dialogs->unanswered.isEmpty(), qPrintable(dialogs->unanswered.join(QLatin1String("; "))));
        QCOMPARE(dialogs->pendingAnswers(), std::size_t{0});
        windows.reset();
        window = nullptr;
    }

    void openingShowsTheSlotAndItsCalculation() {
        Open(1);
        QCOMPARE(window->windowTitle(), QStringLiteral("KALU-32      Auslegung      Referenz"));
        QCOMPARE(Text("lblHeader"), QStringLiteral("Referenz"));
        QCOMPARE(Text("lblDatum"), Q(TodayText()));
        QCOMPARE(project->SelectedWt, Int16(0));
        QCOMPARE(Box("txtR")->text(), QStringLiteral(" 1"));
        QCOMPARE(List("cboCalc")->count(), 2);
        QCOMPARE(List("cboCalc")->itemText(1), QStringLiteral("qm eingeben"));
        QCOMPARE(List("cboMaterial")->count(), 1);
        QCOMPARE(List("cboFluid2")->itemText(1), QStringLiteral("Wasser  40°C"));
        QCOMPARE(Text("lblMelo"), QStringLiteral(" Tstoffwert Fluid 2 soll 52   "));
        QCOMPARE(Background(Label("lblMelo"), QPalette::Window), BgrColor(kHintLineColor));
        QCOMPARE(Text("lblMeld"), QString());
        QCOMPARE(Background(Label("lblMeld"), QPalette::Window), DesignBackground());
        // The designation box is entered when the window opens.
        QVERIFY(Box("txtTsbez")->hasFocus());
        QCOMPARE(Background(Box("txtTsbez"), QPalette::Base), QColor(0, 255, 255));
        QCOMPARE(Text("lblHlz"), QStringLiteral(" F1 = Hilfe"));
        QCOMPARE(project->Modified, kFalse);
        QVERIFY(!Label("lblDt")->isVisible());
    }

    void referenceCaseTypedIntoAnEmptySlot() {
        Project reference = test::ReferenceProject(0);
        const CalcOutcome expected = Ncalc(reference, 1);
        const HeatExchanger& result = reference.slots[1];
        ClearSlot(project->slots[1]);
        Open(1);

        TypeAndLeave("txtTsbez", QStringLiteral("Referenz"));
        TypeAndLeave("txtAetot", QStringLiteral("2"));
        TypeAndLeave("txtPar", QStringLiteral("1"));
        TypeAndLeave("txtDia", QStringLiteral("21,6"));
        TypeAndLeave("txtDe", QStringLiteral("26,9"));
        Choose("cboMaterial", 0);
        Choose("cboFluid1", 0);
        Choose("cboFluid2", 1);
        TypeAndLeave("txtT11", QStringLiteral("70"));
        TypeAndLeave("txtT22", QStringLiteral("45"));
        TypeAndLeave("txtT12", QStringLiteral("60"));
        TypeAndLeave("txtT21", QStringLiteral("40"));
        TypeAndLeave("txtFh2", QStringLiteral("0,8"));
        TypeAndLeave("txtVtot", QStringLiteral("1"));

        QCOMPARE(Slot(1).Phi, result.Phi);
        QCOMPARE(Slot(1).Dp, result.Dp);
        QCOMPARE(Text("lblDtm"), QStringLiteral("  22,4"));
        QCOMPARE(Text("lblH1"), QStringLiteral("   11026"));
        QCOMPARE(Text("lblUe"), QStringLiteral("     640"));
        QCOMPARE(Text("lblH2"), QStringLiteral("     719"));
        QCOMPARE(Text("lblPhi"), QStringLiteral("    28,7"));
        QCOMPARE(Text("lblVv"), QStringLiteral("   1,897"));
        QCOMPARE(Text("lblDp"), QStringLiteral("    50,6"));
        QCOMPARE(Text("lblQv1"), QStringLiteral("   2,502"));
        QCOMPARE(Text("lblQv2"), QStringLiteral("   4,985"));
        QCOMPARE(Box("txtQm1")->text(), QStringLiteral("2460"));
        QCOMPARE(Box("txtQm2")->text(), QStringLiteral("4946"));
        QCOMPARE(Text("lblMelo"), Q(expected.hintLine.text));
        QCOMPARE(Text("lblMeld"), QString());
        QCOMPARE(project->Modified, kTrue);
    }
};

}  // namespace kalu::ui

KALU_WINDOW_TEST_MAIN(kalu::ui::DesignWindowTest)
#include "design_window_test.moc"
