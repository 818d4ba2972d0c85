#include "cli/calc_options.h"

#include <cmath>
#include <stdexcept>

#include "model/command_line.h"
#include "model/joined.h"
#include "model/project.h"
#include "model/texts.h"
#include "model/typed_number.h"

namespace kalu::cli {

namespace {

// A wrong command line, told in the language in use.
std::invalid_argument Wrong(std::string_view message) { return std::invalid_argument(std::string(message)); }

void SetFormat(CalcOptions& options, OutputFormat format) {
    if (options.format != OutputFormat::Text && options.format != format)
        throw Wrong(Tr("--json und --csv schließen einander aus"));
    options.format = format;
}

double Number(const std::string& text, const std::string& option) {
    const TypedReading<double> typed = CheckTypedNumber(text);
    if (typed.refusal == TypedRefusal::Ambiguous || typed.refusal == TypedRefusal::OutOfRange)
        throw Wrong(Joined({option, ": ", RefusalText(typed.refusal, Tr("Zahl"), text)}));
    if (!typed.value || !std::isfinite(*typed.value))
        throw Wrong(Args(Tr("%1: keine Zahl: \"%2\""), {option, text}));
    return *typed.value;
}

HeatUpRange ReadHeatUpRange(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos)
        throw Wrong(Args(Tr("--heat-up braucht VON:BIS, etwa 10:60, nicht \"%1\""), {text}));
    return {Number(text.substr(0, colon), "--heat-up"), Number(text.substr(colon + 1), "--heat-up")};
}

SeekOption ReadSeek(const std::string& text) {
    const auto equals = text.find('=');
    const std::string name = text.substr(0, equals);
    for (const calc::SeekResultText& result : calc::kSeekResults)
        if (name == result.key) {
            if (equals == std::string::npos)
                throw Wrong(Args(Tr("--seek braucht ERGEBNIS=WERT, etwa Phi=20000, nicht \"%1\""), {text}));
            return {result.result, Number(text.substr(equals + 1), "--seek")};
        }
    throw Wrong(Args(Tr("--seek: unbekanntes Ergebnis \"%1\" (Phi, T12, T22, Dp oder heatUpMinutes)"), {name}));
}

Int16 ReadSlot(const std::string& text) {
    const double number = Number(text, "--slot");
    if (number != std::floor(number) || number < 1 || number > kMaxSlot)
        throw Wrong(Args(Tr("--slot: keine Nummer eines Wärmeübertragers (1 bis 50): \"%1\""), {text}));
    return static_cast<Int16>(number);
}

calc::SeekInput ReadVary(const std::string& text) {
    for (const calc::SeekInputText& input : calc::kSeekInputs)
        if (text == input.key) return input.input;
    throw Wrong(Args(Tr("--vary: unbekannte Eingabe \"%1\" (Aetot, Qm1h, Qm2h oder T11)"), {text}));
}

}  // namespace

std::optional<Language> LanguageOption(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
        if (StripSurroundingQuotes(arguments[i]) == "--lang") return LanguageNamed(StripSurroundingQuotes(arguments[i + 1]));
    return std::nullopt;
}

CalcOptions ParseCalcOptions(const std::vector<std::string>& arguments) {
    CalcOptions options;
    bool havePath = false;
    // An option with a value counts once: a second one would silently replace the first.
    auto once = [](bool given, const char* option) {
        if (given) throw Wrong(Args(Tr("%1 mehrfach angegeben"), {option}));
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = StripSurroundingQuotes(arguments[i]);
        auto value = [&](const char* option) {
            if (i + 1 >= arguments.size()) throw Wrong(Args(Tr("%1 braucht einen Wert"), {option}));
            return StripSurroundingQuotes(arguments[++i]);
        };
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--json") {
            SetFormat(options, OutputFormat::Json);
        } else if (argument == "--csv") {
            SetFormat(options, OutputFormat::Csv);
        } else if (argument == "--tables") {
            once(options.tablesDirectory.has_value(), "--tables");
            options.tablesDirectory = value("--tables");
        } else if (argument == "--write") {
            once(options.writePath.has_value(), "--write");
            options.writePath = value("--write");
        } else if (argument == "--heat-up") {
            once(options.heatUp.has_value(), "--heat-up");
            options.heatUp = ReadHeatUpRange(value("--heat-up"));
        } else if (argument == "--seek") {
            once(options.seek.has_value(), "--seek");
            options.seek = ReadSeek(value("--seek"));
        } else if (argument == "--vary") {
            once(options.vary.has_value(), "--vary");
            options.vary = ReadVary(value("--vary"));
        } else if (argument == "--report") {
            once(options.reportPath.has_value(), "--report");
            options.reportPath = value("--report");
        } else if (argument == "--slot") {
            once(options.reportSlot.has_value(), "--slot");
            options.reportSlot = ReadSlot(value("--slot"));
        } else if (argument == "--lang") {
            once(options.language.has_value(), "--lang");
            const std::string name = value("--lang");
            options.language = LanguageNamed(name);
            if (!options.language) throw Wrong(Args(Tr("--lang: de oder en, nicht \"%1\""), {name}));
        } else if (argument == "--continuous-output") {
            options.continuousOutput = true;
        } else if (argument.size() > 1 && argument.front() == '-') {
            throw Wrong(Args(Tr("Unbekannte Option: %1"), {argument}));
        } else if (havePath) {
            throw Wrong(Args(Tr("Nur eine Projektdatei angeben, nicht auch %1"), {argument}));
        } else {
            options.projectPath = argument;
            havePath = true;
        }
    }
    if (!havePath && !options.help && !options.version) throw Wrong(Tr("Keine Projektdatei angegeben"));
    if (options.reportSlot && !options.reportPath) throw Wrong(Tr("--slot gehört zu --report"));
    if (options.seek.has_value() != options.vary.has_value())
        throw Wrong(Tr("--seek und --vary gehören zusammen"));
    if (options.seek && options.seek->result == calc::SeekResult::HeatUpMinutes && !options.heatUp)
        throw Wrong(Tr("--seek heatUpMinutes=… braucht --heat-up VON:BIS"));
    return options;
}

}  // namespace kalu::cli
