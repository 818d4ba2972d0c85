#pragma once

#include "model/project.h"

// The first steps of a calculation: tube geometry, the table values copied into the slot, the
// Prandtl numbers and the start values of the calculation type.
namespace kalu::calc {

void ComputeGeometry(HeatExchanger& hx);

// Copies the material and fluid values of the slot's rows; a row outside its table is a fault,
// after the values copied before it.
void CopyTableValues(HeatExchanger& hx, const Project& project);

void ComputePrandtlNumbers(HeatExchanger& hx);

// Sets the start temperatures or velocity and Iter2 = 0; returns the number of outer passes the
// balance iteration may run.
Int16 SetStartValues(HeatExchanger& hx);

// Outlet temperature of fluid 2 from the energy balance with the current T12 (0 without a
// capacity rate of fluid 2).
void BalanceT22(HeatExchanger& hx);

}  // namespace kalu::calc
