/*
 * Defines the layout of one saved slot as a single table and drives both writing and reading from
 * it, so the two follow one order. Each entry points to a HeatExchanger member and carries a
 * caption. WriteSlotRecord puts entries out through ItemWriter, and ReadSlotRecord fills them back
 * through ItemReader, tagging each read with the slot number and the caption.
 */
#include "model/slot_record.h"

#include <array>

#include "model/texts.h"

namespace kalu {

namespace {

using Kind = RecordEntry::Kind;
using HX = HeatExchanger;

// These helpers fill RecordEntry in its member order: kind, text, number, integer, count, name.
// Truth and Int both store their pointer in the integer member, and Zeros gives no name.
constexpr RecordEntry Line(std::string HX::*field, const char* name) { return {Kind::TextLine, field, {}, {}, 0, name}; }
constexpr RecordEntry Empty() { return {Kind::EmptyLine}; }
constexpr RecordEntry Truth(Flag HX::*field, const char* name) { return {Kind::Truth, {}, {}, field, 0, name}; }
constexpr RecordEntry Num(Single HX::*field, const char* name) { return {Kind::Number, {}, field, {}, 0, name}; }
constexpr RecordEntry Int(Int16 HX::*field, const char* name) { return {Kind::Integer, {}, {}, field, 0, name}; }
constexpr RecordEntry Zeros(int count) { return {Kind::Reserved, nullptr, nullptr, nullptr, count}; }
constexpr RecordEntry End() { return {Kind::EndList}; }

// Lists of eight items; the 0 items are reserved. The names are the captions of the design window
// and its details, so a message about a damaged file says which value to look at.
constexpr auto kLayout = std::to_array<RecordEntry>({
    Line(&HX::Tsbez, ToTranslate("Bezeichnung")), Empty(),
    Truth(&HX::Status, "Status"), End(),
    Num(&HX::Aetot, "Ae,tot"), Num(&HX::Dia, "Di"), Num(&HX::De, "De"), Num(&HX::Lam, "lam"), Num(&HX::K, "k"),
    Int(&HX::Par, "Parallel"), Zeros(2), End(),
    Num(&HX::L, "L"), Num(&HX::Vitot, "Vi,tot"), Zeros(6), End(),
    Int(&HX::Calc, ToTranslate("Berechnungsart")), Int(&HX::Fluid1, "Fluid 1"), Int(&HX::Fluid2, "Fluid 2"),
    Int(&HX::Material, "Material"), Zeros(4), End(),
    Num(&HX::T11, "T1,in"), Num(&HX::T12, "T1,out"), Num(&HX::T21, "T2,in"), Num(&HX::T22, "T2,out"),
    Num(&HX::Fh2, "Fh2,cor"), Zeros(3), End(),
    Num(&HX::Qm1h, "qm,1 [kg/h]"), Num(&HX::Qm1, "qm,1 [kg/s]"), Num(&HX::Qm2h, "qm,2 [kg/h]"),
    Num(&HX::Qm2, "qm,2 [kg/s]"), Num(&HX::Qv1, "qv,1"), Num(&HX::Qv2, "qv,2"), Zeros(2), End(),
    Num(&HX::Tf1, "Tf1"), Num(&HX::Tw1, "Tw1"), Num(&HX::Re, "Re"), Num(&HX::Nu1, "Nu1"), Num(&HX::H1, "h1"),
    Num(&HX::Phi1, "Phi1"), Zeros(2), End(),
    Num(&HX::Tf2, "Tf2"), Num(&HX::Tw2, "Tw2"), Num(&HX::Ra, "Ra"), Num(&HX::Nu2, "Nu2"), Num(&HX::H2, "h2"),
    Num(&HX::Phi2, "Phi2"), Num(&HX::Lc2, "Lc2"), Zeros(1), End(),
    Num(&HX::Ue, "Ue"), Num(&HX::Phi, "Phi"), Zeros(6), End(),
    Num(&HX::Vv, "v"), Num(&HX::Pdyn, "pdyn"), Num(&HX::Lamda, "lamda"), Num(&HX::R, "R"), Num(&HX::Dp, "dp"),
    Int(&HX::Iter1, ToTranslate("Iter innen")), Int(&HX::Iter2, ToTranslate("Iter außen")), Zeros(1), End(),
    Num(&HX::Vtot, "V"), Zeros(2), Num(&HX::Dt, "dT'"), Zeros(4), End(),
    Zeros(8), End(), Zeros(8), End(), Zeros(8), End(), Zeros(8), End(),
    Empty(),
});

}  // namespace

// Returns the same table that the write and read loops use.
std::span<const RecordEntry> SlotRecordLayout() { return kLayout; }

void WriteSlotRecord(const HeatExchanger& slot, ItemWriter& out) {
    // Counting each list end as one line, the layout writes 18 lines. With the number line that
    // WriteBlock puts first, a block has the 19 lines of kBlockLines.
    for (const RecordEntry& entry : kLayout) {
        switch (entry.kind) {
            case Kind::TextLine: out.Line(slot.*entry.text); break;
            case Kind::EmptyLine: out.Line(""); break;
            case Kind::Truth: out.Truth(slot.*entry.integer); break;
            case Kind::Number: out.Number(slot.*entry.number); break;
            case Kind::Integer: out.Integer(slot.*entry.integer); break;
            // Pads each list to eight items, except the Status list, which holds only its one
            // item.
            case Kind::Reserved: out.Zeros(entry.count); break;
            case Kind::EndList: out.EndList(); break;
        }
    }
}

void ReadSlotRecord(HeatExchanger& slot, ItemReader& in, Int16 number) {
    for (const RecordEntry& entry : kLayout) {
        // The caption lets a message about a damaged file say which value failed. Reserved and
        // list-end entries carry no caption.
        const ItemField field{number, entry.name};
        switch (entry.kind) {
            case Kind::TextLine: slot.*entry.text = in.ReadLine(field); break;
            case Kind::EmptyLine: in.SkipLines(1, field); break;
            case Kind::Truth: slot.*entry.integer = in.ReadFlag(field); break;
            case Kind::Number: slot.*entry.number = in.ReadSingle(field); break;
            case Kind::Integer: slot.*entry.integer = in.ReadInt16(field); break;
            case Kind::Reserved: in.SkipItems(entry.count, field); break;
            // A list end uses up nothing when reading.
            case Kind::EndList: break;
        }
    }
}

}  // namespace kalu
