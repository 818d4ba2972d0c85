<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>kalu::ui::ConfigWindow</name>
    <message>
        <source>Konfigurieren Programmbenutzung</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <source>Pfad Druvex-Daten </source>
        <translation>Druvex data path </translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>F2 = Pfade</source>
        <translation>F2 = Paths</translation>
    </message>
    <message>
        <source>Suchen Pfad KALU-Daten</source>
        <translation>Find path of KALU data</translation>
    </message>
    <message>
        <source>%1 gespeichert</source>
        <translation>%1 saved</translation>
    </message>
    <message>
        <source>Sp&amp;rache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>gilt ab dem nächsten Start</source>
        <translation>takes effect at the next start</translation>
    </message>
</context>
<context>
    <name>kalu::ui::DesignWindow</name>
    <message>
        <source>Ergebnis der Berechnung</source>
        <translation>Calculated result</translation>
    </message>
    <message>
        <source>dTm [K]</source>
        <translation>dTm [K]</translation>
    </message>
    <message>
        <source>qv,1 [m3/h]</source>
        <translation>qv,1 [m3/h]</translation>
    </message>
    <message>
        <source>qv,2 [m3/h]</source>
        <translation>qv,2 [m3/h]</translation>
    </message>
    <message>
        <source>h1 [W/m2K]</source>
        <translation>h1 [W/m2K]</translation>
    </message>
    <message>
        <source>Ue [W/m2K]</source>
        <translation>Ue [W/m2K]</translation>
    </message>
    <message>
        <source>h2 [W/m2K]</source>
        <translation>h2 [W/m2K]</translation>
    </message>
    <message>
        <source>Ø [kW]</source>
        <translation>Phi [kW]</translation>
    </message>
    <message>
        <source>v [m/s]</source>
        <translation>v [m/s]</translation>
    </message>
    <message>
        <source>dp [kPa]</source>
        <translation>dp [kPa]</translation>
    </message>
    <message>
        <source>Rohrwärmeübertrager</source>
        <translation>Tube heat exchanger</translation>
    </message>
    <message>
        <source>Glattrohr</source>
        <translation>Smooth tube</translation>
    </message>
    <message>
        <source>Druckverlust</source>
        <translation>Pressure drop</translation>
    </message>
    <message>
        <source>Speicher</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>Fehlermeldung</source>
        <translation>Error message</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Hilfezeile</source>
        <translation>Help line</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>&amp;Drucken...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Au&amp;fheizen...</source>
        <translation>&amp;Heat-up...</translation>
    </message>
    <message>
        <source>Da&amp;tenblatt...</source>
        <translation>&amp;Data sheet...</translation>
    </message>
    <message>
        <source>Vorheriger Wärmeübertrager</source>
        <translation>Previous heat exchanger</translation>
    </message>
    <message>
        <source>Übersicht aller Wärmeübertrager</source>
        <translation>Overview of all heat exchangers</translation>
    </message>
    <message>
        <source>Nächster Wärmeübertrager</source>
        <translation>Next heat exchanger</translation>
    </message>
    <message>
        <source>dT&apos; [K/min]</source>
        <translation>dT&apos; [K/min]</translation>
    </message>
    <message>
        <source>Details Fluid 1</source>
        <translation>Details fluid 1</translation>
    </message>
    <message>
        <source>Details Fluid 2</source>
        <translation>Details fluid 2</translation>
    </message>
    <message>
        <source>Details Rohr</source>
        <translation>Details tube</translation>
    </message>
</context>
<context>
    <name>kalu::ui::HeatUpWindow</name>
    <message>
        <source>AUFHEIZUNG</source>
        <translation>HEAT-UP</translation>
    </message>
    <message>
        <source>Ergebnis der Berechnung</source>
        <translation>Calculated result</translation>
    </message>
    <message>
        <source>&amp;Start [°C]</source>
        <translation>&amp;Start [°C]</translation>
    </message>
    <message>
        <source>&amp;Ende [°C]</source>
        <translation>&amp;End [°C]</translation>
    </message>
    <message>
        <source>Aufheizzeit:</source>
        <translation>Heat-up time:</translation>
    </message>
    <message>
        <source>Energie:</source>
        <translation>Energy:</translation>
    </message>
    <message>
        <source>mittlere Leistung:</source>
        <translation>Mean Phi:</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Zielwertsuche</source>
        <translation>Goal seek</translation>
    </message>
    <message>
        <source>&amp;Berechnen</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>&amp;Übernehmen</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>&amp;Zielwert</source>
        <translation>&amp;Target value</translation>
    </message>
    <message>
        <source>ändern</source>
        <translation>by changing</translation>
    </message>
    <message>
        <source>&amp;Dauerleistung 80/10/45 °C</source>
        <translation>C&amp;ontinuous output 80/10/45 °C</translation>
    </message>
    <message>
        <source>F1 = Hilfe</source>
        <translation>F1 = Help</translation>
    </message>
    <message>
        <source>&amp;CSV speichern...</source>
        <translation>Save CS&amp;V...</translation>
    </message>
    <message>
        <source>Dr&amp;ucken...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Aufheizkurve</source>
        <translation>Heat-up curve</translation>
    </message>
    <message>
        <source>Speichertemperatur und Leistung der Heizfläche über der Zeit</source>
        <translation>Tank temperature and output of the heating surface over time</translation>
    </message>
    <message>
        <source>Aufheizung</source>
        <translation>Heat-up</translation>
    </message>
    <message>
        <source>Start %1 °C,  Ende %2 °C</source>
        <translation>Start %1 °C,  end %2 °C</translation>
    </message>
</context>
<context>
    <name>kalu::ui::HelpWindow</name>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Hilfetext</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Schrift vergrößern</source>
        <translation>Larger text</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
</context>
<context>
    <name>kalu::ui::MainWindow</name>
    <message>
        <source>Handbuch</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Hilfe-Dateien  *.hlp,  *.bmp|?_*.??p</source>
        <translation>Help files  *.hlp,  *.bmp|?_*.??p</translation>
    </message>
    <message>
        <source>&amp;Uebersicht</source>
        <translation>&amp;Overview</translation>
    </message>
    <message>
        <source>&amp;Auslegung</source>
        <translation>&amp;Design</translation>
    </message>
    <message>
        <source>Au&amp;fheizung</source>
        <translation>&amp;Heat-up</translation>
    </message>
    <message>
        <source>&amp;Konfigurieren</source>
        <translation>&amp;Configure</translation>
    </message>
    <message>
        <source>Zusammenfassung</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Anzahl WT</source>
        <translation>Number of HX</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Speicherdatum</source>
        <translation>Date saved</translation>
    </message>
    <message>
        <source>Datei-Info</source>
        <translation>File info</translation>
    </message>
    <message>
        <source>F1 = Hilfe</source>
        <translation>F1 = Help</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Oeffnen...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Da&amp;tenblatt...</source>
        <translation>&amp;Data sheet...</translation>
    </message>
    <message>
        <source>Datenblatt d&amp;rucken...</source>
        <translation>&amp;Print data sheet...</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Handbuch...</source>
        <translation>&amp;Manual...</translation>
    </message>
    <message>
        <source>%1   ROHRWÄRMEÜBERTRAGER IN SPEICHER</source>
        <translation>%1   TUBE HEAT EXCHANGERS IN STORAGE TANKS</translation>
    </message>
    <message>
        <source>unvollständig</source>
        <translation>incomplete</translation>
    </message>
</context>
<context>
    <name>kalu::ui::OverviewWindow</name>
    <message>
        <source>Bemerkung</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Wärmeübertrager</source>
        <translation>Heat exchangers</translation>
    </message>
    <message>
        <source>Bemerkung %1</source>
        <translation>Remark %1</translation>
    </message>
    <message>
        <source>&amp;Löschen WT</source>
        <translation>De&amp;lete HX</translation>
    </message>
    <message>
        <source>&amp;Kopieren WT</source>
        <translation>&amp;Copy HX</translation>
    </message>
    <message>
        <source>&amp;Wahl WT</source>
        <translation>&amp;Select HX</translation>
    </message>
    <message>
        <source>Da&amp;tenblatt...</source>
        <translation>&amp;Data sheet...</translation>
    </message>
    <message>
        <source>&amp;Drucken...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source> F1 = Hilfe</source>
        <translation> F1 = Help</translation>
    </message>
    <message>
        <source>Uebersicht</source>
        <translation>Overview</translation>
    </message>
</context>
<context>
    <name>kalu::ui::PictureWindow</name>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Kein lesbares Bild</source>
        <translation>No readable picture</translation>
    </message>
</context>
</TS>
