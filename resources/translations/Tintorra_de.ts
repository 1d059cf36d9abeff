<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppPreferencesForm</name>
    <message>
        <location filename="../../src/shell/AppPreferencesForm.ui" line="6"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/AppPreferencesForm.ui" line="17"/>
        <source>Tray:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/AppPreferencesForm.ui" line="25"/>
        <source>The Profile Reminder and Ambient Light Monitoring functions require the Palvix Tray application to run continuously in the background. Enabling either of these features will launch the Tray and configure it to launch automatically at system startup.

If you are using Ambient Light Monitoring, the Palvix Tray application will keep a connection open to the Vistrel Pro device. This may prevent third party applications from connecting to the Vistrel Pro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/AppPreferencesForm.ui" line="41"/>
        <source>Start Tray on system startup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DragIntroForm</name>
    <message>
        <location filename="../../src/shell/DragIntroForm.ui" line="8"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/DragIntroForm.ui" line="20"/>
        <location filename="../../src/shell/DragIntroForm.ui" line="49"/>
        <location filename="../../src/shell/DragIntroForm.ui" line="62"/>
        <source>help_font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/DragIntroForm.ui" line="21"/>
        <source> Help: How to use assets?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/DragIntroForm.ui" line="50"/>
        <source>
        To configure your workflow drag and drop assets from the asset window on these workflow buttons
        or configure each step manually. To average printer measurements select multiple printer measurements and drag and drop them onto the measurement button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/DragIntroForm.ui" line="63"/>
        <source>Show this window on startup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LandingsView</name>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="58"/>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="60"/>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="71"/>
        <source>Application Info:</source>
        <translation>Programminfo:</translation>
    </message>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="86"/>
        <source>Check for update now</source>
        <translation>Jetzt nach Updates suchen</translation>
    </message>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="89"/>
        <source>Check for updates at startup</source>
        <translation>Beim Start nach Updates suchen</translation>
    </message>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="112"/>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="112"/>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="112"/>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="114"/>
        <source>v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="123"/>
        <location filename="../../src/shell/LandingsView.cpp" line="126"/>
        <source>&lt;unknown&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="74"/>
        <location filename="../../src/shell/MainFrame.cpp" line="81"/>
        <location filename="../../src/shell/MainFrame.cpp" line="88"/>
        <source>Profiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="76"/>
        <location filename="../../src/shell/MainFrame.cpp" line="83"/>
        <location filename="../../src/shell/MainFrame.cpp" line="94"/>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="77"/>
        <source>Uniformity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="86"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="21"/>
        <source>Linearization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="90"/>
        <source>OBC Profiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="92"/>
        <source>Optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="95"/>
        <source>Measure Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="97"/>
        <source>Measure Reference Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="99"/>
        <source>Device Link Profiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="103"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="15"/>
        <source>Referix Proof</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="105"/>
        <source>Data Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="107"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="85"/>
        <source>Patch Set Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="109"/>
        <source>Spot Color Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="113"/>
        <source>Basic Profiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="117"/>
        <location filename="../../src/shell/MainFrame.cpp" line="279"/>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="119"/>
        <location filename="../../src/shell/MainFrame.cpp" line="280"/>
        <source>Projector</source>
        <translation>Projektor</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="121"/>
        <source>Color Printer</source>
        <translation>Farbdrucker</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="123"/>
        <source>Black and White Printer</source>
        <translation>Schwarzweißdrucker</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="125"/>
        <source>Optimize</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="127"/>
        <location filename="../../src/shell/MainFrame.cpp" line="283"/>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="281"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="16"/>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="282"/>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="301"/>
        <source>Displays</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="302"/>
        <source>Printers</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="303"/>
        <source>Scanners</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="354"/>
        <source>Page Data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="356"/>
        <source>Load or save page data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="357"/>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="359"/>
        <source>Load data for this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="360"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="362"/>
        <source>Save data from this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="404"/>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="405"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="408"/>
        <location filename="../../src/shell/MainFrame.cpp" line="831"/>
        <location filename="../../src/shell/MainFrame.cpp" line="834"/>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="410"/>
        <source>Assets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="412"/>
        <source>Load Workflow</source>
        <translation>Workflow laden</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="414"/>
        <source>Save Workflow</source>
        <translation>Workflow speichern</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="707"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="33"/>
        <source>Projector Settings</source>
        <translation>Projektoreinstellungen</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="707"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="27"/>
        <source>Display Settings</source>
        <translation>Bildschirmeinstellungen</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="710"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="52"/>
        <source>Projector QA Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="710"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="42"/>
        <source>Display QA Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="712"/>
        <source>Control Wedge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="712"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="17"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="29"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="38"/>
        <source>Patch Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="714"/>
        <source>Wedge Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="714"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="18"/>
        <source>Test Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="831"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="834"/>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="923"/>
        <source>Save Workflow File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="924"/>
        <source>Load Workflow File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="19"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="30"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="39"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="90"/>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="20"/>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="22"/>
        <source>OBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="23"/>
        <source>Lighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="24"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="28"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="37"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="68"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="73"/>
        <source>Profile Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="25"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="31"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="40"/>
        <source>ICC Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="26"/>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="41"/>
        <source>Display QA Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="44"/>
        <source>Display QA Trending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="45"/>
        <source>Select Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="46"/>
        <source>Display Uniformity Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="48"/>
        <source>Display Uniformity Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="50"/>
        <source>Projector QA Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="54"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="56"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="58"/>
        <source>Measurement Data Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="60"/>
        <source>Measure Second Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="64"/>
        <source>Print Second Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="65"/>
        <source>Manage Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="66"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="74"/>
        <source>Link Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="72"/>
        <source>Select Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="75"/>
        <source>Select Destination Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="77"/>
        <source>Select Source Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="79"/>
        <source>Load Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="80"/>
        <source>Select Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="81"/>
        <source>Crop Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="82"/>
        <source>Scanner Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="83"/>
        <source>Define Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="89"/>
        <source>Manage Calibrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/StepRules.cpp" line="160"/>
        <source>Printer Workflow Files (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/StepRules.cpp" line="163"/>
        <source>Display Workflow Files (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/StepRules.cpp" line="167"/>
        <source>Projector Workflow Files (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/StepRules.cpp" line="171"/>
        <source>PrinterQA Workflow Files (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/StepRules.cpp" line="174"/>
        <source>Measure Chart Workflow Files (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/StepRules.cpp" line="178"/>
        <source>Measure Reference Workflow Files (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/StepRules.cpp" line="182"/>
        <source>Device Link Profiling Workflow Files (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptimizeGuiHintForm</name>
    <message>
        <location filename="../../src/shell/OptimizeGuiHintForm.ui" line="9"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/OptimizeGuiHintForm.ui" line="28"/>
        <source>%1 Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/OptimizeGuiHintForm.ui" line="40"/>
        <source>Patch generation for profile optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/OptimizeGuiHintForm.ui" line="52"/>
        <source>1. Select an ICC profile for optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/OptimizeGuiHintForm.ui" line="58"/>
        <source>2. Select source for patches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/OptimizeGuiHintForm.ui" line="71"/>
        <source>Sum of all patches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/OptimizeGuiHintForm.ui" line="72"/>
        <source>Smart patch generation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/OptimizeGuiHintForm.ui" line="73"/>
        <source>Patches from spot colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/OptimizeGuiHintForm.ui" line="74"/>
        <source>Patches from image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/OptimizeGuiHintForm.ui" line="80"/>
        <source>3. Adjust number of patches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/OptimizeGuiHintForm.ui" line="97"/>
        <source>Show this window on startup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerAwareApplication</name>
    <message>
        <location filename="../../src/shell/PowerAwareApplication.cpp" line="53"/>
        <source>Measuring display patches</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/shell/Program.cpp" line="81"/>
        <source>Check for updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/Program.cpp" line="86"/>
        <source>Loading user interface...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/Program.cpp" line="130"/>
        <source>The current processor does not meet the software requirements for this application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/Program.cpp" line="176"/>
        <source>Starting application...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnavailablePage</name>
    <message>
        <location filename="../../src/shell/pages/UnavailablePage.cpp" line="22"/>
        <source>%1 is not available in this build.</source>
        <translation>%1 ist in dieser Ausgabe nicht verfügbar.</translation>
    </message>
</context>
</TS>
