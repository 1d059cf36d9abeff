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
        <location filename="../../src/shell/LandingsView.cpp" line="54"/>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="56"/>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="67"/>
        <source>Application Info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="82"/>
        <source>Check for update now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="85"/>
        <source>Check for updates at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="108"/>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="108"/>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="108"/>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="109"/>
        <source>v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/LandingsView.cpp" line="118"/>
        <location filename="../../src/shell/LandingsView.cpp" line="121"/>
        <source>&lt;unknown&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="69"/>
        <location filename="../../src/shell/MainFrame.cpp" line="76"/>
        <location filename="../../src/shell/MainFrame.cpp" line="83"/>
        <source>Profiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="71"/>
        <location filename="../../src/shell/MainFrame.cpp" line="78"/>
        <location filename="../../src/shell/MainFrame.cpp" line="89"/>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="72"/>
        <source>Uniformity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="81"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="21"/>
        <source>Linearization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="85"/>
        <source>OBC Profiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="87"/>
        <source>Optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="90"/>
        <source>Measure Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="92"/>
        <source>Measure Reference Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="94"/>
        <source>Device Link Profiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="98"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="15"/>
        <source>Referix Proof</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="100"/>
        <source>Data Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="102"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="68"/>
        <source>Patch Set Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="104"/>
        <source>Spot Color Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="108"/>
        <source>Basic Profiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="112"/>
        <location filename="../../src/shell/MainFrame.cpp" line="274"/>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="114"/>
        <location filename="../../src/shell/MainFrame.cpp" line="276"/>
        <source>Projector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="116"/>
        <source>Color Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="118"/>
        <source>Black and White Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="120"/>
        <source>Optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="122"/>
        <location filename="../../src/shell/MainFrame.cpp" line="279"/>
        <source>Scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="277"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="16"/>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="278"/>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="297"/>
        <source>Display Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="298"/>
        <source>Printer Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="299"/>
        <source>Scanner Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="350"/>
        <source>Page Data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="352"/>
        <source>Load or save page data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="353"/>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="355"/>
        <source>Load data for this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="356"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="358"/>
        <source>Save data from this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="399"/>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="400"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="402"/>
        <location filename="../../src/shell/MainFrame.cpp" line="806"/>
        <location filename="../../src/shell/MainFrame.cpp" line="809"/>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="403"/>
        <source>Assets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="405"/>
        <location filename="../../src/shell/MainFrame.cpp" line="865"/>
        <source>Load Workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="407"/>
        <location filename="../../src/shell/MainFrame.cpp" line="875"/>
        <source>Save Workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="683"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="32"/>
        <source>Projector Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="683"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="27"/>
        <source>Display Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="686"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="46"/>
        <source>Projector QA Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="686"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="38"/>
        <source>Display QA Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="688"/>
        <source>Control Wedge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="688"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="17"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="29"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="34"/>
        <source>Patch Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="690"/>
        <source>Wedge Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="690"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="18"/>
        <source>Test Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="806"/>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="809"/>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="866"/>
        <source>Workflow files (*.pwf *.dwf *.qwf);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="876"/>
        <source>Workflow files (*.pwf *.dwf *.qwf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="19"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="30"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="35"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="70"/>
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
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="33"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="55"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="57"/>
        <source>Profile Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="25"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="31"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="36"/>
        <source>ICC Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="26"/>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="37"/>
        <source>Display QA Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="39"/>
        <source>Display QA Trending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="40"/>
        <source>Select Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="41"/>
        <source>Display Uniformity Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="43"/>
        <source>Display Uniformity Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="45"/>
        <source>Projector QA Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="48"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="49"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="50"/>
        <source>Measurement Data Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="51"/>
        <source>Measure Second Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="52"/>
        <source>Print Second Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="53"/>
        <source>Manage Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="54"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="58"/>
        <source>Link Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="56"/>
        <source>Select Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="59"/>
        <source>Select Destination Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="61"/>
        <source>Select Source Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="63"/>
        <source>Load Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="64"/>
        <source>Select Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="65"/>
        <source>Crop Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="66"/>
        <source>Scanner Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="67"/>
        <source>Define Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="69"/>
        <source>Manage Calibrations</source>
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
        <location filename="../../src/shell/Program.cpp" line="129"/>
        <source>The current processor does not meet the software requirements for this application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/shell/Program.cpp" line="173"/>
        <source>Starting application...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnavailablePage</name>
    <message>
        <location filename="../../src/shell/pages/UnavailablePage.cpp" line="21"/>
        <source>%1 is not available in this build.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
