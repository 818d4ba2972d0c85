// Every window of the program with the example project, in the language KALU_TEST_LANGUAGE names
// ("de" or "en"): each label and button shows its whole text, and in English no visible text
// (captions, labels, buttons, menus, lists, boxes, tooltips, the help text, the questions and
// messages asked) holds a word of the German catalogue that its English does not use as well.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionButton>
#include <QSet>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <filesystem>

#include "app/program_windows.h"
#include "model/english/english_texts.h"
#include "model/help_folder.h"
#include "model/join_path.h"
#include "model/startup_files.h"
#include "model/texts.h"
#include "test_support.h"
#include "ui/common/program_texts.h"
#include "ui/common/qt_text.h"
#include "ui/main/main_window.h"
#include "window_fixture.h"
#include "window_test_main.h"

namespace kalu::ui {

namespace {

const QRegularExpression kWord(QStringLiteral("[A-Za-zÄÖÜäöüß]+"));

QStringList WordsOf(const QString& text) {
    QStringList words;
    for (auto it = kWord.globalMatch(text); it.hasNext();) words << it.next().captured();
    return words;
}

// The German and English sides of both catalogues: the core's and the windows' translation.
struct Catalogue {
    QStringList german;
    QStringList english;
};

Catalogue BothCatalogues() {
    Catalogue catalogue;
    for (auto part : {english::ModelTexts(), english::CalcTexts(), english::WindowLogicTexts(), english::CliTexts(),
                      english::ReportTexts(), english::AppTexts()})
        for (const auto& pair : part) {
            catalogue.german << QString::fromUtf8(pair.german.data(), static_cast<qsizetype>(pair.german.size()));
            catalogue.english << QString::fromUtf8(pair.english.data(), static_cast<qsizetype>(pair.english.size()));
        }
    QFile ts(QStringLiteral(KALU_TS_FILE));
    if (!ts.open(QIODevice::ReadOnly)) qFatal("cannot read %s", KALU_TS_FILE);
    QXmlStreamReader xml(&ts);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("source")) catalogue.german << xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) catalogue.english << xml.readElementText();
    }
    return catalogue;
}

// The words of the German texts of at least three letters that no English text uses: a visible
// text with one of them shows German.
QSet<QString> GermanOnlyWords() {
    const Catalogue catalogue = BothCatalogues();
    QSet<QString> english;
    for (const QString& text : catalogue.english)
        for (const QString& word : WordsOf(text)) english.insert(word.toLower());
    QSet<QString> german;
    for (const QString& text : catalogue.german)
        for (const QString& word : WordsOf(text))
            if (word.size() >= 3 && !english.contains(word.toLower())) german.insert(word.toLower());
    // Names and abbreviations both languages write alike.
    // "Deutsch" names the language in its own, as the language list shows it.
    for (const char* same : {"vol", "pruß", "deutsch"}) german.remove(QString::fromUtf8(same));
    return german;
}

QString Plain(QString text) {
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

}  // namespace

class WindowTextsTest : public QObject, public test::WindowFixture {
    Q_OBJECT

    Language language_ = Language::German;
    QSet<QString> germanOnly_;
    QStringList germanShown_;
    QStringList cutOff_;

    // What the user typed into the project (its designations and remarks) and file names are the
    // user's own words, in whatever language; they are left out of a text before it is checked.
    QStringList usersWords_;

    void NoteUsersWords() {
        usersWords_ = {Q(Dir()), QStringLiteral("2_Wärmeübertrager.hlp"), Q(project->ProjectName)};
        for (const auto& slot : project->slots)
            if (!slot.Tsbez.empty()) usersWords_ << Q(slot.Tsbez).trimmed();
        for (const auto& line : project->ProjectInfo)
            if (!line.empty()) usersWords_ << Q(line).trimmed();
        // The longest first, so a designation is taken out before a shorter one inside it.
        std::sort(usersWords_.begin(), usersWords_.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    }

    // One visible text of `where`: German words are noted in English.
    void See(const QString& where, QString text) {
        if (language_ != Language::English || text.isEmpty()) return;
        for (const QString& words : usersWords_)
            if (!words.isEmpty()) text.replace(words, QStringLiteral(" "));
        // File names are names ("3_Handbuch.hlp").
        text.remove(QRegularExpression(QStringLiteral("\\S+\\.(hlp|dr|txt|pdf|csv)\\b")));
        for (auto it = kWord.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            const QString word = match.captured();
            if (germanOnly_.contains(word.toLower()) ||
                (word.contains(QRegularExpression(QStringLiteral("[ÄÖÜäöüß]"))) && word != QStringLiteral("Pruß")))
                germanShown_ << QStringLiteral("%1: \"%2\" in \"%3\"")
                                    .arg(where, word, text.mid(std::max<qsizetype>(0, match.capturedStart() - 40), 100).simplified());
        }
    }

    // A label or button whose text is wider than the room it has.
    void CheckRoom(const QString& where, const QWidget& widget, const QString& text, int room) {
        const QFontMetrics metrics(widget.font());
        for (const QString& line : Plain(text).split(QLatin1Char('\n'))) {
            const int needed = metrics.horizontalAdvance(line);
            if (needed > room) cutOff_ << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(where).arg(line).arg(needed).arg(room);
        }
    }

    // Where a label draws its text in its parent: as wide as the text, placed by its alignment.
    static QRect DrawnText(const QLabel& label) {
        const QRect room = label.contentsRect().translated(label.pos());
        int width = 0;
        for (const QString& line : Plain(label.text()).split(QLatin1Char('\n')))
            width = std::max(width, QFontMetrics(label.font()).horizontalAdvance(line));
        QRect drawn(room.left(), room.top(), width, room.height());
        if (label.alignment() & Qt::AlignRight) drawn.moveRight(room.right());
        else if (label.alignment() & Qt::AlignHCenter) drawn.moveLeft(room.left() + (room.width() - width) / 2);
        return drawn;
    }

    // A label's text running into another label or a control beside it.
    void CheckOverlaps(const QString& name, const QWidget& window) {
        QList<const QWidget*> placed;
        for (const QWidget* widget : window.findChildren<QWidget*>())
            if (widget->isVisibleTo(&window) && !widget->isWindow() &&
                (qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
                 qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget)))
                placed << widget;
        for (const QWidget* widget : placed) {
            const auto* label = qobject_cast<const QLabel*>(widget);
            if (!label || label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText) continue;
            const QRect drawn = DrawnText(*label);
            for (const QWidget* other : placed) {
                if (other == widget || other->parentWidget() != widget->parentWidget()) continue;
                const auto* otherLabel = qobject_cast<const QLabel*>(other);
                if (otherLabel && otherLabel->text().isEmpty()) continue;
                const QRect otherRect = otherLabel && !otherLabel->wordWrap() ? DrawnText(*otherLabel) : other->geometry();
                // Frames and boxes drawn around a group hold their labels; only side by side counts.
                if (otherRect.contains(drawn) || drawn.contains(otherRect)) continue;
                // Text needs a little air to its neighbour to be read as two.
                if (drawn.adjusted(-2, 0, 2, 0).intersects(otherRect))
                    cutOff_ << QStringLiteral("%1/%2: \"%3\" runs into %4").arg(name, widget->objectName(), label->text(), other->objectName());
            }
        }
    }

    void Walk(QWidget& window) {
        const QString name = window.objectName();
        CheckOverlaps(name, window);
        See(name + QStringLiteral(" caption"), window.windowTitle());
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&window)) continue;
            const QString where = name + QLatin1Char('/') + widget->objectName();
            See(where + QStringLiteral(" tooltip"), widget->toolTip());
            See(where + QStringLiteral(" accessible name"), widget->accessibleName());
            See(where + QStringLiteral(" accessible description"), widget->accessibleDescription());
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                See(where, label->text());
                if (!label->wordWrap() && label->textFormat() != Qt::RichText && !label->text().isEmpty())
                    CheckRoom(where, *label, label->text(), label->contentsRect().width());
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                See(where, button->text());
                if (button->text().isEmpty()) continue;
                QStyleOptionButton option;
                option.initFrom(button);
                int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
                if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
                    room = button->width() - button->style()->pixelMetric(QStyle::PM_IndicatorWidth) -
                           button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
                CheckRoom(where, *button, button->text(), room);
            } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
                See(where, line->text());
            } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                for (int i = 0; i < combo->count(); ++i) See(where, combo->itemText(i));
            } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
                for (int i = 0; i < list->count(); ++i) See(where, list->item(i)->text());
            } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
                // A cited publication keeps its title in its own language ("Source: ..." up to
                // the paragraph's end).
                // Where the help tells how to write a row of the table files, it quotes their German
                // row names ("Propylenglykol NN%"), which the files must hold.
                See(where, plain->toPlainText()
                               .remove(QRegularExpression(QStringLiteral("Sources?:.*?(\\n\\s*\\n|$)"),
                                                          QRegularExpression::DotMatchesEverythingOption))
                               .remove(QRegularExpression(QStringLiteral("\"[^\"\\n]*(Wasser|glykol|automatisch)[^\"\\n]*\""))));
            } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
                See(where, rich->toPlainText());
            }
        }
        for (QMenuBar* bar : window.findChildren<QMenuBar*>())
            for (QAction* action : bar->actions()) {
                See(name + QStringLiteral(" menu"), action->text());
                if (action->menu())
                    for (QAction* entry : action->menu()->actions()) See(name + QStringLiteral(" menu"), entry->text());
            }
    }

private Q_SLOTS:
    void initTestCase() {
        language_ = qgetenv("KALU_TEST_LANGUAGE") == "en" ? Language::English : Language::German;
        UseProgramLanguage(language_, language_ == Language::English ? LanguageChoice::English : LanguageChoice::Automatic);
        if (language_ == Language::English) germanOnly_ = GermanOnlyWords();
    }

    void init() {
        Begin(Titled());
        for (const char* name : {kConfigurationFile, kFluidTableFile, kMaterialTableFile, "Beispiel.dr"})
            std::filesystem::copy_file(JoinPath(test::ExecutableDirectory(), name), dir->File(name));
        std::filesystem::copy(HelpFolder(test::ExecutableDirectory(), language_), dir->File("help"),
                              std::filesystem::copy_options::recursive);
        app::RegisterProgramWindows(*windows, *project, *session, *dialogs, Dir());
        germanShown_.clear();
        cutOff_.clear();
    }
    void cleanup() {
        // The questions the walk opened were refused on purpose.
        dialogs->unanswered.clear();
        End();
    }

    void everyWindowSpeaksTheLanguageAndShowsItsWholeTexts() {
        MainWindow main(*project, *session, *dialogs, *windows, Dir());
        QVERIFY(main.Start({Q(dir->File("Beispiel.dr"))}));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        NoteUsersWords();
        QList<QWidget*> shown{&main};
        session->SelectedWt = session->HeatUpWt = 1;
        session->HelpFile = JoinPath(dir->File("help"), "2_Wärmeübertrager.hlp");
        for (WindowKind kind : {WindowKind::Design, WindowKind::Overview, WindowKind::HeatUp, WindowKind::Configuration,
                                WindowKind::Help}) {
            QWidget* window = windows->Show(kind);
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            shown << window;
        }
        for (QWidget* window : shown) Walk(*window);
        for (const char* other : {"1_Info.hlp", "3_Handbuch.hlp"}) {
            windows->Unload(WindowKind::Help);
            session->HelpFile = JoinPath(dir->File("help"), other);
            QWidget* help = windows->Show(WindowKind::Help);
            QVERIFY(help);
            Walk(*help);
        }

        // The questions and file dialogs of the main menu, refused.
        project->Modified = kTrue;
        for (const char* action : {"mnuNeu", "mnuFOpenKalu", "mnuFSaveUnter", "mnuDatenblatt", "mnuManual"}) {
            auto* entry = main.findChild<QAction*>(QString::fromLatin1(action));
            QVERIFY2(entry, action);
            entry->trigger();
        }
        QVERIFY(!dialogs->calls.empty());
        for (const auto& asked : dialogs->calls) {
            See(QStringLiteral("question"), Q(asked.text));
            See(QStringLiteral("question title"), Q(asked.title));
            See(QStringLiteral("file filter"), Q(asked.file.filter));
        }
        windows->UnloadChildren();

        const QStringList faults = cutOff_ + germanShown_;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

}  // namespace kalu::ui

KALU_WINDOW_TEST_MAIN(kalu::ui::WindowTextsTest)
#include "window_texts_test.moc"
