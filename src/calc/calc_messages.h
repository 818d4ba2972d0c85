#pragma once

#include <string>
#include <vector>

// Every text a calculation can give the user, in one place: the design window, the batch tool
// and the help text's test read them here.
namespace kalu::calc::message {

// Errors of the plausibility checks (red line, the status becomes 0).
inline constexpr const char* kDiameters = "Di <-> De ??";
inline constexpr const char* kMaterial = "Material ??";
inline constexpr const char* kFluid = "Fluid ??";
inline constexpr const char* kTemperatures = "Temperaturen ??";
inline constexpr const char* kMassFlow1 = "qm,1 ??";
inline constexpr const char* kCorrection = "Fh2,cor ??";
inline constexpr const char* kIterationFailed = "Iteration gescheitert";
inline constexpr const char* kFluid1TooLow = "Tstoffwert Fluid 1 zu tief";
inline constexpr const char* kFluid1TooHigh = "Tstoffwert Fluid 1 zu hoch";
inline constexpr const char* kFluid2TooLow = "Tstoffwert Fluid 2 zu tief";
inline constexpr const char* kFluid2TooHigh = "Tstoffwert Fluid 2 zu hoch";

// Hints (orange line); "soll" is followed by the temperature the values should belong to.
inline constexpr const char* kIterationInexact = "Iteration ungenau";
inline constexpr const char* kFluid1Should = "Tstoffwert Fluid 1 soll";
inline constexpr const char* kFluid2Should = "Tstoffwert Fluid 2 soll";

// A fault that ends the calculation is shown as this followed by its description.
inline constexpr const char* kFaultPrefix = "Fehler ";

// The text of a fault box.
std::string FaultText(const std::string& description);

// Every message above, each fault as its box shows it, and the text of every design warning.
std::vector<std::string> AllMessages();

}  // namespace kalu::calc::message
