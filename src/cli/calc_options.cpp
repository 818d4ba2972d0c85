#include "cli/calc_options.h"

#include <stdexcept>

#include "model/command_line.h"

namespace kalu::cli {

namespace {

void SetFormat(CalcOptions& options, OutputFormat format) {
    if (options.format != OutputFormat::Text && options.format != format)
        throw std::invalid_argument("--json und --csv schließen einander aus");
    options.format = format;
}

}  // namespace

CalcOptions ParseCalcOptions(const std::vector<std::string>& arguments) {
    CalcOptions options;
    bool havePath = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = StripSurroundingQuotes(arguments[i]);
        auto value = [&](const char* option) {
            if (i + 1 >= arguments.size()) throw std::invalid_argument(std::string(option) + " braucht einen Wert");
            return StripSurroundingQuotes(arguments[++i]);
        };
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--json") {
            SetFormat(options, OutputFormat::Json);
        } else if (argument == "--csv") {
            SetFormat(options, OutputFormat::Csv);
        } else if (argument == "--tables") {
            options.tablesDirectory = value("--tables");
        } else if (argument == "--write") {
            options.writePath = value("--write");
        } else if (argument.size() > 1 && argument.front() == '-') {
            throw std::invalid_argument("Unbekannte Option: " + argument);
        } else if (havePath) {
            throw std::invalid_argument("Nur eine Projektdatei angeben, nicht auch " + argument);
        } else {
            options.projectPath = argument;
            havePath = true;
        }
    }
    if (!havePath && !options.help) throw std::invalid_argument("Keine Projektdatei angegeben");
    return options;
}

}  // namespace kalu::cli
