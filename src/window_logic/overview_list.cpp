#include "window_logic/overview_list.h"

#include "calc/design_warnings.h"
#include "model/number_format.h"
#include "model/typed_number.h"

namespace kalu::logic {

namespace {

constexpr std::size_t kDesignationWidth = 35;

// The length of a UTF-8 sequence that starts with this byte; 1 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The designation cut or filled with blanks to `width` characters, counted as a window counts
// them: in UTF-16 units, so a character beyond the basic plane takes two.
std::string Column(const std::string& text, std::size_t width) {
    std::string column;
    std::size_t units = 0, pos = 0;
    while (pos < text.size()) {
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[pos])), text.size() - pos);
        const std::size_t needed = length == 4 ? 2 : 1;
        if (units + needed > width) break;
        column.append(text, pos, length);
        units += needed;
        pos += length;
    }
    column.append(width - units, ' ');
    return column;
}

}  // namespace

std::string OverviewHeading() {
    // Each language's heading keeps the columns of the lines below.
    return std::string(Tr("     Wärmeübertrager                   Ae,tot   Rohr.....     T1...  T2...   qm,1     Ø     dp      V "));
}

std::string OverviewUnits() {
    return "                                           m2                    °C     °C   kg/h     kW    kPa     m3";
}

std::string OverviewLineText(const HeatExchanger& s, Int16 number, char separator) {
    const auto fixed = [separator](Single value, Int16 width, Int16 decimals) {
        return FormatFixed(value, width, decimals, separator);
    };
    std::string line = fixed(number, 2, 0);
    // " - " an incomplete calculation, " ! " a complete one with design warnings.
    const bool warned = s.Status == kTrue && !calc::DesignWarnings(s).empty();
    line += s.Status != kTrue ? " - " : warned ? " ! " : "   ";
    line += Column(s.Tsbez, kDesignationWidth);
    line += fixed(s.Aetot, 5, 1) + fixed(s.Par, 3, 0) + 'x' + fixed(s.Dia, 5, 1) + 'x' + fixed(s.De, 4, 1);
    line += fixed(s.T11, 5, 0) + '/' + fixed(s.T12, 2, 0);
    line += fixed(s.T21, 4, 0) + '/' + fixed(s.T22, 2, 0);
    line += fixed(s.Qm1 * 3600.0f, 7, 0) + fixed(s.Phi / 1000.0f, 7, 1) + fixed(s.Dp / 1000.0f, 7, 1) +
            fixed(s.Vtot, 7, 2);
    return line;
}

std::vector<OverviewLine> OverviewLines(const Project& project, char separator) {
    std::vector<OverviewLine> lines;
    for (Int16 n = 1; n <= kMaxSlot; ++n) {
        const HeatExchanger& slot = project.slots[static_cast<std::size_t>(n)];
        if (IsInUse(slot)) lines.push_back({n, OverviewLineText(slot, n, separator)});
    }
    if (lines.empty()) lines.push_back({1, FormatFixed(1, 2, 0)});
    return lines;
}

void ChooseSlot(Session& session, Int16 slot) { session.SelectedWt = slot; }

bool CopyHeatExchanger(Project& project, Questions& questions, Int16 source) {
    const std::string title(Tr(slot_texts::kCopyTitle));
    if (source <= 0 || source > kMaxSlot) {
        questions.Tell(std::string(Tr(slot_texts::kMarkToCopy)), title);
        return false;
    }
    const auto answer = questions.AskText(Args(Tr("WT %1 kopieren auf WT-Nr.:"), {std::to_string(source)}), title);
    if (!answer || answer->empty()) return false;
    const auto target = SlotNumberFromText(*answer);
    if (!target || *target < 1 || *target == source || *target > kMaxSlot) {
        questions.Tell(std::string(Tr(slot_texts::kImpossibleNumber)), title);
        return false;
    }
    HeatExchanger& to = project.slots[static_cast<std::size_t>(*target)];
    if (IsInUse(to)) {
        questions.Tell(std::string(Tr(slot_texts::kAlreadyThere)), title);
        return false;
    }
    CopySlot(project.slots[static_cast<std::size_t>(source)], to);
    project.Modified = kTrue;
    return true;
}

DeleteOutcome DeleteHeatExchanger(Project& project, Questions& questions, Int16 slot) {
    const std::string title(Tr(slot_texts::kDeleteTitle));
    if (slot <= 0 || slot > kMaxSlot) {
        questions.Tell(std::string(Tr(slot_texts::kMarkToDelete)), title);
        return DeleteOutcome::Nothing;
    }
    HeatExchanger& target = project.slots[static_cast<std::size_t>(slot)];
    const bool inUse = IsInUse(target);
    if (inUse &&
        !questions.AskYesNo(Args(Tr("Wollen Sie WT %1 wirklich löschen?"), {std::to_string(slot)}), title, YesMeans::Loss))
        return DeleteOutcome::Nothing;
    StartSlot(project, target);
    if (!inUse) return DeleteOutcome::ClearedUnused;
    project.Modified = kTrue;
    return DeleteOutcome::Deleted;
}

}  // namespace kalu::logic
