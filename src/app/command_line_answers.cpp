#include "app/command_line_answers.h"

#include "model/joined.h"
#include "model/texts.h"

namespace kalu::app {

namespace {

inline constexpr const char* kUsage = ToTranslate(
    "Aufruf: kalu32 [PROJEKT]\n"
    "KALU-32 legt Glattrohr-Wärmeübertrager in Speichern aus.\n"
    "  PROJEKT     eine Projektdatei öffnen (Endung .dr, oder eine Datei, die mit\n"
    "              der Zeile \"KALU-32\" beginnt)\n"
    "  --help      diese Hilfe\n"
    "  --version   die Version\n"
    "Ohne Fenster rechnet kalu32-calc (kalu32-calc --help).\n");

bool Set(const char* value) { return value != nullptr && value[0] != '\0'; }

// The Qt platform the program would use: -platform on the command line, else QT_QPA_PLATFORM.
std::string Platform(const std::vector<std::string>& arguments,
                     const std::function<const char*(const char*)>& environment) {
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == "-platform" || arguments[i] == "--platform") return arguments[i + 1];
    const char* platform = environment("QT_QPA_PLATFORM");
    return Set(platform) ? platform : "";
}

}  // namespace

std::optional<EarlyAnswer> AnswerBeforeWindows(const std::vector<std::string>& arguments,
                                               const std::function<const char*(const char*)>& environment) {
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") return EarlyAnswer{0, std::string(Tr(kUsage)), ""};
        if (argument == "--version") return EarlyAnswer{0, Joined({"kalu32 ", KALU_VERSION, "\n"}), ""};
    }
    const std::string platform = Platform(arguments, environment);
    const bool x11 = Set(environment("DISPLAY")), wayland = Set(environment("WAYLAND_DISPLAY"));
    const bool needsX11 = platform.rfind("xcb", 0) == 0, needsWayland = platform.rfind("wayland", 0) == 0;
    const bool missing = needsX11 ? !x11 : (needsWayland ? !wayland : (platform.empty() && !x11 && !wayland));
    if (!missing) return std::nullopt;
    return EarlyAnswer{1, "",
                       Joined({"kalu32: ",
                               Tr("keine grafische Anzeige (DISPLAY und WAYLAND_DISPLAY sind leer); "
                                  "ohne Fenster rechnet kalu32-calc"),
                               "\n"})};
}

}  // namespace kalu::app
