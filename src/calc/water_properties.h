#pragma once

#include <optional>

#include "calc/correlations.h"
#include "calc/fluid_properties.h"

// The properties of liquid water as functions of its temperature, each from the formulation of the
// International Association for the Properties of Water and Steam (IAPWS) that industry uses,
// named after it, with its range. SI units throughout: K, MPa for pressures, kg/m³, J, Pa s, W/(m K).
namespace kalu::calc {

// The state of region 1 (the liquid) of IAPWS-IF97, from its Gibbs free energy g(p, T): Revised
// Release on the IAPWS Industrial Formulation 1997 for the Thermodynamic Properties of Water and
// Steam, IAPWS R7-97(2012), equation (7) with table 2, the relations of table 3. Valid for
// 273.15 K <= T <= 623.15 K and saturation pressure (If97SaturationPressure) <= p <= 100 MPa.
struct If97Region1State {
    double specificVolume;        // m³/kg
    double density;               // kg/m³
    double enthalpy;              // J/kg
    double internalEnergy;        // J/kg
    double entropy;               // J/(kg K)
    double isobaricHeatCapacity;  // J/(kg K)
    double speedOfSound;          // m/s
    double cubicExpansion;        // 1/K, alpha_v = (1/v)(dv/dT)_p
};
If97Region1State If97Region1(double temperatureK, double pressureMPa);

// The saturation pressure (MPa) of IAPWS-IF97, region 4, equation (30) with table 34;
// 273.15 K <= T <= 647.096 K. Liquid water needs at least this pressure.
double If97SaturationPressure(double temperatureK);

// The dynamic viscosity (Pa s) of IAPWS R12-08, Release on the IAPWS Formulation 2008 for the
// Viscosity of Ordinary Water Substance, equation (10) as mu0 mu1 (equations 11 and 12, tables 1
// and 2), for the temperature and the density. The critical enhancement mu2 is left at 1: the
// release limits it to a small region about the critical point (647.096 K, 322 kg/m³), and for
// the liquid up to 150 °C it is exactly 1: there (d rho/d p)_T stays below the release's reference
// value taken at 1.5 Tc, so the correlation length it grows with is zero. Valid for the fluid
// from the melting line to 1173.15 K at pressures up to 300 MPa (the release gives further ranges).
double ViscosityIapws2008(double temperatureK, double densityKgM3);

// The thermal conductivity (W/(m K)) of IAPWS R15-11, Release on the IAPWS Formulation 2011 for
// the Thermal Conductivity of Ordinary Water Substance, equation (10) as lambda0 lambda1
// (equations 16 and 17, tables 1 and 2), for the temperature and the density. The critical
// enhancement lambda2 is left at 0: it grows with the same correlation length as the viscosity's
// (see ViscosityIapws2008), which is zero for the liquid up to 150 °C. Valid for the fluid from
// the melting line to 1173 K and up to 1000 MPa (M. L. Huber et al., J. Phys. Chem. Ref. Data 41
// (2012) 033102; the release gives the pressure limit per temperature range).
double ThermalConductivityIapws2011(double temperatureK, double densityKgM3);

// Liquid water from the triple point to 150 °C: density, heat capacity and expansion from
// If97Region1, viscosity and conductivity from the IAPWS 2008 and 2011 formulations at that
// density. The pressure is that of a storage tank, kLiquidWaterPressureMPa, raised to the
// saturation pressure where that is higher (above 133.5 °C), so the water stays liquid; the
// liquid's properties barely depend on it (0.2 MPa move the density by 1e-4 of itself). Nothing
// outside kLiquidWaterCelsius: the caller names the limit.
inline constexpr ValidityRange kLiquidWaterCelsius{0.01, 150};
inline constexpr double kLiquidWaterPressureMPa = 0.3;
inline constexpr CorrelationSource kLiquidWaterSource{
    ToTranslate("Wasser, Stoffwerte nach IAPWS"),
    ToTranslate("IAPWS R7-97(2012) (IF97, Gebiet 1: rho, cp, beta); IAPWS R12-08 (eta); IAPWS R15-11 (lambda)"),
    ToTranslate("0,01 bis 150 °C bei 0,3 MPa")};
std::optional<FluidProperties> LiquidWater(double celsius);

}  // namespace kalu::calc
