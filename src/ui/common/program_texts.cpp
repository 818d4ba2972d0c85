#include "ui/common/program_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "model/texts.h"

namespace kalu::ui {

namespace {

bool InstallTranslation(const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace

bool InstallGermanQtTexts() {
    return InstallTranslation(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void UseProgramLanguage(Language language, LanguageChoice choice) {
    UseLanguage(language);
    if (language == Language::English) {
        // Qt's own texts are English already; the windows' translation is built into the program.
        InstallTranslation(QStringLiteral("kalu32_en"), QStringLiteral(":/i18n"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return;
    }
    InstallGermanQtTexts();
    if (choice == LanguageChoice::German) QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

}  // namespace kalu::ui
