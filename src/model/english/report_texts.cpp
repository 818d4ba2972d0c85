// English texts of the design report.
#include "model/english/english_texts.h"

namespace kalu::english {

namespace {

// Pairs for the PDF data sheet: page headings, table labels, the "%1: %2. %3. Gültig: %4." line
// for correlations, and the texts for saving. "Datenblatt%1" and "_WT%1" become "DataSheet%1" and
// "_HX%1" without spaces, each keeping its %1. In the filter text, the part after '|' stays
// "*.pdf" in both languages.
constexpr TextPair kTexts[] = {
    // The document
    {"Datenblatt", "Data sheet"},
    {"Datenblatt %1", "Data sheet %1"},
    {"Datenblatt Rohrwärmeübertrager in Speicher", "Data sheet, tube heat exchangers in storage tanks"},
    {"berechnet am %1", "calculated on %1"},
    {"Seite %1 von %2", "Page %1 of %2"},
    // The project page
    {"Projekt %1", "Project %1"},
    {"Projekt %1  (%2)", "Project %1  (%2)"},
    {"(ohne Namen)", "(no name)"},
    {"Datei", "File"},
    {"nicht gespeichert", "not saved"},
    {"Wärmeübertrager", "Heat exchangers"},
    {"Berechnung", "Calculation"},
    {"unvollständig", "incomplete"},
    {"gespeichert am", "Saved on"},
    {"Bemerkung", "Remarks"},
    {"Übersicht", "Overview"},
    {"-  Berechnung unvollständig     !  Hinweise zur Auslegung (auf der Seite des WT)",
     "-  calculation incomplete     !  design hints (on the heat exchanger's page)"},
    // A heat exchanger's pages
    {"WT %1: %2", "HX %1: %2"},
    {"Eingaben", "Inputs"},
    {"Rohr", "Tube"},
    {"Betrieb", "Operation"},
    {"Wandstärke", "Wall thickness"},
    {"Stoffwerte", "Properties"},
    {"Tstoff", "Tprop"},
    {"Ergebnisse", "Results"},
    {"%1: %2. Quelle: %3", "%1: %2. Source: %3"},
    {"Dauerleistung", "Continuous output"},
    {"Berechnungsgrundlagen", "Basis of calculation"},
    {"%1: %2. %3. Gültig: %4.", "%1: %2. %3. Valid: %4."},
    // Saving
    {"Datenblatt speichern", "Save data sheet"},
    {"Datenblatt%1", "DataSheet%1"},
    {"_WT%1", "_HX%1"},
    {"PDF-Dateien  *.pdf|*.pdf", "PDF files  *.pdf|*.pdf"},
    {"Datenblatt in diesem Build nicht verfügbar", "Data sheet not available in this build"},
};

}  // namespace

// Returns the constexpr array as a span that is valid for the whole run.
std::span<const TextPair> ReportTexts() { return kTexts; }

}  // namespace kalu::english
