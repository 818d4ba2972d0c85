#include "model/slot_record.h"

#include <array>

namespace kalu {

namespace {

using Kind = RecordEntry::Kind;
using HX = HeatExchanger;

constexpr RecordEntry Line(std::string HX::*field) { return {Kind::TextLine, field}; }
constexpr RecordEntry Empty() { return {Kind::EmptyLine}; }
constexpr RecordEntry Truth(Flag HX::*field) { return {Kind::Truth, nullptr, nullptr, field}; }
constexpr RecordEntry Num(Single HX::*field) { return {Kind::Number, nullptr, field}; }
constexpr RecordEntry Int(Int16 HX::*field) { return {Kind::Integer, nullptr, nullptr, field}; }
constexpr RecordEntry Zeros(int count) { return {Kind::Reserved, nullptr, nullptr, nullptr, count}; }
constexpr RecordEntry End() { return {Kind::EndList}; }

// Lists of eight items; the 0 items are reserved.
constexpr auto kLayout = std::to_array<RecordEntry>({
    Line(&HX::Tsbez), Empty(),
    Truth(&HX::Status), End(),
    Num(&HX::Aetot), Num(&HX::Dia), Num(&HX::De), Num(&HX::Lam), Num(&HX::K), Int(&HX::Par), Zeros(2), End(),
    Num(&HX::L), Num(&HX::Vitot), Zeros(6), End(),
    Int(&HX::Calc), Int(&HX::Fluid1), Int(&HX::Fluid2), Int(&HX::Material), Zeros(4), End(),
    Num(&HX::T11), Num(&HX::T12), Num(&HX::T21), Num(&HX::T22), Num(&HX::Fh2), Zeros(3), End(),
    Num(&HX::Qm1h), Num(&HX::Qm1), Num(&HX::Qm2h), Num(&HX::Qm2), Num(&HX::Qv1), Num(&HX::Qv2), Zeros(2), End(),
    Num(&HX::Tf1), Num(&HX::Tw1), Num(&HX::Re), Num(&HX::Nu1), Num(&HX::H1), Num(&HX::Phi1), Zeros(2), End(),
    Num(&HX::Tf2), Num(&HX::Tw2), Num(&HX::Ra), Num(&HX::Nu2), Num(&HX::H2), Num(&HX::Phi2), Num(&HX::Lc2), Zeros(1),
    End(),
    Num(&HX::Ue), Num(&HX::Phi), Zeros(6), End(),
    Num(&HX::Vv), Num(&HX::Pdyn), Num(&HX::Lamda), Num(&HX::R), Num(&HX::Dp), Int(&HX::Iter1), Int(&HX::Iter2),
    Zeros(1), End(),
    Num(&HX::Vtot), Zeros(2), Num(&HX::Dt), Zeros(4), End(),
    Zeros(8), End(), Zeros(8), End(), Zeros(8), End(), Zeros(8), End(),
    Empty(),
});

}  // namespace

std::span<const RecordEntry> SlotRecordLayout() { return kLayout; }

void WriteSlotRecord(const HeatExchanger& slot, ItemWriter& out) {
    for (const RecordEntry& entry : kLayout) {
        switch (entry.kind) {
            case Kind::TextLine: out.Line(slot.*entry.text); break;
            case Kind::EmptyLine: out.Line(""); break;
            case Kind::Truth: out.Truth(slot.*entry.integer); break;
            case Kind::Number: out.Number(slot.*entry.number); break;
            case Kind::Integer: out.Integer(slot.*entry.integer); break;
            case Kind::Reserved: out.Zeros(entry.count); break;
            case Kind::EndList: out.EndList(); break;
        }
    }
}

void ReadSlotRecord(HeatExchanger& slot, ItemReader& in) {
    for (const RecordEntry& entry : kLayout) {
        switch (entry.kind) {
            case Kind::TextLine: slot.*entry.text = in.ReadLine(); break;
            case Kind::EmptyLine: in.SkipLines(1); break;
            case Kind::Truth: slot.*entry.integer = in.ReadFlag(); break;
            case Kind::Number: slot.*entry.number = in.ReadSingle(); break;
            case Kind::Integer: slot.*entry.integer = in.ReadInt16(); break;
            case Kind::Reserved: in.SkipItems(entry.count); break;
            case Kind::EndList: break;
        }
    }
}

}  // namespace kalu
