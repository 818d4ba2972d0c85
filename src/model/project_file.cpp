#include "model/project_file.h"

#include "model/item_reader.h"
#include "model/item_writer.h"
#include "model/table_rows.h"
#include "model/text_codec.h"

namespace kalu {

namespace {

constexpr int kReservedLineItems = 8;

void WriteHeader(const Project& project, ItemWriter& out) {
    out.Line(project.Titel).Line("").Line("").Line("MATERIAL").Line("");
    for (const auto& row : project.materials) WriteMaterialRow(out, row);
    out.Line("").Line("FLUIDE").Line("");
    for (const auto& row : project.fluids) WriteFluidRow(out, row);
    out.Line("").Line("OBJEKT/GRUNDLAGEN");
    for (const auto& line : project.ProjectInfo) out.Line(line);
    for (int i = 0; i < 4; ++i) out.Zeros(kReservedLineItems).EndList();
    out.Line("").Line("RESULTATE");
    out.Truth(project.slots[0].Status).EndList();
    out.Integer(project.AnzWt).Zeros(7).EndList();
    for (int i = 0; i < 3; ++i) out.Zeros(kReservedLineItems).EndList();
    out.Line("");
}

void WriteBlock(Int16 n, const HeatExchanger& s, ItemWriter& out) {
    out.Integer(n).EndList();
    out.Line(s.Tsbez).Line("");
    out.Truth(s.Status).EndList();
    out.Number(s.Aetot).Number(s.Dia).Number(s.De).Number(s.Lam).Number(s.K).Integer(s.Par).Zeros(2).EndList();
    out.Number(s.L).Number(s.Vitot).Zeros(6).EndList();
    out.Integer(s.Calc).Integer(s.Fluid1).Integer(s.Fluid2).Integer(s.Material).Zeros(4).EndList();
    out.Number(s.T11).Number(s.T12).Number(s.T21).Number(s.T22).Number(s.Fh2).Zeros(3).EndList();
    out.Number(s.Qm1h).Number(s.Qm1).Number(s.Qm2h).Number(s.Qm2).Number(s.Qv1).Number(s.Qv2).Zeros(2).EndList();
    out.Number(s.Tf1).Number(s.Tw1).Number(s.Re).Number(s.Nu1).Number(s.H1).Number(s.Phi1).Zeros(2).EndList();
    out.Number(s.Tf2).Number(s.Tw2).Number(s.Ra).Number(s.Nu2).Number(s.H2).Number(s.Phi2).Number(s.Lc2);
    out.Zeros(1).EndList();
    out.Number(s.Ue).Number(s.Phi).Zeros(6).EndList();
    out.Number(s.Vv).Number(s.Pdyn).Number(s.Lamda).Number(s.R).Number(s.Dp).Integer(s.Iter1).Integer(s.Iter2);
    out.Zeros(1).EndList();
    out.Number(s.Vtot).Zeros(2).Number(s.Dt).Zeros(4).EndList();
    for (int i = 0; i < 4; ++i) out.Zeros(kReservedLineItems).EndList();
    out.Line("");
}

void ReadHeader(Project& project, ItemReader& in) {
    in.SkipLines(5);
    for (auto& row : project.materials) {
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
    if (n < 1 || n > kMaxSlot) in.Fail(describe::kBadSlotNumber + std::string(" ") + std::to_string(n));
    HeatExchanger& s = project.slots[n];
    s.Tsbez = in.ReadLine();
    in.SkipLines(1);
    s.Status = in.ReadFlag();
    s.Aetot = in.ReadSingle(), s.Dia = in.ReadSingle(), s.De = in.ReadSingle();
    s.Lam = in.ReadSingle(), s.K = in.ReadSingle(), s.Par = in.ReadInt16();
    in.SkipItems(2);
    s.L = in.ReadSingle(), s.Vitot = in.ReadSingle();
    in.SkipItems(6);
    s.Calc = in.ReadInt16(), s.Fluid1 = in.ReadInt16(), s.Fluid2 = in.ReadInt16(), s.Material = in.ReadInt16();
    in.SkipItems(4);
    s.T11 = in.ReadSingle(), s.T12 = in.ReadSingle(), s.T21 = in.ReadSingle(), s.T22 = in.ReadSingle();
    s.Fh2 = in.ReadSingle();
    in.SkipItems(3);
    s.Qm1h = in.ReadSingle(), s.Qm1 = in.ReadSingle(), s.Qm2h = in.ReadSingle(), s.Qm2 = in.ReadSingle();
    s.Qv1 = in.ReadSingle(), s.Qv2 = in.ReadSingle();
    in.SkipItems(2);
    s.Tf1 = in.ReadSingle(), s.Tw1 = in.ReadSingle(), s.Re = in.ReadSingle(), s.Nu1 = in.ReadSingle();
    s.H1 = in.ReadSingle(), s.Phi1 = in.ReadSingle();
    in.SkipItems(2);
    s.Tf2 = in.ReadSingle(), s.Tw2 = in.ReadSingle(), s.Ra = in.ReadSingle(), s.Nu2 = in.ReadSingle();
    s.H2 = in.ReadSingle(), s.Phi2 = in.ReadSingle(), s.Lc2 = in.ReadSingle();
    in.SkipItems(1);
    s.Ue = in.ReadSingle(), s.Phi = in.ReadSingle();
    in.SkipItems(6);
    s.Vv = in.ReadSingle(), s.Pdyn = in.ReadSingle(), s.Lamda = in.ReadSingle(), s.R = in.ReadSingle();
    s.Dp = in.ReadSingle(), s.Iter1 = in.ReadInt16(), s.Iter2 = in.ReadInt16();
    in.SkipItems(1);
    s.Vtot = in.ReadSingle();
    in.SkipItems(2);
    s.Dt = in.ReadSingle();
    in.SkipItems(4 + 4 * kReservedLineItems);
    in.SkipLines(1);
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
    project.file.ProjectPath = project.file.OpenPath;
    project.file.OnDisk = state;
    SetProjectName(project);
    UpdateSummary(project);
    project.Modified = kFalse;
    return std::nullopt;
}

std::string OpenedStatusLine(const Project& project) {
    return "Datei  " + project.file.ProjectPath + "  geöffnet      " + project.ProjectInfo[kInfoOpenText];
}

}  // namespace kalu
