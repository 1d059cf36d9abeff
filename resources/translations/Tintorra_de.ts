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
        <location filename="../../src/shell/MainFrame.cpp" line="77"/>
        <location filename="../../src/shell/MainFrame.cpp" line="84"/>
        <location filename="../../src/shell/MainFrame.cpp" line="91"/>
        <source>Profiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="79"/>
        <location filename="../../src/shell/MainFrame.cpp" line="86"/>
        <location filename="../../src/shell/MainFrame.cpp" line="97"/>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="80"/>
        <source>Uniformity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="89"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="21"/>
        <source>Linearization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="93"/>
        <source>OBC Profiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="95"/>
        <source>Optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="98"/>
        <source>Measure Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="100"/>
        <source>Measure Reference Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="102"/>
        <source>Device Link Profiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="106"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="15"/>
        <source>Referix Proof</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="108"/>
        <source>Data Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="110"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="85"/>
        <source>Patch Set Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="112"/>
        <source>Spot Color Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="116"/>
        <source>Basic Profiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="120"/>
        <location filename="../../src/shell/MainFrame.cpp" line="289"/>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="122"/>
        <location filename="../../src/shell/MainFrame.cpp" line="290"/>
        <source>Projector</source>
        <translation>Projektor</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="124"/>
        <source>Color Printer</source>
        <translation>Farbdrucker</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="126"/>
        <source>Black and White Printer</source>
        <translation>Schwarzweißdrucker</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="128"/>
        <source>Optimize</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="130"/>
        <location filename="../../src/shell/MainFrame.cpp" line="301"/>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="291"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="16"/>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="300"/>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="319"/>
        <source>Displays</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="320"/>
        <source>Printers</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="321"/>
        <source>Scanners</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="372"/>
        <source>Page Data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="374"/>
        <source>Load or save page data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="375"/>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="377"/>
        <source>Load data for this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="378"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="380"/>
        <source>Save data from this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="422"/>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="423"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="426"/>
        <location filename="../../src/shell/MainFrame.cpp" line="907"/>
        <location filename="../../src/shell/MainFrame.cpp" line="910"/>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="428"/>
        <source>Assets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="430"/>
        <source>Load Workflow</source>
        <translation>Workflow laden</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="432"/>
        <source>Save Workflow</source>
        <translation>Workflow speichern</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="783"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="33"/>
        <source>Projector Settings</source>
        <translation>Projektoreinstellungen</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="783"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="27"/>
        <source>Display Settings</source>
        <translation>Bildschirmeinstellungen</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="786"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="52"/>
        <source>Projector QA Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="786"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="42"/>
        <source>Display QA Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="788"/>
        <source>Control Wedge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="788"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="17"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="29"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="38"/>
        <source>Patch Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="790"/>
        <source>Wedge Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="790"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="18"/>
        <source>Test Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="907"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="910"/>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="999"/>
        <source>Save Workflow File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="1000"/>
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
        <location filename="../../src/shell/StepRules.cpp" line="154"/>
        <source>Printer Workflow Files (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/StepRules.cpp" line="157"/>
        <source>Display Workflow Files (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/StepRules.cpp" line="161"/>
        <source>Projector Workflow Files (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/StepRules.cpp" line="165"/>
        <source>PrinterQA Workflow Files (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/StepRules.cpp" line="168"/>
        <source>Measure Chart Workflow Files (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/StepRules.cpp" line="172"/>
        <source>Measure Reference Workflow Files (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/StepRules.cpp" line="176"/>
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
