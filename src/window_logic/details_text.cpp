#include "window_logic/details_text.h"

#include "calc/properties_used.h"
#include "model/number_format.h"
#include "model/texts.h"

namespace kalu::logic {

DetailsText BuildDetails(const HeatExchanger& s, const Project& project, char separator, bool calculated) {
    const auto plain = [separator](Single value) { return PlainText(value, separator); };
    const auto fixed = [separator, calculated](Single value, Int16 width, Int16 decimals) {
        return calculated ? FormatFixed(value, width, decimals, separator) : std::string();
    };
    const std::string lf = "\n";
    const auto propertyTemperature = [&](const calc::PropertiesUsed& used) {
        if (!used.celsius) return std::string("   -");
        const std::optional<double> shown = used.ShownCelsius(calculated);
        return shown ? FormatFixed(static_cast<Single>(*shown), 7, 1, separator) : std::string();
    };
    // The temperature the properties belong to, "Tstoff" ("Tprop" in English).
    const std::string propertyLabel(Tr("Tstoff[°C]"));
    const calc::PropertiesUsed used1 = calc::Fluid1PropertiesUsed(s, project);
    const calc::PropertiesUsed used2 = calc::Fluid2PropertiesUsed(s, project);
    DetailsText d;
    d.fluid1 = "rho1[kg/m3]  " + plain(s.Rho1) + lf +
               "cp1[J/kgK]  " + plain(s.Cp1) + lf +
               "beta1[1/K]  " + plain(static_cast<Single>(used1.values.expansion)) + lf +
               "lambda1[W/mK]  " + plain(s.Lambda1) + lf +
               "eta1[Pas]  " + plain(s.Eta1) + lf +
               "Pr1   " + fixed(s.Pr1, 7, 2) + lf +
               propertyLabel + propertyTemperature(used1) + lf +
               "Lc1[m]" + fixed(s.Dia / 1000.0f, 8, 4) + lf +
               "Tf1[°C]" + fixed(s.Tf1, 7, 1) + lf +
               "Tw1[°C]" + fixed(s.Tw1, 7, 1) + lf +
               "Re    " + fixed(s.Re, 8, 0) + lf +
               "Nu1   " + fixed(s.Nu1, 7, 1) + lf +
               "Ø1 [W]" + fixed(s.Phi1, 8, 0) + lf + lf + lf +
               "Iter  " + fixed(s.Iter1, 3, 0) + fixed(s.Iter2, 5, 0) + lf;
    d.fluid2 = "rho2[kg/m3]  " + plain(s.Rho2) + lf +
               "cp2[J/kgK]  " + plain(s.Cp2) + lf +
               "beta2[1/K]  " + plain(s.Beta2) + lf +
               "lambda2[W/mK]  " + plain(s.Lambda2) + lf +
               "eta2[Pas]  " + plain(s.Eta2) + lf +
               "Pr2   " + fixed(s.Pr2, 7, 2) + lf +
               propertyLabel + propertyTemperature(used2) + lf +
               "Lc2[m]" + fixed(s.Lc2, 8, 4) + lf +
               "Tf2[°C]" + fixed(s.Tf2, 7, 1) + lf +
               "Tw2[°C]" + fixed(s.Tw2, 7, 1) + lf +
               "Ra    " + fixed(s.Ra, 10, 0) + lf +
               "Nu2   " + fixed(s.Nu2, 7, 1) + lf +
               "Ø2 [W]" + fixed(s.Phi2, 8, 0) + lf;
    d.tube = "L [m]   " + fixed(s.L, 8, 1) + lf +
             "Vi,tot [m3]  " + fixed(s.Vitot, 8, 3) + lf +
             "lam [W/mK]   " + plain(s.Lam) + lf +
             "k [mm]     " + plain(s.K) + lf;
    const std::string gap(8, ' ');
    d.friction = "pdyn[Pa]" + fixed(s.Pdyn, 6, 0) + gap + "lamda" + fixed(s.Lamda, 8, 4) + gap + "R[Pa/m]" +
                 fixed(s.R, 6, 0);
    return d;
}

}  // namespace kalu::logic
