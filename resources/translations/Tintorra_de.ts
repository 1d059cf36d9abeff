<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppPreferencesForm</name>
    <message>
        <location filename="../../src/shell/AppPreferencesForm.ui" line="+6"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tray:</source>
        <translation>Infobereich:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The Profile Reminder and Ambient Light Monitoring functions require the Palvix Tray application to run continuously in the background. Enabling either of these features will launch the Tray and configure it to launch automatically at system startup.

If you are using Ambient Light Monitoring, the Palvix Tray application will keep a connection open to the Vistrel Pro device. This may prevent third party applications from connecting to the Vistrel Pro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Start Tray on system startup</source>
        <translation>Infobereich-Programm beim Systemstart starten</translation>
    </message>
</context>
<context>
    <name>DragIntroForm</name>
    <message>
        <location filename="../../src/shell/DragIntroForm.ui" line="+8"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+29"/>
        <location line="+13"/>
        <source>help_font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-41"/>
        <source> Help: How to use assets?</source>
        <translation> Hilfe: Wie verwende ich Bestände?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>
        To configure your workflow drag and drop assets from the asset window on these workflow buttons
        or configure each step manually. To average printer measurements select multiple printer measurements and drag and drop them onto the measurement button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show this window on startup</source>
        <translation>Dieses Fenster beim Start zeigen</translation>
    </message>
</context>
<context>
    <name>LandingsView</name>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="+55"/>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer Profiling with %1 (Basic Mode)</source>
        <translation>Druckerprofilierung mit %1 (Basismodus)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Profiling with %1 (Basic Mode)</source>
        <translation>Bildschirmprofilierung mit %1 (Basismodus)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Quality with %1 (Advanced Mode)</source>
        <translation>Bildschirmqualität mit %1 (Expertenmodus)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Analysis with %1 (Advanced Mode)</source>
        <translation>Datenanalyse mit %1 (Expertenmodus)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer Quality with %1 (Advanced Mode)</source>
        <translation>Druckqualität mit %1 (Expertenmodus)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer Profiling with %1 (Advanced Mode)</source>
        <translation>Druckerprofilierung mit %1 (Expertenmodus)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer Options with %1 (Advanced Mode)</source>
        <translation>Druckeroptionen mit %1 (Expertenmodus)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Profiling with %1 (Advanced Mode)</source>
        <translation>Bildschirmprofilierung mit %1 (Expertenmodus)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Quality Trending with %1</source>
        <translation>Verlauf der Bildschirmqualität mit %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Projector Profiling with %1 (Advanced Mode)</source>
        <translation>Projektorprofilierung mit %1 (Expertenmodus)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Uniformity with %1</source>
        <translation>Bildschirmgleichmäßigkeit mit %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>No web browser could be started. Open this address in a browser:
%1</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Öffnen Sie diese Adresse in einem Browser:
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No release feed is configured, so there is nothing to check for updates. An https address stored as &quot;UpdateServer&quot; in the program&apos;s settings names one.</source>
        <translation>Es ist keine Update-Quelle eingerichtet, daher kann nicht nach Updates gesucht werden. Eine Update-Quelle wird durch eine https-Adresse festgelegt, die unter „UpdateServer“ in den Einstellungen des Programms gespeichert ist.</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+108"/>
        <location line="+3"/>
        <source>&lt;unknown&gt;</source>
        <translation>&lt;unbekannt&gt;</translation>
    </message>
</context>
<context>
    <name>LandingsViewForm</name>
    <message>
        <location filename="../../src/shell/LandingsViewForm.ui" line="+132"/>
        <source>User Mode:</source>
        <translation>Benutzermodus:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Advanced</source>
        <translation>Experte</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Application Settings:</source>
        <translation>Programmeinstellungen:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Default display device:</source>
        <translation>Standard-Messgerät für Bildschirme:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Application Info:</source>
        <translation>Programminformation:</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Check for update now</source>
        <translation>Jetzt nach Updates suchen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check for a new version at start-up</source>
        <translation>Beim Start nach einer neuen Version suchen</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Application Help:</source>
        <translation>Programmhilfe:</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Training Video</source>
        <translation>Schulungsvideo</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1 Online</source>
        <translation>%1 online</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <location filename="../../src/shell/MainFrameSelector.cpp" line="+48"/>
        <location line="+11"/>
        <location line="+7"/>
        <source>Profiling</source>
        <translation>Profilierung</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Advanced Calibration Editor</source>
        <translation>Erweiterter Kalibrierungseditor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Calibration</source>
        <translation>Kalibrierung laden</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <location line="+11"/>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Uniformity</source>
        <translation>Gleichmäßigkeit</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="+376"/>
        <source>Linearization</source>
        <translation>Linearisierung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OBC Profiling</source>
        <translation>OBC-Profilierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimization</source>
        <translation>Optimierung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measure Chart</source>
        <translation>Testform messen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Measure Reference Chart</source>
        <translation>Referenz-Testform messen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device Link Profiling</source>
        <translation>Device-Link-Profilierung</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="-12"/>
        <source>Referix Proof</source>
        <translation>Referix-Proof</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data Analysis</source>
        <translation>Datenanalyse</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="+135"/>
        <source>Patch Set Editor</source>
        <translation>Farbfeld-Editor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spot Color Editor</source>
        <translation>Sonderfarben-Editor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Basic Profiling</source>
        <translation>Basisprofilierung</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Projector</source>
        <translation>Projektor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Color Print</source>
        <translation>Farbdruck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>B/W Print</source>
        <translation>S/W-Druck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimize Profile</source>
        <translation>Profil optimieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/ChartPageCatalogue.cpp" line="+36"/>
        <location line="+28"/>
        <location line="+3"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="-157"/>
        <location line="+23"/>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrameSteps.cpp" line="+96"/>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="+246"/>
        <source>Load or save page data.</source>
        <translation>Seitendaten laden oder speichern.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load data for this page.</source>
        <translation>Daten für diese Seite laden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save data from this page.</source>
        <translation>Daten dieser Seite speichern.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/shell/MainFrameSteps.cpp" line="+165"/>
        <location line="+3"/>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Assets</source>
        <translation>Bestände</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Workflow</source>
        <translation>Workflow laden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Workflow</source>
        <translation>Workflow speichern</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrameSteps.cpp" line="-229"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="+44"/>
        <source>Projector Settings</source>
        <translation>Projektoreinstellungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="-22"/>
        <source>Display Settings</source>
        <translation>Bildschirmeinstellungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="+50"/>
        <source>Projector QA Measurement</source>
        <translation>Projektor-QS-Messung</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="-13"/>
        <source>Display QA Measurement</source>
        <translation>Bildschirm-QS-Messung</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/shell/pages/ChartPageCatalogue.cpp" line="+1"/>
        <source>Control Wedge</source>
        <translation>Kontrollkeil</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="-148"/>
        <location line="+91"/>
        <location line="+30"/>
        <location line="+17"/>
        <source>Patch Set</source>
        <translation>Farbfelder</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/shell/pages/ChartPageCatalogue.cpp" line="+2"/>
        <source>Wedge Layout</source>
        <translation>Keil-Layout</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="-87"/>
        <location line="+41"/>
        <source>Test Chart</source>
        <translation>Testform</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create and Save Device Link Profile</source>
        <translation>Device-Link-Profil erstellen und speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select DeviceLink Profile Settings</source>
        <translation>Einstellungen des Device-Link-Profils wählen</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Import Reference</source>
        <translation>Referenz importieren</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Cannot unlock write protection</source>
        <translation>Schreibschutz kann nicht aufgehoben werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This file is locked against editing</source>
        <translation>Diese Datei ist gegen Bearbeitung gesperrt</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="+339"/>
        <source>Save Workflow File</source>
        <translation>Arbeitsablauf-Datei speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Workflow File</source>
        <translation>Arbeitsablauf-Datei laden</translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="-151"/>
        <location line="+153"/>
        <location line="+32"/>
        <location line="+14"/>
        <location line="+89"/>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OBC</source>
        <translation>OBC</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrameSelector.cpp" line="-40"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="+1"/>
        <source>Lighting</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="+2"/>
        <location line="+12"/>
        <location line="+21"/>
        <location line="+45"/>
        <location line="+10"/>
        <source>Profile Settings</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+22"/>
        <location line="+14"/>
        <source>ICC Profile</source>
        <translation>ICC-Profil</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Display QA Reference</source>
        <translation>Bildschirm-QS-Referenz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Display QA Trending</source>
        <translation>Bildschirm-QS-Verlauf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select Display</source>
        <translation>Bildschirm wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display Uniformity Measurement</source>
        <translation>Messung der Bildschirmgleichmäßigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display Uniformity Results</source>
        <translation>Ergebnisse der Bildschirmgleichmäßigkeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Projector QA Reference</source>
        <translation>Projektor-QS-Referenz</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Measurement Data Analysis</source>
        <translation>Analyse der Messdaten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measure Second Chart</source>
        <translation>Zweite Testform messen</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrameSteps.cpp" line="-116"/>
        <location filename="../../src/shell/pages/ChartPageCatalogue.cpp" line="-5"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="+4"/>
        <source>Print Second Chart</source>
        <translation>Zweite Testform drucken</translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="+2"/>
        <source>Manage Profiles</source>
        <translation>Profile verwalten</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+16"/>
        <source>Link Profile</source>
        <translation>Link-Profil</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Select Profiles</source>
        <translation>Profile wählen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select Destination Profile</source>
        <translation>Zielprofil wählen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select Source Profile</source>
        <translation>Quellprofil wählen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Load Target</source>
        <translation>Vorlage laden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select Reference</source>
        <translation>Referenz wählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Crop Target</source>
        <translation>Vorlage zuschneiden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scanner Profile</source>
        <translation>Scannerprofil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Define Chart</source>
        <translation>Testform festlegen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Manage Calibrations</source>
        <translation>Kalibrierungen verwalten</translation>
    </message>
    <message>
        <location filename="../../src/shell/StepRules.cpp" line="+154"/>
        <source>Printer Workflow Files (*%1)</source>
        <translation>Drucker-Arbeitsablauf-Dateien (*%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display Workflow Files (*%1)</source>
        <translation>Bildschirm-Arbeitsablauf-Dateien (*%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Projector Workflow Files (*%1)</source>
        <translation>Projektor-Arbeitsablauf-Dateien (*%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PrinterQA Workflow Files (*%1)</source>
        <translation>Druck-QS-Arbeitsablauf-Dateien (*%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measure Chart Workflow Files (*%1)</source>
        <translation>Testform-Mess-Arbeitsablauf-Dateien (*%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Measure Reference Workflow Files (*%1)</source>
        <translation>Referenz-Mess-Arbeitsablauf-Dateien (*%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device Link Profiling Workflow Files (*%1)</source>
        <translation>Device-Link-Arbeitsablauf-Dateien (*%1)</translation>
    </message>
    <message>
        <location filename="../../src/shell/WorkflowTypeResets.cpp" line="+90"/>
        <source>Display QA Tool</source>
        <translation>Bildschirm-QS-Werkzeug</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Projector QA Tool</source>
        <translation>Projektor-QS-Werkzeug</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Printer QA Tool</source>
        <translation>Druck-QS-Werkzeug</translation>
    </message>
</context>
<context>
    <name>MainFrameForm</name>
    <message>
        <location filename="../../src/shell/MainFrameForm.ui" line="+79"/>
        <source>Assets</source>
        <translation>Bestände</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Refresh Assets</source>
        <translation>Bestände aktualisieren</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+938"/>
        <location line="+170"/>
        <location line="+414"/>
        <source>Workflow Selector</source>
        <translation>Arbeitsablauf wählen</translation>
    </message>
    <message>
        <location line="-1458"/>
        <location line="+1528"/>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <location line="-1355"/>
        <location line="+1375"/>
        <source>Projector</source>
        <translation>Projektor</translation>
    </message>
    <message>
        <location line="-1259"/>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Device selection:</source>
        <translation>Geräteauswahl:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Workflow selection:</source>
        <translation>Arbeitsablauf:</translation>
    </message>
    <message>
        <location line="+233"/>
        <location line="+1053"/>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <location line="-981"/>
        <location line="+706"/>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <location line="-551"/>
        <source>Switch to saved workflows</source>
        <translation>Zu gespeicherten Arbeitsabläufen wechseln</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Display
Profiling</source>
        <translation>Bildschirm-
profilierung</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Projector
Profiling</source>
        <translation>Projektor-
profilierung</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Printer
Profiling</source>
        <translation>Drucker-
profilierung</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Scanner
Profiling</source>
        <translation>Scanner-
profilierung</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Switch to preset workflows</source>
        <translation>Zu vorgegebenen Arbeitsabläufen wechseln</translation>
    </message>
    <message>
        <location line="+62"/>
        <location line="+385"/>
        <source>Printer Calibration</source>
        <translation>Druckerkalibrierung</translation>
    </message>
    <message>
        <location line="-366"/>
        <source>Calibrate My Quillon Q700</source>
        <translation>Meinen Quillon Q700 kalibrieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Manage My Calibration</source>
        <translation>Meine Kalibrierung verwalten</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Build Color Correction</source>
        <translation>Farbkorrektur erstellen</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Profile My Display</source>
        <translation>Meinen Bildschirm profilieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Profile My Quillon Q700</source>
        <translation>Meinen Quillon Q700 profilieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Profile My Target Device</source>
        <translation>Mein Zielgerät profilieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Optimize My Profile</source>
        <translation>Mein Profil optimieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create My Custom Color</source>
        <translation>Meine Sonderfarbe erstellen</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Manage My Custom Colors</source>
        <translation>Meine Sonderfarben verwalten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Spot Color Editor</source>
        <translation>Sonderfarben-Editor</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Display Calibration</source>
        <translation>Bildschirmkalibrierung</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Color Print</source>
        <translation>Farbdruck</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>B/W Print</source>
        <translation>S/W-Druck</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Optimize Profile</source>
        <translation>Profil optimieren</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Scanner Calibration</source>
        <translation>Scannerkalibrierung</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Profile Settings</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lock/Unlock settings</source>
        <translation>Einstellungen sperren/entsperren</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Page Data</source>
        <translation>Seitendaten</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load page settings.</source>
        <translation>Seiteneinstellungen laden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save page settings.</source>
        <translation>Seiteneinstellungen speichern.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>OptimizeGuiHintForm</name>
    <message>
        <location filename="../../src/shell/OptimizeGuiHintForm.ui" line="+9"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 Help</source>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Patch generation for profile optimization</source>
        <translation>Farbfelder für die Profiloptimierung erzeugen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1. Select an ICC profile for optimization</source>
        <translation>1. ICC-Profil für die Optimierung wählen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>2. Select source for patches</source>
        <translation>2. Quelle der Farbfelder wählen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sum of all patches</source>
        <translation>Summe aller Farbfelder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smart patch generation</source>
        <translation>Intelligente Farbfelderzeugung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patches from spot colors</source>
        <translation>Farbfelder aus Sonderfarben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patches from image</source>
        <translation>Farbfelder aus einem Bild</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>3. Adjust number of patches</source>
        <translation>3. Anzahl der Farbfelder anpassen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Show this window on startup</source>
        <translation>Dieses Fenster beim Start zeigen</translation>
    </message>
</context>
<context>
    <name>PowerAwareApplication</name>
    <message>
        <location filename="../../src/shell/PowerAwareApplication.cpp" line="+53"/>
        <source>Measuring display patches</source>
        <translation>Bildschirmfarbfelder werden gemessen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/shell/Program.cpp" line="+176"/>
        <source>Check for updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loading user interface...</source>
        <translation>Benutzeroberfläche wird geladen...</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The current processor does not meet the software requirements for this application.</source>
        <translation>Der Prozessor erfüllt nicht die Anforderungen dieses Programms.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Starting application...</source>
        <translation>Programm wird gestartet...</translation>
    </message>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="+79"/>
        <source>Play Video</source>
        <translation>Video abspielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select a video title to play:
</source>
        <translation>Zu spielendes Video wählen:
</translation>
    </message>
</context>
<context>
    <name>UnavailablePage</name>
    <message>
        <location filename="../../src/shell/pages/UnavailablePage.cpp" line="+22"/>
        <source>%1 is not available in this build.</source>
        <translation>%1 ist in dieser Ausgabe nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>os::PrintDialogs</name>
    <message>
        <location filename="../../platform/os/src/PrintDialogs.cpp" line="+60"/>
        <source>A printer of the system...</source>
        <translation>Ein Drucker des Systems...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the chart on:</source>
        <translation>Die Testform drucken auf:</translation>
    </message>
</context>
</TS>
