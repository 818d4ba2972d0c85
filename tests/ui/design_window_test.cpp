// The design window as its widgets show it: typing and leaving with keys and mouse, the focus and
// tab order, colours, list popups, fault boxes, navigation buttons and the window's place. The
// rules behind it are tested without widgets in design_form_test.
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QtTest>
#include <clocale>
#include <cmath>
#include <memory>

#include "calc/ncalc.h"
#include "calc_fixture.h"
#include "model/number_format.h"
#include "model/project_file.h"
#include "model/startup_files.h"
#include "test_support.h"
#include "ui/common/bgr_color.h"
#include "ui/common/qt_text.h"
#include "ui/common/twips.h"
#include "ui/design/design_window.h"
#include "ui/design/focus_signals.h"
#include "window_logic/design_inputs.h"
#include "window_logic/input_checksum.h"
#include "window_fixture.h"
#include "window_test_main.h"

namespace kalu::ui {

class DesignWindowTest : public QObject, public test::WindowFixture {
    Q_OBJECT

private:
    DesignWindow* window = nullptr;
    int helpShown = 0;
    int overviewShown = 0;

    HeatExchanger& Slot(int n = 0) { return project->slots[static_cast<std::size_t>(n ? n : window->currentSlot())]; }
    // Searches all descendants of the open window by object name. Each helper returns null when no
    // widget of that type carries the name, and Text calls through the label it finds without
    // checking.
    InputBox* Box(const char* name) const { return window->findChild<InputBox*>(QLatin1String(name)); }
    InputList* List(const char* name) const { return window->findChild<InputList*>(QLatin1String(name)); }
    QLabel* Label(const char* name) const { return window->findChild<QLabel*>(QLatin1String(name)); }
    QString Text(const char* name) const { return Label(name)->text(); }
    QPushButton* Button(const char* name) const { return window->findChild<QPushButton*>(QLatin1String(name)); }

    // Shows the design window for a slot, as the overview does.
    void Open(Int16 slot) {
        session->SelectedWt = slot;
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
    // Reads the colour from the widget's palette rather than from drawn pixels, so the window's
    // colour rules are checked without rendering.
    QColor Background(QWidget* widget, QPalette::ColorRole role) const { return widget->palette().color(role); }

private Q_SLOTS:
    // German is the default so that texts such as "21,6" and "22,4" show decimal commas. The
    // locale test changes this default and puts it back when it ends.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void init() {
        // Each test starts from reference project 0, which is why slot 1 holds the reference case.
        // The name set on the next line appears in the window title and the header label.
        Begin(Titled(test::ReferenceProject(0)));
        project->ProjectName = "Referenz";
        helpShown = overviewShown = 0;
        // The factory passes "/prog" as the program directory, and helpKeyAndOverviewButton
        // expects that directory in the help file path.
        windows->SetFactory(WindowKind::Design,
                            [this] { return new DesignWindow(*project, *session, *dialogs, *windows, "/prog"); });
        // The help and overview windows are replaced by counters. The tests then check how often
        // each window was asked for instead of opening it.
        StandIn(WindowKind::Help, helpShown);
        StandIn(WindowKind::Overview, overviewShown);
    }
    void cleanup() {
        // Cleared before End so that no later test can reach a window left over from this one.
        window = nullptr;
        End();
    }

    // "Datenblatt..." documents the slot shown, and only it.
    // Inputs and result boxes are named for screen readers by caption and unit (that the message
    // lines announce their changes is seen through AT-SPI in accessibility_test).
    void screenReadersHearNamesAndUnits() {
        // The accessible names join each input's caption with its unit in brackets.
        Open(1);
        QCOMPARE(Box("txtT11")->accessibleName(), QStringLiteral("T1,in [°C]"));
        QCOMPARE(Box("txtQm2")->accessibleName(), QStringLiteral("qm,2 [kg/h]"));
        QCOMPARE(Label("lblPhi")->accessibleName(), QStringLiteral("Ø [kW]"));
        QCOMPARE(Label("lblPhi")->accessibleDescription(), QStringLiteral("Ergebnis der Berechnung"));
        QCOMPARE(Label("lblMeld")->accessibleDescription(), QStringLiteral("Fehlermeldung"));
    }

    void datenblattHoldsTheShownSlot() {
        // Copies slot 1 into slot 2 so that slot 2 has a full design, then gives the two slots
        // different designations. The datasheet can then be checked to contain only the shown
        // slot.
        project->slots[2] = project->slots[1];
        project->slots[1].Tsbez = "Erster";
        project->slots[2].Tsbez = "Zweiter";
        Open(2);
        // Answers the save dialog in advance with a file named "wt". The PDF is then read back
        // from "wt.pdf" in the test directory.
        dialogs->AnswerText(dir->File("wt"));
        QTest::mouseClick(Button("cmdDatenblatt"), Qt::LeftButton);
        QCOMPARE(dialogs->calls.size(), std::size_t{1});
        // The suggested file name carries the slot number, 2 here.
        QVERIFY(dialogs->calls[0].file.initialFile.ends_with("Datenblatt_WT2.pdf"));
        const std::string text = test::PdfText(dir->File("wt.pdf"));
        QVERIFY(text.find("WT 2: Zweiter") != std::string::npos);
        QVERIFY(text.find("Erster") == std::string::npos);
    }

    void openingShowsTheSlotAndItsCalculation() {
        Open(1);
        QCOMPARE(window->windowTitle(), QStringLiteral("KALU-32      Auslegung      Referenz"));
        QCOMPARE(Text("lblHeader"), QStringLiteral("Referenz"));
        QCOMPARE(Text("lblDatum"), Q(TodayText()));
        // Opening uses up the requested slot and resets the request to 0.
        QCOMPARE(session->SelectedWt, Int16(0));
        QCOMPARE(Box("txtR")->text(), QStringLiteral(" 1"));
        QCOMPARE(List("cboCalc")->count(), 2);
        QCOMPARE(List("cboCalc")->itemText(1), QStringLiteral("qm eingeben"));
        QCOMPARE(List("cboMaterial")->count(), 1);
        QCOMPARE(List("cboFluid2")->itemText(1), QStringLiteral("Wasser  40°C"));
        QCOMPARE(Text("lblMelo"), QStringLiteral(" Tstoffwert Fluid 2 soll 52   "));
        QCOMPARE(Background(Label("lblMelo"), QPalette::Window), BgrColor(kHintLineColor));
        QCOMPARE(Text("lblMeld"), QString());
        // An empty error line takes the window's background and not the hint colour.
        QCOMPARE(Background(Label("lblMeld"), QPalette::Window), DesignBackground());
        // The designation box is entered when the window opens.
        QVERIFY(Box("txtTsbez")->hasFocus());
        QCOMPARE(Background(Box("txtTsbez"), QPalette::Base), QColor(0, 255, 255));
        QCOMPARE(Text("lblHlz"), QStringLiteral(" F1 = Hilfe"));
        // Opening and calculating the shown slot alone does not mark the project as changed.
        QCOMPARE(project->Modified, kFalse);
        // The temperature difference label stays hidden until the details are shown.
        QVERIFY(!Label("lblDt")->isVisible());
    }

    // Each input of the table stands at its designed place with its caption beside it, and Tab
    // moves through the inputs in the table's order.
    void everyInputStandsAtItsPlaceInTabOrder() {
        Open(1);
        QList<QWidget*> controls;
        // Every row of kDesignInputs names a control, its place and width, and optionally a
        // caption with its own place. Px turns the table's coordinates into the pixels compared
        // here.
        for (const logic::DesignInputRow& row : logic::kDesignInputs) {
            QWidget* control = window->findChild<QWidget*>(QLatin1String(row.objectName));
            QVERIFY2(control, row.objectName);
            QCOMPARE(control->pos(), QPoint(Px(row.at.left), Px(row.at.top)));
            QCOMPARE(control->width(), Px(row.at.width));
            if (row.caption) {
                bool captioned = false;
                // A caption counts as placed when any label of the window has the row's text at
                // the row's caption position.
                for (const QLabel* label : window->findChildren<QLabel*>())
                    captioned |= label->text() == Q(row.caption) && label->pos() == QPoint(Px(row.captionAt.left), Px(row.captionAt.top));
                QVERIFY2(captioned, row.caption);
            }
            controls.append(control);
        }
        for (qsizetype i = 1; i < controls.size(); ++i) {
            // Walks the focus chain from the previous control and skips widgets that are not in
            // the table. The walk stops after one full round, so a control missing from the chain
            // fails the comparison below instead of looping forever.
            QWidget* next = controls[i - 1]->nextInFocusChain();
            while (!controls.contains(next) && next != controls[i - 1]) next = next->nextInFocusChain();
            QCOMPARE(next->objectName(), controls[i]->objectName());
        }
    }

    void referenceCaseTypedIntoAnEmptySlot() {
        // The expected results come from running Ncalc directly on an untouched copy of the
        // reference project. The typed inputs below rebuild the same case in an emptied slot.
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
        // List positions match the reference case. Position 1 of cboFluid2 is the water entry
        // listed in openingShowsTheSlotAndItsCalculation.
        Choose("cboMaterial", 0);
        Choose("cboFluid1", 0);
        Choose("cboFluid2", 1);
        TypeAndLeave("txtT11", QStringLiteral("70"));
        TypeAndLeave("txtT22", QStringLiteral("45"));
        TypeAndLeave("txtT12", QStringLiteral("60"));
        TypeAndLeave("txtT21", QStringLiteral("40"));
        TypeAndLeave("txtFh2", QStringLiteral("0,8"));
        TypeAndLeave("txtVtot", QStringLiteral("1"));

        // Phi and Dp must equal the direct calculation exactly, not just to the digits shown.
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
        // With calculation type 0 the mass flows are results, and the window writes them into the
        // disabled qm boxes.
        QCOMPARE(Box("txtQm1")->text(), QStringLiteral("2460"));
        QCOMPARE(Box("txtQm2")->text(), QStringLiteral("4946"));
        QCOMPARE(Text("lblMelo"), Q(expected.hintLine.text));
        QCOMPARE(Text("lblMeld"), QString());
        // Typing a design into the slot marks the project as changed.
        QCOMPARE(project->Modified, kTrue);
    }

    // What each box stores when a text is typed key by key, in each locale (Qt's and the C
    // library's): "," and "." are both the decimal point, nothing else is taken. A refused text
    // keeps the value drawn before, marks the box and names it on the hint line; leaving the box
    // draws the kept value again.
    void typedNumbersReadTheSameInEveryLocale_data() {
        // Each data row runs in three locales. Both the C library locale and Qt's default locale
        // are switched, so neither may decide how a typed number is read.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        // The data rows mark a refused text with a NaN in this column. A NaN never compares equal,
        // so the test function checks it with std::isnan rather than with a value.
        QTest::addColumn<double>("stored");  // NaN: refused
        QTest::addColumn<QString>("hint");
        const double refused = std::nan("");
        struct Row {
            const char* box;
            const char* typed;
            double stored;
            const char* hint;
        };
        // The rows set "1,500" (stored as 1.5) against "1.500" (refused as ambiguous) and "0.500"
        // (stored as 0.5). For the count of parallel rows, 3.5 is stored as 4 with either
        // separator. The range rows accept 1e30 and refuse 1e39 and 1e-50. For "16777217" the hint
        // names 16777216 as the nearest value that can be stored.
        const Row rows[] = {
            {"txtDia", "21,6", 21.6, ""},
            {"txtDia", "21.6", 21.6, ""},
            {"txtAetot", "0.500", 0.5, ""},
            {"txtAetot", "1,500", 1.5, ""},
            {"txtT21", "-3", -3, ""},
            {"txtFh2", "2e-3", 0.002, ""},
            {"txtVtot", "1,5E3", 1500, ""},
            {"txtAetot", "1e30", 1e30, ""},
            {"txtDia", "abc", refused, " Eingabe nicht lesbar: Di   "},
            {"txtDia", "21,6x", refused, " Eingabe nicht lesbar: Di   "},
            {"txtDe", "1.2.3", refused, " Eingabe nicht lesbar: De   "},
            {"txtAetot", "1.500,5", refused, " Eingabe nicht lesbar: Ae,tot   "},
            {"txtT11", "", refused, " Eingabe nicht lesbar: T1,in   "},
            {"txtT11", "1e39", refused, " Eingabe außerhalb des Zahlenbereichs: T1,in   "},
            {"txtAetot", "1e-50", refused, " Eingabe außerhalb des Zahlenbereichs: Ae,tot   "},
            {"txtAetot", "1.500", refused, " Eingabe mehrdeutig: 1.500 (1500 oder 1,5?)   "},
            {"txtVtot", "16777217", refused, " Eingabe zu genau für V, speicherbar ist 16777216   "},
            {"txtPar", "3.5", 4, ""},
            {"txtPar", "3,5", 4, ""},
            {"txtPar", "2", 2, ""},
            {"txtPar", "40000", refused, " Parallel nur 1 bis 31999   "},
            {"txtPar", "0", refused, " Parallel nur 1 bis 31999   "},
            {"txtPar", "", refused, " Eingabe nicht lesbar: Parallel   "},
            {"txtPar", "viele", refused, " Eingabe nicht lesbar: Parallel   "},
        };
        // Row names join the locale, the box and the typed text, for example: de_DE.UTF-8 txtDia
        // "21,6".
        for (const char* locale : {"de_DE.UTF-8", "C.UTF-8", "en_US.UTF-8"})
            for (const Row& row : rows)
                QTest::addRow("%s %s \"%s\"", locale, row.box, row.typed)
                    << locale << row.box << row.typed << row.stored << row.hint;
    }
    void typedNumbersReadTheSameInEveryLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(QString, hint);
        // setlocale returns null when the system lacks the locale, and the row is then skipped
        // rather than failed.
        if (!std::setlocale(LC_ALL, locale.toLatin1().constData())) QSKIP("locale not installed");
        // Qt's locale is built from the part before the dot, so "de_DE.UTF-8" gives "de_DE" and
        // "C.UTF-8" gives "C".
        QLocale::setDefault(QLocale(locale.section(QLatin1Char('.'), 0, 0)));
        // The guard restores both locales however the row ends, since a failed QCOMPARE returns
        // early from this function.
        const auto restore = qScopeGuard([] {
            std::setlocale(LC_ALL, "C");
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        });
        // Parallel starts at 5 so that the stored results 2 and 4 differ from it, and a refused
        // text visibly keeps 5.
        project->slots[1].Par = 5;
        Open(1);
        const QByteArray name = box.toLatin1();
        InputBox* input = Box(name.constData());
        const QString before = input->text();
        // Maps the box under test to the slot field it writes, read from the current slot on each
        // call. Par is read on its own because it is not among the Single members listed. Any box
        // not in the list would yield NaN, which never compares equal.
        const auto field = [&]() -> double {
            if (box == QLatin1String("txtPar")) return Slot().Par;
            const std::pair<const char*, Single HeatExchanger::*> fields[] = {
                {"txtDia", &HeatExchanger::Dia}, {"txtDe", &HeatExchanger::De},   {"txtAetot", &HeatExchanger::Aetot},
                {"txtT11", &HeatExchanger::T11}, {"txtT21", &HeatExchanger::T21}, {"txtFh2", &HeatExchanger::Fh2},
                {"txtVtot", &HeatExchanger::Vtot}};
            for (const auto& [boxName, member] : fields)
                if (box == QLatin1String(boxName)) return Slot().*member;
            return std::nan("");
        };
        const double old = field();
        // Taken before typing, so the check after leaving can show the box returns to this colour.
        const QColor normal = Background(input, QPalette::Base);

        // Types without leaving. The box is expected to take or refuse the text while the focus is
        // still in it.
        Type(name.constData(), typed);
        if (std::isnan(stored)) {
            QCOMPARE(field(), old);
            QCOMPARE(Background(input, QPalette::Base), BgrColor(kRefusedBoxColor));
            QCOMPARE(Text("lblHlz"), hint);
            // Leaving a refused box draws the kept value again and drops the mark. The hint stays
            // until the next input.
            Tab();
            QCOMPARE(field(), old);
            QCOMPARE(input->text(), before);
            QCOMPARE(Background(input, QPalette::Base), normal);
            QCOMPARE(Text("lblHlz"), hint);  // still named after leaving, until the next input
        } else {
            // The field holds a Single, so the expected number is rounded through Single first.
            // For example, 21.6 is compared as the Single nearest 21.6, widened to double.
            QCOMPARE(field(), double{static_cast<Single>(stored)});
            QCOMPARE(Background(input, QPalette::Base), normal);
            QCOMPARE(Text("lblHlz"), QStringLiteral(" F1 = Hilfe"));
        }
    }

    void calculationTypeEnablesItsBoxes() {
        Open(1);
        // Calculation type 0 takes the outlet temperatures as inputs and makes both qm boxes
        // read-only results.
        QVERIFY(Box("txtT12")->isEnabled());
        QVERIFY(!Box("txtQm1")->isEnabled());
        // A disabled box shows the window background and not white.
        QCOMPARE(Background(Box("txtQm2"), QPalette::Base), DesignBackground());
        // Focus is set here with the Tab reason, as if the box had been reached by keyboard. The
        // two Tab presses that follow check that the disabled qm boxes are left out of the Tab
        // order.
        Box("txtT21")->setFocus(Qt::TabFocusReason);
        Tab();
        QCOMPARE(QApplication::focusWidget(), Box("txtFh2"));
        Tab();
        QCOMPARE(QApplication::focusWidget(), Box("txtVtot"));  // qm,1 and qm,2 are skipped

        InputList* type = List("cboCalc");
        type->setFocus(Qt::TabFocusReason);
        // A single Down key changes the stored calculation type at once, without leaving the list.
        QTest::keyClick(type, Qt::Key_Down);
        QCOMPARE(Slot().Calc, Int16(1));
        // Type 1 turns this around: the outlet temperatures T1,out and T2,out are disabled and the
        // qm boxes take input.
        QVERIFY(!Box("txtT12")->isEnabled());
        QVERIFY(!Box("txtT22")->isEnabled());
        QVERIFY(Box("txtQm1")->isEnabled());
        QCOMPARE(Background(Box("txtT22"), QPalette::Base), DesignBackground());
        QCOMPARE(Background(Box("txtQm1"), QPalette::Base), QColor(Qt::white));
        // Changing the type calculates nothing until an input is left, but is work to be saved.
        QCOMPARE(Slot().Iter1, Int16(21));
        QCOMPARE(project->Modified, kTrue);
        Box("txtT11")->setFocus(Qt::TabFocusReason);
        Tab();
        QCOMPARE(QApplication::focusWidget(), Box("txtT21"));  // T2,out and T1,out are skipped
        // The count differs after leaving T11, which shows that leaving an input recalculates with
        // the new type.
        QCOMPARE(Slot().Iter1, Int16(81));
    }

    void detailsShowTheReferenceCase() {
        Open(1);
        QCOMPARE(Text("lblCtr1"), QString());
        // The details button toggles the extra labels, and its caption shows which state it is in.
        QTest::mouseClick(Button("cmdDetails"), Qt::LeftButton);
        QVERIFY(window->detailsShown());
        QCOMPARE(Button("cmdDetails")->text(), QStringLiteral("-Details"));
        // The properties used and the temperature they belong to: here the rows' own.
        QCOMPARE(Text("lblCtr1"), QStringLiteral("rho1[kg/m3]  983,2\ncp1[J/kgK]  4184\nbeta1[1/K]  0\nlambda1[W/mK]  0,654\n"
                                                 "eta1[Pas]  0,000467\nPr1      2,99\nTstoff[°C]   60,0\nLc1[m]  0,0216\n"
                                                 "Tf1[°C]   64,9\nTw1[°C]   63,3\nRe       86253\nNu1     364,1\n"
                                                 "Ø1 [W]   28591\n\n\nIter   21    1\n"));
        QCOMPARE(Text("lblCtr2"), QStringLiteral("rho2[kg/m3]  992,2\ncp2[J/kgK]  4179\nbeta2[1/K]  0,00039\n"
                                                 "lambda2[W/mK]  0,631\neta2[Pas]  0,000653\nPr2      4,32\nTstoff[°C]   40,0\n"
                                                 "Lc2[m]  0,0423\nTf2[°C]   42,5\nTw2[°C]   62,5\n"
                                                 "Ra      57499504\nNu2      60,2\nØ2 [W]   28710\n"));
        QCOMPARE(Text("lblVrtot"), QStringLiteral("L [m]       23,7\nVi,tot [m3]     0,009\nlam [W/mK]   50\nk [mm]     0,05\n"));
        QCOMPARE(Text("lblPdyn"), QStringLiteral("pdyn[Pa]  1768        lamda  0,0261        R[Pa/m]  2137"));
        QVERIFY(Label("lblDt")->isVisible());
        QVERIFY(Label("lbDt")->isVisible());
        // The temperature difference label appears only while the details are shown.
        QCOMPARE(Text("lblDt"), QStringLiteral("     0,4"));

        // A second click hides the details again and empties their labels.
        QTest::mouseClick(Button("cmdDetails"), Qt::LeftButton);
        QCOMPARE(Button("cmdDetails")->text(), QStringLiteral("Details"));
        QCOMPARE(Text("lblCtr2"), QString());
        QCOMPARE(Text("lblPdyn"), QString());
        QVERIFY(!Label("lblDt")->isVisible());
    }

    void navigationStopsAtTheEnds() {
        Open(1);
        // Prev at slot 1 stays on slot 1 but still enters the designation box.
        QTest::mouseClick(Button("cmdPrev"), Qt::LeftButton);
        QCOMPARE(window->currentSlot(), Int16(1));
        QVERIFY(Box("txtTsbez")->hasFocus());
        QCOMPARE(Box("txtR")->text(), QStringLiteral(" 1"));

        // An edit pending in a box belongs to the slot it was typed in.
        Type("txtT11", QStringLiteral("75"));
        QTest::mouseClick(Button("cmdNext"), Qt::LeftButton);
        QCOMPARE(window->currentSlot(), Int16(2));
        QCOMPARE(project->slots[1].T11, 75.0f);
        // Tf1 was 64.9 °C with the old inlet temperature of 70 (see detailsShowTheReferenceCase),
        // so a higher value shows a calculation has run.
        QVERIFY(project->slots[1].Tf1 > 65.0f);  // calculated with the new inlet temperature
        QCOMPARE(project->Modified, kTrue);
        QCOMPARE(Box("txtR")->text(), QStringLiteral(" 2"));
        // Slot 2 of the reference project is empty, so its inlet temperature shows as 0.
        QCOMPARE(Box("txtT11")->text(), QStringLiteral("0"));

        session->SelectedWt = 50;
        window->close();
        // Next on slot 50 stays on 50, so 50 is the upper end of navigation here.
        Open(50);
        QTest::mouseClick(Button("cmdNext"), Qt::LeftButton);
        QCOMPARE(window->currentSlot(), Int16(50));
        QVERIFY(Box("txtTsbez")->hasFocus());
        QTest::mouseClick(Button("cmdPrev"), Qt::LeftButton);
        QCOMPARE(window->currentSlot(), Int16(49));

        // The two arrows turn cyan while they have the focus.
        Button("cmdNext")->setFocus(Qt::TabFocusReason);
        // The cyan is checked on the palette's Button role. The colour returns to the window
        // background once the focus moves on.
        QCOMPARE(Background(Button("cmdNext"), QPalette::Button), QColor(0, 255, 255));
        Box("txtT11")->setFocus(Qt::TabFocusReason);
        QCOMPARE(Background(Button("cmdNext"), QPalette::Button), DesignBackground());
    }

    // A row chosen with the keys and not yet left is taken when another window is activated, and
    // the list still shows it when the window comes back.
    void aChoiceIsKeptAcrossAWindowSwitch() {
        Open(1);
        InputList* list = List("cboFluid2");
        list->setFocus(Qt::TabFocusReason);
        // Picks the direction that always has a neighbour: up when the list is not at its first
        // row, down otherwise.
        const bool up = list->currentIndex() > 0;
        const int chosen = list->currentIndex() + (up ? -1 : 1);
        QTest::keyClick(list, up ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(list->currentIndex(), chosen);
        // The focus stays in the list throughout, so only the window switch itself can have stored
        // the choice.
        QVERIFY(SwitchAwayAndBack(*window));
        QCOMPARE(project->slots[1].Fluid2, Int16(chosen));
        QCOMPARE(list->currentIndex(), chosen);
        QCOMPARE(project->Modified, kTrue);
    }

    void requestedSlotIsUsedOnce() {
        Open(7);
        QWidget other;
        other.show();
        // Deactivating and reactivating without a new request must keep slot 7 instead of reading
        // the request again.
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(window->currentSlot(), Int16(7));

        // A new request followed by Show switches to slot 3 and uses the request up, resetting it
        // to 0.
        session->SelectedWt = 3;
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        windows->Show(WindowKind::Design);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(window->currentSlot(), Int16(3));
        QCOMPARE(session->SelectedWt, Int16(0));
    }

    void warningsFollowTheHintsAndLongLinesStayWhole() {
        Open(1);
        // Raising T1,out to 68 sets the slot's status and puts speed and pressure drop warnings on
        // the hint line, which keeps its hint colour.
        TypeAndLeave("txtT12", QStringLiteral("68"));
        QCOMPARE(Slot().Status, kTrue);
        QVERIFY2(Text("lblMelo").contains(QStringLiteral(" v > 2 m/s   ")), qPrintable(Text("lblMelo")));
        QVERIFY(Text("lblMelo").endsWith(QStringLiteral(" dp > 100 kPa   ")));
        QCOMPARE(Background(Label("lblMelo"), QPalette::Window), BgrColor(kHintLineColor));

        // Four errors at once: the whole line is shown, in a smaller type if need be, and its
        // tooltip holds it too.
        Slot().Material = 0;
        TypeAndLeave("txtDe", QStringLiteral("20"));
        TypeAndLeave("txtFh2", QStringLiteral("3"));
        TypeAndLeave("txtT22", QStringLiteral("75"));
        QLabel* errors = Label("lblMeld");
        QVERIFY2(errors->text().count(QStringLiteral("??")) >= 3, qPrintable(errors->text()));
        // Measures the whole text wrapped to the label's content width, with an unlimited height.
        // It must fit the label's real content height, so the line has to shrink its type instead
        // of cutting text off.
        const QRectF needed = QFontMetricsF(errors->font()).boundingRect(
            QRectF(0, 0, errors->contentsRect().width(), 1e6), Qt::TextWordWrap | Qt::AlignLeft, errors->text());
        QVERIFY(needed.height() <= errors->contentsRect().height());
        // The tooltip repeats the error line without its padding spaces.
        QCOMPARE(errors->toolTip(), errors->text().trimmed());
        for (const char* name : {"cmdPrev", "cmdVerz", "cmdNext"}) QVERIFY(!Button(name)->toolTip().isEmpty());
    }

    void steppingThroughTheExampleChangesNothing() {
        Project example;
        const std::string programDirectory = test::ExecutableDirectory();
        // ReadPropertyTables and ReadProject report success by returning a false value, hence the
        // negations.
        QVERIFY(!ReadPropertyTables(example, programDirectory));
        example.file.OpenPath = JoinPath(programDirectory, "Beispiel.dr");
        QVERIFY(!ReadProject(example));
        *project = example;
        Open(1);
        // Steps through every slot to kMaxSlot and back to slot 1. Opening, calculating and
        // leaving slots without typing must not mark the example as changed.
        for (int slot = 2; slot <= kMaxSlot; ++slot) QTest::mouseClick(Button("cmdNext"), Qt::LeftButton);
        QCOMPARE(window->currentSlot(), kMaxSlot);
        for (int slot = kMaxSlot - 1; slot >= 1; --slot) QTest::mouseClick(Button("cmdPrev"), Qt::LeftButton);
        window->close();
        QCOMPARE(project->Modified, kFalse);

        // A change typed afterwards still counts.
        Open(1);
        // Reopening keeps the unchanged state, and the first real edit still sets Modified.
        TypeAndLeave("txtT11", QStringLiteral("71"));
        QCOMPARE(project->Modified, kTrue);
    }

    void editPendingAtClosingIsCalculatedAndCounted() {
        Open(1);
        // Typed but not left, so nothing is stored or counted before closing.
        Type("txtT11", QStringLiteral("80"));
        QCOMPARE(project->Modified, kFalse);
        // Closing takes the pending text, calculates it and marks the project as changed.
        window->close();
        QCOMPARE(project->Modified, kTrue);
        QVERIFY(project->slots[1].Dtm > 25.0f);  // 22.4 K before
    }

    void rowsBeyondTheTablesAreKeptUntilChosen() {
        // Both indices are kept in the slot even though the lists cannot show them.
        project->slots[1].Material = 40;  // an empty row of the table
        project->slots[1].Fluid1 = 200;   // no row of the table at all
        Open(1);
        const auto& calls = dialogs->calls;
        // Only the out-of-range fluid is reported, and only once, although opening calculates
        // twice.
        QCOMPARE(calls.size(), std::size_t{1});  // one box, though activation and entering both calculate
        QCOMPARE(Q(calls.front().text), QStringLiteral("Fehler Index außerhalb des gültigen Bereichs bei Fluid1"));
        // A stored index without a usable row shows as no selection (-1) in its list.
        QCOMPARE(List("cboMaterial")->currentIndex(), -1);
        QCOMPARE(List("cboFluid1")->currentIndex(), -1);
        // Entering and leaving a list without choosing leaves the stored index untouched.
        List("cboMaterial")->setFocus(Qt::TabFocusReason);
        Tab();
        QCOMPARE(Slot().Material, Int16(40));
        QCOMPARE(Slot().Fluid1, Int16(200));
        // Choosing a real row replaces the out-of-range index.
        Choose("cboFluid1", 0);
        QCOMPARE(Slot().Fluid1, Int16(0));
    }

    void helpKeyAndOverviewButton() {
        Open(1);
        // F1 is sent to the window handle, so the window itself handles the key whichever widget
        // has the focus.
        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        QCOMPARE(helpShown, 1);
        // The help file path is the program directory given to the factory in init, joined with
        // the help file name.
        QCOMPARE(Q(session->HelpFile), QStringLiteral("/prog/2_Wärmeübertrager.hlp"));
        QTest::mouseClick(Button("cmdVerz"), Qt::LeftButton);
        QCOMPARE(overviewShown, 1);
    }

    // A place remembered on a screen that is gone (left of this one, below it) opens on this one.
    void aPlaceOffEveryScreenOpensOnTheScreen() {
        // A left far to the left and a top far below the screen. The window must still open inside
        // the primary screen's available area, title bar included.
        session->windows.DesignLeft = -30000;
        session->windows.DesignTop = 60000;
        Open(1);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(area.contains(window->geometry()));
        QVERIFY(window->frameGeometry().top() >= area.top());
    }

    void positionIsRememberedEdgeByEdge() {
        session->windows.DesignLeft = 0;
        session->windows.DesignTop = 1500;
        Open(1);
        // The stored top is in the units that Px converts, so 1500 opens at Px(1500) pixels.
        QCOMPARE(window->y(), Px(1500));
        // Left and top are moved separately, and closing converts each back. Px(3000) and Px(2250)
        // return as 3000 and 2250.
        window->move(Px(3000), Px(2250));
        window->close();
        QCOMPARE(session->windows.DesignLeft, 3000);
        QCOMPARE(session->windows.DesignTop, 2250);
    }
};

}  // namespace kalu::ui

// Expands to the test program's main function, which runs the slots of this class.
KALU_WINDOW_TEST_MAIN(kalu::ui::DesignWindowTest)
#include "design_window_test.moc"
