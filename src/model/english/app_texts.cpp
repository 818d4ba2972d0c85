// English texts of the program's start (command line answers).
#include "model/english/english_texts.h"

namespace kalu::english {

namespace {

// Two pairs follow: the full --help text, and the line shown when no display is set. Each English
// text keeps the German layout line by line; the option names and the PROJEKT/PROJECT column stay
// aligned in both.
constexpr TextPair kTexts[] = {
    {"Aufruf: kalu32 [PROJEKT]\n"
     "KALU-32 legt Glattrohr-Wärmeübertrager in Speichern aus.\n"
     "  PROJEKT     eine Projektdatei öffnen (Endung .dr, oder eine Datei, die mit\n"
     "              der Zeile \"KALU-32\" beginnt)\n"
     "  --help      diese Hilfe\n"
     "  --version   die Version\n"
     "Ohne Fenster rechnet kalu32-calc (kalu32-calc --help).\n",
     "Usage: kalu32 [PROJECT]\n"
     "KALU-32 designs smooth-tube heat exchangers in storage tanks.\n"
     "  PROJECT     open a project file (ending in .dr, or a file that begins with\n"
     "              the line \"KALU-32\")\n"
     "  --help      this help\n"
     "  --version   the version\n"
     "kalu32-calc calculates without windows (kalu32-calc --help).\n"},
    {"keine grafische Anzeige (DISPLAY und WAYLAND_DISPLAY sind leer); ohne Fenster rechnet kalu32-calc",
     "no graphical display (DISPLAY and WAYLAND_DISPLAY are empty); kalu32-calc calculates without windows"},
};

}  // namespace

// The array is constexpr with static storage, so the returned span stays valid for the whole run.
std::span<const TextPair> AppTexts() { return kTexts; }

}  // namespace kalu::english
