/*
 * Writes a Project as a project file and reads it back. WriteProject puts out a header, then one
 * numbered block for each slot in use. ReadProject walks the same header with matching skip
 * counts, then reads blocks until only blanks remain. Both return a FileError instead of throwing,
 * and only a complete read updates the project's path, disk state, name, summary and modified
 * mark.
 */
#include "model/project_file.h"

#include "model/item_reader.h"
#include "model/item_writer.h"
#include "model/slot_record.h"
#include "model/table_rows.h"
#include "model/text_codec.h"
#include "model/texts.h"

namespace kalu {

namespace {

// Items in each reserved list. The reader skips these lists as item counts, so writer and reader
// must use the same value.
constexpr int kReservedLineItems = 8;

void WriteHeader(const Project& project, ItemWriter& out) {
    out.Line(project.Titel).Line("").Line("").Line("MATERIAL").Line("");
    for (const auto& row : project.materials) WriteMaterialRow(out, row);
    out.Line("").Line("FLUIDE").Line("");
    for (const auto& row : project.fluids) WriteFluidRow(out, row);
    out.Line("").Line("OBJEKT/GRUNDLAGEN");
    for (const auto& line : project.ProjectInfo) out.Line(line);
    // Four reserved lists, which ReadHeader skips as 4 × 8 = 32 items.
    for (int i = 0; i < 4; ++i) out.Zeros(kReservedLineItems).EndList();
    out.Line("").Line("RESULTATE");
    // Slot 0 never gets a block of its own, so its Status is carried here in the header.
    out.Truth(project.slots[0].Status).EndList();
    // AnzWt plus seven zeros fill an eight-item list. Reading skips those 7 and the three reserved
    // lists below as 7 + 3 × 8 = 31 items.
    out.Integer(project.AnzWt).Zeros(7).EndList();
    for (int i = 0; i < 3; ++i) out.Zeros(kReservedLineItems).EndList();
    out.Line("");
}

void WriteBlock(Int16 n, const HeatExchanger& slot, ItemWriter& out) {
    out.Integer(n).EndList();
    WriteSlotRecord(slot, out);
}

void ReadHeader(Project& project, ItemReader& in) {
    // Five lines: the title, two blanks, the MATERIAL caption and its blank. Each skip here
    // mirrors a write in WriteHeader, so a change to one must go into the other.
    in.SkipLines(5);
    for (auto& row : project.materials) {
        // A kept table still uses up one line per row, so the fluid section is found where it
        // lies.
        if (project.file.KeepMaterials == kTrue) in.SkipLines(1);
        else ReadMaterialRow(in, row);
    }
    in.SkipLines(3);
    for (auto& row : project.fluids) {
        if (project.file.KeepFluids == kTrue) in.SkipLines(1);
        else ReadFluidRow(in, row);
    }
    in.SkipLines(2);
    for (auto& line : project.ProjectInfo) line = in.ReadLine();
    in.SkipItems(4 * kReservedLineItems);
    in.SkipLines(2);
    project.slots[0].Status = in.ReadFlag();
    project.AnzWt = in.ReadInt16();
    in.SkipItems(7 + 3 * kReservedLineItems);
    in.SkipLines(1);
}

// Reads one block into the slot its first line names; returns that slot number.
Int16 ReadBlock(Project& project, ItemReader& in) {
    const Int16 n = in.ReadInt16();
    // Rejects a number outside 1..kMaxSlot before it is used as an index into slots.
    if (n < 1 || n > kMaxSlot) in.Fail(Args(Tr(describe::kBadSlotNumber), {std::to_string(n)}));
    ReadSlotRecord(project.slots[n], in, n);
    return n;
}

}  // namespace

std::optional<FileError> WriteProject(const Project& project, const std::string& path, DiskState* written) {
    try {
        ItemWriter out;
        WriteHeader(project, out);
        for (Int16 n = 1; n <= kMaxSlot; ++n)
            if (IsInUse(project.slots[n])) WriteBlock(n, project.slots[n], out);
        const DiskState state = out.Save(path);
        if (written) *written = state;
        return std::nullopt;
    } catch (const FileError& error) {
        return error;
    }
}

std::optional<FileError> ReadProject(Project& project, FileKinds kinds) {
    DiskState state;
    try {
        const std::string& path = project.file.OpenPath;
        FileContent content = ReadFileContent(path, ItemReader::kMaxFileSize, kinds);
        state = content.state;
        ItemReader in(DecodeFileText(content.bytes), path);
        ReadHeader(project, in);
        // Blocks follow in any order; the number in the file decides the slot. Blanks an editor
        // left after the last block end the file like its real end.
        for (Int16 n = 1; n <= kMaxSlot && !in.OnlyBlanksLeft(); ++n) n = ReadBlock(project, in);
    } catch (const FileError& error) {
        return error;
    }
    // Reached only when the whole file was read, so a failed read keeps the old path and disk
    // state.
    project.file.ProjectPath = project.file.OpenPath;
    project.file.OnDisk = state;
    SetProjectName(project);
    UpdateSummary(project);
    project.Modified = kFalse;
    return std::nullopt;
}

std::string OpenedStatusLine(const Project& project) {
    return Args(Tr("Datei  %1  geöffnet      %2"), {project.file.ProjectPath, project.ProjectInfo[kInfoOpenText]});
}

}  // namespace kalu
