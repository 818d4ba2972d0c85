#include "calc_fixture.h"

namespace kalu::test {

Project ReferenceProject(Int16 calc) {
    Project project;
    project.materials[0] = {"Stahl", 50, 0.05f};
    project.fluids[0] = {"Wasser  60°C", 983.2f, 4184, 0, 0.654f, 4.67e-4f};
    project.fluids[1] = {"Wasser  40°C", 992.2f, 4179, 3.9e-4f, 0.631f, 6.53e-4f};
    HeatExchanger& hx = project.slots[1];
    hx.Tsbez = "Referenz";
    hx.Aetot = 2, hx.Dia = 21.6f, hx.De = 26.9f, hx.Par = 1;
    hx.Material = 0, hx.Fluid1 = 0, hx.Fluid2 = 1;
    hx.T11 = 70, hx.T21 = 40, hx.Fh2 = 0.8f, hx.Vtot = 1;
    hx.Calc = calc;
    if (calc == 0) {
        hx.T12 = 60, hx.T22 = 45;
    } else {
        hx.Qm1 = 0.2f, hx.Qm2 = 0.3f;
    }
    return project;
}

}  // namespace kalu::test
