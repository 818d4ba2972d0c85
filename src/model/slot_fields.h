/*
 * Describes each HeatExchanger field by a name, a pointer to the member and a cleared mark. The
 * fields are grouped by type into three tables, so code can reach a field of a slot through
 * slot.*member without naming it.
 */
#pragma once

#include <string>

#include "model/project.h"

namespace kalu {

// Every field of a heat exchanger slot by name, in record order, with whether New, delete and
// copy touch it. Clearing and copying go through these tables, so the cleared fields are listed
// in one place only.
template <typename T>
struct SlotField {
    // Matches the member's own name in every entry.
    const char* name;
    T HeatExchanger::*member;
    // Across the three tables, the fields marked false are exactly the ones the slot record leaves
    // out, plus Iter1 and Iter2.
    bool cleared;
};

// Tsbez is cleared and saved in the slot record, while Regime is kept and is not part of the
// record.
inline constexpr SlotField<std::string> kTextFields[] = {
    {"Tsbez", &HeatExchanger::Tsbez, true},
    {"Regime", &HeatExchanger::Regime, false},
};

// Iter1 and Iter2 are saved in the slot record yet kept on clearing. Status is listed with the
// Int16 fields, and the record writes and reads it through the same integer member as a truth
// value.
inline constexpr SlotField<Int16> kInt16Fields[] = {
    {"Status", &HeatExchanger::Status, true},
    {"Par", &HeatExchanger::Par, true},
    {"Calc", &HeatExchanger::Calc, true},
    {"Fluid1", &HeatExchanger::Fluid1, true},
    {"Fluid2", &HeatExchanger::Fluid2, true},
    {"Material", &HeatExchanger::Material, true},
    {"Iter1", &HeatExchanger::Iter1, false},
    {"Iter2", &HeatExchanger::Iter2, false},
};

// Aitot, Aq, Rho1 to Pr2 and Dtm are marked false and have no place in the slot record. Every
// other field in this table is both cleared and saved.
inline constexpr SlotField<Single> kSingleFields[] = {
    {"Aetot", &HeatExchanger::Aetot, true},
    {"Dia", &HeatExchanger::Dia, true},
    {"De", &HeatExchanger::De, true},
    {"Lam", &HeatExchanger::Lam, true},
    {"K", &HeatExchanger::K, true},
    {"L", &HeatExchanger::L, true},
    {"Vitot", &HeatExchanger::Vitot, true},
    {"Aitot", &HeatExchanger::Aitot, false},
    {"Aq", &HeatExchanger::Aq, false},
    {"T11", &HeatExchanger::T11, true},
    {"T12", &HeatExchanger::T12, true},
    {"T21", &HeatExchanger::T21, true},
    {"T22", &HeatExchanger::T22, true},
    {"Fh2", &HeatExchanger::Fh2, true},
    {"Qm1h", &HeatExchanger::Qm1h, true},
    {"Qm1", &HeatExchanger::Qm1, true},
    {"Qm2h", &HeatExchanger::Qm2h, true},
    {"Qm2", &HeatExchanger::Qm2, true},
    {"Qv1", &HeatExchanger::Qv1, true},
    {"Qv2", &HeatExchanger::Qv2, true},
    {"Rho1", &HeatExchanger::Rho1, false},
    {"Cp1", &HeatExchanger::Cp1, false},
    {"Lambda1", &HeatExchanger::Lambda1, false},
    {"Eta1", &HeatExchanger::Eta1, false},
    {"Pr1", &HeatExchanger::Pr1, false},
    {"Rho2", &HeatExchanger::Rho2, false},
    {"Cp2", &HeatExchanger::Cp2, false},
    {"Beta2", &HeatExchanger::Beta2, false},
    {"Lambda2", &HeatExchanger::Lambda2, false},
    {"Eta2", &HeatExchanger::Eta2, false},
    {"Pr2", &HeatExchanger::Pr2, false},
    {"Dtm", &HeatExchanger::Dtm, false},
    {"Tf1", &HeatExchanger::Tf1, true},
    {"Tw1", &HeatExchanger::Tw1, true},
    {"Re", &HeatExchanger::Re, true},
    {"Nu1", &HeatExchanger::Nu1, true},
    {"H1", &HeatExchanger::H1, true},
    {"Phi1", &HeatExchanger::Phi1, true},
    {"Tf2", &HeatExchanger::Tf2, true},
    {"Tw2", &HeatExchanger::Tw2, true},
    {"Ra", &HeatExchanger::Ra, true},
    {"Nu2", &HeatExchanger::Nu2, true},
    {"H2", &HeatExchanger::H2, true},
    {"Phi2", &HeatExchanger::Phi2, true},
    {"Lc2", &HeatExchanger::Lc2, true},
    {"Ue", &HeatExchanger::Ue, true},
    {"Phi", &HeatExchanger::Phi, true},
    {"Vv", &HeatExchanger::Vv, true},
    {"Pdyn", &HeatExchanger::Pdyn, true},
    {"Lamda", &HeatExchanger::Lamda, true},
    {"R", &HeatExchanger::R, true},
    {"Dp", &HeatExchanger::Dp, true},
    {"Vtot", &HeatExchanger::Vtot, true},
    {"Dt", &HeatExchanger::Dt, true},
};

}  // namespace kalu
