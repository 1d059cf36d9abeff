<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AdvancedEditorForm</name>
    <message>
        <location filename="../../src/display/editor/AdvancedEditorForm.ui" line="+17"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Advanced Calibration Editor</source>
        <translation>Erweiterter Kalibrierungseditor</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Preset:</source>
        <translation>Voreinstellung:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+242"/>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+242"/>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+242"/>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+242"/>
        <source>C:</source>
        <translation>C:</translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+242"/>
        <source>M:</source>
        <translation>M:</translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+242"/>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <location line="-175"/>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Use Default Settings</source>
        <translation>Standardeinstellungen verwenden</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>&lt;prompt&gt;</source>
        <translation>&lt;Eingabe&gt;</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Failed to connect.</source>
        <translation>Verbindung fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+49"/>
        <source>Connected to display:</source>
        <translation>Verbunden mit Bildschirm:</translation>
    </message>
</context>
<context>
    <name>AdvancedEditorView</name>
    <message>
        <location filename="../../src/display/editor/AdvancedEditorView.cpp" line="+149"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Select a display to load.</source>
        <translation>Wählen Sie den zu ladenden Bildschirm.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Connecting to display:</source>
        <translation>Verbindung mit Bildschirm:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>-- Select calibration preset --</source>
        <translation>-- Kalibrierungsvoreinstellung wählen --</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration 1</source>
        <translation>Kalibrierung 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration 2</source>
        <translation>Kalibrierung 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration 3</source>
        <translation>Kalibrierung 3</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>This display does not support this feature.</source>
        <translation>Dieser Bildschirm unterstützt diese Funktion nicht.</translation>
    </message>
</context>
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
        <translation>Die Profilerinnerung und die Umgebungslichtüberwachung setzen voraus, dass das Programm Palvix Tray ständig im Hintergrund läuft. Wenn Sie eine dieser Funktionen einschalten, wird Palvix Tray gestartet und so eingerichtet, dass es beim Systemstart automatisch startet.

Bei eingeschalteter Umgebungslichtüberwachung hält Palvix Tray eine Verbindung zum Vistrel Pro offen. Dadurch können andere Programme möglicherweise keine Verbindung zum Vistrel Pro herstellen.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Start Tray on system startup</source>
        <translation>Infobereich-Programm beim Systemstart starten</translation>
    </message>
</context>
<context>
    <name>AssetTreeView</name>
    <message>
        <location filename="../../src/assets/AssetTreeView.cpp" line="+73"/>
        <source>Select as Control Wedge</source>
        <translation>Als Kontrollkeil wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Select as Wedge Layout</source>
        <translation>Als Keil-Layout wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+28"/>
        <source>Select as Patch Set</source>
        <translation>Als Farbfeldsatz wählen</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+21"/>
        <location line="+6"/>
        <location line="+11"/>
        <location line="+24"/>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <location line="-61"/>
        <location line="+10"/>
        <source>Select as Reference</source>
        <translation>Als Referenz wählen</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+8"/>
        <location line="+2"/>
        <location line="+41"/>
        <location line="+12"/>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Select as Test Chart</source>
        <translation>Als Testform wählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+26"/>
        <location line="+10"/>
        <location line="+8"/>
        <location line="+6"/>
        <source>Select as Measurement</source>
        <translation>Als Messung wählen</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+24"/>
        <location line="+2"/>
        <location line="+10"/>
        <location line="+8"/>
        <location line="+6"/>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Average and Load Measurements</source>
        <translation>Messungen mitteln und laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+16"/>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Select as OBC data</source>
        <translation>Als OBC-Daten wählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select as Linearization</source>
        <translation>Als Linearisierung wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select as Lighting</source>
        <translation>Als Beleuchtung wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+14"/>
        <location line="+11"/>
        <source>Select as Profile Settings</source>
        <translation>Als Profileinstellungen wählen</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+45"/>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+4"/>
        <location line="+13"/>
        <location line="+10"/>
        <source>Select as ICC Profile</source>
        <translation>Als ICC-Profil wählen</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+17"/>
        <location line="+10"/>
        <source>Alt+I</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Select as Printer Workflow</source>
        <translation>Als Drucker-Arbeitsablauf wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+10"/>
        <location line="+6"/>
        <location line="+6"/>
        <location line="+10"/>
        <source>Alt+W</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Open in Patch Set Editor</source>
        <translation>Im Farbfeld-Editor öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select as Data Set A</source>
        <translation>Als Datensatz A wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select as Data Set B</source>
        <translation>Als Datensatz B wählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alt+B</source>
        <translation>Alt+B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select as Display Settings</source>
        <translation>Als Bildschirmeinstellungen wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <location line="+10"/>
        <location line="+14"/>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Select as Display Workflow</source>
        <translation>Als Bildschirm-Arbeitsablauf wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select as Projector Settings</source>
        <translation>Als Projektoreinstellungen wählen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select as Projector Workflow</source>
        <translation>Als Projektor-Arbeitsablauf wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select as Define Chart</source>
        <translation>Als Testform-Definition wählen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select as Measure Chart Workflow</source>
        <translation>Als Arbeitsablauf „Testform messen“ wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select as Define Reference</source>
        <translation>Als Referenzdefinition wählen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select as Measure Reference Workflow</source>
        <translation>Als Arbeitsablauf „Referenz messen“ wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select as Source Profile</source>
        <translation>Als Quellprofil wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select as Destination Profile</source>
        <translation>Als Zielprofil wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select as Device Link Profile Settings</source>
        <translation>Als Device-Link-Profileinstellungen wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select as Device Link Profile</source>
        <translation>Als Device-Link-Profil wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Device Link Profile Workflow</source>
        <translation>Device-Link-Arbeitsablauf laden</translation>
    </message>
</context>
<context>
    <name>AssetView</name>
    <message>
        <location filename="../../src/assets/AssetView.cpp" line="+153"/>
        <location line="+287"/>
        <source>OBC Data</source>
        <translation>OBC-Daten</translation>
    </message>
    <message>
        <location line="-285"/>
        <location line="+286"/>
        <source>Lighting Settings</source>
        <translation>Beleuchtungseinstellungen</translation>
    </message>
    <message>
        <location line="-282"/>
        <location line="+283"/>
        <source>Profile Settings</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <location line="-250"/>
        <location line="+255"/>
        <source>Linearization Patch Sets</source>
        <translation>Linearisierungs-Farbfeldsätze</translation>
    </message>
    <message>
        <location line="-254"/>
        <location line="+255"/>
        <source>Linearization Test Charts</source>
        <translation>Linearisierungs-Testformen</translation>
    </message>
    <message>
        <location line="-254"/>
        <location line="+255"/>
        <source>Linearization Measurements</source>
        <translation>Linearisierungsmessungen</translation>
    </message>
    <message>
        <location line="-251"/>
        <location line="+252"/>
        <source>Linearization Results</source>
        <translation>Linearisierungsergebnisse</translation>
    </message>
    <message>
        <location line="-234"/>
        <location line="+244"/>
        <source>Reference measurements</source>
        <translation>Referenzmessungen</translation>
    </message>
    <message>
        <location line="-243"/>
        <source>QA Reports</source>
        <translation>QS-Berichte</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+171"/>
        <source>QA Measurement Data</source>
        <translation>QS-Messdaten</translation>
    </message>
</context>
<context>
    <name>BaseAssetTreeView</name>
    <message>
        <location filename="../../src/assets/BaseAssetTreeView.cpp" line="+158"/>
        <location line="+421"/>
        <source>Delete File</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <location line="-418"/>
        <source>Rename File</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Containing Folder</source>
        <translation>Übergeordneten Ordner öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt+F</source>
        <translation>Alt+F</translation>
    </message>
    <message>
        <location line="+308"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+61"/>
        <source>Unable to save %1</source>
        <translation>%1 kann nicht gespeichert werden</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Unable to rename %1</source>
        <translation>%1 kann nicht umbenannt werden</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Do you really want to delete %1?</source>
        <translation>Möchten Sie %1 wirklich löschen?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to delete %1</source>
        <translation>%1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>BasePatchSetModel</name>
    <message>
        <location filename="../../src/display/patchsets/SpotColorPatchSetModel.cpp" line="+66"/>
        <source>Spot Colors</source>
        <translation>Sonderfarben</translation>
    </message>
</context>
<context>
    <name>BlackCurvePicker</name>
    <message>
        <location filename="../../src/printer/blackcurve/BlackCurvePicker.cpp" line="+30"/>
        <source>Move points with left mouse button</source>
        <translation>Punkte mit der linken Maustaste verschieben</translation>
    </message>
</context>
<context>
    <name>BlackCurvePlot</name>
    <message>
        <location filename="../../src/printer/blackcurve/BlackCurvePlot.cpp" line="+79"/>
        <source>K%</source>
        <translation>K%</translation>
    </message>
</context>
<context>
    <name>CGATSFile</name>
    <message>
        <location filename="../../src/cgats/CGATSFieldColumns.cpp" line="+35"/>
        <location line="+84"/>
        <source>The data format lacks the field %1.</source>
        <translation>Im Datenformat fehlt das Feld %1.</translation>
    </message>
    <message>
        <location filename="../../src/cgats/CGATSFile.cpp" line="+439"/>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The file has no data format.</source>
        <translation>Die Datei hat kein Datenformat.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>NUMBER_OF_FIELDS is %1, but the data format names %2 fields.</source>
        <translation>NUMBER_OF_FIELDS ist %1, das Datenformat nennt aber %2 Felder.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>NUMBER_OF_SETS is %1, but the data block holds %2 rows.</source>
        <translation>NUMBER_OF_SETS ist %1, der Datenblock enthält aber %2 Zeilen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file has no BEGIN_DATA line.</source>
        <translation>Die Datei hat keine BEGIN_DATA-Zeile.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The data format names no fields.</source>
        <translation>Das Datenformat nennt keine Felder.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Data row %1 has %2 values, but the data format names %3 fields.</source>
        <translation>Datenzeile %1 hat %2 Werte, das Datenformat nennt aber %3 Felder.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Data row %1, field %2: &quot;%3&quot; is not a number.</source>
        <translation>Datenzeile %1, Feld %2: „%3“ ist keine Zahl.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Data row %1 cannot be read.</source>
        <translation>Datenzeile %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Data row %1: the device values cannot be taken.</source>
        <translation>Datenzeile %1: Die Gerätewerte können nicht übernommen werden.</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>CGATS file does not contain patch data.</source>
        <translation>Die CGATS-Datei enthält keine Farbfelddaten.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The strip-reader chart of the file does not fit its patch count.</source>
        <translation>Die Streifenleser-Testform der Datei passt nicht zu ihrer Anzahl Farbfelder.</translation>
    </message>
</context>
<context>
    <name>CGATSIT8CIELabFile</name>
    <message>
        <location filename="../../src/cgats/CGATSIT8CIELabFile.cpp" line="+89"/>
        <source>The target of the reference file is not recognised.</source>
        <translation>Die Vorlage der Referenzdatei wird nicht erkannt.</translation>
    </message>
</context>
<context>
    <name>CGATSOptionsDialog</name>
    <message>
        <location filename="../../src/cgats/CGATSOptionsDialog.cpp" line="+44"/>
        <source>M0 (UV Included)</source>
        <translation>M0 (mit UV)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>M1 (D50)</source>
        <translation>M1 (D50)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>M2 (UV Excluded)</source>
        <translation>M2 (ohne UV)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ambient Measurements</source>
        <translation>Umgebungslichtmessungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emissive Measurements</source>
        <translation>Emissionsmessungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Save all available data sets</source>
        <translation>Alle verfügbaren Datensätze speichern</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Select Profile</source>
        <translation>Profil wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profiles (*.icc *.icm)</source>
        <translation>Profile (*.icc *.icm)</translation>
    </message>
</context>
<context>
    <name>CGATSOptionsForm</name>
    <message>
        <location filename="../../src/cgats/CGATSOptionsForm.ui" line="+7"/>
        <source>CGATS file format options</source>
        <translation>Optionen für das CGATS-Dateiformat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Custom CGATS Options</source>
        <translation>Benutzerdefinierte CGATS-Optionen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data sets:</source>
        <translation>Datensätze:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data fields:</source>
        <translation>Datenfelder:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SampleID</source>
        <translation>SampleID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>xyY</source>
        <translation>xyY</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reflectance Spectrum</source>
        <translation>Remissionsspektrum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>L*C*h</source>
        <translation>L*C*h</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>L*a*b*</source>
        <translation>L*a*b*</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SampleName</source>
        <translation>SampleName</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location Info</source>
        <translation>Positionsangabe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Generate Target Colors</source>
        <translation>Sollfarben erzeugen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CIE Standard Illuminant:</source>
        <translation>CIE-Normlichtart:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CIE Standard Observer :</source>
        <translation>CIE-Normalbeobachter:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2°</source>
        <translation>2°</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10° </source>
        <translation>10° </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Density:</source>
        <translation>Dichte:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minus Paper</source>
        <translation>Ohne Papier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Decimal separator:</source>
        <translation>Dezimaltrennzeichen:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Period [ . ]</source>
        <translation>Punkt [ . ]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comma [ , ]</source>
        <translation>Komma [ , ]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output scale:</source>
        <translation>Ausgabebereich:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>0.0 - 1.0</source>
        <translation>0.0 - 1.0</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>0.0 - 100.0</source>
        <translation>0.0 - 100.0</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spectral range:</source>
        <translation>Spektralbereich:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>380 to 730 nm</source>
        <translation>380 bis 730 nm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>400 to 700 nm</source>
        <translation>400 bis 700 nm</translation>
    </message>
</context>
<context>
    <name>CGATSVJXCIELabFile</name>
    <message>
        <location filename="../../src/cgats/CGATSVJXCIELabFile.cpp" line="+13"/>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The media of the reference file is not recognised.</source>
        <translation>Das Medium der Referenzdatei wird nicht erkannt.</translation>
    </message>
</context>
<context>
    <name>CGATSWrapper</name>
    <message>
        <location filename="../../src/cgats/CGATSVersion.cpp" line="+145"/>
        <source>Palvix CGATS Spectral (*.txt)</source>
        <translation>Palvix CGATS Spectral (*.txt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Palvix CGATS CIELab (*.txt)</source>
        <translation>Palvix CGATS CIELab (*.txt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Palvix CGATS Custom (*.txt)</source>
        <translation>Palvix CGATS benutzerdefiniert (*.txt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessaly5 CGATS Spectral (*.txt)</source>
        <translation>Tessaly5 CGATS Spectral (*.txt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tessaly5 CGATS CIELab (*.txt)</source>
        <translation>Tessaly5 CGATS CIELab (*.txt)</translation>
    </message>
</context>
<context>
    <name>CPrintCMYKImage</name>
    <message>
        <location filename="../../src/printer/printing/CPrintCMYKImage.cpp" line="+63"/>
        <source>Error: CMYK Images can only be printed on PostScript devices.</source>
        <translation>Fehler: CMYK-Bilder können nur auf PostScript-Geräten gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>CPrintImage</name>
    <message>
        <location filename="../../src/printer/printing/CPrintImage.cpp" line="+171"/>
        <source>Handing the job over to the printer…</source>
        <translation>Der Druckauftrag wird an den Drucker übergeben…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop waiting</source>
        <translation>Warten beenden</translation>
    </message>
</context>
<context>
    <name>CheckedFileWriter</name>
    <message>
        <location filename="../../platform/os/src/CheckedFileWriter.cpp" line="+25"/>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr verfügbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>the device took no more bytes</source>
        <translation>das Gerät nahm keine weiteren Bytes an</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the file is not open</source>
        <translation>die Datei ist nicht geöffnet</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>%1 of %2 bytes reached the file</source>
        <translation>%1 von %2 Bytes erreichten die Datei</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ChromaticityWidget</name>
    <message>
        <location filename="../../src/profilepages/ChromaticityWidget.cpp" line="+99"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Target</source>
        <translation>Soll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Achieved</source>
        <translation>Erreicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>xy</source>
        <translation>xy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>u&apos;v&apos;</source>
        <translation>u&apos;v&apos;</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Illuminance:  %1 lx  =&gt;  Luminance:  %2 cd/m</source>
        <translation>Beleuchtungsstärke:  %1 lx  =&gt;  Leuchtdichte:  %2 cd/m</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Luminance: </source>
        <translation>Leuchtdichte: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Luminance:  Native</source>
        <translation>Leuchtdichte:  Nativ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>White Point: </source>
        <translation>Weißpunkt: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>White Point: Native</source>
        <translation>Weißpunkt: Nativ</translation>
    </message>
</context>
<context>
    <name>ClickableWidget</name>
    <message>
        <location filename="../../src/widgets/ClickableWidget.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>ComboPickerDlg</name>
    <message>
        <location filename="../../src/widgets/ComboPickerDialog.ui" line="+6"/>
        <source>Palvix</source>
        <translation>Palvix</translation>
    </message>
</context>
<context>
    <name>ConfirmationMessage</name>
    <message>
        <location filename="../../src/widgets/ConfirmationMessage.cpp" line="+17"/>
        <source>Do not show again.</source>
        <translation>Nicht mehr anzeigen.</translation>
    </message>
</context>
<context>
    <name>CorvaneDevice::TavikDeviceStatusControl</name>
    <message>
        <location filename="../../src/devices/TavikDeviceStatusControl.cpp" line="+36"/>
        <source>%1 not found</source>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>please connect your measurement instrument to your computer.</source>
        <translation>bitte schließen Sie Ihr Messgerät an den Computer an.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please connect your measurement instrument to your computer</source>
        <translation>Bitte schließen Sie Ihr Messgerät an den Computer an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to communicate with Tavik, please reconnect</source>
        <translation>Keine Verbindung zum Tavik, bitte neu anschließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error occurred - </source>
        <translation>Fehler aufgetreten – </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Calibrating device...</source>
        <translation>Messgerät wird kalibriert...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>...error with calibration</source>
        <translation>...Fehler bei der Kalibrierung</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Device unknown</source>
        <translation>Messgerät unbekannt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device calibrating</source>
        <translation>Messgerät wird kalibriert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device not calibrated</source>
        <translation>Messgerät nicht kalibriert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device Ready</source>
        <translation>Messgerät bereit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate dial to measure</source>
        <translation>Zum Messen das Rad drehen</translation>
    </message>
</context>
<context>
    <name>CreateProfileThread</name>
    <message>
        <location filename="../../src/profiling/creation/CreateProfileThread.cpp" line="+146"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>CriteriaPassFailForm</name>
    <message>
        <location filename="../../src/analysis/CriteriaPassFailForm.ui" line="+7"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>CriteriaPassFailWidget</name>
    <message>
        <location filename="../../src/analysis/CriteriaPassFailWidget.cpp" line="+15"/>
        <source>PASS</source>
        <translation>BESTANDEN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FAIL</source>
        <translation>NICHT BESTANDEN</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>CriteriaSelectorForm</name>
    <message>
        <location filename="../../src/analysis/CriteriaSelectorForm.ui" line="+7"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Analysis Criteria</source>
        <translation>Analysekriterien</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>∆E:</source>
        <translation>∆E:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>∆E 1976</source>
        <translation>∆E 1976</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>∆E CMC(1:1)</source>
        <translation>∆E CMC(1:1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>∆E 1994(1:1:1)</source>
        <translation>∆E 1994(1:1:1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>∆E 2000(1:1:1)</source>
        <translation>∆E 2000(1:1:1)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Observer:</source>
        <translation>Beobachter:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Illuminant:</source>
        <translation>Lichtart:</translation>
    </message>
</context>
<context>
    <name>Customization</name>
    <message>
        <location filename="../../src/services/Customization.cpp" line="+79"/>
        <source>Palvix</source>
        <translation>Palvix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Training Video</source>
        <translation>Schulungsvideo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 | KcD Version: %2 | Check for update: %3</source>
        <translation>%1 | KcD-Version: %2 | Nach Updates suchen: %3</translation>
    </message>
    <message>
        <location line="+56"/>
        <location line="+160"/>
        <source>&lt;unknown device type&gt;</source>
        <translation>&lt;unbekannter Gerätetyp&gt;</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>Copyright %1 %2. All rights reserved.</source>
        <translation>Copyright %1 %2. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>Display connection succeeded.</source>
        <translation>Verbindung zum Bildschirm hergestellt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No matching displays found.&lt;br/&gt;Please verify that the display is connected to the computer&lt;br/&gt;with a USB cable.&lt;br/&gt;</source>
        <translation>Kein passender Bildschirm gefunden.&lt;br/&gt;Prüfen Sie, ob der Bildschirm über ein USB-Kabel&lt;br/&gt;mit dem Computer verbunden ist.&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A matching display was found, but it could not be opened.&lt;br/&gt;Possible cause: installation or system problem.&lt;br/&gt;</source>
        <translation>Ein passender Bildschirm wurde gefunden, konnte aber nicht geöffnet werden.&lt;br/&gt;Mögliche Ursache: Installations- oder Systemproblem.&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found more than one matching display.&lt;br/&gt;Please connect the USB cable only to the display you want to calibrate.&lt;br/&gt;</source>
        <translation>Mehr als ein passender Bildschirm gefunden.&lt;br/&gt;Schließen Sie das USB-Kabel nur an den Bildschirm an, den Sie kalibrieren möchten.&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1&lt;br/&gt;If the display is connected to USB, try the following procedure:&lt;br/&gt;Disconnect the display from AC power&lt;br/&gt;Wait a moment&lt;br/&gt;Reconnect the AC power&lt;br/&gt;&lt;br/&gt;If the display still can&apos;t connect,&lt;br/&gt; there may be a compatibility issue with the USB 3.0 cable.&lt;br/&gt; Try using a USB 2.0 cable instead.</source>
        <translation>%1&lt;br/&gt;Wenn der Bildschirm über USB angeschlossen ist, gehen Sie so vor:&lt;br/&gt;Trennen Sie den Bildschirm vom Stromnetz&lt;br/&gt;Warten Sie einen Moment&lt;br/&gt;Schließen Sie ihn wieder an das Stromnetz an&lt;br/&gt;&lt;br/&gt;Wenn der Bildschirm weiterhin keine Verbindung herstellt,&lt;br/&gt; liegt möglicherweise ein Kompatibilitätsproblem mit dem USB-3.0-Kabel vor.&lt;br/&gt; Verwenden Sie stattdessen ein USB-2.0-Kabel.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connection error.</source>
        <translation>Verbindungsfehler.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Failed to find any displays.</source>
        <translation>Es wurden keine Bildschirme gefunden.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Internal error.</source>
        <translation>Interner Fehler.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The Profile Reminder and Ambient Light Monitoring functions require the Palvix Tray application to run continuously in the background. Enabling either of these features will launch the Tray and configure it to launch automatically at system startup.

If you are using Ambient Light Monitoring, the Palvix Tray application will keep a connection open to the Vistrel Pro device. This may prevent third party applications from connecting to the Vistrel Pro.</source>
        <translation>Die Profilerinnerung und die Umgebungslichtüberwachung setzen voraus, dass das Programm Palvix Tray ständig im Hintergrund läuft. Wenn Sie eine dieser Funktionen einschalten, wird Palvix Tray gestartet und so eingerichtet, dass es beim Systemstart automatisch startet.

Bei eingeschalteter Umgebungslichtüberwachung hält Palvix Tray eine Verbindung zum Vistrel Pro offen. Dadurch können andere Programme möglicherweise keine Verbindung zum Vistrel Pro herstellen.</translation>
    </message>
    <message>
        <location line="+251"/>
        <source>3x3 Grid</source>
        <translation>3×3-Raster</translation>
    </message>
</context>
<context>
    <name>CxfVersions</name>
    <message>
        <location filename="../../src/cxf/CxfVersions.cpp" line="+81"/>
        <source>Could not open file: 

%1</source>
        <translation>Datei kann nicht geöffnet werden: 

%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error reading CxF version information: 

%1</source>
        <translation>Fehler beim Lesen der CxF-Versionsangaben: 

%1</translation>
    </message>
</context>
<context>
    <name>CxfWrapper</name>
    <message>
        <location filename="../../src/cxf/CxfWrapper.cpp" line="+60"/>
        <source>This profile lacks CxF data
and cannot be modified or optimized further.</source>
        <translation>Dieses Profil enthält keine CxF-Daten
und kann nicht weiter bearbeitet oder optimiert werden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Unable to load file: %1</source>
        <translation>Datei kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+25"/>
        <source>Cxf3 stream open failed: %1</source>
        <translation>Öffnen des Cxf3-Datenstroms fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Cxf3 file open failed: %1</source>
        <translation>Öffnen der Cxf3-Datei fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error %1 while parsing Cxf3 file: %2</source>
        <translation>Fehler %1 beim Lesen der Cxf3-Datei: %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Error %1 while parsing Cxf3 stream</source>
        <translation>Fehler %1 beim Lesen des Cxf3-Datenstroms</translation>
    </message>
    <message>
        <location filename="../../src/cxf/CxfWrapperCalibration.cpp" line="+121"/>
        <source>Error reading the calibration standard from the CxF file.
Error: %1</source>
        <translation>Fehler beim Lesen des Kalibrierstandards aus der CxF-Datei.
Fehler: %1</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>reference measurement</source>
        <translation>Referenzmessung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>measurement file</source>
        <translation>Messdatei</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Palvix recommends measurements that are calibrated to the %1 standard here. </source>
        <translation>Palvix empfiehlt hier Messungen, die nach dem Standard %1 kalibriert sind. </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The %1 you want to import uses a different standard.</source>
        <translation>Die zu importierenden Daten (%1) verwenden einen anderen Standard.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The %1 you want to import does not use a known standard.</source>
        <translation>Die zu importierenden Daten (%1) verwenden keinen bekannten Standard.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

If you know the calibration, you can declare it here.</source>
        <translation>

Wenn Sie die Kalibrierung kennen, können Sie sie hier angeben.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The %1 you want to import cannot be converted to another standard because spectral data is not available.</source>
        <translation>Die zu importierenden Daten (%1) können nicht in einen anderen Standard umgerechnet werden, da keine Spektraldaten vorliegen.</translation>
    </message>
    <message>
        <location filename="../../src/cxf/CxfWrapperDevice.cpp" line="+214"/>
        <source> Select measurement data</source>
        <translation> Messdaten wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file contains different types of measurement data. Please select which type you would like to import:</source>
        <translation>Diese Datei enthält verschiedene Arten von Messdaten. Wählen Sie, welche Art Sie importieren möchten:</translation>
    </message>
    <message>
        <location filename="../../src/cxf/CxfWrapperParams.cpp" line="+231"/>
        <source>The file holds display profile settings, which cannot be used here.</source>
        <translation>Die Datei enthält Bildschirm-Profileinstellungen, die hier nicht verwendet werden können.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file holds printer profile settings, which cannot be used here.</source>
        <translation>Die Datei enthält Drucker-Profileinstellungen, die hier nicht verwendet werden können.</translation>
    </message>
</context>
<context>
    <name>DataAnalysisForm</name>
    <message>
        <location filename="../../src/analysis/DataAnalysisForm.ui" line="+7"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data compare tool</source>
        <translation>Datenvergleich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data Set</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data set A:</source>
        <translation>Datensatz A:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data set B:</source>
        <translation>Datensatz B:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reference:</source>
        <translation>Referenz:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Measurement:</source>
        <translation>Messung:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>∆E Type</source>
        <translation>∆E-Formel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average  ∆E Threshold:</source>
        <translation>Schwelle für mittleres ∆E:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Maximum ∆E Threshold:</source>
        <translation>Schwelle für maximales ∆E:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average ∆E results</source>
        <translation>Ergebnisse mittleres ∆E</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Measured (Patches)</source>
        <translation>Gemessen (Farbfelder)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All:</source>
        <translation>Alle:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Primaries:</source>
        <translation>Primärfarben:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Outer Gamut:</source>
        <translation>Äußerer Farbumfang:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Of the lowest 90%:</source>
        <translation>Der niedrigsten 90 %:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Of the highest 10%:</source>
        <translation>Der höchsten 10 %:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Standard deviation results</source>
        <translation>Ergebnisse Standardabweichung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Maximum ∆E results</source>
        <translation>Ergebnisse maximales ∆E</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average ∆H results</source>
        <translation>Ergebnisse mittleres ∆H</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grays:</source>
        <translation>Grautöne:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Analyze</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save report...</source>
        <translation>Bericht speichern...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add to Trending</source>
        <translation>Zum Verlauf hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ICMXL...</source>
        <translation>ICMXL...</translation>
    </message>
</context>
<context>
    <name>DataAnalysisModel</name>
    <message>
        <location filename="../../src/analysis/DataAnalysisModel.cpp" line="+51"/>
        <source>(No active profile)</source>
        <translation>(Kein aktives Profil)</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>The document %1 cannot be loaded into this workflow. The data uses a different color setup.</source>
        <translation>Das Dokument %1 kann nicht in diesen Arbeitsablauf geladen werden. Die Daten verwenden eine andere Farbeinrichtung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please load a %1 CGATS document instead.</source>
        <translation>Laden Sie stattdessen ein %1-CGATS-Dokument.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Error opening CGATS file: 

%1.</source>
        <translation>Fehler beim Öffnen der CGATS-Datei: 

%1.</translation>
    </message>
</context>
<context>
    <name>DataAnalysisView</name>
    <message>
        <location filename="../../src/analysis/DataAnalysisView.cpp" line="+99"/>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>You are comparing data with different device calibration standards. Some of the differences you will see in the report are related to this fact.</source>
        <translation>Sie vergleichen Daten mit unterschiedlichen Kalibrierstandards der Messgeräte. Ein Teil der Abweichungen im Bericht geht darauf zurück.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data Set A was still empty, so %1 was loaded as data set A.
Load the file to compare it with as data set B.</source>
        <translation>Datensatz A war noch leer, daher wurde %1 als Datensatz A geladen.
Laden Sie die Datei, mit der verglichen werden soll, als Datensatz B.</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>Error loading CxF measurement file: 

%1</source>
        <translation>Fehler beim Laden der CxF-Messdatei: 

%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error loading profile file: 

%1</source>
        <translation>Fehler beim Laden der Profildatei: 

%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error loading CGATS measurement file: 

%1</source>
        <translation>Fehler beim Laden der CGATS-Messdatei: 

%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error loading CxF measurements-only file: 

%1</source>
        <translation>Fehler beim Laden der reinen CxF-Messdatei: 

%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid file type: 

%1</source>
        <translation>Ungültiger Dateityp: 

%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A data set is read from a CxF measurement file (.mxf, .rmxf, .cmxf), a CGATS measurement file (.txt) or an ICC profile (.icc, .icm).</source>
        <translation>Ein Datensatz wird aus einer CxF-Messdatei (.mxf, .rmxf, .cmxf), einer CGATS-Messdatei (.txt) oder einem ICC-Profil (.icc, .icm) gelesen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not open file: 

%1</source>
        <translation>Datei kann nicht geöffnet werden: 

%1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Cannot accept data set.
Please select two different files to compare</source>
        <translation>Datensatz kann nicht übernommen werden.
Wählen Sie zwei verschiedene Dateien zum Vergleich</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot accept data set A
%1
 must be a measurement file or a profile</source>
        <translation>Datensatz A kann nicht übernommen werden
%1
 muss eine Messdatei oder ein Profil sein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot accept data set B
%1
 must be a measurement file or a profile</source>
        <translation>Datensatz B kann nicht übernommen werden
%1
 muss eine Messdatei oder ein Profil sein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot accept data set A
%1
does not contain any measurements</source>
        <translation>Datensatz A kann nicht übernommen werden
%1
enthält keine Messungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot accept data set B
%1
does not contain any measurements</source>
        <translation>Datensatz B kann nicht übernommen werden
%1
enthält keine Messungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Data Set A has %1 patches.
Data Set B has %2 patches.
Data sets must have the same number of patches.</source>
        <translation>Datensatz A hat %1 Farbfelder.
Datensatz B hat %2 Farbfelder.
Die Datensätze müssen gleich viele Farbfelder haben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot accept file for comparison because
Data Set A and Data set B
are not subsets of each other</source>
        <translation>Die Datei kann nicht verglichen werden, weil
Datensatz A und Datensatz B
keine Teilmengen voneinander sind</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot accept data set: its first patch has no target colour.</source>
        <translation>Datensatz kann nicht übernommen werden: sein erstes Farbfeld hat keine Sollfarbe.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid color space in Data Set A</source>
        <translation>Ungültiger Farbraum in Datensatz A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot accept data set B
%1 should contain
%2 target patches</source>
        <translation>Datensatz B kann nicht übernommen werden
%1 sollte
%2 Soll-Farbfelder enthalten</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sizes must be equal</source>
        <translation>Die Größen müssen gleich sein</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Colorspaces must be equal</source>
        <translation>Die Farbräume müssen gleich sein</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Data set A</source>
        <translation>Datensatz A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data set B</source>
        <translation>Datensatz B</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Device measurement</source>
        <translation>Gerätemessung</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+12"/>
        <source>Reference measurement</source>
        <translation>Referenzmessung</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Display measurement</source>
        <translation>Bildschirmmessung</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Not measured</source>
        <translation>Nicht gemessen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Internal error: measurement data is empty.</source>
        <translation>Interner Fehler: Die Messdaten sind leer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+273"/>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <location line="-269"/>
        <source>The measurement sets must be the same size.</source>
        <translation>Die Messreihen müssen gleich groß sein.</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The control wedge and the reference measurement use different calibration standards. </source>
        <translation>Der Kontrollkeil und die Referenzmessung verwenden unterschiedliche Kalibrierstandards. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The measurement sets use different calibration standards. </source>
        <translation>Die Messreihen verwenden unterschiedliche Kalibrierstandards. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reported differences will be slightly higher because of this. For best results, all measurements must use the same standard.</source>
        <translation>Die angegebenen Abweichungen fallen deshalb etwas höher aus. Für beste Ergebnisse müssen alle Messungen denselben Standard verwenden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Data Set A </source>
        <translation>Datensatz A </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data Set B </source>
        <translation>Datensatz B </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No Lab data.</source>
        <translation>Keine Lab-Daten.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Location</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DeltaE</source>
        <translation>DeltaE</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The highest 10% of DeltaE values
selected more than 10% of the data set measurements.

DeltaE highlighting is therefore disabled for this analysis.

This can occur if the datasets contain multiple measurements
with the same DeltaE value (e.g., if all DeltaE values equal 0.00).</source>
        <translation>Die höchsten 10 % der DeltaE-Werte
umfassen mehr als 10 % der Messungen des Datensatzes.

Die DeltaE-Hervorhebung ist für diese Analyse daher ausgeschaltet.

Das kann vorkommen, wenn die Datensätze mehrere Messungen
mit demselben DeltaE-Wert enthalten (z. B. wenn alle DeltaE-Werte 0,00 sind).</translation>
    </message>
    <message>
        <location filename="../../src/analysis/DataAnalysisViewReports.cpp" line="+95"/>
        <location filename="../../src/analysis/DataComparePages.cpp" line="+63"/>
        <source>Data Analysis</source>
        <translation>Datenanalyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verification Print</source>
        <translation>Prüfdruck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verification Display</source>
        <translation>Prüfanzeige</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save QA report as</source>
        <translation>QS-Bericht speichern unter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save data analysis report as</source>
        <translation>Datenanalysebericht speichern unter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NewQAReport</source>
        <translation>NeuerQSBericht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>NewDataAnalysisReport</source>
        <translation>NeuerDatenanalysebericht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML (*.html);;PDF (*.pdf)</source>
        <translation>HTML (*.html);;PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Passed.</source>
        <translation>Bestanden.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed.</source>
        <translation>Nicht bestanden.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to add measurement to the trend file.</source>
        <translation>Die Messung konnte nicht zur Verlaufsdatei hinzugefügt werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This measurement was successfully added to the trend file.</source>
        <translation>Die Messung wurde zur Verlaufsdatei hinzugefügt.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export IDEAlliance Report as</source>
        <translation>IDEAlliance-Bericht exportieren unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NewIDEALLianceReport.xml</source>
        <translation>NeuerIDEAllianceBericht.xml</translation>
    </message>
    <message>
        <location filename="../../src/analysis/DeltaEType.cpp" line="+10"/>
        <source>∆E All</source>
        <translation>∆E alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>∆E 1976</source>
        <translation>∆E 1976</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>∆E CMC(1:1)</source>
        <translation>∆E CMC(1:1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>∆E 1994(1:1:1)</source>
        <translation>∆E 1994(1:1:1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>∆E 2000(1:1:1)</source>
        <translation>∆E 2000(1:1:1)</translation>
    </message>
    <message>
        <location filename="../../src/analysis/QualityStatistics.cpp" line="+117"/>
        <location line="+14"/>
        <location line="+8"/>
        <source>Of the lowest 90%:</source>
        <translation>Der niedrigsten 90 %:</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Average %1E of the lowest 90%</source>
        <translation>Mittleres %1E der niedrigsten 90 %</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+12"/>
        <source>Of the highest 10%:</source>
        <translation>Der höchsten 10 %:</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Average %1E of the highest 10%</source>
        <translation>Mittleres %1E der höchsten 10 %</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+52"/>
        <location line="+15"/>
        <location line="+4"/>
        <location line="+42"/>
        <location line="+28"/>
        <location line="+7"/>
        <location line="+2"/>
        <location line="+14"/>
        <location line="+6"/>
        <source>All patches:</source>
        <translation>Alle Farbfelder:</translation>
    </message>
    <message>
        <location line="-160"/>
        <source>Maximum %1E of the lowest 90%</source>
        <translation>Maximales %1E der niedrigsten 90 %</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>IDE Alliance</source>
        <translation>IDEAlliance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ISO 12647-7</source>
        <translation>ISO 12647-7</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+112"/>
        <source>Average %1E, all patches</source>
        <translation>Mittleres %1E, alle Farbfelder</translation>
    </message>
    <message>
        <location line="-111"/>
        <location line="+47"/>
        <location line="+42"/>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>%1E, Paper White</source>
        <translation>%1E, Papierweiß</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+17"/>
        <location line="+79"/>
        <source>Primaries:</source>
        <translation>Primärfarben:</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+96"/>
        <source>Maximum %1E, Primaries</source>
        <translation>Maximales %1E, Primärfarben</translation>
    </message>
    <message>
        <location line="-93"/>
        <location line="+48"/>
        <source>Outer gamut:</source>
        <translation>Äußerer Farbumfang:</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+48"/>
        <source>Average %1E, Outer Gamut</source>
        <translation>Mittleres %1E, äußerer Farbumfang</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+103"/>
        <source>Maximum %1E, all patches</source>
        <translation>Maximales %1E, alle Farbfelder</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Average %1H, all patches</source>
        <translation>Mittleres %1H, alle Farbfelder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Maximum %1H, Primaries</source>
        <translation>Maximales %1H, Primärfarben</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Japan Color - 1617+22</source>
        <translation>Japan Color - 1617+22</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+42"/>
        <source>Average %1E, Paper</source>
        <translation>Mittleres %1E, Papier</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+15"/>
        <source>ISO12642-2:</source>
        <translation>ISO12642-2:</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Average %1E, ISO12642-2</source>
        <translation>Mittleres %1E, ISO12642-2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+11"/>
        <source>Primaries (CMY):</source>
        <translation>Primärfarben (CMY):</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Maximum %1E, Primaries (CMY)</source>
        <translation>Maximales %1E, Primärfarben (CMY)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Maximum %1E, ISO12646-2</source>
        <translation>Maximales %1E, ISO12646-2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Of the 95% lowest:</source>
        <translation>Der niedrigsten 95 %:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum %1E of the lowest 95%</source>
        <translation>Maximales %1E der niedrigsten 95 %</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Maximum %1H, Primaries (CMY)</source>
        <translation>Maximales %1H, Primärfarben (CMY)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grays:</source>
        <translation>Grautöne:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum %1H, Grays</source>
        <translation>Maximales %1H, Grautöne</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Japan Color - 54</source>
        <translation>Japan Color - 54</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Average %1E, All patches</source>
        <translation>Mittleres %1E, alle Farbfelder</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Maximum %1E, All patches</source>
        <translation>Maximales %1E, alle Farbfelder</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Display Quality</source>
        <translation>Bildschirmqualität</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>-error-</source>
        <translation>-Fehler-</translation>
    </message>
</context>
<context>
    <name>DataSetForm</name>
    <message>
        <location filename="../../src/analysis/DataSetForm.ui" line="+7"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Please select a measurement file or profile </source>
        <translation>Bitte wählen Sie eine Messdatei oder ein Profil </translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Data Set A</source>
        <translation>Datensatz A</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+94"/>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Data Set B</source>
        <translation>Datensatz B</translation>
    </message>
</context>
<context>
    <name>DataSetView</name>
    <message>
        <location filename="../../src/analysis/DataSetView.cpp" line="+80"/>
        <source>Measurement files (*%1);;CGATS files (*%2);;ICC Profiles (*%3);;ICC Profiles (*%4);;Measurement files (*%5);;Measurement files (*%6)</source>
        <translation>Messdateien (*%1);;CGATS-Dateien (*%2);;ICC-Profile (*%3);;ICC-Profile (*%4);;Messdateien (*%5);;Messdateien (*%6)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select measurement data</source>
        <translation>Messdaten wählen</translation>
    </message>
</context>
<context>
    <name>DefinePatchChartForm</name>
    <message>
        <location filename="../../src/printer/workflow/DefinePatchChartForm.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Define Chart</source>
        <translation>Testform festlegen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Device setup</source>
        <translation>Geräteeinrichtung</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Use legacy charts:</source>
        <translation>Ältere Testformen verwenden:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Patch width:</source>
        <translation>Feldbreite:</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+18"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Patch height:</source>
        <translation>Feldhöhe:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Patch Layout</source>
        <translation>Feldanordnung</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Rows per page:</source>
        <translation>Zeilen pro Seite:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>(rows)</source>
        <translation>(Zeilen)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Columns per page:</source>
        <translation>Spalten pro Seite:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>(cols)</source>
        <translation>(Spalten)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Pages:</source>
        <translation>Seiten:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>(pages)</source>
        <translation>(Seiten)</translation>
    </message>
</context>
<context>
    <name>DefinePatchChartView</name>
    <message>
        <location filename="../../src/printer/workflow/DefinePatchChartView.cpp" line="+195"/>
        <source>Define Chart</source>
        <translation>Testform festlegen</translation>
    </message>
</context>
<context>
    <name>DemoWorkflowButton</name>
    <message>
        <location filename="../../src/workflow/DemoWorkflowButton.ui" line="+21"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>WorkflowType</source>
        <translation>WorkflowType</translation>
    </message>
</context>
<context>
    <name>DeviceDisplayMeasurementBase</name>
    <message>
        <location filename="../../src/display/pages/DeviceDisplayMeasurementBase.cpp" line="+354"/>
        <source>Save Measurement As:</source>
        <translation>Messung speichern unter:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Error saving %1</source>
        <translation>Fehler beim Speichern von %1</translation>
    </message>
</context>
<context>
    <name>DeviceStatusBaseWidget</name>
    <message>
        <location filename="../../src/devices/DeviceStatusControlBase.cpp" line="+92"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>please connect your measurement instrument to your computer. instrument to your computer. instrument to your computer.</source>
        <translation>bitte schließen Sie Ihr Messgerät an den Computer an.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>10/10</source>
        <translation>10/10</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No device found</source>
        <translation>Kein Messgerät gefunden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>DeviceStatusControlBase</name>
    <message>
        <location line="+19"/>
        <source>please connect your measurement instrument to your computer.</source>
        <translation>bitte schließen Sie Ihr Messgerät an den Computer an.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+2"/>
        <source>Device not calibrated</source>
        <translation>Messgerät nicht kalibriert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device ready</source>
        <translation>Messgerät bereit</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Error occurred</source>
        <translation>Fehler aufgetreten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device Status: </source>
        <translation>Gerätestatus: </translation>
    </message>
    <message>
        <location filename="../../src/devices/LumettoDeviceStatusControl.cpp" line="+20"/>
        <source>Vistrel not found</source>
        <translation>Vistrel nicht gefunden</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../src/devices/OculanDeviceStatusControl.cpp" line="+62"/>
        <location filename="../../src/devices/TablixDeviceStatusControl.cpp" line="+47"/>
        <source>Calibrating device...</source>
        <translation>Messgerät wird kalibriert...</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/devices/TablixDeviceStatusControl.cpp" line="+7"/>
        <source>...error with calibration</source>
        <translation>...Fehler bei der Kalibrierung</translation>
    </message>
    <message>
        <location filename="../../src/devices/Oculan2DeviceStatusControl.cpp" line="+9"/>
        <location line="+5"/>
        <source>Oculan 2 not found</source>
        <translation>Oculan 2 nicht gefunden</translation>
    </message>
    <message>
        <location filename="../../src/devices/OculanDeviceStatusControl.cpp" line="-40"/>
        <source>Oculan not found</source>
        <translation>Oculan nicht gefunden</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>...error during calibration. Make sure the white tile protector is in the open position and white tile is clean.</source>
        <translation>...Fehler bei der Kalibrierung. Achten Sie darauf, dass die Schutzkappe der Weißkachel geöffnet und die Weißkachel sauber ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>...error during calibration.</source>
        <translation>...Fehler bei der Kalibrierung.</translation>
    </message>
    <message>
        <location filename="../../src/devices/ScandorDeviceStatusControl.cpp" line="+45"/>
        <source>%1 not found</source>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../../src/devices/TablixDeviceStatusControl.cpp" line="+9"/>
        <source>...measuring</source>
        <translation>...misst</translation>
    </message>
    <message>
        <location filename="../../src/devices/TablixDeviceStatusControl.cpp" line="-43"/>
        <source>Tablix not found</source>
        <translation>Tablix nicht gefunden</translation>
    </message>
</context>
<context>
    <name>DeviceWatch</name>
    <message>
        <location filename="../../platform/corvane/panel/DeviceWatch.cpp" line="+95"/>
        <source>arrived</source>
        <translation>angeschlossen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>removed</source>
        <translation>entfernt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>changed: %1</source>
        <translation>geändert: %1</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>calibration status</source>
        <translation>Kalibrierstatus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>modes</source>
        <translation>Modi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>software measurement</source>
        <translation>Softwaremessung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>attributes</source>
        <translation>Attribute</translation>
    </message>
</context>
<context>
    <name>DisplayAmbientPageView</name>
    <message>
        <location filename="../../src/display/pages/DisplayAmbientPageView.cpp" line="+58"/>
        <source>Profile My Display</source>
        <translation>Meinen Bildschirm profilieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ambient Measurement Page</source>
        <translation>Seite Umgebungslichtmessung</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>The reading gave no illuminance. Aim the instrument at the room light and measure again.</source>
        <translation>Die Messung ergab keine Beleuchtungsstärke. Richten Sie das Messgerät auf das Raumlicht und messen Sie erneut.</translation>
    </message>
    <message>
        <location filename="../../src/display/pages/OculanDisplayAmbientPageView.cpp" line="+12"/>
        <source>&lt;p&gt;Place your %1 on your work surface under the lighting conditions you normally use to view your printed output. Be sure to attach the ambient light calibration head to the Oculan device.&lt;/p&gt;&lt;p&gt;Click &quot;Next&quot; when you are ready&lt;/p&gt;</source>
        <translation>&lt;p&gt;Legen Sie Ihr %1 unter den Lichtverhältnissen, unter denen Sie Ihre Drucke normalerweise betrachten, auf die Arbeitsfläche. Setzen Sie unbedingt den Umgebungslicht-Messkopf auf das Oculan.&lt;/p&gt;&lt;p&gt;Klicken Sie auf „Weiter“, wenn Sie bereit sind&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DisplayContrastClipTestView</name>
    <message>
        <location filename="../../src/display/precal/DisplayContrastClipTestView.cpp" line="+7"/>
        <source>Contrast Test</source>
        <translation>Kontrasttest</translation>
    </message>
</context>
<context>
    <name>DisplayDDCPageModel</name>
    <message>
        <location filename="../../src/display/controller/DisplayDDCPageModel.cpp" line="+129"/>
        <source>The device was disconnected while taking measurements. Please re-connect the device and start the measurement again.</source>
        <translation>Das Messgerät wurde während der Messung getrennt. Schließen Sie das Messgerät wieder an und starten Sie die Messung erneut.</translation>
    </message>
</context>
<context>
    <name>DisplayDDCPageView</name>
    <message>
        <location filename="../../src/display/controller/DisplayDDCPageView.cpp" line="+24"/>
        <source>Checking for Automatic Display Control...</source>
        <translation>Automatische Bildschirmsteuerung wird geprüft...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>[Step %1 of %2] Setting optimum contrast...</source>
        <translation>[Schritt %1 von %2] Optimaler Kontrast wird eingestellt...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[Step %1 of %2] Setting target luminance...</source>
        <translation>[Schritt %1 von %2] Ziel-Leuchtdichte wird eingestellt...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[Step %1 of %2] Measuring calibration patches...</source>
        <translation>[Schritt %1 von %2] Kalibrierfarbfelder werden gemessen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[Step %1 of %2] Building color transform...</source>
        <translation>[Schritt %1 von %2] Farbtransformation wird erstellt...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[Step %1 of %2] Loading input data tables...</source>
        <translation>[Schritt %1 von %2] Eingangstabellen werden geladen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[Step %1 of %2] Loading output data tables...</source>
        <translation>[Schritt %1 von %2] Ausgangstabellen werden geladen...</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Corvane ADC (Automatic Display Control) is now optimizing the luminance of your display.</source>
        <translation>Corvane ADC (automatische Bildschirmsteuerung) optimiert jetzt die Leuchtdichte Ihres Bildschirms.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Corvane ADC (Automatic Display Control) is now optimizing the contrast, color temperature and luminance of your display.</source>
        <translation>Corvane ADC (automatische Bildschirmsteuerung) optimiert jetzt Kontrast, Farbtemperatur und Leuchtdichte Ihres Bildschirms.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Corvane ADC (Automatic Display Control) is now optimizing the color temperature and luminance of your display.</source>
        <translation>Corvane ADC (automatische Bildschirmsteuerung) optimiert jetzt Farbtemperatur und Leuchtdichte Ihres Bildschirms.</translation>
    </message>
</context>
<context>
    <name>DisplayFlarePageModel</name>
    <message>
        <location filename="../../src/display/pages/DisplayFlarePageModel.cpp" line="+56"/>
        <source>The instrument gave no colour values. Aim it at the centre of the screen and measure again.</source>
        <translation>Das Messgerät lieferte keine Farbwerte. Richten Sie es auf die Bildschirmmitte und messen Sie erneut.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The flare readings could not be used. Measure the flare again.</source>
        <translation>Die Streulichtmessungen sind nicht verwendbar. Messen Sie das Streulicht erneut.</translation>
    </message>
</context>
<context>
    <name>DisplayFlarePageView</name>
    <message>
        <location filename="../../src/display/pages/DisplayFlarePageView.cpp" line="+81"/>
        <source>Profile My Display</source>
        <translation>Meinen Bildschirm profilieren</translation>
    </message>
    <message>
        <location filename="../../src/display/pages/OculanDisplayFlarePageView.cpp" line="+13"/>
        <source>Pull the instrument 12 inches (30cm) away from the surface of your display. At eye level, aim your instrument optics at the center of your display. Be sure to remove the ambient light calibration head from the Oculan device.</source>
        <translation>Halten Sie das Messgerät 30 cm (12 Zoll) von der Bildschirmoberfläche entfernt. Richten Sie die Messoptik auf Augenhöhe auf die Bildschirmmitte. Nehmen Sie unbedingt den Umgebungslicht-Messkopf vom Oculan ab.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click &quot;Next&quot; when you are ready.</source>
        <translation>Klicken Sie auf „Weiter“, wenn Sie bereit sind.</translation>
    </message>
</context>
<context>
    <name>DisplayIccProfileModel</name>
    <message>
        <location filename="../../src/display/profile/DisplayIccProfileModel.cpp" line="+61"/>
        <source>CIE Illuminant D50</source>
        <translation>CIE-Lichtart D50</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CIE Illuminant D55</source>
        <translation>CIE-Lichtart D55</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CIE Illuminant D65</source>
        <translation>CIE-Lichtart D65</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CIE Illuminant D75</source>
        <translation>CIE-Lichtart D75</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Failed to create profile. Please try again.</source>
        <translation>Das Profil konnte nicht erstellt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Failed to restore the calibration settings.</source>
        <translation>Die Kalibrierungseinstellungen konnten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed to restore the saved settings.</source>
        <translation>Die gespeicherten Einstellungen konnten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+227"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-138"/>
        <location line="+60"/>
        <location line="+19"/>
        <location line="+9"/>
        <source>Native</source>
        <translation>Nativ</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From profile</source>
        <translation>Aus Profil</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Projector</source>
        <translation>Projektor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Default Measurement</source>
        <translation>Standardmessung</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The Profile Reminder function requires the Tintorra Tray application to run continuously in the background. Enabling this feature will launch the Tray and configure it to launch automatically at system startup.</source>
        <translation>Die Profilerinnerung setzt voraus, dass das Programm Tintorra Tray ständig im Hintergrund läuft. Wenn Sie diese Funktion einschalten, wird Tintorra Tray gestartet und so eingerichtet, dass es beim Systemstart automatisch startet.</translation>
    </message>
</context>
<context>
    <name>DisplayIccProfileView</name>
    <message>
        <location filename="../../src/display/profile/DisplayIccProfileView.cpp" line="+387"/>
        <source>Image error</source>
        <translation>Bildfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was an error loading the specified image. Please make sure the image has an embedded profile and it is an 8-bit image.</source>
        <translation>Beim Laden des Bildes ist ein Fehler aufgetreten. Das Bild muss ein eingebettetes Profil haben und ein 8-Bit-Bild sein.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Custom...</source>
        <translation>Eigenes Bild...</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Select Image</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Images (*.tif *.tiff)</source>
        <translation>Bilder (*.tif *.tiff)</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Loading image</source>
        <translation>Bild wird geladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was an error loading the specified image. Only tiff images are supported.</source>
        <translation>Beim Laden des Bildes ist ein Fehler aufgetreten. Es werden nur TIFF-Bilder unterstützt.</translation>
    </message>
</context>
<context>
    <name>DisplayInstructionPageView</name>
    <message>
        <location filename="../../src/display/pages/DisplayInstructionPageView.cpp" line="+65"/>
        <source>Instruction Page</source>
        <translation>Anleitungsseite</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RGB Controls</source>
        <translation>RGB-Regler</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Profile My Display</source>
        <translation>Meinen Bildschirm profilieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check My Projector</source>
        <translation>Meinen Projektor prüfen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check My Display</source>
        <translation>Meinen Bildschirm prüfen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Profile My Projector</source>
        <translation>Meinen Projektor profilieren</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please target the center of the projected image and press Next.</source>
        <translation>Richten Sie das Messgerät auf die Mitte des projizierten Bildes und klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1Please hang the device at the center of the display and press Next.</source>
        <translation>%1Hängen Sie das Messgerät in die Mitte des Bildschirms und klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>2. Perform a factory reset on your display if possible.</source>
        <translation>2. Setzen Sie Ihren Bildschirm nach Möglichkeit auf die Werkseinstellungen zurück.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Choose the settings that are manually adjustable on your display:</source>
        <translation>3. Wählen Sie die Einstellungen, die sich an Ihrem Bildschirm von Hand verstellen lassen:</translation>
    </message>
</context>
<context>
    <name>DisplayMaxContrastPageView</name>
    <message>
        <location filename="../../src/display/precal/DisplayMaxContrastPageView.cpp" line="+6"/>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set the contrast of your display to its maximum using your display&apos;s control panel.</source>
        <translation>Stellen Sie den Kontrast Ihres Bildschirms über dessen Bedienfeld auf den Höchstwert.</translation>
    </message>
</context>
<context>
    <name>DisplayMeasurePreCalBrightnessView</name>
    <message>
        <location filename="../../src/display/precal/DisplayMeasurePreCalBrightnessView.cpp" line="+16"/>
        <source>Brightness Adjustment</source>
        <translation>Helligkeit einstellen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Luminance</source>
        <translation>Leuchtdichte</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Target White Luminance:</source>
        <translation>Ziel-Leuchtdichte Weiß:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Measured White Luminance:</source>
        <translation>Gemessene Leuchtdichte Weiß:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&lt;html&gt;&lt;b&gt;Your target(Native) luminance measured %1 cd/m</source>
        <translation>&lt;html&gt;&lt;b&gt;Ihre Ziel-Leuchtdichte (Nativ) wurde mit %1 cd/m</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>. After achieving your target white point, the luminance of your display has changed.&lt;/html&gt;</source>
        <translation> gemessen. Nach dem Erreichen des Ziel-Weißpunkts hat sich die Leuchtdichte Ihres Bildschirms geändert.&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adjust your display&apos;s brightness or backlight control until the measured luminance is as close as possible to the target.  If your display cannot be adjusted low enough, %1 will automatically match the target luminance when building the profile.  When you are finished making adjustments (or if your display does not have a brightness control), press &quot;Next&quot; to continue.</source>
        <translation>Verstellen Sie die Helligkeit bzw. Hintergrundbeleuchtung Ihres Bildschirms, bis die gemessene Leuchtdichte dem Ziel möglichst nahe kommt. Lässt sich Ihr Bildschirm nicht weit genug herunterregeln, gleicht %1 die Ziel-Leuchtdichte beim Erstellen des Profils automatisch an. Wenn Sie fertig sind (oder Ihr Bildschirm keinen Helligkeitsregler hat), klicken Sie auf „Weiter“.</translation>
    </message>
</context>
<context>
    <name>DisplayMeasurePreCalContrastView</name>
    <message>
        <location filename="../../src/display/precal/DisplayMeasurePreCalContrastView.cpp" line="+10"/>
        <source>Contrast Adjustment</source>
        <translation>Kontrast einstellen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Adjust your display&apos;s contrast control in the direction indicated by the orange arrow until a green check mark appears.  If your display does not have a contrast control or if you cannot obtain the green check mark, press &quot;Next&quot; to continue.</source>
        <translation>Verstellen Sie den Kontrast Ihres Bildschirms in Richtung des orangefarbenen Pfeils, bis ein grünes Häkchen erscheint. Wenn Ihr Bildschirm keinen Kontrastregler hat oder kein grünes Häkchen erscheint, klicken Sie auf „Weiter“.</translation>
    </message>
</context>
<context>
    <name>DisplayMeasureQAPatchesModel</name>
    <message>
        <location filename="../../src/display/qa/run/DisplayMeasureQAPatchesModel.cpp" line="+141"/>
        <source>Approximately %1 minutes remaining...</source>
        <translation>Noch etwa %1 Minuten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Less than 1 minute remaining...</source>
        <translation>Noch weniger als 1 Minute...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to read the Luminance tag from the display profile - %1.</source>
        <translation>Das Leuchtdichte-Tag konnte nicht aus dem Bildschirmprofil gelesen werden – %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to read the chromatic adaptation matrix from the display profile - %1.</source>
        <translation>Die Matrix der chromatischen Adaption konnte nicht aus dem Bildschirmprofil gelesen werden – %1.</translation>
    </message>
</context>
<context>
    <name>DisplayMeasureQAPatchesView</name>
    <message>
        <location filename="../../src/display/qa/run/DisplayMeasureQAPatchesView.cpp" line="+34"/>
        <location line="+51"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The instrument was disconnected during the measurement.</source>
        <translation>Das Messgerät wurde während der Messung getrennt.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Canceling....</source>
        <translation>Wird abgebrochen....</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The measurement was cancelled.</source>
        <translation>Die Messung wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>DisplayMeasureTestPatchesModel</name>
    <message>
        <location filename="../../src/display/pages/DisplayMeasureTestPatchesModel.cpp" line="+338"/>
        <source>Measuring uniformity patches. This may take up to 30 minutes.</source>
        <translation>Die Farbfelder für die Gleichmäßigkeit werden gemessen. Das kann bis zu 30 Minuten dauern.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Processing patch %1 of %2</source>
        <translation>Farbfeld %1 von %2 wird verarbeitet</translation>
    </message>
</context>
<context>
    <name>DisplayMeasureTestPatchesView</name>
    <message>
        <location filename="../../src/display/pages/DisplayMeasureTestPatchesView.cpp" line="+45"/>
        <location line="+44"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Canceling....</source>
        <translation>Wird abgebrochen....</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The measurement was cancelled.</source>
        <translation>Die Messung wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>The instrument returned no usable reading. Please check that it hangs on the display and start over.</source>
        <translation>Das Messgerät lieferte keinen verwendbaren Messwert. Prüfen Sie, ob es am Bildschirm hängt, und beginnen Sie von vorn.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Verifying...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%Failed to process measurements. Please make sure that the device is properly hanging on the display and try again.</source>
        <translation>%Die Messungen konnten nicht verarbeitet werden. Achten Sie darauf, dass das Messgerät richtig am Bildschirm hängt, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to apply video LUTs. This may be due to error during measurements. Please start over...</source>
        <translation>Die Video-LUTs konnten nicht angewendet werden. Möglicherweise ist bei der Messung ein Fehler aufgetreten. Bitte beginnen Sie von vorn...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to apply display LUTs. This may be due to error during measurements. Please start over...</source>
        <translation>Die Bildschirm-LUTs konnten nicht angewendet werden. Möglicherweise ist bei der Messung ein Fehler aufgetreten. Bitte beginnen Sie von vorn...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to verify the profile. This may be due to error during measurements. Please start over...</source>
        <translation>Das Profil konnte nicht geprüft werden. Möglicherweise ist bei der Messung ein Fehler aufgetreten. Bitte beginnen Sie von vorn...</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The instrument was disconnected during the measurement.</source>
        <translation>Das Messgerät wurde während der Messung getrennt.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The instrument&apos;s measuring position changed during the measurement. Set the instrument as the measuring page shows and start the measurement again.</source>
        <translation>Die Messposition des Messgeräts hat sich während der Messung geändert. Setzen Sie das Messgerät so an, wie es die Messseite zeigt, und starten Sie die Messung erneut.</translation>
    </message>
</context>
<context>
    <name>DisplayMeasurementForm</name>
    <message>
        <location filename="../../src/display/steps/DisplayMeasurementForm.ui" line="+39"/>
        <source>Default Measurement</source>
        <translation>Standardmessung</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Measurement Instrument</source>
        <translation>Messgerät</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Selected calibration matrix:</source>
        <translation>Gewählte Kalibriermatrix:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Accelerated measurement mode:</source>
        <translation>Beschleunigte Messung:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Display Hardware Setup</source>
        <translation>Einrichtung der Bildschirmhardware</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Automatic Display Control (ADC):</source>
        <translation>Automatische Bildschirmsteuerung (ADC):</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>ADC is not supported for this display</source>
        <translation>ADC wird für diesen Bildschirm nicht unterstützt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Adjust brightness, contrast, and RGB gains manually:</source>
        <translation>Helligkeit, Kontrast und RGB-Verstärkung von Hand einstellen:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Calibration Setup</source>
        <translation>Kalibrierungseinrichtung</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Calibration preset:</source>
        <translation>Kalibrierungsvoreinstellung:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Last Calibrated:</source>
        <translation>Zuletzt kalibriert:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Uniformity:</source>
        <translation>Gleichmäßigkeit:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Use error checking:</source>
        <translation>Fehlerprüfung verwenden:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uniformity Correction:</source>
        <translation>Gleichmäßigkeitskorrektur:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Please note:  The device connected does not support ambient measurements. Some of the options will be disabled if you proceed. </source>
        <translation>Hinweis: Das angeschlossene Messgerät unterstützt keine Umgebungslichtmessung. Wenn Sie fortfahren, werden einige Optionen deaktiviert. </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start Measurement Process</source>
        <translation>Messvorgang starten</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Failed to connect.</source>
        <translation>Verbindung fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>DisplayMeasurementModel</name>
    <message>
        <location filename="../../src/display/steps/DisplayMeasurementModel.cpp" line="+81"/>
        <source>Default Measurement</source>
        <translation>Standardmessung</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Veltrim
</source>
        <translation>Veltrim
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ambient Light Smart Control
</source>
        <translation>Ambient Light Smart Control
</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device in use does not support ambient measurements. As a result, the following option(s) will be disabled: 
%1</source>
        <translation>Das verwendete Messgerät unterstützt keine Umgebungslichtmessung. Deshalb werden folgende Optionen deaktiviert: 
%1</translation>
    </message>
</context>
<context>
    <name>DisplayMeasurementView</name>
    <message>
        <location filename="../../src/display/steps/DisplayMeasurementView.cpp" line="+269"/>
        <source>Calibration 1</source>
        <translation>Kalibrierung 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration 2</source>
        <translation>Kalibrierung 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration 3</source>
        <translation>Kalibrierung 3</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Measure color patches</source>
        <translation>Farbfelder messen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Default Measurement</source>
        <translation>Standardmessung</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>No Correction</source>
        <translation>Keine Korrektur</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Today, </source>
        <translation>Heute, </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Failed to establish connection to the display. Please make sure that the USB cable is connected and try again.</source>
        <translation>Die Verbindung zum Bildschirm konnte nicht hergestellt werden. Prüfen Sie, ob das USB-Kabel angeschlossen ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Remeasure</source>
        <translation>Erneut messen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start Measurement Process</source>
        <translation>Messvorgang starten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Calibrate the instrument first: follow the instructions of its panel and press its Calibrate button.</source>
        <translation>Kalibrieren Sie zuerst das Messgerät: Folgen Sie den Anweisungen in seinem Fenster und drücken Sie dessen Taste „Kalibrieren“.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Measuring display patches</source>
        <translation>Bildschirmfarbfelder werden gemessen</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>Select Projector Measurements</source>
        <translation>Projektormessungen wählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select Display Measurements</source>
        <translation>Bildschirmmessungen wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements (*.pmxf )</source>
        <translation>Messungen (*.pmxf )</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Measurements (*.dmxf )</source>
        <translation>Messungen (*.dmxf )</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Projector Measurement Files (*%1)</source>
        <translation>Projektor-Messdateien (*%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Measurement Files (*%1)</source>
        <translation>Bildschirm-Messdateien (*%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to save the measurements.</source>
        <translation>Die Messungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Cannot load display settings file.</source>
        <translation>Die Bildschirmeinstellungsdatei kann nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cannot load profile</source>
        <translation>Profil kann nicht geladen werden</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Please note: It is not recommended to use saved measurements to create display profiles.</source>
        <translation>Hinweis: Es wird nicht empfohlen, gespeicherte Messungen zum Erstellen von Bildschirmprofilen zu verwenden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do not remind me again</source>
        <translation>Nicht mehr erinnern</translation>
    </message>
</context>
<context>
    <name>DisplayOptionsMeasuring</name>
    <message>
        <location filename="../../src/display/optionspages/DisplayOptionsMeasuring.cpp" line="+19"/>
        <source>Black Patch...</source>
        <translation>Schwarzfeld...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click the Black Patch button and drag the black patch window to the target display. Mount the device in the center of the black patch window and click the Measure button.</source>
        <translation>Klicken Sie auf „Schwarzfeld“ und ziehen Sie das Schwarzfeld-Fenster auf den Zielbildschirm. Setzen Sie das Messgerät in die Mitte des Schwarzfeld-Fensters und klicken Sie auf „Messen“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click the White Patch button and drag the white patch window to the target display. Mount the device in the center of the white patch window and click the Measure button.</source>
        <translation>Klicken Sie auf „Weißfeld“ und ziehen Sie das Weißfeld-Fenster auf den Zielbildschirm. Setzen Sie das Messgerät in die Mitte des Weißfeld-Fensters und klicken Sie auf „Messen“.</translation>
    </message>
</context>
<context>
    <name>DisplayPatchSetForm</name>
    <message>
        <location filename="../../src/display/optionspages/DisplayPatchSetForm.ui" line="+5"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Default Patch Set</source>
        <translation>Standard-Farbfeldsatz</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Default Patches</source>
        <translation>Standard-Farbfelder</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Patch set size:</source>
        <translation>Größe des Farbfeldsatzes:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Patches from spot colors</source>
        <translation>Farbfelder aus Sonderfarben</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Patches from Image</source>
        <translation>Farbfelder aus einem Bild</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>All patches.</source>
        <translation>Alle Farbfelder.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Default optimization patches</source>
        <translation>Standard-Optimierungsfarbfelder</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Load spot color patches.</source>
        <translation>Sonderfarben-Farbfelder laden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Extract patches from an image.</source>
        <translation>Farbfelder aus einem Bild gewinnen.</translation>
    </message>
</context>
<context>
    <name>DisplayPatchSetModel</name>
    <message>
        <location filename="../../src/display/steps/DisplayPatchSetModel.cpp" line="+36"/>
        <source>Default Measurement</source>
        <translation>Standardmessung</translation>
    </message>
</context>
<context>
    <name>DisplayPatchSetView</name>
    <message>
        <location filename="../../src/display/optionspages/DisplayPatchSetView.cpp" line="+287"/>
        <source>Unable to open %1 file</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid display patch set file</source>
        <translation>Ungültige Bildschirm-Farbfelddatei</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot load profile</source>
        <translation>Profil kann nicht geladen werden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Select Patch Set File</source>
        <translation>Farbfelddatei wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patch Set Files (*%1)</source>
        <translation>Farbfelddateien (*%1)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Patch Set File</source>
        <translation>Farbfelddatei speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Patch Set files (*%1)</source>
        <translation>Farbfelddateien (*%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to save the patch set data.</source>
        <translation>Die Farbfelddaten konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>DisplayProfileOptionsForm</name>
    <message>
        <location filename="../../src/display/optionspages/DisplayProfileOptionsForm.ui" line="+5"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Default Display Settings</source>
        <translation>Standard-Bildschirmeinstellungen</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+8"/>
        <location line="+15"/>
        <source>presets</source>
        <translation>presets</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+6"/>
        <location line="+6"/>
        <location line="+7"/>
        <source>displaytype</source>
        <translation>displaytype</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Custom</source>
        <translation>Individuell</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>White Point</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+9"/>
        <source>profilewhitepoint</source>
        <translation>profilewhitepoint</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>White point:</source>
        <translation>Weißpunkt:</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+7"/>
        <location line="+27"/>
        <location line="+7"/>
        <location line="+10"/>
        <location line="+7"/>
        <location line="+24"/>
        <location line="+7"/>
        <location line="+10"/>
        <location line="+7"/>
        <source>whitepoint</source>
        <translation>whitepoint</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Color temperature:</source>
        <translation>Farbtemperatur:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> K</source>
        <translation> K</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>u&apos;:</source>
        <translation>u&apos;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>v&apos;:</source>
        <translation>v&apos;:</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+9"/>
        <source>whitepointsaved</source>
        <translation>whitepointsaved</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+285"/>
        <source>Measurement file:</source>
        <translation>Messdatei:</translation>
    </message>
    <message>
        <location line="-247"/>
        <location line="+7"/>
        <source>whitepointmeasurement</source>
        <translation>whitepointmeasurement</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+27"/>
        <location line="+154"/>
        <location line="+35"/>
        <source>Measurement mode:</source>
        <translation>Messmodus:</translation>
    </message>
    <message>
        <location line="-176"/>
        <location line="+154"/>
        <source>paper in booth</source>
        <translation>paper in booth</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Luminance</source>
        <translation>Leuchtdichte</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+9"/>
        <location line="+512"/>
        <source>DisplayProfileOptions</source>
        <translation>DisplayProfileOptions</translation>
    </message>
    <message>
        <location line="-520"/>
        <source>White luminance:</source>
        <translation>Leuchtdichte Weiß:</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+17"/>
        <location line="+120"/>
        <source>luminance</source>
        <translation>luminance</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>Target luminance:</source>
        <translation>Ziel-Leuchtdichte:</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+433"/>
        <source>cd/m²</source>
        <translation>cd/m²</translation>
    </message>
    <message>
        <location line="-374"/>
        <location line="+8"/>
        <source>luminancemeasurement</source>
        <translation>luminancemeasurement</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+9"/>
        <source>luminancesaved</source>
        <translation>luminancesaved</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Screen Protection feature is active for this display. Setting the target luminance to any value above 120 cd/m2 could cause instability after calibration and is not recommended.</source>
        <translation>Für diesen Bildschirm ist der Bildschirmschutz aktiv. Eine Ziel-Leuchtdichte über 120 cd/m2 kann nach der Kalibrierung zu Instabilität führen und wird nicht empfohlen.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+8"/>
        <source>copyofluminancewhitepoint</source>
        <translation>copyofluminancewhitepoint</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Use luminance from white point measurements:</source>
        <translation>Leuchtdichte aus den Weißpunktmessungen verwenden:</translation>
    </message>
    <message>
        <location line="+115"/>
        <location line="+10"/>
        <location line="+27"/>
        <location line="+17"/>
        <location line="+34"/>
        <location line="+9"/>
        <location line="+6"/>
        <location line="+8"/>
        <source>contrastratio</source>
        <translation>contrastratio</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>Target contrast ratio:</source>
        <translation>Ziel-Kontrastverhältnis:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Profile name:</source>
        <translation>Profilname:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Ratio:</source>
        <translation>Verhältnis:</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+46"/>
        <source>Black point luminance:</source>
        <translation>Leuchtdichte Schwarzpunkt:</translation>
    </message>
    <message>
        <location line="-259"/>
        <location line="+12"/>
        <location line="+11"/>
        <location line="+9"/>
        <location line="+10"/>
        <location line="+9"/>
        <source>toneresponsecurve</source>
        <translation>toneresponsecurve</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tone Response Curve:</source>
        <translation>Gradation:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Contrast Ratio</source>
        <translation>Kontrastverhältnis</translation>
    </message>
    <message>
        <location line="+210"/>
        <location line="+12"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>veltrim</source>
        <translation>veltrim</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Veltrim™</source>
        <translation>Veltrim™</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Measure and adjust for flare:</source>
        <translation>Streulicht messen und ausgleichen:</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+12"/>
        <location line="+7"/>
        <location line="+8"/>
        <source>ambientlightSmartControl</source>
        <translation>ambientlightSmartControl</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Ambient Light Smart Control</source>
        <translation>Ambient Light Smart Control</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Adjust profile based on my ambient light:</source>
        <translation>Profil an mein Umgebungslicht anpassen:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>displayrgbprimaries</source>
        <translation>displayrgbprimaries</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>For best results, we recommend letting the display warm up one hour before calibrating.</source>
        <translation>Für beste Ergebnisse sollte sich der Bildschirm vor dem Kalibrieren eine Stunde lang aufwärmen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>DisplayProfileOptionsModel</name>
    <message>
        <location filename="../../src/display/optionspages/DisplayProfileOptionsModel.cpp" line="+111"/>
        <source>Default Measurement</source>
        <translation>Standardmessung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default Display Settings</source>
        <translation>Standard-Bildschirmeinstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default Profile Settings</source>
        <translation>Standard-Profileinstellungen</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Invalid luminance measurement.</source>
        <translation>Ungültige Leuchtdichtemessung.</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+7"/>
        <source>Standard (default)</source>
        <translation>Standard (Vorgabe)</translation>
    </message>
</context>
<context>
    <name>DisplayProfileOptionsView</name>
    <message>
        <location filename="../../src/display/optionspages/DisplayProfileOptionsView.cpp" line="+49"/>
        <source>Default Display Settings</source>
        <translation>Standard-Bildschirmeinstellungen</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Failed to enumerate the displays correctly. Please re-start the application.</source>
        <translation>Die Bildschirme konnten nicht richtig ermittelt werden. Bitte starten Sie das Programm neu.</translation>
    </message>
    <message>
        <location line="+317"/>
        <source>To select Native luminance, 
you cannot have a contrast ratio with a fixed black point.</source>
        <translation>Für die native Leuchtdichte darf das Kontrastverhältnis 
keinen festen Schwarzpunkt haben.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>To select a fixed black point, 
you must also select a fixed white point (white luminance cannot be Native).</source>
        <translation>Für einen festen Schwarzpunkt 
müssen Sie auch einen festen Weißpunkt wählen (die Leuchtdichte Weiß darf nicht „Nativ“ sein).</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Internal error: Unrecognized contrast ratio.</source>
        <translation>Interner Fehler: Unbekanntes Kontrastverhältnis.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Could not calculate contrast ratio from profile: %1</source>
        <translation>Das Kontrastverhältnis konnte nicht aus dem Profil berechnet werden: %1</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Input is not a valid floating-point number: %1</source>
        <translation>Die Eingabe ist keine gültige Gleitkommazahl: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Black luminance must be between %1 and %2.</source>
        <translation>Die Leuchtdichte Schwarz muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>Choose your display&apos;s target white point and luminance</source>
        <translation>Ziel-Weißpunkt und -Leuchtdichte wählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose your projector&apos;s target white point</source>
        <translation>Ziel-Weißpunkt Ihres Projektors wählen</translation>
    </message>
    <message>
        <location filename="../../src/display/optionspages/DisplayProfileOptionsViewLuminance.cpp" line="+36"/>
        <source>From Measurement (</source>
        <translation>Aus Messung (</translation>
    </message>
    <message>
        <location filename="../../src/display/optionspages/DisplayProfileOptionsViewMeasuring.cpp" line="+161"/>
        <source>Error processing the measurement. Black point not applied.</source>
        <translation>Fehler beim Verarbeiten der Messung. Der Schwarzpunkt wurde nicht übernommen.</translation>
    </message>
    <message>
        <location filename="../../src/display/optionspages/DisplayProfileOptionsViewSettings.cpp" line="+218"/>
        <source>You currently have measured data.</source>
        <translation>Es liegen bereits Messdaten vor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any changes made to the display settings will result in invalidating the measurements.</source>
        <translation>Jede Änderung der Bildschirmeinstellungen macht die Messungen ungültig.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Cannot load display settings file.</source>
        <translation>Die Bildschirmeinstellungsdatei kann nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot load profile</source>
        <translation>Profil kann nicht geladen werden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select projector settings</source>
        <translation>Projektoreinstellungen wählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select display settings</source>
        <translation>Bildschirmeinstellungen wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Projector settings (*.ppxf )</source>
        <translation>Projektoreinstellungen (*.ppxf )</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display settings (*.dpxf )</source>
        <translation>Bildschirmeinstellungen (*.dpxf )</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Projector settings files (*%1)</source>
        <translation>Projektoreinstellungsdateien (*%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display settings files (*%1)</source>
        <translation>Bildschirmeinstellungsdateien (*%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to save display settings.</source>
        <translation>Die Bildschirmeinstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../../src/display/optionspages/DisplayProfileOptionsViewWhite.cpp" line="+47"/>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>DisplayProfileSettingsForm</name>
    <message>
        <location filename="../../src/display/optionspages/DisplayProfileSettingsForm.ui" line="+5"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Default profile settings</source>
        <translation>Standard-Profileinstellungen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Profille Settings</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use defaults</source>
        <translation>Standardwerte verwenden</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+8"/>
        <source>chromaticadaptation</source>
        <translation>chromaticadaptation</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Chromatic Adaptation:</source>
        <translation>Chromatische Adaption:</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+8"/>
        <source>iccprofileversion</source>
        <translation>iccprofileversion</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>ICC Profile Version:</source>
        <translation>ICC-Profilversion:</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+8"/>
        <source>profiletype</source>
        <translation>profiletype</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Profile Type:</source>
        <translation>Profiltyp:</translation>
    </message>
</context>
<context>
    <name>DisplayProfileSettingsView</name>
    <message>
        <location filename="../../src/display/optionspages/DisplayProfileSettingsView.cpp" line="+50"/>
        <source>Default Profile Settings</source>
        <translation>Standard-Profileinstellungen</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Cannot load display profile settings file.</source>
        <translation>Die Datei mit den Bildschirm-Profileinstellungen kann nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot load profile</source>
        <translation>Profil kann nicht geladen werden</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Select display profile settings</source>
        <translation>Bildschirm-Profileinstellungen wählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select projector profile settings</source>
        <translation>Projektor-Profileinstellungen wählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Profile settings (*.dpsf )</source>
        <translation>Profileinstellungen (*.dpsf )</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Profile settings (*.ppsf )</source>
        <translation>Profileinstellungen (*.ppsf )</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Projector profile settings files (*%1)</source>
        <translation>Projektor-Profileinstellungsdateien (*%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display profile settings files (*%1)</source>
        <translation>Bildschirm-Profileinstellungsdateien (*%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to save profile settings.</source>
        <translation>Die Profileinstellungen konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>DisplayProfileUtil</name>
    <message>
        <location filename="../../src/display/calibration/DisplayProfileUtil.cpp" line="+132"/>
        <source>Error trying to install profile %1. File does not exist.</source>
        <translation>Fehler beim Installieren des Profils %1. Die Datei existiert nicht.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to create string ref for : %1.</source>
        <translation>Zeichenkettenreferenz für %1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to install profile: %1 on display index: %2. Error Code: %3</source>
        <translation>Das Profil %1 konnte nicht auf Bildschirm %2 installiert werden. Fehlercode: %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to set Luts from profile: %1</source>
        <translation>Die LUTs konnten nicht aus dem Profil gesetzt werden: %1</translation>
    </message>
</context>
<context>
    <name>DisplayProjectorAngleFinderPageView</name>
    <message>
        <location filename="../../src/display/pages/DisplayProjectorAngleFinderPageView.cpp" line="+54"/>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue without adjustments</source>
        <translation>Ohne Anpassungen fortfahren</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>The measurement device could not detect the projected image. &lt;br&gt;Align the measurement device so that the optics are pointing at the center of the projected image and then try again.</source>
        <translation>Das Messgerät konnte das projizierte Bild nicht erkennen. &lt;br&gt;Richten Sie die Messoptik auf die Mitte des projizierten Bildes aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The measurement device could not detect the projected image. &lt;br&gt;Make sure that the shutter is open. Align the measurement device so that the optics are pointing at the center of the projected image and then try again.</source>
        <translation>Das Messgerät konnte das projizierte Bild nicht erkennen. &lt;br&gt;Achten Sie darauf, dass der Verschluss offen ist. Richten Sie die Messoptik auf die Mitte des projizierten Bildes aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The measurement device is pointing too far %1.  &lt;br&gt;Align the measurement device until the optics are pointing at the center of the projected image and then try again.</source>
        <translation>Das Messgerät zeigt zu weit nach %1.  &lt;br&gt;Richten Sie die Messoptik auf die Mitte des projizierten Bildes aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The measurement device is not pointing at the screen.  &lt;br&gt;Align the measurement device until the optics are pointing at the center of the projected image and then try again.</source>
        <translation>Das Messgerät zeigt nicht auf die Projektionsfläche.  &lt;br&gt;Richten Sie die Messoptik auf die Mitte des projizierten Bildes aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The measurement device is too far away from the screen.  &lt;br&gt;Move the device closer towards the center of the projected image and then try again.</source>
        <translation>Das Messgerät ist zu weit von der Projektionsfläche entfernt.  &lt;br&gt;Bringen Sie das Messgerät näher an die Mitte des projizierten Bildes und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: Cannot retrieve measurement data.</source>
        <translation>Fehler: Die Messdaten können nicht abgerufen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left and too high</source>
        <translation>links und zu hoch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right and too high</source>
        <translation>rechts und zu hoch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left and too low</source>
        <translation>links und zu tief</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right and too low</source>
        <translation>rechts und zu tief</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>low</source>
        <translation>tief</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The measurement device is pointing too %1.  &lt;br&gt;Adjust the rotation dial until the optics are pointing at the center of the projected image and then try again.</source>
        <translation>Das Messgerät zeigt zu %1.  &lt;br&gt;Drehen Sie am Einstellrad, bis die Messoptik auf die Mitte des projizierten Bildes zeigt, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The measurement device is pointing too %1.  &lt;br&gt;Align the measurement device until the optics are pointing at the center of the projected image and then try again.</source>
        <translation>Das Messgerät zeigt zu %1.  &lt;br&gt;Richten Sie die Messoptik auf die Mitte des projizierten Bildes aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The measurement device is pointing too %1.  &lt;br&gt;Adjust the measurement device&apos;s holder until the optics are pointing at the center of the projected image and then try again.</source>
        <translation>Das Messgerät zeigt zu %1.  &lt;br&gt;Verstellen Sie die Halterung des Messgeräts, bis die Messoptik auf die Mitte des projizierten Bildes zeigt, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>DisplayQAMeasurementView</name>
    <message>
        <location filename="../../src/display/qa/pages/DisplayQAMeasurementView.cpp" line="+53"/>
        <location line="+116"/>
        <source>Default Measurement</source>
        <translation>Standardmessung</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>Measurement Instrument</source>
        <translation>Messgerät</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Re-calibrate</source>
        <translation>Neu kalibrieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+199"/>
        <source>Start Measurement Process...</source>
        <translation>Messvorgang starten...</translation>
    </message>
    <message>
        <location line="-177"/>
        <source>Accelerated measurement mode:</source>
        <translation>Beschleunigte Messung:</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>Remeasure</source>
        <translation>Erneut messen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Measuring display QA patches</source>
        <translation>QS-Farbfelder des Bildschirms werden gemessen</translation>
    </message>
    <message>
        <location line="+304"/>
        <source>Nothing has been measured in this QA yet: click &quot;%1&quot; to measure the QA patches before going on to the report.</source>
        <translation>In dieser QS wurde noch nichts gemessen: Klicken Sie auf „%1“, um die QS-Farbfelder zu messen, bevor Sie zum Bericht weitergehen.</translation>
    </message>
</context>
<context>
    <name>DisplayQAReferenceModel</name>
    <message>
        <location filename="../../src/display/qa/run/DisplayQAReferenceModel.cpp" line="+65"/>
        <source>No active profile was found for the display selected. Please profile your display and try again.</source>
        <translation>Für den gewählten Bildschirm wurde kein aktives Profil gefunden. Bitte profilieren Sie Ihren Bildschirm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The active profile (%1) does not meet the criteria for Display QA. Please create a new profile in order to QA your display.</source>
        <translation>Das aktive Profil (%1) erfüllt die Anforderungen der Bildschirm-QS nicht. Erstellen Sie ein neues Profil, um Ihren Bildschirm zu prüfen.</translation>
    </message>
</context>
<context>
    <name>DisplayQAReferenceView</name>
    <message>
        <location filename="../../src/display/qa/pages/DisplayQAReferenceView.cpp" line="+73"/>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Default profile name</source>
        <translation>Standard-Profilname</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spot</source>
        <translation>Sonderfarbe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IDEAlliance ISO 12647-7 2009</source>
        <translation>IDEAlliance ISO 12647-7 2009</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ugra/Fogra Media Wedge CMYK v3</source>
        <translation>Ugra/Fogra Media Wedge CMYK v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IT8.7-4 CMYK Visual</source>
        <translation>IT8.7-4 CMYK Visual</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IT8.7-3 CMYK Visual</source>
        <translation>IT8.7-3 CMYK Visual</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Current display profile:</source>
        <translation>Aktuelles Bildschirmprofil:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patch Set Type:</source>
        <translation>Art des Farbfeldsatzes:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Industry Standard Targets:</source>
        <translation>Branchenübliche Testformen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>References:</source>
        <translation>Referenzen:</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>(No active profile)</source>
        <translation>(Kein aktives Profil)</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+118"/>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Cannot accept data set.</source>
        <translation>Datensatz kann nicht übernommen werden.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Select Reference File</source>
        <translation>Referenzdatei wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference Files (*%1)</source>
        <translation>Referenzdateien (*%1)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Reference File</source>
        <translation>Referenzdatei speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference files (*%1)</source>
        <translation>Referenzdateien (*%1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to save the reference data.</source>
        <translation>Die Referenzdaten konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>DisplayQATrendsModel</name>
    <message>
        <location filename="../../src/display/qa/trends/DisplayQATrendsModel.cpp" line="+95"/>
        <source>Delete Trend Data</source>
        <translation>Verlaufsdaten löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you really want to reset all trend data for display %1?

All trend points will be deleted. This operation is not reversible.</source>
        <translation>Möchten Sie wirklich alle Verlaufsdaten für Bildschirm %1 zurücksetzen?

Alle Verlaufspunkte werden gelöscht. Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>DisplayQATrendsView</name>
    <message>
        <location filename="../../src/display/qa/trends/DisplayQATrendsView.cpp" line="+25"/>
        <source>  Reset  </source>
        <translation>  Zurücksetzen  </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Trending</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reset all trend data</source>
        <translation>Alle Verlaufsdaten zurücksetzen</translation>
    </message>
</context>
<context>
    <name>DisplayUniformityMeasurementForm</name>
    <message>
        <location filename="../../src/display/uniformity/steps/DisplayUniformityMeasurementForm.ui" line="+28"/>
        <source>Default Measurement</source>
        <translation>Standardmessung</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Measurement Instrument</source>
        <translation>Messgerät</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Measurement Condition:</source>
        <translation>Messbedingung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>emissive</source>
        <translation>emissiv</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Selected calibration matrix:</source>
        <translation>Gewählte Kalibriermatrix:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Accelerated measurement mode:</source>
        <translation>Beschleunigte Messung:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Re-calibrate</source>
        <translation>Neu kalibrieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Measurement Process...</source>
        <translation>Messvorgang starten...</translation>
    </message>
</context>
<context>
    <name>DisplayUniformityMeasurementView</name>
    <message>
        <location filename="../../src/display/uniformity/steps/DisplayUniformityMeasurementView.cpp" line="+249"/>
        <source>Unable to save the measurements.</source>
        <translation>Die Messungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select Display Uniformity Measurements</source>
        <translation>Messungen der Bildschirmgleichmäßigkeit wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Measurements (*%1)</source>
        <translation>Messungen (*%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to load the measurements.</source>
        <translation>Die Messungen konnten nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>DisplayUniformityPageModel</name>
    <message>
        <location filename="../../src/display/uniformity/core/DisplayUniformityPageModel.cpp" line="+106"/>
        <source>The readings of this area cannot be a display&apos;s: its grey levels read alike. Make sure the instrument is set up to measure the display and lies on it.</source>
        <translation>Die Messwerte dieses Bereichs können nicht von einem Bildschirm stammen: Seine Graustufen messen sich gleich. Stellen Sie sicher, dass das Messgerät für die Messung des Bildschirms eingerichtet ist und auf ihm aufliegt.</translation>
    </message>
</context>
<context>
    <name>DisplayUniformityPageView</name>
    <message>
        <location filename="../../src/display/uniformity/fullscreen/DisplayUniformityPageView.cpp" line="+55"/>
        <source>Device not detected!!!</source>
        <translation>Messgerät nicht erkannt!</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Uniformity Page</source>
        <translation>Seite Gleichmäßigkeit</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Applying uniformity correction...</source>
        <translation>Gleichmäßigkeitskorrektur wird angewendet...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Check My Display For Uniformity</source>
        <translation>Meinen Bildschirm auf Gleichmäßigkeit prüfen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please place the device at the center of the orange ring and press Next.</source>
        <translation>Setzen Sie das Messgerät in die Mitte des orangefarbenen Rings und klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Then press the device&apos;s button once for each of the %1 grey levels the area shows.</source>
        <translation>Drücken Sie dann die Taste des Messgeräts einmal für jede der %1 Graustufen, die das Feld zeigt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Then press the device&apos;s button once.</source>
        <translation>Drücken Sie dann einmal die Taste des Messgeräts.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The area is read once for each of the %1 grey levels it shows.</source>
        <translation>Das Feld wird einmal für jede der %1 Graustufen gemessen, die es zeigt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Press the device&apos;s button: reading %1 of %2.</source>
        <translation>Drücken Sie die Taste des Messgeräts: Messung %1 von %2.</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>The measurement of this area could not be stored. Press Next to measure it again or Previous to go back.</source>
        <translation>Die Messung dieses Bereichs konnte nicht gespeichert werden. Klicken Sie auf „Weiter“, um ihn erneut zu messen, oder auf „Zurück“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Press Next to measure it again or Previous to go back.</source>
        <translation>%1 Klicken Sie auf „Weiter“, um ihn erneut zu messen, oder auf „Zurück“.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Luminance:   %1 cd/m2
</source>
        <translation>Leuchtdichte:   %1 cd/m2
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Point:  %2 K     </source>
        <translation>Weißpunkt:  %2 K     </translation>
    </message>
    <message>
        <location line="-231"/>
        <source>For best results, please be sure the measurement device is resting flat on the display. Then click &quot;OK&quot; to continue.</source>
        <translation>Für beste Ergebnisse muss das Messgerät flach auf dem Bildschirm aufliegen. Klicken Sie dann auf „OK“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Don&apos;t show me this message again.</source>
        <translation>Diese Meldung nicht mehr anzeigen.</translation>
    </message>
</context>
<context>
    <name>DisplayUniformityResultsForm</name>
    <message>
        <location filename="../../src/display/uniformity/steps/DisplayUniformityResultsForm.ui" line="+5"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Display Name</source>
        <translation>Bildschirmname</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select Measurement</source>
        <translation>Messung wählen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tolerance Level     </source>
        <translation>Toleranzstufe     </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Luminance % ∆:</source>
        <translation>Leuchtdichte % ∆:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>White Point (Kelvin) ∆:</source>
        <translation>Weißpunkt (Kelvin) ∆:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>White Point (u&apos;v&apos;) ∆:</source>
        <translation>Weißpunkt (u&apos;v&apos;) ∆:</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+31"/>
        <source>Numeric Results</source>
        <translation>Zahlenwerte</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>3D View</source>
        <translation>3D-Ansicht</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Trend View</source>
        <translation>Trendansicht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Trends</source>
        <translation>Trends</translation>
    </message>
</context>
<context>
    <name>DisplayUniformityResultsView</name>
    <message>
        <location filename="../../src/display/uniformity/steps/DisplayUniformityResultsView.cpp" line="+110"/>
        <source>Luminance</source>
        <translation>Leuchtdichte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Point (K)</source>
        <translation>Weißpunkt (K)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Point (u&apos;v&apos;)</source>
        <translation>Weißpunkt (u&apos;v&apos;)</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to load the measurements.</source>
        <translation>Die Messungen konnten nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>DisplayUniformitySelectForm</name>
    <message>
        <location filename="../../src/display/uniformity/steps/DisplayUniformitySelectForm.ui" line="+30"/>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Current display profile:</source>
        <translation>Aktuelles Bildschirmprofil:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Default profile name</source>
        <translation>Standard-Profilname</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Grid size:</source>
        <translation>Rastergröße:</translation>
    </message>
</context>
<context>
    <name>DisplayWhitePointView</name>
    <message>
        <location filename="../../src/display/precal/DisplayWhitePointView.cpp" line="+12"/>
        <source>White Point Adjustment</source>
        <translation>Weißpunkt einstellen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Target:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current:</source>
        <translation>Aktuell:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Adjust your display&apos;s Red, Green and Blue controls until the orange lines are placed in the middle of the green areas. If your display cannot be adjusted, %1 will automatically match the target white point when building the profile.  When you are finished making adjustments (or if your display does not have RGB controls), press &quot;Next&quot; to continue.</source>
        <translation>Verstellen Sie die Rot-, Grün- und Blauregler Ihres Bildschirms, bis die orangefarbenen Linien mitten in den grünen Bereichen liegen. Lässt sich Ihr Bildschirm nicht einstellen, gleicht %1 den Ziel-Weißpunkt beim Erstellen des Profils automatisch an. Wenn Sie fertig sind (oder Ihr Bildschirm keine RGB-Regler hat), klicken Sie auf „Weiter“.</translation>
    </message>
</context>
<context>
    <name>DragIntroForm</name>
    <message>
        <location filename="../../src/shell/DragIntroForm.ui" line="+8"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+29"/>
        <location line="+13"/>
        <source>help_font</source>
        <translation>help_font</translation>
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
        <translation>
        Um Ihren Arbeitsablauf einzurichten, ziehen Sie Bestände aus dem Bestandsfenster auf diese Schaltflächen
        oder richten Sie jeden Schritt von Hand ein. Um Druckermessungen zu mitteln, wählen Sie mehrere Druckermessungen und ziehen Sie sie auf die Schaltfläche „Messung“.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show this window on startup</source>
        <translation>Dieses Fenster beim Start zeigen</translation>
    </message>
</context>
<context>
    <name>DropPatchSetView</name>
    <message>
        <location filename="../../src/display/patchsets/DropPatchSetView.cpp" line="+83"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>EasyModePrinterSelectView</name>
    <message>
        <location filename="../../src/printer/chartpages/EasyModePrinterSelectView.cpp" line="+200"/>
        <source>Custom Paper Size</source>
        <translation>Benutzerdefiniertes Papierformat</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>No instrument detected</source>
        <translation>Kein Messgerät erkannt</translation>
    </message>
</context>
<context>
    <name>EditProfileList</name>
    <message>
        <location filename="../../src/profilepages/EditProfileList.cpp" line="+28"/>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Edit Profile List</source>
        <translation>Profilliste bearbeiten</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>To show an ICC profile in the gamut viewer, select the checkbox in the Show column next to the ICC profile. To compare with other ICC profiles, click the Add button and select a profile. To remove an ICC profile, select one row and click the Delete button.</source>
        <translation>Um ein ICC-Profil in der Farbumfangsansicht zu zeigen, setzen Sie das Häkchen in der Spalte „Zeigen“ neben dem ICC-Profil. Zum Vergleich mit anderen ICC-Profilen klicken Sie auf „Hinzufügen“ und wählen ein Profil. Um ein ICC-Profil zu entfernen, wählen Sie eine Zeile und klicken auf „Löschen“.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Delete profile error</source>
        <translation>Fehler beim Löschen des Profils</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select a profile to delete.</source>
        <translation>Wählen Sie ein Profil zum Löschen.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Select Profile</source>
        <translation>Profil wählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Profiles (*.icc *.icm)</source>
        <translation>Profile (*.icc *.icm)</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+6"/>
        <source>Add profile error</source>
        <translation>Fehler beim Hinzufügen des Profils</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>4 profiles are allowed to load. Delete profiles before loading.</source>
        <translation>Es können 4 Profile geladen werden. Löschen Sie Profile, bevor Sie weitere laden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot load this profile.</source>
        <translation>Dieses Profil kann nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>GamutWindow</name>
    <message>
        <location filename="../../src/display/uniformity/core/UniformitySurface.cpp" line="+234"/>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <location filename="../../src/profilepages/GamutWindow.cpp" line="+600"/>
        <source>Source:  </source>
        <translation>Quelle:  </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Destination:  </source>
        <translation>Ziel:  </translation>
    </message>
</context>
<context>
    <name>GenericPatchSetView</name>
    <message>
        <location filename="../../src/display/patchsets/CustomPatchSetView.cpp" line="+18"/>
        <source>Unable to open %1 file</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid measurement file</source>
        <translation>Ungültige Messdatei</translation>
    </message>
</context>
<context>
    <name>GlintStyleSliderWidget</name>
    <message>
        <location filename="../../src/widgets/GlintStyleSliderWidget.ui" line="+19"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location filename="../../src/widgets/GlintStyleSliderWidget.cpp" line="+87"/>
        <source>invalid</source>
        <translation>ungültig</translation>
    </message>
</context>
<context>
    <name>HTTPHandler</name>
    <message>
        <location filename="../../src/services/HTTPHandler.cpp" line="+82"/>
        <source>No IP address found for the printer!</source>
        <translation>Für den Drucker wurde keine IP-Adresse gefunden!</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <location filename="../../src/services/HelpView.cpp" line="+41"/>
        <source>How to Measure Printer Patches</source>
        <translation>Wie man Druckerfarbfelder misst</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>How to Setup for Monitor Profiling</source>
        <translation>Einrichtung für die Bildschirmprofilierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How to Calibrate Tintorra Device</source>
        <translation>Wie man das Tintorra-Messgerät kalibriert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>How to Setup for Projector Profiling</source>
        <translation>Einrichtung für die Projektorprofilierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How to Measure Ambient Light</source>
        <translation>Wie man Umgebungslicht misst</translation>
    </message>
    <message>
        <location line="+185"/>
        <source>Topic &apos;%1&apos; not found.</source>
        <translation>Thema „%1“ nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>HelpViewForm</name>
    <message>
        <location filename="../../src/services/HelpView.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Related Videos</source>
        <translation>Passende Videos</translation>
    </message>
</context>
<context>
    <name>HowToVideoPlayer</name>
    <message>
        <location filename="../../src/services/HowToVideoPlayer.cpp" line="+8"/>
        <source>How to</source>
        <translation>Anleitung</translation>
    </message>
</context>
<context>
    <name>IDEAllianceOptionsForm</name>
    <message>
        <location filename="../../src/cgats/IDEAllianceOptionsForm.ui" line="+7"/>
        <source>IDEAlliance G7 options</source>
        <translation>IDEAlliance-G7-Optionen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Printer Information</source>
        <translation>Angaben zur Druckerei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Company Name:</source>
        <translation>Firmenname:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Company Location:</source>
        <translation>Firmenstandort:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Job</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Created For:</source>
        <translation>Erstellt für:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Program:</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print Process:</source>
        <translation>Druckverfahren:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Substrate:</source>
        <translation>Bedruckstoff:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Printed on:</source>
        <translation>Gedruckt auf:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <location filename="../../src/cgats/IDEAllianceOptionsDialog.cpp" line="+57"/>
        <source>Add Company</source>
        <translation>Firma hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Company name:</source>
        <translation>Firmenname:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Location</source>
        <translation>Standort hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location name:</source>
        <translation>Name des Standorts:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Client</source>
        <translation>Kunde hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client name:</source>
        <translation>Name des Kunden:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Program</source>
        <translation>Programm hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program name:</source>
        <translation>Name des Programms:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Process</source>
        <translation>Verfahren hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process Name:</source>
        <translation>Name des Verfahrens:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Substrate</source>
        <translation>Bedruckstoff hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Substrate name:</source>
        <translation>Name des Bedruckstoffs:</translation>
    </message>
</context>
<context>
    <name>IccProfileForm</name>
    <message>
        <location filename="../../src/profilepages/IccProfileFormPages.cpp" line="+354"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standard Profile Distribution</source>
        <translation>Standardverteilung der Profile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile Name</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Your Style:</source>
        <translation>Stil wählen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include CxF data:</source>
        <translation>CxF-Daten einbetten:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The profile will not be
editable or optimizable.</source>
        <translation>Das Profil ist dann weder
änder- noch optimierbar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile Version</source>
        <translation>Profilversion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ICC Profile Version:</source>
        <translation>ICC-Profilversion:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile Distribution</source>
        <translation>Profilverteilung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User level:</source>
        <translation>Benutzerebene:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System level:</source>
        <translation>Systemebene:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hot folder:</source>
        <translation>Hotfolder:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not writable</source>
        <translation>Nicht beschreibbar</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Profile Reminder</source>
        <translation>Profilerinnerung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 weeks</source>
        <translation>2 Wochen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3 weeks</source>
        <translation>3 Wochen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>4 weeks</source>
        <translation>4 Wochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambient Light Monitoring</source>
        <translation>Umgebungslichtüberwachung</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Monitoring mode:</source>
        <translation>Überwachungsmodus:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequency of ambient
 checks:</source>
        <translation>Häufigkeit der Umgebungs-
lichtprüfung:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>60 minutes</source>
        <translation>60 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click Save Profile button to create and save your new profile.</source>
        <translation>Klicken Sie auf „Profil speichern“, um Ihr neues Profil zu erstellen und zu speichern.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ICC profile generation in progress...</source>
        <translation>ICC-Profil wird erstellt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gamut view</source>
        <translation>Farbumfang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results view</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LUTs view</source>
        <translation>LUTs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image view</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow view</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta view</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black view</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyan view</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+36"/>
        <source>Profile created successfully.</source>
        <translation>Das Profil wurde erstellt.</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Use the left mouse button to rotate the view, the right button to move and the mouse wheel to zoom in and out.</source>
        <translation>Linke Maustaste: Ansicht drehen, rechte Maustaste: verschieben, Mausrad: vergrößern und verkleinern.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Drop an image file here

or load an image file by clicking the button below.</source>
        <translation>Bild hier ablegen

oder unten laden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target</source>
        <translation>Soll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Achieved</source>
        <translation>Erreicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Point:</source>
        <translation>Weißpunkt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>D65</source>
        <translation>D65</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>6400K</source>
        <translation>6400K</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black Luminance:</source>
        <translation>Leuchtdichte Schwarz:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Luminance:</source>
        <translation>Leuchtdichte:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contrast Ratio:</source>
        <translation>Kontrastverhältnis:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Average ΔE (CIE 1976) for all Patches:</source>
        <translation>Mittleres ΔE (CIE 1976) aller Farbfelder:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average ΔE (CMC) for all Patches:</source>
        <translation>Mittleres ΔE (CMC) aller Farbfelder:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Average ΔE (CIE 1976) for Patches in Gamut:</source>
        <translation>Mittleres ΔE (CIE 1976) der Farbfelder im Farbumfang:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average ΔE (CMC) for Patches in Gamut:</source>
        <translation>Mittleres ΔE (CMC) der Farbfelder im Farbumfang:</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Percentage of Patches in Gamut:</source>
        <translation>Anteil der Farbfelder im Farbumfang:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percentage of Patches out of Gamut:</source>
        <translation>Anteil der Farbfelder außerhalb des Farbumfangs:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Scan results</source>
        <translation>Scanergebnisse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source Profile: %1</source>
        <translation>Quellprofil: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination Profile: %1</source>
        <translation>Zielprofil: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Link Profile: %1</source>
        <translation>Device-Link-Profil: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create and save profile</source>
        <translation>Profil erstellen und speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare profile</source>
        <translation>Profil vergleichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Image...</source>
        <translation>Bild laden...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset Image</source>
        <translation>Bild zurücksetzen</translation>
    </message>
</context>
<context>
    <name>IccProfileModel</name>
    <message>
        <location filename="../../src/profilepages/IccProfileModel.cpp" line="+103"/>
        <source>Default Profile Name</source>
        <translation>Standard-Profilname</translation>
    </message>
    <message>
        <location line="+171"/>
        <source>Error saving the profile to:
%1</source>
        <translation>Fehler beim Speichern des Profils unter:
%1</translation>
    </message>
</context>
<context>
    <name>IccProfileView</name>
    <message>
        <location filename="../../src/profilepages/IccProfileView.cpp" line="+141"/>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Profile file name is missing.</source>
        <translation>Der Dateiname des Profils fehlt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;%1&gt; already exists.
Overwite?</source>
        <translation>&lt;%1&gt; ist bereits vorhanden.
Überschreiben?</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The profile is saved.</source>
        <translation>Das Profil wurde gespeichert.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Add profile error</source>
        <translation>Fehler beim Hinzufügen des Profils</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At most 4 profiles are allowed to load: delete profiles before loading.</source>
        <translation>Es können höchstens 4 Profile geladen werden: Löschen Sie Profile, bevor Sie weitere laden.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>A profile is saved from complete measurements: finish the Measurement step first.</source>
        <translation>Ein Profil wird aus vollständigen Messungen gespeichert: Schließen Sie zuerst den Schritt „Messung“ ab.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The measurement is incomplete. Measure all patches on the Measurement step to create a profile.</source>
        <translation>Die Messung ist unvollständig. Messen Sie im Schritt Messung alle Farbfelder, um ein Profil zu erstellen.</translation>
    </message>
    <message>
        <location line="+185"/>
        <source>Select Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The selected folder is not writable. Profile can not be saved to this folder.</source>
        <translation>Der gewählte Ordner ist nicht beschreibbar. Das Profil kann nicht in diesem Ordner gespeichert werden.</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>There is too much variation between identical patches.</source>
        <translation>Gleiche Farbfelder weichen zu stark voneinander ab.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The gamut of this device is not supported.</source>
        <translation>Der Farbumfang dieses Geräts wird nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The test chart is missing the white patch.</source>
        <translation>In der Testform fehlt das Weißfeld.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The test chart&apos;s white patch is darker than other patches.</source>
        <translation>Das Weißfeld der Testform ist dunkler als andere Farbfelder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The test chart&apos;s white patch is darker than the target&apos;s black patch.</source>
        <translation>Das Weißfeld der Testform ist dunkler als das Schwarzfeld der Vorlage.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error creating profile.

%1</source>
        <translation>Fehler beim Erstellen des Profils.

%1</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Name and save your profile</source>
        <translation>Profil benennen und speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <source>Standard profile distribution</source>
        <translation>Standardverteilung der Profile</translation>
    </message>
</context>
<context>
    <name>IlluminantTables</name>
    <message>
        <location filename="../../src/records/lighting/LightingInfo.cpp" line="+19"/>
        <source>Standard Illuminants</source>
        <translation>Normlichtarten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daylight Temperature...</source>
        <translation>Tageslicht-Farbtemperatur...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved Measurements...</source>
        <translation>Gespeicherte Messungen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measure Ambient...</source>
        <translation>Umgebungslicht messen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From Measurement</source>
        <translation>Aus Messung</translation>
    </message>
</context>
<context>
    <name>IlluminationConditionWidget</name>
    <message>
        <location filename="../../src/printer/measurepages/IlluminationConditionWidget.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Measurement conditions:</source>
        <translation>Messbedingungen:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&lt;single measurement condition&gt;</source>
        <translation>&lt;einzelne Messbedingung&gt;</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>&lt;Illumination reason&gt;</source>
        <translation>&lt;Grund der Beleuchtung&gt;</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>labelA:</source>
        <translation>labelA:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>valueA</source>
        <translation>valueA</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>labelB:</source>
        <translation>labelB:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>valueB</source>
        <translation>valueB</translation>
    </message>
    <message>
        <location filename="../../src/printer/measurepages/IlluminationConditionWidget.cpp" line="+76"/>
        <location line="+2"/>
        <source>&lt;error&gt;</source>
        <translation>&lt;Fehler&gt;</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>?</source>
        <translation>?</translation>
    </message>
</context>
<context>
    <name>ImageProcessor</name>
    <message>
        <location filename="../../src/scanner/ImageProcessor.cpp" line="+1"/>
        <source>its image data is damaged or cut short</source>
        <translation>seine Bilddaten sind beschädigt oder abgeschnitten</translation>
    </message>
</context>
<context>
    <name>ImageFileCheck</name>
    <message>
        <location filename="../../platform/os/src/ImageFileCheck.cpp" line="+383"/>
        <source>there is no such file</source>
        <translation>die Datei gibt es nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it cannot be opened (%1)</source>
        <translation>es kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a TIFF, PNG, JPEG or BMP image</source>
        <translation>es ist kein TIFF-, PNG-, JPEG- oder BMP-Bild</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its header is damaged or cut short</source>
        <translation>sein Kopf ist beschädigt oder abgeschnitten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it declares %1 x %2 pixels, more than the %3 million pixels an image may have here</source>
        <translation>es gibt %1 x %2 Pixel an, mehr als die %3 Millionen Pixel, die ein Bild hier haben darf</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it declares %1 x %2 pixels, more than its %3 bytes of image data can hold</source>
        <translation>es gibt %1 x %2 Pixel an, mehr als seine %3 Byte Bilddaten fassen können</translation>
    </message>
</context>
<context>
    <name>ImagePatchSetForm</name>
    <message>
        <location filename="../../src/display/patchsets/ImagePatchSetForm.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Drop an image file here

or load an image file by clicking the button below.</source>
        <translation>Bild hier ablegen

oder unten laden.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Load Image...</source>
        <translation>Bild laden...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remove Image</source>
        <translation>Bild entfernen</translation>
    </message>
</context>
<context>
    <name>ImagePatchSetView</name>
    <message>
        <location filename="../../src/display/patchsets/ImagePatchSetView.cpp" line="+54"/>
        <source>Image file format &apos;%1&apos; not supported. Supported extensions are (%2).</source>
        <translation>Das Bilddateiformat „%1“ wird nicht unterstützt. Unterstützte Endungen: (%2).</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Select Image</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Files (*.jpg *.jpeg *.tif *.TIFF *.png)</source>
        <translation>Bilddateien (*.jpg *.jpeg *.tif *.TIFF *.png)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Unable to extract color from image %1</source>
        <translation>Aus dem Bild %1 konnten keine Farben gewonnen werden</translation>
    </message>
</context>
<context>
    <name>ImportDeclareAndConvertDialog</name>
    <message>
        <location filename="../../src/cxf/ImportDeclareAndConvertDialog.ui" line="+7"/>
        <source>Declare Measurement Calibration</source>
        <translation>Kalibrierung der Messung angeben</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&lt;prompt&gt;</source>
        <translation>&lt;Eingabe&gt;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&lt;input&gt;</source>
        <translation>&lt;Eingabe&gt;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import as calibration:</source>
        <translation>Importieren als Kalibrierung:</translation>
    </message>
    <message>
        <location filename="../../src/cxf/ImportDeclareAndConvertDialog.cpp" line="+15"/>
        <source>Declare as calibration:</source>
        <translation>Angeben als Kalibrierung:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Import and Convert Measurements</source>
        <translation>Messungen importieren und umrechnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Declare and Convert Measurements</source>
        <translation>Messungen angeben und umrechnen</translation>
    </message>
</context>
<context>
    <name>InfoView</name>
    <message>
        <location filename="../../src/assets/InfoView.cpp" line="+119"/>
        <source>ICC Version %1</source>
        <translation>ICC-Version %1</translation>
    </message>
</context>
<context>
    <name>InfoViewForm</name>
    <message>
        <location filename="../../src/assets/InfoViewForm.ui" line="+10"/>
        <source>Created:</source>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Color Space:</source>
        <translation>Farbraum:</translation>
    </message>
</context>
<context>
    <name>InstrumentPanel</name>
    <message>
        <location filename="../../platform/corvane/panel/InstrumentPanel.cpp" line="+19"/>
        <source>calibrated</source>
        <translation>kalibriert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>calibrating</source>
        <translation>wird kalibriert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not calibrated</source>
        <translation>nicht kalibriert</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The operator stops following the program&apos;s instructions: %1. Tick &quot;Follow the program&apos;s instructions&quot; to have it go on from what the program asks now.</source>
        <translation>Der Bediener folgt den Anweisungen des Programms nicht mehr: %1. Setzen Sie das Häkchen bei „Den Anweisungen des Programms folgen“, damit er dort weitermacht, wo das Programm jetzt fragt.</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>an instrument was moved by hand</source>
        <translation>ein Messgerät wurde von Hand bewegt</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>No %1 is plugged in.</source>
        <translation>%1 ist nicht angeschlossen.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Saved chart pages</source>
        <translation>Gespeicherte Testformseiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart pages (*.tif *.tiff)</source>
        <translation>Testformseiten (*.tif *.tiff)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Patch map of the chart</source>
        <translation>Farbfeldplan der Testform</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Patch maps (*.csv)</source>
        <translation>Farbfeldpläne (*.csv)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Simulated scan of a target</source>
        <translation>Simulierter Scan einer Vorlage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TIFF images (*.tif *.tiff)</source>
        <translation>TIFF-Bilder (*.tif *.tiff)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The simulated scan was not saved: %1</source>
        <translation>Der simulierte Scan wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saved a simulated scan of the reflective IT8.7/2 target, %1, with its reference file %2</source>
        <translation>Simulierter Scan der IT8.7/2-Aufsichtsvorlage gespeichert, %1, mit ihrer Referenzdatei %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 answered %2</source>
        <translation>%1 antwortete %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>no mode</source>
        <translation>kein Modus</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>plug-in</source>
        <translation>Plug-in</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On the table: %1</source>
        <translation>Auf dem Tisch: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No sheet lies under the instruments.</source>
        <translation>Unter den Messgeräten liegt kein Bogen.</translation>
    </message>
    <message>
        <location filename="../../platform/corvane/panel/PanelLauncher.cpp" line="+28"/>
        <source>Simulated instruments</source>
        <translation>Simulierte Messgeräte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The scenario %1 could not be used.
The simulated instruments start with the default dial instrument instead.</source>
        <translation>Das Szenario %1 konnte nicht verwendet werden.
Die simulierten Messgeräte starten stattdessen mit dem Standard-Messgerät mit Drehrad.</translation>
    </message>
</context>
<context>
    <name>InstrumentPanelForm</name>
    <message>
        <location filename="../../platform/corvane/panel/InstrumentPanelForm.ui" line="+6"/>
        <source>Simulated instruments</source>
        <translation>Simulierte Messgeräte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Instruments</source>
        <translation>Messgeräte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plug in</source>
        <translation>Anschließen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unplug</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Instrument</source>
        <translation>Messgerät</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dial</source>
        <translation>Drehrad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lies</source>
        <translation>Lage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last reading</source>
        <translation>Letzter Messwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chosen instrument</source>
        <translation>Das gewählte Messgerät</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turn the dial</source>
        <translation>Drehrad drehen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Press the button</source>
        <translation>Taste drücken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On the display</source>
        <translation>Auf dem Bildschirm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On the white tile</source>
        <translation>Auf der Weißkachel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>At the projector</source>
        <translation>Am Projektor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In the room&apos;s light</source>
        <translation>Im Raumlicht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On this sheet page</source>
        <translation>Auf dieser Bogenseite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slide down / forward</source>
        <translation>Nach unten / vorwärts schieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slide up / backward</source>
        <translation>Nach oben / rückwärts schieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scan this row on the table</source>
        <translation>Diese Zeile auf dem Tisch scannen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spot this patch (row, column)</source>
        <translation>Dieses Farbfeld einzeln messen (Zeile, Spalte)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inject the fault</source>
        <translation>Fehler auslösen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On the display at (x, y)</source>
        <translation>Auf dem Bildschirm bei (x, y)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printed sheet</source>
        <translation>Der gedruckte Bogen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No sheet lies under the instruments.</source>
        <translation>Unter den Messgeräten liegt kein Bogen.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lay saved chart pages...</source>
        <translation>Gespeicherte Testformseiten auflegen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The monitor</source>
        <translation>Der Bildschirm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Brightness (white):</source>
        <translation>Helligkeit (Weiß):</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> cd/m²</source>
        <translation> cd/m²</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turn the brightness</source>
        <translation>Helligkeit verstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The scanner</source>
        <translation>Der Scanner</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save simulated scan of a target...</source>
        <translation>Simulierten Scan einer Vorlage speichern...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow the program&apos;s instructions</source>
        <translation>Den Anweisungen des Programms folgen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notices</source>
        <translation>Meldungen</translation>
    </message>
</context>
<context>
    <name>KcCT::MeasuredColorValue</name>
    <message>
        <location filename="../../src/colour/MeasuredColorValue.cpp" line="+164"/>
        <source>M0</source>
        <translation>M0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>M1</source>
        <translation>M1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>M2</source>
        <translation>M2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ambient</source>
        <translation>Umgebungslicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emissive</source>
        <translation>Emissiv</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>KcCT::Patch</name>
    <message>
        <location filename="../../src/colour/Patch.cpp" line="+20"/>
        <source>&lt;error&gt;</source>
        <translation>&lt;Fehler&gt;</translation>
    </message>
</context>
<context>
    <name>KcCT::PatchVec</name>
    <message>
        <location filename="../../src/colour/PatchVecMeasurements.cpp" line="+59"/>
        <source>All files must have the same number of patches.

</source>
        <translation>Alle Dateien müssen gleich viele Farbfelder haben.

</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+16"/>
        <source>All files must contain the same set of measurement conditions.

</source>
        <translation>Alle Dateien müssen dieselben Messbedingungen enthalten.

</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Expected measurement condition not found at index %1.</source>
        <translation>Die erwartete Messbedingung wurde an Position %1 nicht gefunden.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>No white patches found.</source>
        <translation>Keine Weißfelder gefunden.</translation>
    </message>
</context>
<context>
    <name>KcCT::ViewingIlluminant</name>
    <message>
        <location filename="../../src/colour/IlluminantNames.cpp" line="+21"/>
        <location filename="../../src/colour/ViewingIlluminant.cpp" line="+116"/>
        <location line="+95"/>
        <source>CIE Illuminant D50</source>
        <translation>CIE-Lichtart D50</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/colour/ViewingIlluminant.cpp" line="-94"/>
        <location line="+95"/>
        <source>CIE Illuminant D55</source>
        <translation>CIE-Lichtart D55</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/colour/ViewingIlluminant.cpp" line="-94"/>
        <location line="+95"/>
        <source>CIE Illuminant D65</source>
        <translation>CIE-Lichtart D65</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/colour/ViewingIlluminant.cpp" line="-94"/>
        <location line="+95"/>
        <source>CIE Illuminant D75</source>
        <translation>CIE-Lichtart D75</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CIE Illuminant A</source>
        <translation>CIE-Lichtart A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CIE Illuminant E</source>
        <translation>CIE-Lichtart E</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CIE Illuminant F1</source>
        <translation>CIE-Lichtart F1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CIE Illuminant F2</source>
        <translation>CIE-Lichtart F2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CIE Illuminant F3</source>
        <translation>CIE-Lichtart F3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CIE Illuminant F7</source>
        <translation>CIE-Lichtart F7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CIE Illuminant F8</source>
        <translation>CIE-Lichtart F8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CIE Illuminant F9</source>
        <translation>CIE-Lichtart F9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CIE Illuminant F10</source>
        <translation>CIE-Lichtart F10</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CIE Illuminant F11</source>
        <translation>CIE-Lichtart F11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CIE Illuminant F12</source>
        <translation>CIE-Lichtart F12</translation>
    </message>
    <message>
        <location filename="../../src/colour/ViewingIlluminant.cpp" line="-173"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Native (recommended)</source>
        <translation>Nativ (empfohlen)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Native</source>
        <translation>Nativ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Daylight Temperature...</source>
        <translation>Tageslicht-Farbtemperatur...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>xy...</source>
        <translation>xy...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>u&apos;v&apos;...</source>
        <translation>u&apos;v&apos;...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Saved...</source>
        <translation>Gespeichert...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Measure...</source>
        <translation>Messen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From Measurement</source>
        <translation>Aus Messung</translation>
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
        <location line="+106"/>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <location line="+57"/>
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
        <location line="-172"/>
        <location line="+114"/>
        <location line="+4"/>
        <source>&lt;unknown&gt;</source>
        <translation>&lt;unbekannt&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(simulated instruments)</source>
        <translation>(simulierte Messgeräte)</translation>
    </message>
</context>
<context>
    <name>LandingsViewForm</name>
    <message>
        <location filename="../../src/shell/LandingsViewForm.ui" line="+134"/>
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
        <location line="+53"/>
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
    <name>LibraryDisplayController</name>
    <message>
        <location filename="../../src/display/controller/LibraryDisplayController.cpp" line="+41"/>
        <source>Error communicating with the display.
Please verify the USB connection.

</source>
        <translation>Fehler bei der Kommunikation mit dem Bildschirm.
Bitte prüfen Sie die USB-Verbindung.

</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Power cycle the display, restart the application and try again.
</source>
        <translation>Schalten Sie den Bildschirm aus und wieder ein, starten Sie das Programm neu und versuchen Sie es erneut.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please restart the application and try again.</source>
        <translation>Bitte starten Sie das Programm neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please connect the device and try again.</source>
        <translation>Bitte schließen Sie das Messgerät an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration failed.</source>
        <translation>Kalibrierung fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration successful</source>
        <translation>Kalibrierung erfolgreich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not initialize calibration.
</source>
        <translation>Die Kalibrierung konnte nicht vorbereitet werden.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not initialize the colorspace of the display.
</source>
        <translation>Der Farbraum des Bildschirms konnte nicht vorbereitet werden.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not initialize color matching library.</source>
        <translation>Die Farbmanagement-Bibliothek konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not apply the colorspace to the display.
</source>
        <translation>Der Farbraum konnte nicht auf den Bildschirm angewendet werden.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not close the colorspace to the display.
</source>
        <translation>Der Farbraum des Bildschirms konnte nicht geschlossen werden.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not set the display&apos;s default luminance.
</source>
        <translation>Die Standard-Leuchtdichte des Bildschirms konnte nicht eingestellt werden.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not set the display&apos;s maximum luminance.
</source>
        <translation>Die maximale Leuchtdichte des Bildschirms konnte nicht eingestellt werden.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not set optimum contrast. Please set the monitor to a different preset, restart the application, and try again.</source>
        <translation>Der optimale Kontrast konnte nicht eingestellt werden. Stellen Sie den Bildschirm auf eine andere Voreinstellung, starten Sie das Programm neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measurement error while setting contrast.
</source>
        <translation>Messfehler beim Einstellen des Kontrasts.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not measure calibration color patches.
</source>
        <translation>Die Kalibrierfarbfelder konnten nicht gemessen werden.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not send measurements to the color matching library.</source>
        <translation>Die Messungen konnten nicht an die Farbmanagement-Bibliothek übergeben werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not build the color transforms.</source>
        <translation>Die Farbtransformationen konnten nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not compute the input table data.</source>
        <translation>Die Eingangstabellen konnten nicht berechnet werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error sending the input table data to the display.
</source>
        <translation>Fehler beim Senden der Eingangstabellen an den Bildschirm.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not compute the color matrix.</source>
        <translation>Die Farbmatrix konnte nicht berechnet werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error sending the color matrix to the display.
</source>
        <translation>Fehler beim Senden der Farbmatrix an den Bildschirm.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not compute the output table data.</source>
        <translation>Die Ausgangstabellen konnten nicht berechnet werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error sending the output table data to the display.
</source>
        <translation>Fehler beim Senden der Ausgangstabellen an den Bildschirm.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The measurement device is not connected.
</source>
        <translation>Das Messgerät ist nicht angeschlossen.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The measurement device encountered an error.
</source>
        <translation>Beim Messgerät ist ein Fehler aufgetreten.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The measurement device failed to take a measurement correctly. Please try again.</source>
        <translation>Das Messgerät konnte keine korrekte Messung durchführen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not get calibration patches from the color matching library.</source>
        <translation>Die Kalibrierfarbfelder konnten nicht von der Farbmanagement-Bibliothek abgerufen werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not set the display preset (CAL1 or CAL2 (or CAL3 if supported)).
</source>
        <translation>Die Voreinstellung des Bildschirms (CAL1 oder CAL2 (oder CAL3, falls unterstützt)) konnte nicht eingestellt werden.
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not prepare the display for calibration.
</source>
        <translation>Der Bildschirm konnte nicht für die Kalibrierung vorbereitet werden.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not restore the display control settings.
</source>
        <translation>Die Bildschirmeinstellungen konnten nicht wiederhergestellt werden.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal error: undefined thread operation.</source>
        <translation>Interner Fehler: Undefinierter Thread-Vorgang.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Timeout waiting for measurement.
</source>
        <translation>Zeitüberschreitung beim Warten auf die Messung.
</translation>
    </message>
    <message>
        <location line="+290"/>
        <source>Unknown error %1 occurred. Please restart the application and try again.</source>
        <translation>Unbekannter Fehler %1. Bitte starten Sie das Programm neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not achieve the desired luminance.

</source>
        <translation>Die gewünschte Leuchtdichte wurde nicht erreicht.

</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Target Luminance:	 %1
Luminance Achieved:	 %2</source>
        <translation>Ziel-Leuchtdichte:	 %1
Erreichte Leuchtdichte:	 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Internal error.</source>
        <translation>Interner Fehler.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>

Click OK to accept the luminance achieved and continue with measurements.

Click Cancel to cancel the calibration process 
(Use the Display Settings page to set a new target luminance).</source>
        <translation>

Klicken Sie auf „OK“, um die erreichte Leuchtdichte zu übernehmen und mit den Messungen fortzufahren.

Klicken Sie auf „Abbrechen“, um die Kalibrierung abzubrechen 
(auf der Seite „Bildschirmeinstellungen“ können Sie eine neue Ziel-Leuchtdichte festlegen).</translation>
    </message>
    <message>
        <location filename="../../src/display/controller/LibraryDisplayControllerState.cpp" line="+25"/>
        <source>Setting preset...</source>
        <translation>Voreinstellung wird gesetzt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable the on-screen display menus...</source>
        <translation>Bildschirmmenüs (OSD) werden gesperrt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initialize color pipeline...</source>
        <translation>Farbverarbeitung wird vorbereitet...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading uniformity...</source>
        <translation>Gleichmäßigkeit wird geladen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading display contrast...</source>
        <translation>Bildschirmkontrast wird geladen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading display luminance...</source>
        <translation>Bildschirmleuchtdichte wird geladen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading color matrix...</source>
        <translation>Farbmatrix wird geladen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading input gamma tables...</source>
        <translation>Eingangs-Gammatabellen werden geladen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading output gamma tables...</source>
        <translation>Ausgangs-Gammatabellen werden geladen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update color pipeline...</source>
        <translation>Farbverarbeitung wird aktualisiert...</translation>
    </message>
    <message>
        <location line="+62"/>
        <location line="+36"/>
        <source>Native</source>
        <translation>Nativ</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Calibration loaded successfully.</source>
        <translation>Die Kalibrierung wurde geladen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load canceled by user.</source>
        <translation>Laden vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Calibration error. Status code = %1.</source>
        <translation>Fehler beim Laden der Kalibrierung. Statuscode = %1.</translation>
    </message>
</context>
<context>
    <name>LightingParametersForm</name>
    <message>
        <location filename="../../src/lightingpage/LightingParametersForm.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>setuppage</source>
        <translation>setuppage</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+20"/>
        <location line="+12"/>
        <source>lightingparameters</source>
        <translation>lightingparameters</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>headline</source>
        <translation>headline</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lighting</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+126"/>
        <source>imageline</source>
        <translation>imageline</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>expandablebutton</source>
        <translation>expandablebutton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambient light</source>
        <translation>Umgebungslicht</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+8"/>
        <source>cieilluminant</source>
        <translation>cieilluminant</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>CIE illuminant:</source>
        <translation>CIE-Lichtart:</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>illuminantmeasurement</source>
        <translation>illuminantmeasurement</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Saved Measurements:</source>
        <translation>Gespeicherte Messungen:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>btn_minus</source>
        <translation>btn_minus</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+7"/>
        <source>colortemperature</source>
        <translation>colortemperature</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Color temperature:</source>
        <translation>Farbtemperatur:</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+5"/>
        <source>miniframe</source>
        <translation>miniframe</translation>
    </message>
</context>
<context>
    <name>LightingParametersView</name>
    <message>
        <location filename="../../src/lightingpage/LightingParametersView.cpp" line="+47"/>
        <source>Default Lighting</source>
        <translation>Standardbeleuchtung</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Failed to load %1 Lighting Settings file.</source>
        <translation>Die Beleuchtungseinstellungsdatei %1 konnte nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>My lighting parameters</source>
        <translation>Meine Beleuchtungsparameter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Lighting Settings</source>
        <translation>Beleuchtungseinstellungen speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lighting Settings files (*%1)</source>
        <translation>Beleuchtungseinstellungsdateien (*%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to save Lighting Settings.</source>
        <translation>Die Beleuchtungseinstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Select Lighting Settings</source>
        <translation>Beleuchtungseinstellungen wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lighting Settings (*.lxf )</source>
        <translation>Beleuchtungseinstellungen (*.lxf )</translation>
    </message>
</context>
<context>
    <name>LinearizationForm</name>
    <message>
        <location filename="../../src/printer/linearization/LinearizationForm.ui" line="+5"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+16"/>
        <source>Linearization</source>
        <translation>Linearisierung</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Default linearization name</source>
        <translation>Standardname der Linearisierung</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Linearization file saved successfully</source>
        <translation>Die Linearisierungsdatei wurde gespeichert</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Create...</source>
        <translation>Erstellen...</translation>
    </message>
</context>
<context>
    <name>LinearizationView</name>
    <message>
        <location filename="../../src/printer/linearization/LinearizationView.cpp" line="+83"/>
        <source>Select Linearization Result</source>
        <translation>Linearisierungsergebnis wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linearization Result (*.rxf )</source>
        <translation>Linearisierungsergebnis (*.rxf )</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to load linearization Results</source>
        <translation>Die Linearisierungsergebnisse konnten nicht geladen werden</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Invalid measurement file: 

%1

%2</source>
        <translation>Ungültige Messdatei: 

%1

%2</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>My linearization</source>
        <translation>Meine Linearisierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save linearization results</source>
        <translation>Linearisierungsergebnisse speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linearization results files (*%1)</source>
        <translation>Linearisierungsergebnis-Dateien (*%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+10"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Unable to save linearization Results</source>
        <translation>Die Linearisierungsergebnisse konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to save linearization results</source>
        <translation>Die Linearisierungsergebnisse konnten nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>LinkProfileChoiceView</name>
    <message>
        <location filename="../../src/devicelinkpage/LinkProfileChoiceView.cpp" line="+28"/>
        <source>Select Profiles</source>
        <translation>Profile wählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Source Profile:</source>
        <translation>Quellprofil:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Destination Profile:</source>
        <translation>Zielprofil:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Profiles that do not hold the measured colours they were made from are not listed: a link&apos;s source needs them, as the printer profiles made by this program hold them.</source>
        <translation>Profile ohne die Messwerte, aus denen sie erstellt wurden, sind nicht aufgeführt: Die Quelle eines Device-Link braucht sie, wie sie die mit diesem Programm erstellten Druckerprofile enthalten.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A link&apos;s source is a printer or display profile that holds the measured colours it was made from, as the printer profiles made by this program do.</source>
        <translation>Die Quelle einer Verknüpfung ist ein Drucker- oder Monitorprofil, das die Messfarben enthält, aus denen es erstellt wurde, wie es die mit diesem Programm erstellten Druckerprofile tun.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The destination is an RGB printer profile other than the source.</source>
        <translation>Das Ziel ist ein RGB-Druckerprofil, das nicht die Quelle ist.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The destination is a CMYK printer profile other than the source.</source>
        <translation>Das Ziel ist ein CMYK-Druckerprofil, das nicht die Quelle ist.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The destination is a printer profile other than the source.</source>
        <translation>Das Ziel ist ein Druckerprofil, das nicht die Quelle ist.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select profile</source>
        <translation>Profil wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ICC profiles (*.icc *.icm)</source>
        <translation>ICC-Profile (*.icc *.icm)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&quot;%1&quot; cannot be taken here.</source>
        <translation>„%1“ kann hier nicht verwendet werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device Link Profile: %1</source>
        <translation>Device-Link-Profil: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The source and the destination are the same profile.</source>
        <translation>Quell- und Zielprofil sind dasselbe Profil.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Choose the source profile of the device link before going on.</source>
        <translation>Wählen Sie das Quellprofil des Device-Link-Profils, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the destination profile of the device link before going on.</source>
        <translation>Wählen Sie das Zielprofil des Device-Link-Profils, bevor Sie fortfahren.</translation>
    </message>
</context>
<context>
    <name>LinkProfileReader</name>
    <message>
        <location filename="../../src/clientprinter/LinkProfileReader.cpp" line="+74"/>
        <source>Failed to open the link profile. Error code: %1</source>
        <translation>Das Link-Profil konnte nicht geöffnet werden. Fehlercode: %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Link profile is not open.</source>
        <translation>Das Link-Profil ist nicht geöffnet.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Failed to read the input curve. Error code: %1</source>
        <translation>Die Eingangskurve konnte nicht gelesen werden. Fehlercode: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Failed to read the look up table. Error code: %1</source>
        <translation>Die Farbtabelle (LUT) konnte nicht gelesen werden. Fehlercode: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The look up table has %1 values on %2 grid points; %3 were expected.</source>
        <translation>Die Farbtabelle hat %1 Werte auf %2 Gitterpunkten; erwartet wurden %3.</translation>
    </message>
</context>
<context>
    <name>LinkProfileSettingsForm</name>
    <message>
        <location filename="../../src/devicelinkpage/LinkProfileSettingsForm.ui" line="+5"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Custom Color Correction Preferences</source>
        <translation>Individuelle Farbkorrektur</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Use defaults</source>
        <translation>Standardwerte verwenden</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Preserve Paper Color:</source>
        <translation>Papierfarbe erhalten:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Black Point Compensation:</source>
        <translation>Tiefenkompensierung:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Preserve Black:</source>
        <translation>Schwarz erhalten:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Preserve Yellow:</source>
        <translation>Gelb erhalten:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Preserve Magenta:</source>
        <translation>Magenta erhalten:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Preserve Cyan:</source>
        <translation>Cyan erhalten:</translation>
    </message>
</context>
<context>
    <name>LinkProfileSettingsModel</name>
    <message>
        <location filename="../../src/profiling/devicelink/LinkProfileSettingsModel.cpp" line="+116"/>
        <location line="+70"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>LinkProfileView</name>
    <message>
        <location filename="../../src/devicelinkpage/LinkProfileView.cpp" line="+49"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The profile name can only be 60 characters long and can only contain the following characters: 
 [a-z][A-Z][0-9]. _-+,
 Please remove all other characters from the name and try again.</source>
        <translation>Der Profilname darf höchstens 60 Zeichen lang sein und nur folgende Zeichen enthalten: 
 [a-z][A-Z][0-9]. _-+,
 Bitte entfernen Sie alle anderen Zeichen aus dem Namen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Profile creation error</source>
        <translation>Fehler bei der Profilerstellung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error creating profile</source>
        <translation>Fehler beim Erstellen des Profils</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error creating profile:

%1</source>
        <translation>Fehler beim Erstellen des Profils:

%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Source Profile: %1</source>
        <translation>Quellprofil: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Destination Profile: %1</source>
        <translation>Zielprofil: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Link Profile: %1</source>
        <translation>Device-Link-Profil: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>No profile to load.</source>
        <translation>Kein Profil zum Laden.</translation>
    </message>
</context>
<context>
    <name>LinkProfileWrapper</name>
    <message>
        <location filename="../../src/profiling/devicelink/LinkProfileWrapper.cpp" line="+122"/>
        <source>The source profile %1 holds no measured colours (L*a*b* or spectral) to build a link from.</source>
        <translation>Das Quellprofil %1 enthält keine Messwerte (L*a*b* oder spektral), aus denen sich ein Device-Link erstellen ließe.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The destination profile %1 holds neither measured colours nor a table from its device colours to L*a*b*.</source>
        <translation>Das Zielprofil %1 enthält weder Messwerte noch eine Tabelle von seinen Gerätefarben nach L*a*b*.</translation>
    </message>
</context>
<context>
    <name>LinkSettingsFile</name>
    <message>
        <location filename="../../src/profiling/devicelink/LinkSettingsFile.cpp" line="+38"/>
        <source>The engine could not hold the settings (error %1).</source>
        <translation>Das Programm konnte die Einstellungen nicht aufnehmen (Fehler %1).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The device-link settings could not be written to %1.</source>
        <translation>Die Device-Link-Einstellungen konnten nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be read as a settings file.</source>
        <translation>%1 konnte nicht als Einstellungsdatei gelesen werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 holds no device-link settings.</source>
        <translation>%1 enthält keine Device-Link-Einstellungen.</translation>
    </message>
</context>
<context>
    <name>ListSelectionDialog</name>
    <message>
        <location filename="../../src/assets/ListSelectionDialog.cpp" line="+32"/>
        <source>%1 Failed to create session file at %2, please check your permissions.</source>
        <translation>%1 Die Sitzungsdatei konnte nicht unter %2 angelegt werden. Bitte prüfen Sie Ihre Zugriffsrechte.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Delete Session</source>
        <translation>Sitzung löschen</translation>
    </message>
</context>
<context>
    <name>LoadSaveSession</name>
    <message>
        <location filename="../../src/assets/LoadSaveSession.cpp" line="+59"/>
        <source>Black White</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Optimized</source>
        <translation>Optimiert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Test Chart</source>
        <translation> Testform</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Save session as</source>
        <translation>Sitzung speichern unter</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 Failed to create Tiff file at %2, please check your permissions. Saving the file on your Desktop.</source>
        <translation>%1 Die TIFF-Datei konnte nicht unter %2 angelegt werden. Bitte prüfen Sie Ihre Zugriffsrechte. Die Datei wird auf Ihrem Schreibtisch gespeichert.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 already exists; over-write?</source>
        <translation>%1 ist bereits vorhanden; überschreiben?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to save images to %1.</source>
        <translation>Die Bilder konnten nicht unter %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Logger</name>
    <message>
        <location filename="../../src/logging/Logger.cpp" line="+25"/>
        <source>%1 Failed to create logger at %2</source>
        <translation>%1 Die Protokolldatei konnte nicht unter %2 angelegt werden</translation>
    </message>
</context>
<context>
    <name>LumettoAmbient</name>
    <message>
        <location filename="../../src/display/pages/LumettoAmbient.cpp" line="+38"/>
        <source>Place your instrument on your work surface next to the your display. Click the Measure button when you are ready</source>
        <translation>Legen Sie Ihr Messgerät neben Ihrem Bildschirm auf die Arbeitsfläche. Klicken Sie auf „Messen“, wenn Sie bereit sind</translation>
    </message>
</context>
<context>
    <name>LumettoDisplayAmbientPageView</name>
    <message>
        <location filename="../../src/display/pages/LumettoDisplayAmbientPageView.cpp" line="+12"/>
        <source>&lt;p&gt;Place your Vistrel on your work surface under the lighting conditions you normally use to view your printed output. Be sure the ambient diffuser is in place over the instrument optics.&lt;/p&gt;&lt;p&gt;Click &quot;Next&quot; when you are ready&lt;/p&gt;</source>
        <translation>&lt;p&gt;Legen Sie Ihr Vistrel unter den Lichtverhältnissen, unter denen Sie Ihre Drucke normalerweise betrachten, auf die Arbeitsfläche. Der Umgebungslicht-Diffusor muss über der Messoptik liegen.&lt;/p&gt;&lt;p&gt;Klicken Sie auf „Weiter“, wenn Sie bereit sind&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LumettoDisplayFlarePageView</name>
    <message>
        <location filename="../../src/display/pages/LumettoDisplayFlarePageView.cpp" line="+13"/>
        <source>Pull the instrument 12 inches (30cm) away from the surface of your display. At eye level, aim your instrument optics at the center of your display. Be sure to rotate the ambient diffuser to instrument rear position.</source>
        <translation>Halten Sie das Messgerät 30 cm (12 Zoll) von der Bildschirmoberfläche entfernt. Richten Sie die Messoptik auf Augenhöhe auf die Bildschirmmitte. Drehen Sie den Umgebungslicht-Diffusor unbedingt nach hinten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click &quot;Next&quot; when you are ready.</source>
        <translation>Klicken Sie auf „Weiter“, wenn Sie bereit sind.</translation>
    </message>
</context>
<context>
    <name>LumettoDisplayInstructionAmbientView</name>
    <message>
        <location filename="../../src/display/pages/LumettoDisplayInstructionAmbientView.cpp" line="+21"/>
        <source>Ambient diffuser is in the correct position. Click Next to proceed.</source>
        <translation>Der Umgebungslicht-Diffusor steht richtig. Klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ambient diffuser is not covering the lens. Please rotate it to cover the lens.</source>
        <translation>Der Umgebungslicht-Diffusor deckt die Linse nicht ab. Drehen Sie ihn über die Linse.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambient diffuser is not covering the lens. Please rotate to the ambient monitoring position.</source>
        <translation>Der Umgebungslicht-Diffusor deckt die Linse nicht ab. Drehen Sie ihn in die Stellung für die Umgebungslichtüberwachung.</translation>
    </message>
</context>
<context>
    <name>LumettoDisplayInstructionPageView</name>
    <message>
        <location filename="../../src/display/pages/LumettoDisplayInstructionPageView.cpp" line="+53"/>
        <source>Ambient diffuser is covering the lens. Please rotate to projector measurement position.</source>
        <translation>Der Umgebungslicht-Diffusor deckt die Linse ab. Drehen Sie ihn in die Stellung für die Projektormessung.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ambient diffuser is covering the lens. Please rotate to the rear position.</source>
        <translation>Der Umgebungslicht-Diffusor deckt die Linse ab. Drehen Sie ihn nach hinten.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>For best results, please be sure the measurement device is resting flat on the display. Then click &quot;OK&quot; to continue.</source>
        <translation>Für beste Ergebnisse muss das Messgerät flach auf dem Bildschirm aufliegen. Klicken Sie dann auf „OK“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Don&apos;t show me this message again.</source>
        <translation>Diese Meldung nicht mehr anzeigen.</translation>
    </message>
</context>
<context>
    <name>LumettoDisplayMeasurementBase</name>
    <message>
        <location filename="../../src/display/pages/LumettoDisplayMeasurementBase.cpp" line="+122"/>
        <source>Ambient diffuser is not covering the lens. Please rotate.</source>
        <translation>Der Umgebungslicht-Diffusor deckt die Linse nicht ab. Bitte drehen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ambient diffuser is covering the lens. Please rotate to projector measurement position.</source>
        <translation>Der Umgebungslicht-Diffusor deckt die Linse ab. Drehen Sie ihn in die Stellung für die Projektormessung.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ambient diffuser is covering the lens. Please rotate to the rear position.</source>
        <translation>Der Umgebungslicht-Diffusor deckt die Linse ab. Drehen Sie ihn nach hinten.</translation>
    </message>
</context>
<context>
    <name>LumettoDisplayUniformityPageView</name>
    <message>
        <location filename="../../src/display/uniformity/fullscreen/LumettoDisplayUniformityPageView.cpp" line="+37"/>
        <source>Ambient diffuser is covering the lens. Please rotate to the rear position.</source>
        <translation>Der Umgebungslicht-Diffusor deckt die Linse ab. Drehen Sie ihn nach hinten.</translation>
    </message>
</context>
<context>
    <name>LumettoIlluminant</name>
    <message>
        <location filename="../../src/display/pages/LumettoIlluminant.cpp" line="+47"/>
        <source>Custom Illuminant</source>
        <translation>Benutzerdefinierte Lichtart</translation>
    </message>
</context>
<context>
    <name>LumettoPaperInBooth</name>
    <message>
        <location filename="../../src/display/pages/LumettoPaperInBooth.cpp" line="+23"/>
        <source>Place your paper in the light booth. Point your device at the paper and click the Measure button.</source>
        <translation>Legen Sie Ihr Papier in die Abmusterungskabine. Richten Sie das Messgerät auf das Papier und klicken Sie auf „Messen“.</translation>
    </message>
</context>
<context>
    <name>LumettoSecondDisplay</name>
    <message>
        <location filename="../../src/display/pages/LumettoSecondDisplay.cpp" line="+43"/>
        <source>Click the White Patch button and drag the white patch window to the target display. Mount the device in the center of the white patch window and click the Measure button.</source>
        <translation>Klicken Sie auf „Weißfeld“ und ziehen Sie das Weißfeld-Fenster auf den Zielbildschirm. Setzen Sie das Messgerät in die Mitte des Weißfeld-Fensters und klicken Sie auf „Messen“.</translation>
    </message>
</context>
<context>
    <name>LutsErrorForm</name>
    <message>
        <location filename="../../src/display/calibration/LutsErrorForm.ui" line="+20"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please click &lt;a href=&quot;https://www.corvane.com/support/display-luts&quot;&gt;here&lt;/a&gt; for more information.</source>
        <translation>Weitere Informationen finden Sie &lt;a href=&quot;https://www.corvane.com/support/display-luts&quot;&gt;hier&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <location filename="../../src/shell/MainFrameSelector.cpp" line="+53"/>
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
        <location filename="../../src/shell/MainFrameSteps.cpp" line="+99"/>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrame.cpp" line="+308"/>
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
        <location filename="../../src/shell/MainFrameSteps.cpp" line="+168"/>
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
        <location line="+459"/>
        <source>The profile %1 holds no measured colours this page can load: it was not made from measurements, or it was made by another program.</source>
        <translation>Das Farbprofil %1 enthält keine Messfarben, die diese Seite laden kann: Es wurde nicht aus Messungen erstellt oder von einem anderen Programm erzeugt.</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrameSteps.cpp" line="-235"/>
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
        <location line="+6"/>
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
        <location line="+85"/>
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
        <location filename="../../src/shell/MainFrame.cpp" line="-115"/>
        <source>Save Workflow File</source>
        <translation>Arbeitsablauf-Datei speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Workflow File</source>
        <translation>Arbeitsablauf-Datei laden</translation>
    </message>
    <message>
        <location filename="../../src/shell/MainFrameSteps.cpp" line="-277"/>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="-151"/>
        <location line="+153"/>
        <location line="+32"/>
        <location line="+14"/>
        <location line="+89"/>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <location filename="../../src/shell/pages/PageCatalogue.cpp" line="-131"/>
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
        <location filename="../../src/shell/MainFrameSteps.cpp" line="+158"/>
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
        <location filename="../../src/shell/WorkflowTypeResets.cpp" line="+93"/>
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
    <message>
        <location filename="../../src/analysis/DataComparePages.cpp" line="+32"/>
        <source>Data Compare Tool</source>
        <translation>Datenvergleich</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>QA Report Tool</source>
        <translation>QS-Berichte</translation>
    </message>
    <message>
        <location filename="../../src/records/charts/TestChartEnums.cpp" line="+18"/>
        <source>Please select...</source>
        <translation>Bitte wählen...</translation>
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
    <name>ManageCalibrations</name>
    <message>
        <location filename="../../src/clientprinter/ManageCalibrations.cpp" line="+54"/>
        <source>You are about to reset the calibration on %1 to your last calibration!</source>
        <translation>Sie setzen die Kalibrierung von %1 auf Ihre letzte Kalibrierung zurück!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 could not be reset.</source>
        <translation>%1 konnte nicht zurückgesetzt werden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 has been reset to the last user calibration settings</source>
        <translation>%1 wurde auf die letzten Kalibrierungseinstellungen des Benutzers zurückgesetzt</translation>
    </message>
</context>
<context>
    <name>ManageCalibrationsForm</name>
    <message>
        <location filename="../../src/clientprinter/ManageCalibrationsForm.ui" line="+6"/>
        <source>Manage Calibrations</source>
        <translation>Kalibrierungen verwalten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Manage Calibration</source>
        <translation>Kalibrierung verwalten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>pm-selectprinterfomanagecalibration</source>
        <translation>pm-selectprinterfomanagecalibration</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select printer:</source>
        <translation>Drucker wählen:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No printer connected</source>
        <translation>Kein Drucker angeschlossen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No Quillon Q700 Printers Connected</source>
        <translation>Keine Quillon-Q700-Drucker angeschlossen</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+34"/>
        <source>Reset calibration</source>
        <translation>Kalibrierung zurücksetzen</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+33"/>
        <source>pm-resetstralecalibration</source>
        <translation>pm-resetstralecalibration</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Print reference page:</source>
        <translation>Referenzseite drucken:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>pm-printreferencepage</source>
        <translation>pm-printreferencepage</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>To reset calibration settings made previously, press the &quot;Reset Calibration&quot; button.</source>
        <translation>Um frühere Kalibrierungseinstellungen zurückzusetzen, klicken Sie auf „Kalibrierung zurücksetzen“.</translation>
    </message>
</context>
<context>
    <name>ManageProfiles</name>
    <message>
        <location filename="../../src/clientprinter/ManageProfiles.cpp" line="+57"/>
        <source>Save postscript as</source>
        <translation>PostScript speichern unter</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Color corrections on </source>
        <translation>Farbkorrekturen auf </translation>
    </message>
    <message>
        <location line="+25"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+31"/>
        <source>Refreshing Color Corrections...</source>
        <translation>Farbkorrekturen werden aktualisiert...</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Could not get data from printer... Request timed out.</source>
        <translation>Keine Daten vom Drucker erhalten... Zeitüberschreitung der Anfrage.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Error connecting to printer</source>
        <translation>Fehler bei der Verbindung zum Drucker</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No color corrections found</source>
        <translation>Keine Farbkorrekturen gefunden</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Color corrections on %1</source>
        <translation>Farbkorrekturen auf %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Color correction %1 already exists on %2.
It will be overwritten.</source>
        <translation>Die Farbkorrektur %1 ist auf %2 bereits vorhanden.
Sie wird überschrieben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sending color correction...
Please wait...</source>
        <translation>Farbkorrektur wird gesendet...
Bitte warten...</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>No color correction selected to delete.</source>
        <translation>Keine Farbkorrektur zum Löschen gewählt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You are about to delete a color correction from %1!</source>
        <translation>Sie löschen eine Farbkorrektur von %1!</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The file name can only be 60 characters long and can only contain the following characters: 
 [a-z][A-Z][0-9]. _-+,
 Please remove all other characters from the name and try again.</source>
        <translation>Der Dateiname darf höchstens 60 Zeichen lang sein und nur folgende Zeichen enthalten: 
 [a-z][A-Z][0-9]. _-+,
 Bitte entfernen Sie alle anderen Zeichen aus dem Namen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error creating color correction from profile %1.</source>
        <translation>Fehler beim Erstellen der Farbkorrektur aus dem Profil %1.</translation>
    </message>
</context>
<context>
    <name>ManageProfilesForm</name>
    <message>
        <location filename="../../src/clientprinter/ManageProfilesForm.ui" line="+6"/>
        <location line="+4"/>
        <source>Manage Profiles</source>
        <translation>Profile verwalten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select printer:</source>
        <translation>Drucker wählen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <source>selectprinterformanageprofile</source>
        <translation>selectprinterformanageprofile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No printer connected</source>
        <translation>Kein Drucker angeschlossen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No Quillon Q700 Printers Connected</source>
        <translation>Keine Quillon-Q700-Drucker angeschlossen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Color corrections on this computer</source>
        <translation>Farbkorrekturen auf diesem Computer</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+36"/>
        <source>profilemanagersource</source>
        <translation>profilemanagersource</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Send to Quillon Q700</source>
        <translation>An Quillon Q700 senden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>profilemanagersendtostrale</source>
        <translation>profilemanagersendtostrale</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save to File</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>profilemanagersaveaspostscript</source>
        <translation>profilemanagersaveaspostscript</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Color corrections on</source>
        <translation>Farbkorrekturen auf</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Refreshing Color Corrections...</source>
        <translation>Farbkorrekturen werden aktualisiert...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>profilemanagersourcerefresh</source>
        <translation>profilemanagersourcerefresh</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>profilemanagersourcedelete</source>
        <translation>profilemanagersourcedelete</translation>
    </message>
</context>
<context>
    <name>MeasurePrintChartWorkflow</name>
    <message>
        <location filename="../../src/printer/workflow/MeasurePrintChartWorkflow.cpp" line="+256"/>
        <source>Error loading chart.</source>
        <translation>Fehler beim Laden der Testform.</translation>
    </message>
</context>
<context>
    <name>MeasureReferenceChartWorkflow</name>
    <message>
        <location filename="../../src/printer/workflow/MeasureReferenceChartWorkflow.cpp" line="+136"/>
        <source>Tessaly5 CGATS files (*%1)</source>
        <translation>Tessaly5-CGATS-Dateien (*%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference Measurement files (*%1)</source>
        <translation>Referenzmessdateien (*%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quorlet XML files (*%1)</source>
        <translation>Quorlet-XML-Dateien (*%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab Delimited Text files (TDT) (*.txt)</source>
        <translation>Tabulatorgetrennte Textdateien (TDT) (*.txt)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Select reference measurement</source>
        <translation>Referenzmessung wählen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select reference patch set</source>
        <translation>Referenz-Farbfeldsatz wählen</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Error opening reference measurement file: 

%1.</source>
        <translation>Fehler beim Öffnen der Referenzmessdatei: 

%1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error opening Quorlet XML file: 

%1.</source>
        <translation>Fehler beim Öffnen der Quorlet-XML-Datei: 

%1.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Error opening CGATS file: 

%1.</source>
        <translation>Fehler beim Öffnen der CGATS-Datei: 

%1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot accept CGATS file: 

%1 

</source>
        <translation>Die CGATS-Datei kann nicht übernommen werden: 

%1 

</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>It is not in the format generated by Tessaly5 CGATS.</source>
        <translation>Sie liegt nicht in dem von Tessaly5 CGATS erzeugten Format vor.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>File data has inconsistent patch count.

Chart dimensions:	%2 rows, %3 columns, %4 pages.
Patches implied:	%5 per page (%6 total).
Patches declared:	%7 total.</source>
        <translation>Die Anzahl der Farbfelder in der Datei ist widersprüchlich.

Testformmaße:	%2 Zeilen, %3 Spalten, %4 Seiten.
Daraus folgende Farbfelder:	%5 pro Seite (%6 insgesamt).
Angegebene Farbfelder:	%7 insgesamt.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot load CGATS file %1</source>
        <translation>Die CGATS-Datei %1 kann nicht geladen werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error reading CGATS file: 

%1.</source>
        <translation>Fehler beim Lesen der CGATS-Datei: 

%1.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>File does not contain layout (i.e., row, column) information.</source>
        <translation>Die Datei enthält keine Angaben zur Anordnung (Zeile, Spalte).</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Unable to load Tab Delimited Text measurement</source>
        <translation>Die tabulatorgetrennte Textmessung kann nicht geladen werden</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Invalid Tab Delimited Text measurement file.</source>
        <translation>Ungültige tabulatorgetrennte Textmessdatei.</translation>
    </message>
</context>
<context>
    <name>MeasureWhitePatch</name>
    <message>
        <location filename="../../src/display/pages/MeasureWhitePatch.cpp" line="+10"/>
        <source>Measure White Patch</source>
        <translation>Weißfeld messen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Place the instrument on the white patch, then click Measure.</source>
        <translation>Setzen Sie das Messgerät auf das Weißfeld und klicken Sie auf „Messen“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MeasurementConditionWidget</name>
    <message>
        <location filename="../../src/printer/measurepages/MeasurementConditionWidget.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Device calibration standard:</source>
        <translation>Geräte-Kalibrierstandard:</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../src/printer/measurepages/MeasurementConditionWidget.cpp" line="+33"/>
        <location line="+19"/>
        <location line="+7"/>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <location filename="../../src/printer/measurepages/MeasurementConditionWidget.cpp" line="+1"/>
        <source>measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Calibration Mismatch.

The %1 calibration (%2) is different from the %3 calibration (%4).
</source>
        <translation>Abweichende Kalibrierung.

Die Kalibrierung der %1 (%2) unterscheidet sich von der Kalibrierung der %3 (%4).
</translation>
    </message>
</context>
<context>
    <name>MeasurementForm</name>
    <message>
        <location filename="../../src/printer/measurepages/MeasurementForm.ui" line="+7"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Default measurement</source>
        <translation>Standardmessung</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Measurement Instrument</source>
        <translation>Messgerät</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Measurement Mode:</source>
        <translation>Messmodus:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Spot (M0)</source>
        <translation>Einzelmessung (M0)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Single scan (M0)</source>
        <translation>Einfacher Scan (M0)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Dual spot (M0,M1,M2 and OBC)</source>
        <translation>Doppelte Einzelmessung (M0, M1, M2 und OBC)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Dual scan (M0,M1,M2 and OBC)</source>
        <translation>Doppelter Scan (M0, M1, M2 und OBC)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Low resolution test chart:</source>
        <translation>Niedrig aufgelöste Testform:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use barcode to identify test chart:</source>
        <translation>Testform über Barcode erkennen:</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Measurement Data Parameters</source>
        <translation>Parameter der Messdaten</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Measurement geometry:</source>
        <translation>Messgeometrie:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Averaging</source>
        <translation>Mittelung</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Measurements per patch:</source>
        <translation>Messungen pro Farbfeld:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Printer Information</source>
        <translation>Druckerangaben</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+84"/>
        <source>Type:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Paper Information</source>
        <translation>Papierangaben</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+114"/>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Send Calibration
to Printer</source>
        <translation>Kalibrierung an
Drucker senden</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+140"/>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Please connect a measurement device to your computer.</source>
        <translation>Bitte schließen Sie ein Messgerät an Ihren Computer an.</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Active Session:</source>
        <translation>Aktive Sitzung:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>MeasurementModel</name>
    <message>
        <location filename="../../src/printer/measurement/MeasurementModel.cpp" line="+395"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document %1 could not be loaded into this workflow. The data uses a different color setup.</source>
        <translation>Das Dokument %1 konnte nicht in diesen Arbeitsablauf geladen werden. Die Daten verwenden eine andere Farbeinrichtung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Press &apos;OK&apos; to change to the appropriate workflow for loading the document.</source>
        <translation> Klicken Sie auf „OK“, um zu dem Arbeitsablauf zu wechseln, der das Dokument laden kann.</translation>
    </message>
    <message>
        <location filename="../../src/printer/measurement/MeasurementModelFiles.cpp" line="+80"/>
        <source>The patch count and target color values do not match those of a supported control wedge.</source>
        <translation>Anzahl der Farbfelder und Sollfarbwerte passen zu keinem unterstützten Kontrollkeil.</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Error opening CGATS file: 

%1.</source>
        <translation>Fehler beim Öffnen der CGATS-Datei: 

%1.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cannot load CGATS file %1</source>
        <translation>Die CGATS-Datei %1 kann nicht geladen werden</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+20"/>
        <source>Cannot average measurement files.
</source>
        <translation>Die Messdateien können nicht gemittelt werden.
</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>MultipleFilesAveraged</source>
        <translation>MehrereDateienGemittelt</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Error opening CxF file: 

%1</source>
        <translation>Fehler beim Öffnen der CxF-Datei: 

%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File1: %1
File2: %2</source>
        <translation>Datei 1: %1
Datei 2: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error reading CxF file: 

%1</source>
        <translation>Fehler beim Lesen der CxF-Datei: 

%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>All files must have the same number of patches.</source>
        <translation>Alle Dateien müssen gleich viele Farbfelder haben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expected: %1
Found: %2</source>
        <translation>Erwartet: %1
Gefunden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All files must have the same target values in the same order.

</source>
        <translation>Alle Dateien müssen dieselben Sollwerte in derselben Reihenfolge haben.

</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All files must use the same calibration.</source>
        <translation>Alle Dateien müssen dieselbe Kalibrierung verwenden.</translation>
    </message>
</context>
<context>
    <name>MeasurementViewBase</name>
    <message>
        <location filename="../../src/printer/measurepages/MeasurementViewBase.cpp" line="+265"/>
        <source>Measure test chart patches</source>
        <translation>Farbfelder der Testform messen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Strevo Color Meter</source>
        <translation>Strevo-Farbmessgerät</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tintorra</source>
        <translation>Tintorra</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+40"/>
        <source>Re-calibrate
</source>
        <translation>Neu kalibrieren
</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Please allow the test chart to dry before scanning.
Ten minutes is the recommended time.</source>
        <translation>Bitte lassen Sie die Testform vor dem Messen trocknen.
Empfohlen sind zehn Minuten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The test chart has not been printed.</source>
        <translation>Die Testform wurde nicht gedruckt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the first test chart on the Printer page.</source>
        <translation>Drucken Sie die erste Testform auf der Seite „Drucker“.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the second test chart on the Print Second Chart page.</source>
        <translation>Drucken Sie die zweite Testform auf der Seite „Zweite Testform drucken“.</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Default Measurement</source>
        <translation>Standardmessung</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Page %1/%2</source>
        <translation>Seite %1/%2</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Canceling measurements. Please wait...</source>
        <translation>Messungen werden abgebrochen. Bitte warten...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Verifying data please wait...</source>
        <translation>Daten werden geprüft, bitte warten...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Some readings on your test chart are questionable and might prevent %1 from successfully creating a profile.</source>
        <translation>Einige Messwerte Ihrer Testform sind fragwürdig und könnten verhindern, dass %1 ein Profil erstellen kann.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check if your test chart is damaged, dusty, or shows printing defects. Inspect the measurements for faulty readings caused by bad alignment between instrument and test chart. Re-measure questionable patches.</source>
        <translation>Prüfen Sie, ob Ihre Testform beschädigt oder staubig ist oder Druckfehler aufweist. Prüfen Sie die Messungen auf Fehlmessungen durch schlechte Ausrichtung zwischen Messgerät und Testform. Messen Sie fragwürdige Farbfelder erneut.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>%1 was not loaded: this page takes only these files:

%2</source>
        <translation>%1 wurde nicht geladen: Diese Seite übernimmt nur diese Dateien:

%2</translation>
    </message>
    <message>
        <location filename="../../src/printer/measurepages/MeasurementViewBaseFiles.cpp" line="+164"/>
        <source>Unable to load CGATS measurement</source>
        <translation>Die CGATS-Messung kann nicht geladen werden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid CGATS measurement file</source>
        <translation>Ungültige CGATS-Messdatei</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Importing legacy data sets for CMYK+N will not bring optimal results.</source>
        <translation>Ältere Datensätze für CMYK+N zu importieren, führt nicht zu optimalen Ergebnissen.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot load measurement data from profile.</source>
        <translation>Aus dem Profil können keine Messdaten geladen werden.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Could not open file: 

%1</source>
        <translation>Datei kann nicht geöffnet werden: 

%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid measurement file: 

%1

%2</source>
        <translation>Ungültige Messdatei: 

%1

%2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>No M0 (UV-included) measurements detected</source>
        <translation>Keine M0-Messungen (mit UV) gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please load a measurement file containing M0 and M2 measurements.</source>
        <translation>Bitte laden Sie eine Messdatei mit M0- und M2-Messungen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No optical brighteners detected</source>
        <translation>Keine optischen Aufheller gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OBC is not necessary for this paper.</source>
        <translation>Für dieses Papier ist OBC nicht nötig.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Unable to open selected measurement file</source>
        <translation>Die gewählte Messdatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only measurement files (*.mxf) can be averaged.</source>
        <translation>Nur Messdateien (*.mxf) können gemittelt werden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Averaged Measurements</source>
        <translation>Gemittelte Messungen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>There are no measurements available to save.</source>
        <translation>Es sind keine Messungen zum Speichern vorhanden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save measurement</source>
        <translation>Messung speichern</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The measurements are incomplete
 and cannot be saved to a file.</source>
        <translation>Die Messungen sind unvollständig
 und können nicht in einer Datei gespeichert werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error saving measurement data to file.</source>
        <translation>Fehler beim Speichern der Messdaten in der Datei.</translation>
    </message>
    <message>
        <location filename="../../src/printer/measurepages/MeasurementViewBasePrinterPaper.cpp" line="+45"/>
        <source>Add printer</source>
        <translation>Drucker hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Printer name:</source>
        <translation>Druckername:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Add paper</source>
        <translation>Papier hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paper name:</source>
        <translation>Papiername:</translation>
    </message>
    <message>
        <location filename="../../src/printer/measurepages/MeasurementFileRules.cpp" line="+31"/>
        <source>Select measurement</source>
        <translation>Messung wählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+13"/>
        <location line="+56"/>
        <source>Measurement Files (*%1)</source>
        <translation>Messdateien (*%1)</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Measurement Files (*%1);;Reference Measurement Files (*%2)</source>
        <translation>Messdateien (*%1);;Referenzmessdateien (*%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select linearization measurement</source>
        <translation>Linearisierungsmessung wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linearization Files (*%1);; CGATS Files (*%2)</source>
        <translation>Linearisierungsdateien (*%1);; CGATS-Dateien (*%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select QA measurement</source>
        <translation>QS-Messung wählen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select measurement-only</source>
        <translation>Reine Messdatei wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <source>Measurement-only Files (*%1)</source>
        <translation>Reine Messdateien (*%1)</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Measurement files (*%1);;Reference Measurement Files (*%2);;CGATS files (*%3);;CxF files (*%4)</source>
        <translation>Messdateien (*%1);;Referenzmessdateien (*%2);;CGATS-Dateien (*%3);;CxF-Dateien (*%4)</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+3"/>
        <source>Reference Measurement Files (*%1)</source>
        <translation>Referenzmessdateien (*%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CxF Files (*%1)</source>
        <translation>CxF-Dateien (*%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tab Delimited Text files (TDT) (*.txt)</source>
        <translation>Tabulatorgetrennte Textdateien (TDT) (*.txt)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>My measurement</source>
        <translation>Meine Messung</translation>
    </message>
</context>
<context>
    <name>MeasurementWidgetForm</name>
    <message>
        <location filename="../../src/printer/measurepages/MeasurementWidgetForm.ui" line="+7"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location filename="../../src/printer/measurepages/MeasurementWidgetForm.cpp" line="+65"/>
        <source>Measure every row of the control wedge on this print before going on.</source>
        <translation>Messen Sie jede Zeile des Kontrollkeils auf diesem Druck, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Measure every patch of the test chart just printed before going on.</source>
        <translation>Messen Sie jedes Feld der eben gedruckten Testform, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The test chart is measured only in part; its readings are lost when you leave.
Leave this workflow?</source>
        <translation>Die Testform ist erst zum Teil gemessen; ihre Messwerte gehen verloren, wenn Sie den Arbeitsablauf verlassen.
Diesen Arbeitsablauf verlassen?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printed test chart has not been read yet; the print is of no use once you leave.
Leave this workflow?</source>
        <translation>Die gedruckte Testform ist noch nicht gemessen; der Druck ist nutzlos, wenn Sie den Arbeitsablauf verlassen.
Diesen Arbeitsablauf verlassen?</translation>
    </message>
</context>
<context>
    <name>MonitorCalibrationIndicatorWindow</name>
    <message>
        <location filename="../../src/display/pages/MonitorCalibrationIndicatorWindow.cpp" line="+48"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Next  </source>
        <translation>Weiter  </translation>
    </message>
</context>
<context>
    <name>MultipleDisplaySelectorWidget</name>
    <message>
        <location filename="../../src/display/measurement/MultipleDisplaySelectorWidget.cpp" line="+104"/>
        <location line="+284"/>
        <source>Select your display</source>
        <translation>Bildschirm wählen</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Could not find the selected display.                          This will load the application in the primary screen.</source>
        <translation>Der gewählte Bildschirm wurde nicht gefunden.                          Das Programm wird auf dem Hauptbildschirm geöffnet.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Select your display and technology type</source>
        <translation>Wählen Sie Ihren Bildschirm und seine Technologie</translation>
    </message>
</context>
<context>
    <name>NoIpAddressForm</name>
    <message>
        <location filename="../../src/clientprinter/NoIpAddressForm.ui" line="+9"/>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Printer IP address not found!</source>
        <translation>IP-Adresse des Druckers nicht gefunden!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter the IP:</source>
        <translation>Bitte geben Sie die IP-Adresse ein:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter a host name or an IP address.</source>
        <translation>Bitte geben Sie einen Hostnamen oder eine IP-Adresse ein.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NqScandorInstructionWidget</name>
    <message>
        <location filename="../../src/printer/measurepages/scandor/NqScandorInstructionWidget.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Click the Measure button and insert the profiling chart.</source>
        <translation>Klicken Sie auf „Messen“ und legen Sie die Profilierungs-Testform ein.</translation>
    </message>
</context>
<context>
    <name>NqScandorMeasurementView</name>
    <message>
        <location filename="../../src/printer/measurepages/scandor/NqScandorMeasurementView.cpp" line="+131"/>
        <source>Single scan (M2)</source>
        <translation>Einfacher Scan (M2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+55"/>
        <source>Dual scan (M0,M1,M2 and OBC)</source>
        <translation>Doppelter Scan (M0, M1, M2 und OBC)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dual scan (M0,M2 and OBC)</source>
        <translation>Doppelter Scan (M0, M2 und OBC)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Error initializing device. Please restart</source>
        <translation>Fehler beim Vorbereiten des Messgeräts. Bitte neu starten</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+60"/>
        <source>Analyzing test chart....</source>
        <translation>Testform wird analysiert....</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+312"/>
        <source>Please press &quot;Measure&quot; to begin measuring</source>
        <translation>Bitte klicken Sie auf „Messen“, um mit der Messung zu beginnen</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>Please insert test chart paper in device to start measurement</source>
        <translation>Bitte legen Sie den Testformbogen in das Messgerät ein, um die Messung zu starten</translation>
    </message>
    <message>
        <location line="+95"/>
        <location line="+43"/>
        <source>File not found: &apos;%1&apos;. Make sure you have saved the test chart you are trying to read.</source>
        <translation>Datei nicht gefunden: „%1“. Vergewissern Sie sich, dass Sie die zu lesende Testform gespeichert haben.</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>The reference file for the test chart %1 could not be found in the test chart folder.</source>
        <translation>Die Referenzdatei der Testform %1 wurde im Testform-Ordner nicht gefunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press &apos;OK&apos; to locate the reference file in your file system.</source>
        <translation>Klicken Sie auf „OK“, um die Referenzdatei in Ihrem Dateisystem zu suchen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Without the corresponding reference file the measurement of this test chart is not possible.</source>
        <translation> Ohne die zugehörige Referenzdatei kann diese Testform nicht gemessen werden.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Find Reference</source>
        <translation>Referenz suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Chart Reference Files (*%1)</source>
        <translation>Referenzdateien für Testformen (*%1)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Test chart &apos;%1&apos; could not be loaded. Recreate and save the test chart and try again.</source>
        <translation>Die Testform „%1“ konnte nicht geladen werden. Erstellen und speichern Sie die Testform neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+37"/>
        <source>Measuring rows %1 and %2 on page %3</source>
        <translation>Zeilen %1 und %2 auf Seite %3 werden gemessen</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>NqScandor: unsupported illumination mode.</source>
        <translation>NqScandor: Beleuchtungsmodus nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please insert page %1 into device and press &quot;Measure&quot; to continue...</source>
        <translation>Bitte legen Sie Seite %1 in das Messgerät ein und klicken Sie auf „Messen“, um fortzufahren...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Measurement completed successfully. Double Click to view Patch Data.</source>
        <translation>Die Messung wurde abgeschlossen. Doppelklicken Sie, um die Farbfelddaten anzuzeigen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurement completed with errors. Please verify all measurements and re-measure if necessary</source>
        <translation>Die Messung wurde mit Fehlern abgeschlossen. Bitte prüfen Sie alle Messungen und messen Sie bei Bedarf erneut</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No optical brighteners detected</source>
        <translation>Keine optischen Aufheller gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OBC is not necessary for this paper.</source>
        <translation>Für dieses Papier ist OBC nicht nötig.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Unable to identify the barcode for this chart, please ensure that a barcode is printed on the sheet and try again.</source>
        <translation>Der Barcode dieser Testform ist nicht lesbar. Vergewissern Sie sich, dass ein Barcode auf den Bogen gedruckt ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to read the chart. Please make sure the target matches the specified test chart and try again.</source>
        <translation>Die Testform ist nicht lesbar. Vergewissern Sie sich, dass die Vorlage der angegebenen Testform entspricht, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Internal device error. Could not measure selected row</source>
        <translation>Interner Gerätefehler. Die gewählte Zeile konnte nicht gemessen werden</translation>
    </message>
</context>
<context>
    <name>OBCParametersForm</name>
    <message>
        <location filename="../../src/printer/obc/OBCParametersForm.ui" line="+7"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>setuppage</source>
        <translation>setuppage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>headline</source>
        <translation>headline</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>UV test chart</source>
        <translation>UV-Testform</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>imageline</source>
        <translation>imageline</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+9"/>
        <location line="+2"/>
        <location line="+36"/>
        <source>basicconditions</source>
        <translation>basicconditions</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+18"/>
        <location line="+19"/>
        <source>expandablebutton</source>
        <translation>expandablebutton</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Basic information</source>
        <translation>Grundangaben</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>datalabel</source>
        <translation>datalabel</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+2"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+9"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>glosslevelofprintingsubstrate</source>
        <translation>glosslevelofprintingsubstrate</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Paper gloss</source>
        <translation>Papierglanz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Matte paper:</source>
        <translation>Matt:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Glossy paper:</source>
        <translation>Glänzend:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>btn_workflow</source>
        <translation>btn_workflow</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Generate gray chart</source>
        <translation>Graukeil erzeugen</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+13"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+4"/>
        <location line="+3"/>
        <location line="+4"/>
        <location line="+3"/>
        <location line="+4"/>
        <location line="+3"/>
        <source>uvconditions</source>
        <translation>uvconditions</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>UV correction values</source>
        <translation>UV-Korrekturwerte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reference Standard :</source>
        <translation>Referenzstandard :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OBC Standards</source>
        <translation>OBC-Standards</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Referix PROOF</source>
        <translation>Referix PROOF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Using the four Corvane OBC gray standards, find the closest match in each column of your printed chart and select the letter here. 
</source>
        <translation>Suchen Sie mit den vier Corvane-OBC-Graustandards in jeder Spalte Ihrer gedruckten Testform die beste Übereinstimmung und wählen Sie hier den Buchstaben. 
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>N 8</source>
        <translation>N 8</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>N 6.5</source>
        <translation>N 6.5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>N 5</source>
        <translation>N 5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>N 3.5</source>
        <translation>N 3.5</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>miniframe</source>
        <translation>miniframe</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>mac_btn_single</source>
        <translation>mac_btn_single</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
</context>
<context>
    <name>OBCParametersView</name>
    <message>
        <location filename="../../src/printer/obc/OBCParametersView.cpp" line="+191"/>
        <location line="+1"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>An error occurred while generating the gray values.
There may be a problem with the measurement data.
Please check the logfile for details.</source>
        <translation>Beim Erzeugen der Grauwerte ist ein Fehler aufgetreten.
Möglicherweise stimmt etwas mit den Messdaten nicht.
Einzelheiten finden Sie in der Protokolldatei.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Please load a valid measurement file</source>
        <translation>Bitte laden Sie eine gültige Messdatei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No M0 (UV-included) measurements detected</source>
        <translation>Keine M0-Messungen (mit UV) gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please load a measurement file containing M0 and M2 measurements</source>
        <translation>Bitte laden Sie eine Messdatei mit M0- und M2-Messungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No optical brighteners detected</source>
        <translation>Keine optischen Aufheller gefunden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OBC is not necessary for this paper.</source>
        <translation>Für dieses Papier ist OBC nicht nötig.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open OBC Parameters</source>
        <translation>OBC-Parameter öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OBC Parameters Files (*.oxf)</source>
        <translation>OBC-Parameterdateien (*.oxf)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot load OBC measurement data from profile.</source>
        <translation>Aus dem Profil können keine OBC-Messdaten geladen werden.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>My OBC parameters</source>
        <translation>Meine OBC-Parameter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save OBC parameters</source>
        <translation>OBC-Parameter speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OBC parameters files (*.oxf)</source>
        <translation>OBC-Parameterdateien (*.oxf)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error saving file: %1</source>
        <translation>Fehler beim Speichern der Datei: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please regenerate the gray chart before printing</source>
        <translation>Bitte erzeugen Sie den Graukeil vor dem Drucken neu</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <location line="+32"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+7"/>
        <location line="+32"/>
        <source>Unable to save images to %1.</source>
        <translation>Die Bilder konnten nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Please regenerate the gray chart before saving the image</source>
        <translation>Bitte erzeugen Sie den Graukeil vor dem Speichern des Bildes neu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Default gray chart</source>
        <translation>Standard-Graukeil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save gray chart image as</source>
        <translation>Bild des Graukeils speichern unter</translation>
    </message>
</context>
<context>
    <name>OBCTestChartScene</name>
    <message>
        <location filename="../../src/printer/obc/OBCTestChartScene.cpp" line="+138"/>
        <source>Test chart was not generated.</source>
        <translation>Die Testform wurde nicht erzeugt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Test chart generation in progress...</source>
        <translation>Testform wird erzeugt...</translation>
    </message>
</context>
<context>
    <name>OculanAmbient</name>
    <message>
        <location filename="../../src/display/pages/OculanAmbient.cpp" line="+35"/>
        <source>Open the protective slider for the white reference tile on the calibration plate and place the Oculan 2 over it. Then push the measurement button on the device or the calibrate button below.</source>
        <translation>Öffnen Sie den Schutzschieber der Weißreferenzkachel auf der Kalibrierplatte und setzen Sie das Oculan 2 darauf. Drücken Sie dann die Messtaste am Gerät oder unten auf „Kalibrieren“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the ambient light measuring head from the bottom of the tripod holder, attach it to the Oculan 2 device then aim the device at the target light source. Click the Measure button when you are ready </source>
        <translation>Nehmen Sie den Umgebungslicht-Messkopf von der Unterseite der Stativhalterung, setzen Sie ihn auf das Oculan 2 und richten Sie das Gerät auf die zu messende Lichtquelle. Klicken Sie auf „Messen“, wenn Sie bereit sind </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Attach the ambient light calibration head and the black calibration cap to the Oculan device. Then push the measurement button on the device or the &apos;Calibrate&apos; button below. When the device is calibrated remove the black calibration cap.</source>
        <translation>Setzen Sie den Umgebungslicht-Messkopf und die schwarze Kalibrierkappe auf das Oculan. Drücken Sie dann die Messtaste am Gerät oder unten auf „Kalibrieren“. Nehmen Sie nach der Kalibrierung die schwarze Kalibrierkappe ab.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the black calibration cap and aim the device at the target light source. Click the Measure button when you are ready</source>
        <translation>Nehmen Sie die schwarze Kalibrierkappe ab und richten Sie das Gerät auf die zu messende Lichtquelle. Klicken Sie auf „Messen“, wenn Sie bereit sind</translation>
    </message>
</context>
<context>
    <name>OculanBaseMeasurementView</name>
    <message>
        <location filename="../../src/printer/measurepages/oculan/OculanBaseMeasurementView.cpp" line="+188"/>
        <source>Measuring row %1 column %2 on page %3</source>
        <translation>Zeile %1, Spalte %2 auf Seite %3 wird gemessen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Measuring row %1 on page %2</source>
        <translation>Zeile %1 auf Seite %2 wird gemessen</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Device not supported for OBC scanning</source>
        <translation>Messgerät unterstützt keinen OBC-Scan</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Error: The scan was started before the lamp was ready. Press the scan button and wait 2 seconds before reading the row. Please scan row %1 again</source>
        <translation>Fehler: Der Scan wurde gestartet, bevor die Lampe bereit war. Drücken Sie die Scantaste und warten Sie 2 Sekunden, bevor Sie die Zeile lesen. Bitte scannen Sie Zeile %1 erneut</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error reading strip. Make sure the printed target matches the number of columns expected to be measured. Please rescan row %1 again.</source>
        <translation>Fehler beim Lesen des Streifens. Die gedruckte Vorlage muss die erwartete Anzahl Spalten haben. Bitte scannen Sie Zeile %1 erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: An internal error has occurred. Please rescan row %1 again.</source>
        <translation>Fehler: Ein interner Fehler ist aufgetreten. Bitte scannen Sie Zeile %1 erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: Incomplete measurement. Do not release the scan button until the entire row is read. Please scan row %1 again.</source>
        <translation>Fehler: Unvollständige Messung. Lassen Sie die Scantaste erst los, wenn die ganze Zeile gelesen ist. Bitte scannen Sie Zeile %1 erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: Incomplete measurement. Please rescan row %1 at a slower speed.</source>
        <translation>Fehler: Unvollständige Messung. Bitte scannen Sie Zeile %1 langsamer erneut.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The internal diagnostic of your Oculan 2 has discovered a problem with the instrument. Please launch NqDiagnostics to obtain more information</source>
        <translation>Die interne Diagnose Ihres Oculan 2 hat ein Problem mit dem Messgerät festgestellt. Starten Sie NqDiagnostics für weitere Informationen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The internal diagnostic of your Oculan 2 has discovered a problem with the power supply of your USB port. if you run the instrument on a self-powered USB hub check the hub`s power supply. If you run the instrument on a bus powered USB hub reduce the number of devices on the hub or switch to a self-powered USB hub.</source>
        <translation>Die interne Diagnose Ihres Oculan 2 hat ein Problem mit der Stromversorgung Ihres USB-Anschlusses festgestellt. Wenn das Messgerät an einem USB-Hub mit eigener Stromversorgung hängt, prüfen Sie dessen Netzteil. Hängt es an einem USB-Hub ohne eigene Stromversorgung, verringern Sie die Zahl der Geräte am Hub oder verwenden Sie einen Hub mit eigener Stromversorgung.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The internal diagnostic of your Oculan 2 has discovered a problem with the spectral sensor. Please launch NqDiagnostics to obtain more information</source>
        <translation>Die interne Diagnose Ihres Oculan 2 hat ein Problem mit dem Spektralsensor festgestellt. Starten Sie NqDiagnostics für weitere Informationen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hardware error</source>
        <translation>Hardwarefehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hardware Error</source>
        <translation>Hardwarefehler</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Invalid measurement: The chart has no patch at row %1 column %2. Please check the test chart and measure again.</source>
        <translation>Ungültige Messung: Die Testform hat kein Farbfeld in Zeile %1, Spalte %2. Bitte prüfen Sie die Testform und messen Sie erneut.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Invalid measurement: Expected to find %1 patches but got %2. Please try scanning row %3 and column %4 again.</source>
        <translation>Ungültige Messung: Erwartet wurden %1 Farbfelder, gefunden %2. Bitte scannen Sie Zeile %3, Spalte %4 erneut.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Error: Expected to find %1 patches but got %2. Please try scanning row number %3 at a slower speed.</source>
        <translation>Fehler: Erwartet wurden %1 Farbfelder, gefunden %2. Bitte scannen Sie Zeile %3 langsamer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error: Expected to find %1 patches but got %2. Please try scanning row number %3 again.</source>
        <translation>Fehler: Erwartet wurden %1 Farbfelder, gefunden %2. Bitte scannen Sie Zeile %3 erneut.</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Error: Reference colors do not match measured values. Make sure you are scanning row %1 and try again </source>
        <translation>Fehler: Die Referenzfarben passen nicht zu den Messwerten. Vergewissern Sie sich, dass Sie Zeile %1 scannen, und versuchen Sie es erneut </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Invalid measurement: Please try scanning row %1 again.</source>
        <translation>Ungültige Messung: Bitte scannen Sie Zeile %1 erneut.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Page %1 of %2 completed. Continue with test chart page %3</source>
        <translation>Seite %1 von %2 abgeschlossen. Fahren Sie mit Seite %3 der Testform fort</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Measurement completed successfully. Double Click to view Patch Data.</source>
        <translation>Die Messung wurde abgeschlossen. Doppelklicken Sie, um die Farbfelddaten anzuzeigen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open the protective slider for the white reference tile and place the Oculan 2 device over it. Press &quot;Calibrate&quot; to begin calibration</source>
        <translation>Öffnen Sie den Schutzschieber der Weißreferenzkachel und setzen Sie das Oculan 2 darauf. Klicken Sie auf „Kalibrieren“, um die Kalibrierung zu starten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please place the device on the white calibration plaque and press &quot;Calibrate&quot; to begin calibration</source>
        <translation>Bitte setzen Sie das Messgerät auf die weiße Kalibrierplatte und klicken Sie auf „Kalibrieren“, um die Kalibrierung zu starten</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The instrument is calibrating: the measurement mode can be changed when the calibration has finished.</source>
        <translation>Das Messgerät wird kalibriert: Der Messmodus lässt sich ändern, sobald die Kalibrierung abgeschlossen ist.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>The reading of row %1 was not taken: the instrument was not ready to measure. Please measure the row again.</source>
        <translation>Die Messung von Zeile %1 wurde nicht übernommen: Das Messgerät war nicht messbereit. Bitte messen Sie die Zeile erneut.</translation>
    </message>
    <message>
        <location filename="../../src/printer/measurepages/oculan/OculanBaseMeasurementView.cpp" line="+0"/>
        <source>The chart&apos;s device setup chose %1. To measure with another instrument, choose it under Device setup on the Test Chart step and print the chart again.</source>
        <translation>Die Geräteeinrichtung der Testform hat %1 gewählt. Um mit einem anderen Messgerät zu messen, wählen Sie es unter „Geräteeinrichtung“ im Schritt „Testform“ und drucken Sie die Testform erneut.</translation>
    </message>
</context>
<context>
    <name>OculanCalibrationWidget</name>
    <message>
        <location filename="../../src/printer/measurepages/oculan/OculanCalibrationWidget.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Please position your device on the white calibration plate and push the measurement button on the device or the Calibrate button below. This process may take a few seconds.</source>
        <translation>Bitte setzen Sie das Messgerät auf die weiße Kalibrierplatte und drücken Sie die Messtaste am Gerät oder unten auf „Kalibrieren“. Das kann einige Sekunden dauern.</translation>
    </message>
</context>
<context>
    <name>OculanDisplayMeasurement</name>
    <message>
        <location filename="../../src/display/pages/OculanDisplayMeasurement.cpp" line="+56"/>
        <source>Open the protective slider for the white reference tile on the calibration plate and place the Oculan 2 over it. Press the measurement button on the device or the calibrate button below.</source>
        <translation>Öffnen Sie den Schutzschieber der Weißreferenzkachel auf der Kalibrierplatte und setzen Sie das Oculan 2 darauf. Drücken Sie die Messtaste am Gerät oder unten auf „Kalibrieren“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open the protective slider for the white reference tile and place the Oculan 2 device over it. Press &quot;Calibrate&quot; to begin calibration</source>
        <translation>Öffnen Sie den Schutzschieber der Weißreferenzkachel und setzen Sie das Oculan 2 darauf. Klicken Sie auf „Kalibrieren“, um die Kalibrierung zu starten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please position your device on the holder and close the dark calibration shutter. Press the measurement button on the device or the calibration button below.</source>
        <translation>Bitte setzen Sie das Messgerät in die Halterung und schließen Sie die Dunkelkalibrierblende. Drücken Sie die Messtaste am Gerät oder unten auf „Kalibrieren“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please place the device on holder and close the dark calibration shutter. Press &quot;Calibrate&quot; to begin calibration</source>
        <translation>Bitte setzen Sie das Messgerät in die Halterung und schließen Sie die Dunkelkalibrierblende. Klicken Sie auf „Kalibrieren“, um die Kalibrierung zu starten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please position your device on the white calibration plate and push the measurement button on the device or the calibration button below.</source>
        <translation>Bitte setzen Sie das Messgerät auf die weiße Kalibrierplatte und drücken Sie die Messtaste am Gerät oder unten auf „Kalibrieren“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please place the device on the white calibration plaque and press &quot;Calibrate&quot; to begin calibration</source>
        <translation>Bitte setzen Sie das Messgerät auf die weiße Kalibrierplatte und klicken Sie auf „Kalibrieren“, um die Kalibrierung zu starten</translation>
    </message>
</context>
<context>
    <name>OculanDisplayMeasurementBaseForm</name>
    <message>
        <location filename="../../src/display/pages/OculanDisplayMeasurementBaseForm.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Please connect a measurement device to your computer.</source>
        <translation>Bitte schließen Sie ein Messgerät an Ihren Computer an.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+129"/>
        <location line="+246"/>
        <location line="+37"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-368"/>
        <source>Please attach the ambient light calibration head and the black calibration cap to the Oculan device. Then push the measurement button on the device or the &apos;Calibrate&apos; button below. When the device is calibrated remove the black calibration cap.</source>
        <translation>Bitte setzen Sie den Umgebungslicht-Messkopf und die schwarze Kalibrierkappe auf das Oculan. Drücken Sie dann die Messtaste am Gerät oder unten auf „Kalibrieren“. Nehmen Sie nach der Kalibrierung die schwarze Kalibrierkappe ab.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Please position your device on the white calibration plate and push the measurement button on the device or the calibrate button below.</source>
        <translation>Bitte setzen Sie das Messgerät auf die weiße Kalibrierplatte und drücken Sie die Messtaste am Gerät oder unten auf „Kalibrieren“.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Please attach your Oculan to the beamer holder and point it to a piece of paper in your viewing booth. Close the dark calibration shutter and push measure button on device or the calibrate button below. After calibration put the shutter back in measurement position.</source>
        <translation>Bitte setzen Sie Ihr Oculan in die Beamer-Halterung und richten Sie es auf ein Blatt Papier in Ihrer Abmusterungskabine. Schließen Sie die Dunkelkalibrierblende und drücken Sie die Messtaste am Gerät oder unten auf „Kalibrieren“. Bringen Sie die Blende nach der Kalibrierung wieder in Messstellung.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Remove the black calibration cap and aim the device at the target light source. Click the Measure button when you are ready</source>
        <translation>Nehmen Sie die schwarze Kalibrierkappe ab und richten Sie das Gerät auf die zu messende Lichtquelle. Klicken Sie auf „Messen“, wenn Sie bereit sind</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>This device does not support ambient measurements.</source>
        <translation>Dieses Messgerät unterstützt keine Umgebungslichtmessung.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Click the White Patch button and drag the white patch window to the target display. Mount the device in the center of the white patch window and click the Measure button.</source>
        <translation>Klicken Sie auf „Weißfeld“ und ziehen Sie das Weißfeld-Fenster auf den Zielbildschirm. Setzen Sie das Messgerät in die Mitte des Weißfeld-Fensters und klicken Sie auf „Messen“.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>White Patch...</source>
        <translation>Weißfeld...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Place your paper in the light booth. Point your device at the paper and click the Measure button.</source>
        <translation>Legen Sie Ihr Papier in die Abmusterungskabine. Richten Sie das Messgerät auf das Papier und klicken Sie auf „Messen“.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Invalid measurement. Please ensure that the device is positioned correctly and measure again.</source>
        <translation>Ungültige Messung. Bitte vergewissern Sie sich, dass das Messgerät richtig sitzt, und messen Sie erneut.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Keep Measurement</source>
        <translation>Messung behalten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Device does not support single ambient measurements</source>
        <translation>Das Messgerät unterstützt keine einzelnen Umgebungslichtmessungen</translation>
    </message>
</context>
<context>
    <name>OculanGen2DeviceController</name>
    <message>
        <location filename="../../src/devices/OculanGen2DeviceController.cpp" line="+182"/>
        <source>Precision Calibration</source>
        <translation>Präzisionskalibrierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A precision calibration is necessary.
 This process can take several minutes.</source>
        <translation>Eine Präzisionskalibrierung ist nötig.
 Dieser Vorgang kann einige Minuten dauern.</translation>
    </message>
</context>
<context>
    <name>OculanGen2MeasurementView</name>
    <message>
        <location filename="../../src/printer/measurepages/oculan/OculanGen2MeasurementView.cpp" line="+85"/>
        <source>Forward scan complete: Please scan the row again in the opposite direction to complete the measurement</source>
        <translation>Vorwärtsscan abgeschlossen: Bitte scannen Sie die Zeile in Gegenrichtung erneut, um die Messung abzuschließen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No optical brighteners detected</source>
        <translation>Keine optischen Aufheller gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OBC is not necessary for this paper.</source>
        <translation>Für dieses Papier ist OBC nicht nötig.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Spot (M0)</source>
        <translation>Einzelmessung (M0)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+34"/>
        <source>Spot (M0,M1,M2 and OBC)</source>
        <translation>Einzelmessung (M0, M1, M2 und OBC)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Clear measured data</source>
        <translation>Messdaten löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: All measured data will be lost. Change measurement mode?</source>
        <translation>Warnung: Alle Messdaten gehen verloren. Messmodus ändern?</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Error: Incomplete dual measurement. Wait until the blue light on the device is flashing before starting backward scanning. Please scan row %1 again.</source>
        <translation>Fehler: Unvollständige Doppelmessung. Warten Sie, bis das blaue Licht am Gerät blinkt, bevor Sie rückwärts scannen. Bitte scannen Sie Zeile %1 erneut.</translation>
    </message>
</context>
<context>
    <name>OculanIlluminant</name>
    <message>
        <location filename="../../src/display/pages/OculanIlluminant.cpp" line="+73"/>
        <source>Custom Illuminant</source>
        <translation>Benutzerdefinierte Lichtart</translation>
    </message>
</context>
<context>
    <name>OculanInstructionWidget</name>
    <message>
        <location filename="../../src/printer/measurepages/oculan/OculanInstructionWidget.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Please make sure the test chart is dry before starting.

Use the clip to hold the paper on the clipboard.

Center the top row of test chart under the ruler. 

Position the Oculan or Oculan2 over the white patch on either side of the first row. Click and hold the measure button on the device until you hear a beep. Slide the device across the row and release the measure button once you are on the opposite white patch. If you hear multiple beeps, repeat the operation otherwise move to the next row.</source>
        <translation>Die Testform muss vor dem Beginn trocken sein.

Halten Sie das Papier mit der Klammer auf dem Klemmbrett fest.

Zentrieren Sie die oberste Zeile der Testform unter dem Lineal. 

Setzen Sie das Oculan oder Oculan2 auf das Weißfeld an einem Ende der ersten Zeile. Halten Sie die Messtaste am Gerät gedrückt, bis ein Signalton ertönt. Schieben Sie das Gerät über die Zeile und lassen Sie die Messtaste auf dem gegenüberliegenden Weißfeld los. Hören Sie mehrere Signaltöne, wiederholen Sie den Vorgang, andernfalls fahren Sie mit der nächsten Zeile fort.</translation>
    </message>
</context>
<context>
    <name>OculanMeasurementView</name>
    <message>
        <location filename="../../src/printer/measurepages/oculan/OculanMeasurementView.cpp" line="+88"/>
        <location line="+31"/>
        <source>Spot (M0)</source>
        <translation>Einzelmessung (M0)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spot (M2)</source>
        <translation>Einzelmessung (M2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single scan (M2)</source>
        <translation>Einfacher Scan (M2)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Single scan (M0)</source>
        <translation>Einfacher Scan (M0)</translation>
    </message>
</context>
<context>
    <name>OculanPaperInBooth</name>
    <message>
        <location filename="../../src/display/pages/OculanPaperInBooth.cpp" line="+25"/>
        <source>Open the protective slider for the white reference tile on the calibration plate and place the Oculan 2 over it. Then push the measurement button on the device or the calibrate button below.</source>
        <translation>Öffnen Sie den Schutzschieber der Weißreferenzkachel auf der Kalibrierplatte und setzen Sie das Oculan 2 darauf. Drücken Sie dann die Messtaste am Gerät oder unten auf „Kalibrieren“.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please attach your Oculan to the beamer holder and point it to a piece of paper in your viewing booth. Close the dark calibration shutter and push measure button on device or the calibrate button below. After calibration put the shutter back in measurement position.</source>
        <translation>Bitte setzen Sie Ihr Oculan in die Beamer-Halterung und richten Sie es auf ein Blatt Papier in Ihrer Abmusterungskabine. Schließen Sie die Dunkelkalibrierblende und drücken Sie die Messtaste am Gerät oder unten auf „Kalibrieren“. Bringen Sie die Blende nach der Kalibrierung wieder in Messstellung.</translation>
    </message>
</context>
<context>
    <name>OculanSecondDisplay</name>
    <message>
        <location filename="../../src/display/pages/OculanSecondDisplay.cpp" line="+35"/>
        <source>Open the protective slider for the white reference tile on the calibration plate and place the Oculan 2 over it. Then push the measurement button on the device or the calibrate button below.</source>
        <translation>Öffnen Sie den Schutzschieber der Weißreferenzkachel auf der Kalibrierplatte und setzen Sie das Oculan 2 darauf. Drücken Sie dann die Messtaste am Gerät oder unten auf „Kalibrieren“.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please position your device on the white calibration plate and push the measurement button on the device or the calibrate button below.</source>
        <translation>Bitte setzen Sie das Messgerät auf die weiße Kalibrierplatte und drücken Sie die Messtaste am Gerät oder unten auf „Kalibrieren“.</translation>
    </message>
</context>
<context>
    <name>OptPatchSetView</name>
    <message>
        <location filename="../../src/printer/patchsets/page/OptPatchSetView.cpp" line="+205"/>
        <source>Device is calibrated, but not ready to measure. Turn the device dial to the indicated measure position to proceed.</source>
        <translation>Das Messgerät ist kalibriert, aber nicht messbereit. Drehen Sie das Rad des Geräts auf die angezeigte Messstellung, um fortzufahren.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Calibrating ...
This may take a few seconds</source>
        <translation>Wird kalibriert ...
Das kann einige Sekunden dauern</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Calibrating...
 This may take a few seconds.</source>
        <translation>Wird kalibriert...
 Das kann einige Sekunden dauern.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Sorry. %1 supports only up to %2 spot color measurements.</source>
        <translation>%1 unterstützt leider höchstens %2 Sonderfarbmessungen.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Unable to save session</source>
        <translation>Die Sitzung kann nicht gespeichert werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At least 8 patches are required to save a session.</source>
        <translation>Zum Speichern einer Sitzung sind mindestens 8 Farbfelder nötig.</translation>
    </message>
</context>
<context>
    <name>OptimizeGuiHintForm</name>
    <message>
        <location filename="../../src/widgets/OptimizeGuiHintForm.ui" line="+9"/>
        <source>Form</source>
        <translation>Formular</translation>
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
    <name>PanelActions</name>
    <message>
        <location filename="../../platform/corvane/panel/PanelActions.cpp" line="+68"/>
        <source>Dial instrument (Tintorra)</source>
        <translation>Messgerät mit Drehrad (Tintorra)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dial instrument (ColorTavik)</source>
        <translation>Messgerät mit Drehrad (ColorTavik)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spectrophotometer, first generation</source>
        <translation>Spektralfotometer, 1. Generation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spectrophotometer, second generation</source>
        <translation>Spektralfotometer, 2. Generation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colorimeter</source>
        <translation>Kolorimeter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart table</source>
        <translation>Messtisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strip reader</source>
        <translation>Streifenleser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Older colorimeter (Vistrel plug-in)</source>
        <translation>Altes Kolorimeter (Vistrel-Plug-in)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Older colorimeter (Glimra plug-in)</source>
        <translation>Altes Kolorimeter (Glimra-Plug-in)</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>on the display</source>
        <translation>auf dem Bildschirm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on the white tile</source>
        <translation>auf der Weißkachel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>at the projector</source>
        <translation>am Projektor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in the room&apos;s light</source>
        <translation>im Raumlicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on page %1 of the sheet</source>
        <translation>auf Seite %1 des Bogens</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>nowhere</source>
        <translation>nirgends</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 plugged at %2</source>
        <translation>%1 angeschlossen an %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>plugged</source>
        <translation>angeschlossen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>unplugged</source>
        <translation>getrennt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>dial turned to %1</source>
        <translation>Drehrad auf %1 gedreht</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>button pressed</source>
        <translation>Taste gedrückt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>laid %1</source>
        <translation>%1 aufgelegt</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>no sheet page %1 to lay it on</source>
        <translation>keine Bogenseite %1 zum Auflegen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>slid down column %1</source>
        <translation>Spalte %1 nach unten geschoben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>slid up column %1</source>
        <translation>Spalte %1 nach oben geschoben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>slid forward over row %1</source>
        <translation>vorwärts über Zeile %1 geschoben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>slid backward over row %1</source>
        <translation>rückwärts über Zeile %1 geschoben</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>arm moved along row %1</source>
        <translation>Arm entlang Zeile %1 bewegt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>aperture on the patch of row %1, column %2</source>
        <translation>Messblende auf dem Farbfeld in Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>fault injected: %1</source>
        <translation>Fehler ausgelöst: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <source>%1, %n page(s)</source>
        <translation>
            <numerusform>%1, %n Seite</numerusform>
            <numerusform>%1, %n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The chart %1 cannot become a sheet: %2</source>
        <translation>Die Testform %1 kann kein Bogen werden: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The monitor&apos;s brightness is turned to %1 cd/m² of white</source>
        <translation>Die Helligkeit des Bildschirms ist auf %1 cd/m² Weiß gestellt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sheet under the instruments: %1</source>
        <translation>Bogen unter den Messgeräten: %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>USB device %1:%2</source>
        <translation>USB-Gerät %1:%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 unplugged from %2</source>
        <translation>%1 getrennt von %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 laid %2</source>
        <translation>%1 hat %2 aufgelegt</translation>
    </message>
    <message>
        <location line="-371"/>
        <source>white tile</source>
        <translation>Weißkachel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>substrate</source>
        <translation>Bedruckstoff</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>projector</source>
        <translation>Projektor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ambient light</source>
        <translation>Umgebungslicht</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>strip not read</source>
        <translation>Streifen nicht gelesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>one patch too many</source>
        <translation>ein Farbfeld zu viel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>one patch missing</source>
        <translation>ein Farbfeld fehlt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>slid too fast</source>
        <translation>zu schnell geschoben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>button released early</source>
        <translation>Taste zu früh losgelassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>one column too many</source>
        <translation>eine Spalte zu viel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>slid back too early</source>
        <translation>zu früh zurückgeschoben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lamp fault</source>
        <translation>Lampenfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>paper jam</source>
        <translation>Papierstau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>white tile covered</source>
        <translation>Weißkachel verdeckt</translation>
    </message>
</context>
<context>
    <name>PatchSetEditorForm</name>
    <message>
        <location filename="../../src/printer/patchsets/page/PatchSetEditorForm.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+19"/>
        <location line="+93"/>
        <location line="+66"/>
        <location line="+12"/>
        <location line="+12"/>
        <location line="+12"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+334"/>
        <location line="+11"/>
        <location line="+10"/>
        <location line="+21"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+18"/>
        <location line="+14"/>
        <source>patchseteditor</source>
        <translation>patchseteditor</translation>
    </message>
    <message>
        <location line="-639"/>
        <source>Patch Set Editor</source>
        <translation>Farbfeld-Editor</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Color Space</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Printer color setup</source>
        <translation>Farbeinrichtung des Druckers</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Drop color from COLVERA® Color Manager</source>
        <translation>Farbe aus dem COLVERA® Color Manager ablegen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>a:</source>
        <translation>a:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>b:</source>
        <translation>b:</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
</context>
<context>
    <name>PatchSetEditorView</name>
    <message>
        <location filename="../../src/printer/patchsets/page/PatchSetEditorView.cpp" line="+201"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>%1 takes a number from 0 to %2; &quot;%3&quot; was not taken and %4 is kept.</source>
        <translation>%1 nimmt eine Zahl von 0 bis %2; „%3“ wurde nicht übernommen, %4 bleibt.</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>This action will remove all patches from the editor.
Are you sure you want to proceed?</source>
        <translation>Dadurch werden alle Farbfelder aus dem Editor entfernt.
Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <location line="+168"/>
        <source>Cannot load patch set file</source>
        <translation>Die Farbfelddatei kann nicht geladen werden</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot load patch set from profile.</source>
        <translation>Aus dem Profil können keine Farbfelder geladen werden.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Select patch set</source>
        <translation>Farbfeldsatz wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patch sets (*.pxf );;CGATS files (*.txt);;Cxf files (*.cxf);;Quorlet XML files (*.xml);;Tab Delimited Text files (TDT) (*.txt)</source>
        <translation>Farbfeldsätze (*.pxf );;CGATS-Dateien (*.txt);;CxF-Dateien (*.cxf);;Quorlet-XML-Dateien (*.xml);;Tabulatorgetrennte Textdateien (TDT) (*.txt)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>My patch set</source>
        <translation>Mein Farbfeldsatz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save patch set</source>
        <translation>Farbfeldsatz speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patch set files (*.pxf);;Cxf files (*.cxf);;Palvix CGATS(*.txt);;Custom CGATS(*.txt);;Tessaly5 CGATS(*.txt);;Tab Delimited Text files (TDT) (*.txt)</source>
        <translation>Farbfelddateien (*.pxf);;CxF-Dateien (*.cxf);;Palvix CGATS(*.txt);;Benutzerdefiniertes CGATS(*.txt);;Tessaly5 CGATS(*.txt);;Tabulatorgetrennte Textdateien (TDT) (*.txt)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to save patch set file.</source>
        <translation>Die Farbfelddatei konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>PatchSetFiles</name>
    <message>
        <location filename="../../src/printer/patchsets/PatchSetFiles.cpp" line="+53"/>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a patch set: a patch set is a file of the kinds %2.</source>
        <translation>%1 ist kein Farbfeldsatz: Ein Farbfeldsatz ist eine Datei der Arten %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 holds no patches this page can take.</source>
        <translation>%1 enthält keine Farbfelder, die diese Seite übernehmen kann.</translation>
    </message>
</context>
<context>
    <name>PatchSetForm</name>
    <message>
        <location filename="../../src/printer/patchsets/page/PatchSetForm.ui" line="+7"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Source profile</source>
        <translation>Quellprofil</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose profile to optimize:</source>
        <translation>Zu optimierendes Profil wählen:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Printer Name:</source>
        <translation>Druckername:</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+34"/>
        <source>No profile selected.</source>
        <translation>Kein Profil gewählt.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Paper Type:</source>
        <translation>Papiersorte:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Printer color setup</source>
        <translation>Farbeinrichtung des Druckers</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Drop color from COLVERA® Color Manager</source>
        <translation>Farbe aus dem COLVERA® Color Manager ablegen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>a:</source>
        <translation>a:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>b:</source>
        <translation>b:</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Smart patch generator</source>
        <translation>Intelligente Farbfelderzeugung</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+83"/>
        <location line="+114"/>
        <location line="+81"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="-252"/>
        <source>Number of steps per channel:</source>
        <translation>Stufen pro Kanal:</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Number of generated patches:</source>
        <translation>Erzeugte Farbfelder:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Scramble patches:</source>
        <translation>Farbfelder mischen:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Patch weighting (dark/light):</source>
        <translation>Gewichtung dunkel/hell:</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Patches from spot colors</source>
        <translation>Farbfelder aus Sonderfarben</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Number of surrounding colors:</source>
        <translation>Anzahl der Umgebungsfarben:</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Patches from image</source>
        <translation>Farbfelder aus einem Bild</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Number of patches to extract:</source>
        <translation>Anzahl zu gewinnender Farbfelder:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Patch set from Image</source>
        <translation>Farbfeldsatz aus einem Bild</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Patchset ink limiting</source>
        <translation>Farbauftragsbegrenzung des Farbfeldsatzes</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>patchsetinklimiting</source>
        <translation>patchsetinklimiting</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Total ink coverage:</source>
        <translation>Gesamtfarbauftrag:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Linearization</source>
        <translation>Linearisierung</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>linearization</source>
        <translation>linearization</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Linearization file:</source>
        <translation>Linearisierungsdatei:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Patch set from Spot Colors</source>
        <translation>Farbfeldsatz aus Sonderfarben</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Data Save Workflow:</source>
        <translation>Ablauf Datenablage:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Create Session</source>
        <translation>Sitzung anlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DataSaveWorkflowOptimizeProfile</source>
        <translation>DataSaveWorkflowOptimizeProfile</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Load Saved Sesson</source>
        <translation>Gespeicherte Sitzung laden</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>All patches.</source>
        <translation>Alle Farbfelder.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Generated patches.</source>
        <translation>Erzeugte Farbfelder.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Load spot color patches.</source>
        <translation>Sonderfarben-Farbfelder laden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Extract patches from an image.</source>
        <translation>Farbfelder aus einem Bild gewinnen.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>To add patches, either drop them from

COLVERA® Color Manager

or click the button below to load them from a CxF file.</source>
        <translation>Um Farbfelder hinzuzufügen, ziehen Sie sie aus dem

COLVERA® Color Manager

oder laden Sie sie über die Schaltfläche unten aus einer CxF-Datei.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please connect the measurement device to your computer.</source>
        <translation>Bitte schließen Sie das Messgerät an Ihren Computer an.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Place the device on the spot color and press the button on the dial to take measurement.</source>
        <translation>Setzen Sie das Messgerät auf die Sonderfarbe und drücken Sie zum Messen die Taste am Drehrad.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Calibrate Strevo Color Meter</source>
        <translation>Strevo-Farbmessgerät kalibrieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Load spot colors...</source>
        <translation>Sonderfarben laden...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove all spot colors</source>
        <translation>Alle Sonderfarben entfernen</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Drop an image file here

or load an image file by clicking the button below.</source>
        <translation>Bild hier ablegen

oder unten laden.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Load Image...</source>
        <translation>Bild laden...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remove Image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Active Session:</source>
        <translation>Aktive Sitzung:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>PatchSetModel</name>
    <message>
        <location filename="../../src/printer/patchsets/PatchSetModel.cpp" line="+355"/>
        <source>Chart %1 Patches</source>
        <translation>Testform mit %1 Farbfeldern</translation>
    </message>
    <message>
        <location filename="../../src/printer/patchsets/PatchSetModelFiles.cpp" line="+132"/>
        <source>Error opening CGATS file: 

%1.</source>
        <translation>Fehler beim Öffnen der CGATS-Datei: 

%1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error reading CGATS file: 

%1.</source>
        <translation>Fehler beim Lesen der CGATS-Datei: 

%1.</translation>
    </message>
    <message>
        <location filename="../../src/printer/patchsets/PatchSetModelSources.cpp" line="+103"/>
        <location line="+10"/>
        <source>Error opening profile file: 
&apos;%1&apos;.</source>
        <translation>Fehler beim Öffnen der Profildatei: 
„%1“.</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>Invalid linearization file</source>
        <translation>Ungültige Linearisierungsdatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The linearization file selected is invalid. Please recreate the linearization file for your printer and try again.</source>
        <translation>Die gewählte Linearisierungsdatei ist ungültig. Bitte erstellen Sie die Linearisierungsdatei für Ihren Drucker neu und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>PatchSetView</name>
    <message>
        <location filename="../../src/printer/patchsets/page/PatchSetView.cpp" line="+116"/>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Number of steps per channel:</source>
        <translation>Stufen pro Kanal:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Number of generated patches:</source>
        <translation>Erzeugte Farbfelder:</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>The workflow contains measured data.</source>
        <translation>Der Arbeitsablauf enthält Messdaten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any changes made to the number of patches will result in your measurements being deleted.</source>
        <translation>Jede Änderung der Anzahl der Farbfelder löscht Ihre Messungen.</translation>
    </message>
    <message>
        <location line="+371"/>
        <source>%1 is the least this chart takes: %2 was raised to it.</source>
        <translation>%1 ist das Mindeste für diese Testform: %2 wurde darauf angehoben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is the most this chart takes: %2 was lowered to it.</source>
        <translation>%1 ist das Höchste für diese Testform: %2 wurde darauf gesenkt.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A minimum of 8 patches are required for optimization.</source>
        <translation>Für die Optimierung sind mindestens 8 Farbfelder nötig.</translation>
    </message>
    <message>
        <location filename="../../src/printer/patchsets/page/PatchSetViewSources.cpp" line="+97"/>
        <source>Select patch set</source>
        <translation>Farbfeldsatz wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patch sets (*.pxf );;CGATS files (*.txt);;Cxf files (*.cxf)</source>
        <translation>Farbfeldsätze (*.pxf );;CGATS-Dateien (*.txt);;CxF-Dateien (*.cxf)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select linearization patch set</source>
        <translation>Linearisierungs-Farbfeldsatz wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patch sets (*.pxf )</source>
        <translation>Farbfeldsätze (*.pxf )</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patch sets (*.pxf );;Cxf files (*.cxf)</source>
        <translation>Farbfeldsätze (*.pxf );;CxF-Dateien (*.cxf)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>My patch set</source>
        <translation>Mein Farbfeldsatz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save patch set</source>
        <translation>Farbfeldsatz speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patch set files (*.pxf);;Cxf files (*.cxf);;Palvix CGATS(*.txt);;Custom CGATS(*.txt);;Tessaly5 CGATS(*.txt)</source>
        <translation>Farbfelddateien (*.pxf);;CxF-Dateien (*.cxf);;Palvix CGATS(*.txt);;Benutzerdefiniertes CGATS(*.txt);;Tessaly5 CGATS(*.txt)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+249"/>
        <location line="+69"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-317"/>
        <source>Unable to save patch set file.</source>
        <translation>Die Farbfelddatei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot load patch set file</source>
        <translation>Die Farbfelddatei kann nicht geladen werden</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Cannot load patch set from profile.</source>
        <translation>Aus dem Profil können keine Farbfelder geladen werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+11"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No profiles found.</source>
        <translation>Keine Profile gefunden.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select a Profile (%1 found)...</source>
        <translation>Profil wählen (%1 gefunden)...</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+1"/>
        <source>No profile selected.</source>
        <translation>Kein Profil gewählt.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Profile not selected</source>
        <translation>Kein Profil gewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A profile needs to be selected before patches can be created.</source>
        <translation>Bevor Farbfelder erzeugt werden können, muss ein Profil gewählt sein.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select Image</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image Files (*.jpg *.jpeg *.tif *.TIFF *.png)</source>
        <translation>Bilddateien (*.jpg *.jpeg *.tif *.TIFF *.png)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Image file format &apos;%1&apos; not supported. Supported extensions are (%2).</source>
        <translation>Das Bilddateiformat „%1“ wird nicht unterstützt. Unterstützte Endungen: (%2).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Unable to extract color from image %1</source>
        <translation>Aus dem Bild %1 konnten keine Farben gewonnen werden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The image %1 cannot be read: %2.</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Select a CxF File</source>
        <translation>CxF-Datei wählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CxF Library (*.cxf )</source>
        <translation>CxF-Bibliothek (*.cxf )</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Unable to extract color(s) from file %1</source>
        <translation>Aus der Datei %1 konnten keine Farben gewonnen werden</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Error converting spot colors to RGB using the current profile.</source>
        <translation>Fehler beim Umrechnen der Sonderfarben nach RGB mit dem aktuellen Profil.</translation>
    </message>
</context>
<context>
    <name>PatchViewerWidget</name>
    <message>
        <location filename="../../src/analysis/PatchViewerWidget.cpp" line="+112"/>
        <source>ID: %1    Name: %2</source>
        <translation>ID: %1    Name: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Row: %1    Column: %2    Page:%3</source>
        <translation>Zeile: %1    Spalte: %2    Seite: %3</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 Color</source>
        <translation>%1-Farbe</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Type 1:</source>
        <translation>Typ 1:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type 2:</source>
        <translation>Typ 2:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Visual:</source>
        <translation>Visuell:</translation>
    </message>
</context>
<context>
    <name>PatchViewerWidgetForm</name>
    <message>
        <location filename="../../src/analysis/PatchViewerWidgetForm.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Target</source>
        <translation>Soll</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+1302"/>
        <location line="+98"/>
        <location line="+98"/>
        <source>C:</source>
        <translation>C:</translation>
    </message>
    <message>
        <location line="-1487"/>
        <location line="+1302"/>
        <location line="+98"/>
        <location line="+98"/>
        <source>M:</source>
        <translation>M:</translation>
    </message>
    <message>
        <location line="-1487"/>
        <location line="+913"/>
        <location line="+87"/>
        <location line="+87"/>
        <location line="+215"/>
        <location line="+98"/>
        <location line="+98"/>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <location line="-1487"/>
        <source>K:</source>
        <translation>K:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>5:</source>
        <translation>5:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>6:</source>
        <translation>6:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>7:</source>
        <translation>7:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>8:</source>
        <translation>8:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>ID:         Name:</source>
        <translation>ID:         Name:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Row:            Column:          Page:</source>
        <translation>Zeile:            Spalte:          Seite:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Sample Visualization</source>
        <translation>Farbfeldansicht</translation>
    </message>
    <message>
        <location line="+56"/>
        <location line="+289"/>
        <location line="+396"/>
        <location line="+367"/>
        <source>M0</source>
        <translation>M0</translation>
    </message>
    <message>
        <location line="-994"/>
        <location line="+318"/>
        <location line="+396"/>
        <location line="+378"/>
        <source>M1</source>
        <translation>M1</translation>
    </message>
    <message>
        <location line="-1034"/>
        <location line="+347"/>
        <location line="+396"/>
        <location line="+389"/>
        <source>M2</source>
        <translation>M2</translation>
    </message>
    <message>
        <location line="-1077"/>
        <source>Reflectance</source>
        <translation>Remission</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>CIE Lab</source>
        <translation>CIE Lab</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CIE Lch</source>
        <translation>CIE Lch</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+87"/>
        <location line="+87"/>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+65"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+65"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+567"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+65"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+65"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+11"/>
        <source>0.00</source>
        <translation>0,00</translation>
    </message>
    <message>
        <location line="-986"/>
        <location line="+87"/>
        <location line="+87"/>
        <source>a:</source>
        <translation>a:</translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+87"/>
        <location line="+87"/>
        <source>b:</source>
        <translation>b:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>CIE Standard Illuminant:</source>
        <translation>CIE-Normlichtart:</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>CIE Standard Observer :</source>
        <translation>CIE-Normalbeobachter:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>2°</source>
        <translation>2°</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>10° </source>
        <translation>10° </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>CIE XYZ</source>
        <translation>CIE XYZ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CIE xyY</source>
        <translation>CIE xyY</translation>
    </message>
    <message>
        <location line="+83"/>
        <location line="+87"/>
        <location line="+87"/>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+65"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+65"/>
        <location line="+11"/>
        <location line="+11"/>
        <source>0.000</source>
        <translation>0,000</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+87"/>
        <location line="+87"/>
        <source>Z:</source>
        <translation>Z:</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Standard:</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Visual</source>
        <translation>Visuell</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type 1</source>
        <translation>Typ 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type 2</source>
        <translation>Typ 2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Minus Paper</source>
        <translation>Ohne Papier</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+98"/>
        <location line="+98"/>
        <source>Visual:</source>
        <translation>Visuell:</translation>
    </message>
</context>
<context>
    <name>PatchWedgeForm</name>
    <message>
        <location filename="../../src/printer/qa/views/PatchWedgeForm.ui" line="+7"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Patches</source>
        <translation>Farbfelder</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Control Wedge</source>
        <translation>Kontrollkeil</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wedge type:</source>
        <translation>Keiltyp:</translation>
    </message>
</context>
<context>
    <name>PowerAwareApplication</name>
    <message>
        <location filename="../../src/shell/PowerAwareApplication.cpp" line="+58"/>
        <source>Measuring display patches</source>
        <translation>Bildschirmfarbfelder werden gemessen</translation>
    </message>
</context>
<context>
    <name>PreCalPageView</name>
    <message>
        <location filename="../../src/display/precal/PreCalPageView.cpp" line="+40"/>
        <source>Profile My Display</source>
        <translation>Meinen Bildschirm profilieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Measurement in progress. Please wait...</source>
        <translation>Messung läuft. Bitte warten...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Measurement in progress. Please wait....</source>
        <translation>Messung läuft. Bitte warten....</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>The instrument&apos;s reading could not be used. Check that the instrument lies flat on the screen, then press &quot;Previous&quot; to start again or &quot;Next&quot; to continue.</source>
        <translation>Der Messwert des Messgeräts ist nicht verwendbar. Prüfen Sie, ob das Messgerät flach auf dem Bildschirm liegt, und klicken Sie dann auf „Zurück“, um neu zu beginnen, oder auf „Weiter“, um fortzufahren.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <location filename="../../tray/PreferencesView.cpp" line="+62"/>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Profile Reminder:</source>
        <translation>Profilerinnerung:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remind me to re-profile this display every</source>
        <translation>An das Neuprofilieren dieses Bildschirms erinnern alle</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Tray:</source>
        <translation>Infobereich:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The Profile Reminder function requires the Tintorra Tray application to run continuously in the background. Enabling this feature will launch the Tray and configure it to launch automatically at system startup.</source>
        <translation>Die Profilerinnerung setzt voraus, dass das Programm Tintorra Tray ständig im Hintergrund läuft. Wenn Sie diese Funktion einschalten, wird Tintorra Tray gestartet und so eingerichtet, dass es beim Systemstart automatisch startet.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start Tray on system startup</source>
        <translation>Infobereich-Programm beim Systemstart starten</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ambient Light Monitoring:</source>
        <translation>Umgebungslichtüberwachung:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enable ambient light monitoring and check every</source>
        <translation>Umgebungslichtüberwachung einschalten und prüfen alle</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Monitor and notify me about significant ambient light changes</source>
        <translation>Überwachen und bei deutlichen Änderungen des Umgebungslichts benachrichtigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Monitor and automatically correct for ambient light changes</source>
        <translation>Überwachen und Änderungen des Umgebungslichts automatisch ausgleichen</translation>
    </message>
</context>
<context>
    <name>PrintSender</name>
    <message>
        <location filename="../../src/clientprinter/PrintSender.cpp" line="+49"/>
        <source>The printer confirmed the job.</source>
        <translation>Der Drucker hat den Auftrag bestätigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The job was sent to the printer.</source>
        <translation>Der Auftrag wurde an den Drucker gesendet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The printer closed the connection before it took the whole job.</source>
        <translation>Der Drucker hat die Verbindung getrennt, bevor er den ganzen Auftrag angenommen hat.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The printer refused the job.</source>
        <translation>Der Drucker hat den Auftrag abgelehnt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The printer did not confirm the job.</source>
        <translation>Der Drucker hat den Auftrag nicht bestätigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The printer stopped taking the job.</source>
        <translation>Der Drucker hat die Annahme des Auftrags abgebrochen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printer could not be reached.</source>
        <translation>Der Drucker war nicht erreichbar.</translation>
    </message>
</context>
<context>
    <name>PrintedChartSheets</name>
    <message>
        <location filename="../../app/PrintedChartSheets.cpp" line="+64"/>
        <source>Simulated printer (CMYK PostScript)</source>
        <translation>Simulierter Drucker (CMYK-PostScript)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simulated printer (RGB)</source>
        <translation>Simulierter Drucker (RGB)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>printed chart</source>
        <translation>gedruckte Testform</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the chart has no patch map</source>
        <translation>die Testform hat keinen Farbfeldplan</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its pages cannot be drawn as images</source>
        <translation>ihre Seiten lassen sich nicht als Bilder zeichnen</translation>
    </message>
</context>
<context>
    <name>PrinterIccProfileModel</name>
    <message>
        <location filename="../../src/printer/profilepage/PrinterIccProfileModel.cpp" line="+108"/>
        <source>Chart %1 Patches</source>
        <translation>Testform mit %1 Farbfeldern</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The selected profile &quot;%1&quot; could not be found on your computer.
Please go back and select a valid profile on the Patch Set page.</source>
        <translation>Das gewählte Profil „%1“ wurde auf Ihrem Computer nicht gefunden.
Bitte gehen Sie zurück und wählen Sie auf der Seite „Farbfelder“ ein gültiges Profil.</translation>
    </message>
    <message>
        <location filename="../../src/printer/profilepage/PrinterIccProfileModel.cpp" line="+0"/>
        <source>Not every patch of the chart holds a measurement of one condition, which the profile is built from. Measure the chart again on the Measurement step.</source>
        <translation>Nicht jedes Farbfeld der Testform enthält eine Messung derselben Messbedingung, aus der das Profil erstellt wird. Messen Sie die Testform im Schritt „Messung“ erneut.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The profile is to be built from %1 measurements, but the chart was read in %2. Choose %2 as the measurement condition on the Profile Settings step, or measure the chart again in %1.</source>
        <translation>Das Profil soll aus Messungen in %1 erstellt werden, die Testform wurde aber in %2 gemessen. Wählen Sie im Schritt „Profileinstellungen“ %2 als Messbedingung, oder messen Sie die Testform erneut in %1.</translation>
    </message>
</context>
<context>
    <name>PrinterIccProfileView</name>
    <message>
        <location filename="../../src/printer/profilepage/PrinterIccProfileView.cpp" line="+53"/>
        <source>Sepia Tone</source>
        <translation>Sepiaton</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cold Tone</source>
        <translation>Kalter Ton</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High Contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+114"/>
        <source>Standard BW</source>
        <translation>Standard S/W</translation>
    </message>
    <message>
        <location line="-113"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Profile Created</source>
        <translation>Profil erstellt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The profile &apos;%1&apos; was created.</source>
        <translation>Das Profil „%1“ wurde erstellt.</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>No profile to load.</source>
        <translation>Kein Profil zum Laden.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Profile loading error</source>
        <translation>Fehler beim Laden des Profils</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unsupported profile type.</source>
        <translation>Nicht unterstützter Profiltyp.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error loading data from profile.</source>
        <translation>Fehler beim Laden der Daten aus dem Profil.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error reading colorspace.</source>
        <translation>Fehler beim Lesen des Farbraums.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot load this profile. No measurements found.</source>
        <translation>Dieses Profil kann nicht geladen werden. Keine Messungen gefunden.</translation>
    </message>
</context>
<context>
    <name>PrinterProfileSettingsView</name>
    <message>
        <location filename="../../src/printer/profilesettings/PrinterProfileSettingsView.cpp" line="+56"/>
        <source>Default Settings</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+267"/>
        <source>Select Profile Settings</source>
        <translation>Profileinstellungen wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile Settings (*.sxf )</source>
        <translation>Profileinstellungen (*.sxf )</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>My profile settings</source>
        <translation>Meine Profileinstellungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+9"/>
        <source>Save profile settings</source>
        <translation>Profileinstellungen speichern</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Profile setting files (*.sxf)</source>
        <translation>Profileinstellungsdateien (*.sxf)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save the profile settings to %1.</source>
        <translation>Die Profileinstellungen konnten nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>White Point</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Would you like to use the white point settings from the file that you selected to load?</source>
        <translation>Möchten Sie die Weißpunkteinstellungen aus der zum Laden gewählten Datei verwenden?</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Failed to load %1 Profile Settings file.</source>
        <translation>Die Profileinstellungsdatei %1 konnte nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+33"/>
        <location filename="../../src/printer/profilesettings/PrinterProfileSettingsViewWhitePoint.cpp" line="+491"/>
        <location line="+29"/>
        <source>Loading image</source>
        <translation>Bild wird geladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was an error loading the specified image. Only tiff images are supported.</source>
        <translation>Beim Laden des Bildes ist ein Fehler aufgetreten. Es werden nur TIFF-Bilder unterstützt.</translation>
    </message>
    <message>
        <location filename="../../src/printer/profilesettings/PrinterProfileSettingsViewControls.cpp" line="+22"/>
        <source>Bradford (default)</source>
        <translation>Bradford (Standard)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CIECAT02</source>
        <translation>CIECAT02</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sharp</source>
        <translation>Sharp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMCCAT2000</source>
        <translation>CMCCAT2000</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+8"/>
        <source>light</source>
        <translation>leicht</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>light+</source>
        <translation>leicht+</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+8"/>
        <source>med</source>
        <translation>mittel</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>med+</source>
        <translation>mittel+</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+7"/>
        <source>heavy</source>
        <translation>stark</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>heavy+</source>
        <translation>stark+</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Black curve:</source>
        <translation>Schwarzkurve:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum black:</source>
        <translation>Maximales Schwarz:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black start:</source>
        <translation>Schwarzbeginn:</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Black curve</source>
        <translation>Schwarzkurve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>K%</source>
        <translation>K%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intelligent black:</source>
        <translation>Intelligentes Schwarz:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Ink-L Curve</source>
        <translation>Farbe-L-Kurve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ink%</source>
        <translation>Farbe%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intelligent ink:</source>
        <translation>Intelligente Farbe:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ink curve:</source>
        <translation>Farbkurve:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saturation range:</source>
        <translation>Sättigungsbereich:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hue range:</source>
        <translation>Farbtonbereich:</translation>
    </message>
    <message>
        <location filename="../../src/printer/profilesettings/PrinterProfileSettingsViewWhitePoint.cpp" line="-415"/>
        <source>Select printer profile</source>
        <translation>Druckerprofil wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ICC Profiles (*%1 *%2)</source>
        <translation>ICC-Profile (*%1 *%2)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Only printer profiles may be used for white point extraction.</source>
        <translation>Nur Druckerprofile können zum Ermitteln des Weißpunkts verwendet werden.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select measurement</source>
        <translation>Messung wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurement files (*%1);; CGATS files (*%2)</source>
        <translation>Messdateien (*%1);; CGATS-Dateien (*%2)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No measurements found. 

%1</source>
        <translation>Keine Messungen gefunden. 

%1</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+16"/>
        <source>Unable to extract the white point</source>
        <translation>Der Weißpunkt kann nicht ermittelt werden</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>White point loaded from settings is not valid. 

L = %1, a = %2, b = %3</source>
        <translation>Der aus den Einstellungen geladene Weißpunkt ist ungültig. 

L = %1, a = %2, b = %3</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Could not compute white point for measurement condition %1.</source>
        <translation>Für die Messbedingung %1 konnte kein Weißpunkt berechnet werden.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Custom...</source>
        <translation>Eigenes Bild...</translation>
    </message>
    <message>
        <location line="+74"/>
        <location line="+29"/>
        <source>There was an error loading the specified image. Please make sure the image has an embedded profile.</source>
        <translation>Beim Laden des Bildes ist ein Fehler aufgetreten. Das Bild muss ein eingebettetes Profil haben.</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Select Image</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Images (*.tif *.tiff)</source>
        <translation>Bilder (*.tif *.tiff)</translation>
    </message>
</context>
<context>
    <name>ProductChoice</name>
    <message>
        <location filename="../../src/services/ProductChoice.cpp" line="+47"/>
        <source>%1 needs a product: %2.</source>
        <translation>%1 braucht ein Produkt: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unknown product &quot;%1&quot; after %2: use %3.</source>
        <translation>Unbekanntes Produkt „%1“ nach %2: Verwenden Sie %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The setting %1 names the unknown product &quot;%2&quot; (use %3); starting %4.</source>
        <translation>Die Einstellung %1 nennt das unbekannte Produkt „%2“ (verwenden Sie %3); %4 wird gestartet.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingsForm</name>
    <message>
        <location filename="../../src/printer/profilesettings/ProfileSettingsForm.ui" line="+4"/>
        <source>setuppage</source>
        <translation>setuppage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Default Profile Settings</source>
        <translation>Standard-Profileinstellungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>headline</source>
        <translation>headline</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Separations</source>
        <translation>Separation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>expandablebutton</source>
        <translation>expandablebutton</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>separations</source>
        <translation>separations</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use Default</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>inkbutton</source>
        <translation>inkbutton</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Black ink curve view</source>
        <translation>Ansicht Schwarzkurve</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>separationinks</source>
        <translation>separationinks</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK+1 ink curve view</source>
        <translation>Ansicht Farbkurven CMYK+1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK+2 ink curve view</source>
        <translation>Ansicht Farbkurven CMYK+2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK+3 ink curve view</source>
        <translation>Ansicht Farbkurven CMYK+3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK+4 ink curve view</source>
        <translation>Ansicht Farbkurven CMYK+4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total ink coverage:</source>
        <translation>Gesamtfarbauftrag:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>totalinkcoverage</source>
        <translation>totalinkcoverage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full black separation:</source>
        <translation>Volles Schwarz:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>usemaximumblack</source>
        <translation>usemaximumblack</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use intelligent black:</source>
        <translation>Schwarzautomatik:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>useintelligentblack</source>
        <translation>useintelligentblack</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Black start:</source>
        <translation>Schwarzbeginn:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>klstart</source>
        <translation>klstart</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Maximum black:</source>
        <translation>Maximales Schwarz:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>klmaximum</source>
        <translation>klmaximum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Black curve:</source>
        <translation>Schwarzkurve:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>separationrange</source>
        <translation>separationrange</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Black width:</source>
        <translation>Schwarzbreite:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>blackwidth</source>
        <translation>blackwidth</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>imageline</source>
        <translation>imageline</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Perceptual   </source>
        <translation>Wahrnehmungsorientiert   </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>perceptual</source>
        <translation>perceptual</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Colorful</source>
        <translation>Farbig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>contrast</source>
        <translation>contrast</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturation:</source>
        <translation>Sättigung:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>saturation</source>
        <translation>saturation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neutralize gray:</source>
        <translation>Grau neutralisieren:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>naturalizegrey</source>
        <translation>naturalizegrey</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tables          </source>
        <translation>Tabellen          </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tables</source>
        <translation>tables</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Optimize Quality</source>
        <translation>Qualität optimieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Optimize Size</source>
        <translation>Größe optimieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size A to B:</source>
        <translation>Größe A nach B:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sizeatob</source>
        <translation>sizeatob</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size B to A:</source>
        <translation>Größe B nach A:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sizebtoa</source>
        <translation>sizebtoa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Granularity:</source>
        <translation>Feinheit:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>granularity</source>
        <translation>granularity</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>16 Bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>8 Bit</source>
        <translation>8 Bit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Advanced     </source>
        <translation>Erweitert     </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>advanced</source>
        <translation>advanced</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Smoothness:</source>
        <translation>Glättung:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>smoothness</source>
        <translation>smoothness</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chromatic adaptation:</source>
        <translation>Chromatische Adaption:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>chromaticadaptation</source>
        <translation>chromaticadaptation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(loaded dynamically)</source>
        <translation>(wird dynamisch geladen)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ICC profile version:</source>
        <translation>ICC-Profilversion:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>iccprofileversion</source>
        <translation>iccprofileversion</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version 2</source>
        <translation>Version 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version 4</source>
        <translation>Version 4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Profile White Point:</source>
        <translation>Weißpunkt des Profils:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>profilewhitepoint</source>
        <translation>profilewhitepoint</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Default (recommended)</source>
        <translation>Standard (empfohlen)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From saved ICC profile</source>
        <translation>Aus gespeichertem ICC-Profil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From saved measurement</source>
        <translation>Aus gespeicherter Messung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minibutton_single</source>
        <translation>minibutton_single</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>L* :</source>
        <translation>L* :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a* :</source>
        <translation>a* :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>b* :</source>
        <translation>b* :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>measurementcondition</source>
        <translation>measurementcondition</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minititlebar</source>
        <translation>minititlebar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minibutton_left</source>
        <translation>minibutton_left</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Image preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minibutton_right</source>
        <translation>minibutton_right</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>KL Curve</source>
        <translation>KL-Kurve</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <source>miniframe</source>
        <translation>miniframe</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>diagram</source>
        <translation>diagram</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK Combined view</source>
        <translation>CMYK-Gesamtansicht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cyan view</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minibutton_center</source>
        <translation>minibutton_center</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Magenta view</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yellow view</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Black view</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>background: transparent;</source>
        <translation>background: transparent;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drop an image file here

or load an image file by clicking the button below.</source>
        <translation>Bild hier ablegen

oder unten laden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>font: bold 14px;</source>
        <translation>font: bold 14px;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Load Image...</source>
        <translation>Bild laden...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>mac_btn_single</source>
        <translation>mac_btn_single</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset Image</source>
        <translation>Bild zurücksetzen</translation>
    </message>
</context>
<context>
    <name>QADataReportWriter</name>
    <message>
        <location filename="../../src/analysis/QADataReportWriter.cpp" line="+342"/>
        <source>XYZ (white Y = 100)</source>
        <translation>XYZ (Weiß Y = 100)</translation>
    </message>
</context>
<context>
    <name>QAReportFile</name>
    <message>
        <location filename="../../src/analysis/QAReportFile.cpp" line="+33"/>
        <source>The report could not be written to %1.</source>
        <translation>Der Bericht konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Unexpected exception occurred.</source>
        <translation>Unerwarteter Ausnahmefehler.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <location line="+24"/>
        <location line="+5"/>
        <location line="+19"/>
        <source>The report could not be written.</source>
        <translation>Der Bericht konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/shell/Program.cpp" line="+144"/>
        <source>Workspace and logs: %1</source>
        <translation>Arbeitsbereich und Protokolle: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings: %1</source>
        <translation>Einstellungen: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 cannot save its files in these folders, so what you change now will be lost when it ends. Check that the disk has free space and that the folders can be written.</source>
        <translation>%1 kann seine Dateien in diesen Ordnern nicht speichern; was Sie jetzt ändern, geht beim Beenden verloren. Prüfen Sie, ob der Datenträger freien Platz hat und die Ordner beschreibbar sind.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot make sure that it runs only once: no private folder for its lock could be made. Do not start it a second time while it runs, or both will work on the same files.</source>
        <translation>%1 kann nicht sicherstellen, dass es nur einmal läuft: Für seine Sperre konnte kein privater Ordner angelegt werden. Starten Sie es nicht ein zweites Mal, solange es läuft, sonst arbeiten beide an denselben Dateien.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Check for updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loading user interface...</source>
        <translation>Benutzeroberfläche wird geladen...</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The current processor does not meet the software requirements for this application.</source>
        <translation>Der Prozessor erfüllt nicht die Anforderungen dieses Programms.</translation>
    </message>
    <message>
        <location line="+56"/>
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
    <message>
        <location filename="../../src/devices/CalibrationStandardNames.cpp" line="+18"/>
        <source>KcGA </source>
        <translation>KcGA </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OSDI </source>
        <translation>OSDI </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>KcDI </source>
        <translation>KcDI </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NIST </source>
        <translation>NIST </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference </source>
        <translation>Referenz </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown </source>
        <translation>Unbekannt </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>KcGA - Corvane</source>
        <translation>KcGA - Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KcGA</source>
        <translation>KcGA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KcDI - Corvane Legacy</source>
        <translation>KcDI - Corvane (älter)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KcDI</source>
        <translation>KcDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OSDI - Ostrel</source>
        <translation>OSDI - Ostrel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OSDI</source>
        <translation>OSDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIST - NIST</source>
        <translation>NIST - NIST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIST</source>
        <translation>NIST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference - External standard</source>
        <translation>Referenz - Externer Standard</translation>
    </message>
    <message>
        <location filename="../../src/analysis/QADataReportWriter.cpp" line="-211"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>General Results</source>
        <translation>Allgemeine Ergebnisse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>[Unknown]</source>
        <translation>[Unbekannt]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M/dd/yyyy --- hh:mm AP</source>
        <translation>dd.MM.yyyy --- HH:mm</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Report summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Patch set</source>
        <translation>Farbfeldsatz</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <location filename="../../src/devices/CalibrationStandardNames.cpp" line="+1"/>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+108"/>
        <source>Target</source>
        <translation>Soll</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+1"/>
        <source>Data set</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observer angle</source>
        <translation>Beobachterwinkel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Illuminant</source>
        <translation>Lichtart</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Test</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+75"/>
        <location line="+3"/>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Pass</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fail</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>C M Y K</source>
        <translation>C M Y K</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>R G B</source>
        <translation>R G B</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Patch</source>
        <translation>Farbfeld</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>-error-</source>
        <translation>-Fehler-</translation>
    </message>
    <message>
        <location filename="../../src/devices/CalibrationStandardNames.cpp" line="+1"/>
        <location filename="../../src/printer/measurement/IlluminationModes.cpp" line="+39"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/devices/MeasurementDevice.cpp" line="+41"/>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>(no conversion)</source>
        <translation>(keine Umrechnung)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(recommended)</source>
        <translation>(empfohlen)</translation>
    </message>
    <message>
        <location filename="../../src/devices/DeviceErrorText.cpp" line="+15"/>
        <source>Device not connected</source>
        <translation>Messgerät nicht angeschlossen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device not found</source>
        <translation>Messgerät nicht gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device not ready</source>
        <translation>Messgerät nicht bereit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device failed to change mode</source>
        <translation>Das Messgerät konnte den Modus nicht wechseln</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <location line="+48"/>
        <source>Device failed to calibrate. Please try again</source>
        <translation>Das Messgerät konnte nicht kalibrieren. Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Device failed to measure</source>
        <translation>Das Messgerät konnte nicht messen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported Device Mode</source>
        <translation>Nicht unterstützter Gerätemodus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device: Invalid Argument</source>
        <translation>Messgerät: Ungültiges Argument</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device: No data available</source>
        <translation>Messgerät: Keine Daten verfügbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device failed to calibrate. Please clean the white tile and try again</source>
        <translation>Das Messgerät konnte nicht kalibrieren. Bitte reinigen Sie die Weißkachel und versuchen Sie es erneut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device not enabled</source>
        <translation>Messgerät nicht aktiviert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software cannot initiate measurement</source>
        <translation>Die Software kann keine Messung auslösen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown Device error</source>
        <translation>Unbekannter Gerätefehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown Device command</source>
        <translation>Unbekannter Gerätebefehl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong measure mode</source>
        <translation>Falscher Messmodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane Device Services are not running. Restart your machine.</source>
        <translation>Die Corvane-Gerätedienste laufen nicht. Starten Sie den Computer neu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane Device Service already running</source>
        <translation>Der Corvane-Gerätedienst läuft bereits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Chart not found. Please reload chart</source>
        <translation>Testform nicht gefunden. Bitte laden Sie die Testform neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prescan Error: Check test chart margins and scaling</source>
        <translation>Fehler beim Vorscan: Prüfen Sie Ränder und Skalierung der Testform</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger Measurement Error</source>
        <translation>Fehler beim Auslösen der Messung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device: Missing arguments</source>
        <translation>Messgerät: Fehlende Argumente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device not available</source>
        <translation>Messgerät nicht verfügbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No substrate white</source>
        <translation>Kein Papierweiß</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error reading strip. Please rescan row</source>
        <translation>Fehler beim Lesen des Streifens. Bitte scannen Sie die Zeile erneut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong Device type</source>
        <translation>Falscher Gerätetyp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: There was a problem calibrating. Please verify that the Oculan/Oculan2 device is seated correctly in the Tablix cradle and that the calibration tile is clean.</source>
        <translation>Fehler: Bei der Kalibrierung ist ein Problem aufgetreten. Bitte prüfen Sie, ob das Oculan/Oculan2 richtig in der Tablix-Halterung sitzt und die Kalibrierkachel sauber ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device corrupted</source>
        <translation>Messgerät beschädigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Communication error</source>
        <translation>Fehler bei der Kommunikation mit dem Messgerät</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No measurement mode set</source>
        <translation>Kein Messmodus eingestellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong Sensor Position</source>
        <translation>Falsche Sensorposition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart correlation failed</source>
        <translation>Zuordnung der Testform fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No reference chart line</source>
        <translation>Keine Referenzzeile der Testform</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Nq connected</source>
        <translation>Kein Nq angeschlossen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Position not reached</source>
        <translation>Position nicht erreicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Illegal Position</source>
        <translation>Unzulässige Position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White base error</source>
        <translation>Fehler der Weißbasis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nq library error</source>
        <translation>Fehler der Nq-Bibliothek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White calibration tile dirty</source>
        <translation>Weiße Kalibrierkachel verschmutzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Jam: Clear paper and try again</source>
        <translation>Papierstau: Papier entfernen und erneut versuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Index out of bounds</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bar not found, marks not found, barcode not detected..</source>
        <translation>Balken nicht gefunden, Marken nicht gefunden, Barcode nicht erkannt..</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device: Calculation Failed</source>
        <translation>Messgerät: Berechnung fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data not within tolerance limits</source>
        <translation>Daten außerhalb der Toleranzgrenzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware Error: Disconnect and turn off the measurement device</source>
        <translation>Hardwarefehler: Messgerät trennen und ausschalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device cannot calibrate on button press</source>
        <translation>Das Messgerät kann nicht per Tastendruck kalibrieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+38"/>
        <source>Measurement has been canceled</source>
        <translation>Die Messung wurde abgebrochen</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Timeout error</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver busy error</source>
        <translation>Treiber ist belegt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Device handle</source>
        <translation>Ungültiges Geräte-Handle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid UTF8 encoding error</source>
        <translation>Ungültige UTF-8-Kodierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The diffuser is in the wrong position</source>
        <translation>Der Diffusor steht in der falschen Stellung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware Error. Incorrect checksum</source>
        <translation>Hardwarefehler. Falsche Prüfsumme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware Error. Obsolete firmware</source>
        <translation>Hardwarefehler. Veraltete Firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware Error. Matrix Generator error</source>
        <translation>Hardwarefehler. Fehler im Matrixgenerator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware Error. Error processing EDR</source>
        <translation>Hardwarefehler. Fehler beim Verarbeiten der EDR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware Error. Error accessing EEPROM</source>
        <translation>Hardwarefehler. Fehler beim Zugriff auf das EEPROM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware Error. Device is locked</source>
        <translation>Hardwarefehler. Messgerät ist gesperrt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware Error. Invalid filter</source>
        <translation>Hardwarefehler. Ungültiger Filter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware Error. USB connection error</source>
        <translation>Hardwarefehler. USB-Verbindungsfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incomplete measurement has been detected. Please make sure you scan the entire row before releasing the button on the device</source>
        <translation>Unvollständige Messung erkannt. Bitte scannen Sie die ganze Zeile, bevor Sie die Taste am Gerät loslassen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Too many columns were detected during the measurement. Please scan the row again</source>
        <translation>Bei der Messung wurden zu viele Spalten erkannt. Bitte scannen Sie die Zeile erneut</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hardware Error. A problem has been detected with the spectral sensor. Use NqDiagnostics to obtain more information.</source>
        <translation>Hardwarefehler. Beim Spektralsensor wurde ein Problem festgestellt. Weitere Informationen erhalten Sie mit NqDiagnostics.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incomplete measurement has been detected. Please rescan again</source>
        <translation>Unvollständige Messung erkannt. Bitte scannen Sie erneut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incomplete measurement has been detected. Please do not release the button on the Oculan before the end of the row.</source>
        <translation>Unvollständige Messung erkannt. Bitte lassen Sie die Taste am Oculan nicht vor dem Ende der Zeile los.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This device does not support M0/M2 measurements</source>
        <translation>Dieses Messgerät unterstützt keine M0/M2-Messungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensure that device is positioned correctly
 and increase the display&apos;s brightness.</source>
        <translation>Achten Sie darauf, dass das Messgerät richtig sitzt,
 und erhöhen Sie die Helligkeit des Bildschirms.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid test chart info</source>
        <translation>Ungültige Testformangaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device is not available. Failure to find hardware in device instance</source>
        <translation>Messgerät nicht verfügbar. Die Hardware der Geräteinstanz wurde nicht gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device is not available. Failed to create process for device instance</source>
        <translation>Messgerät nicht verfügbar. Der Prozess für die Geräteinstanz konnte nicht erstellt werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device is locked</source>
        <translation>Messgerät ist gesperrt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device Command timed out</source>
        <translation>Zeitüberschreitung beim Gerätebefehl</translation>
    </message>
    <message>
        <location filename="../../src/display/calibration/DisplayTechnologyTables.cpp" line="+15"/>
        <location filename="../../src/display/calibration/EizoUtil.cpp" line="+112"/>
        <location filename="../../src/printer/measurement/IlluminationModes.cpp" line="-14"/>
        <location line="+18"/>
        <location filename="../../src/records/display/options/DisplayOptionTables.cpp" line="+92"/>
        <location filename="../../src/records/profiles/ProfileSettingsInfo.cpp" line="+30"/>
        <location line="+8"/>
        <source>Custom</source>
        <translation>Individuell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRT</source>
        <translation>CRT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CCFL</source>
        <translation>CCFL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CCFL Type2</source>
        <translation>CCFL Typ 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CCFL Type3</source>
        <translation>CCFL Typ 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wide Gamut CCFL</source>
        <translation>Wide-Gamut-CCFL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wide Gamut CCFL Type2</source>
        <translation>Wide-Gamut-CCFL Typ 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wide Gamut CCFL Type3</source>
        <translation>Wide-Gamut-CCFL Typ 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White LED</source>
        <translation>Weiße LED</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White LED Type2</source>
        <translation>Weiße LED Typ 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White LED Type3</source>
        <translation>Weiße LED Typ 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RGB LED</source>
        <translation>RGB LED</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RGB LED Type2</source>
        <translation>RGB-LED Typ 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RGB LED Type3</source>
        <translation>RGB-LED Typ 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OLED</source>
        <translation>OLED</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AMOLED</source>
        <translation>AMOLED</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GB-LED</source>
        <translation>GB-LED</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Projector (RGB Filter Wheel)</source>
        <translation>Projektor (RGB-Farbrad)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Projector (RGBW Filter Wheel</source>
        <translation>Projektor (RGBW-Farbrad)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Projector (RGBCMY Filter Wheel)</source>
        <translation>Projektor (RGBCMY-Farbrad)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Projector</source>
        <translation>Projektor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generic</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Bradford (default)</source>
        <translation>Bradford (Standard)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CIECAT02</source>
        <translation>CIECAT02</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sharp</source>
        <translation>Sharp</translation>
    </message>
    <message>
        <location filename="../../src/display/calibration/EizoUtil.cpp" line="-28"/>
        <source>Failed to get reference to the EIZO library</source>
        <translation>Kein Zugriff auf die EIZO-Bibliothek</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to extract the Display LUTs from the profile %1</source>
        <translation>Die Bildschirm-LUTs konnten nicht aus dem Profil %1 gelesen werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to set the Display LUTs from the profile %1</source>
        <translation>Die Bildschirm-LUTs konnten nicht aus dem Profil %1 gesetzt werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to commit setting the Display LUTs from the profile %1</source>
        <translation>Das Setzen der Bildschirm-LUTs aus dem Profil %1 konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../src/records/profiles/ProfileSettingsInfo.cpp" line="+1"/>
        <source>Colorful</source>
        <translation>Farbig</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../src/records/profiles/ProfileSettingsInfo.cpp" line="+1"/>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <location filename="../../src/display/calibration/RestoreDisplayProfile.cpp" line="+13"/>
        <source>Failed to restore the %1 display LUTs for display: %2</source>
        <translation>Die Bildschirm-LUTs (%1) für Bildschirm %2 konnten nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Empty profile name. Unable to install and activate</source>
        <translation>Leerer Profilname. Installieren und Aktivieren nicht möglich</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to install and active profile: %1</source>
        <translation>Das Profil %1 konnte nicht installiert und aktiviert werden</translation>
    </message>
    <message>
        <location filename="../../src/devices/DisplaySelector.cpp" line="+44"/>
        <source>White(255, 255, 255)</source>
        <translation>Weiß(255, 255, 255)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray(127, 127, 127)</source>
        <translation>Grau(127, 127, 127)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark Gray(63, 63, 63)</source>
        <translation>Dunkelgrau(63, 63, 63)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Luminance</source>
        <translation>Leuchtdichte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Point (K)</source>
        <translation>Weißpunkt (K)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White Point (u&apos;v&apos;)</source>
        <translation>Weißpunkt (u&apos;v&apos;)</translation>
    </message>
    <message>
        <location filename="../../src/records/display/options/AmbientMonitorTables.cpp" line="+9"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On (automatic)</source>
        <translation>Ein (automatisch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On (user notify)</source>
        <translation>Ein (mit Benachrichtigung)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>60 minutes</source>
        <translation>60 Minuten</translation>
    </message>
    <message>
        <location filename="../../src/records/display/options/DisplayOptionTables.cpp" line="-67"/>
        <source>(ISO 3664 condition P2)</source>
        <translation>(ISO 3664, P2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+40"/>
        <source>Native</source>
        <translation>Nativ</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+38"/>
        <source>Custom...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Saved...</source>
        <translation>Gespeichert...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Measure Ambient...</source>
        <translation>Umgebungslicht messen...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>ICC PCS Black point (287:1)</source>
        <translation>ICC-PCS-Schwarzpunkt (287:1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Black Point</source>
        <translation>Benutzerdefinierter Schwarzpunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measured Black Point</source>
        <translation>Gemessener Schwarzpunkt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From Printer Profile</source>
        <translation>Aus Druckerprofil</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Table based</source>
        <translation>Tabellenbasiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Matrix based (default)</source>
        <translation>Matrixbasiert (Standard)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Standard (default) 2.20</source>
        <translation>Standard (Vorgabe) 2,20</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <location filename="../../src/display/pages/DisplayInstructionPageView.cpp" line="-220"/>
        <source>Could not detect the display. Check that the device is on the screen and the device shutter is open.
</source>
        <translation>Der Bildschirm wurde nicht erkannt. Prüfen Sie, ob das Messgerät auf dem Bildschirm sitzt und sein Verschluss offen ist.
</translation>
    </message>
    <message>
        <location filename="../../src/display/pages/DisplayMeasureTestPatchesView.cpp" line="-143"/>
        <source>%1 detected an error in measurements. Start Over...</source>
        <translation>%1 hat einen Fehler in den Messungen festgestellt. Neu beginnen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Application Error</source>
        <translation>Programmfehler</translation>
    </message>
    <message>
        <location filename="../../src/display/steps/DisplayPatchSetModel.cpp" line="-12"/>
        <location filename="../../src/records/profiles/ProfileSettingsInfo.cpp" line="+15"/>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../src/records/profiles/ProfileSettingsInfo.cpp" line="+1"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../src/records/profiles/ProfileSettingsInfo.cpp" line="+1"/>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <location filename="../../src/printer/chartpages/EasyModePrinterSelectView.cpp" line="-189"/>
        <source>Printer profiling test chart</source>
        <translation>Testform für die Druckerprofilierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create and print profiling test chart</source>
        <translation>Profilierungs-Testform erstellen und drucken</translation>
    </message>
    <message>
        <location filename="../../src/records/charts/PlusNColorInfo.cpp" line="+19"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location filename="../../src/records/charts/PrinterTypes.cpp" line="+27"/>
        <source>Not specified (default)</source>
        <translation>Nicht angegeben (Standard)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solvent inkjet</source>
        <translation>Lösemittel-Inkjet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UV inkjet</source>
        <translation>UV-Inkjet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thermo transfer</source>
        <translation>Thermotransfer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sheet-offset printing</source>
        <translation>Bogenoffsetdruck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coldset-offset printing</source>
        <translation>Coldset-Rollenoffsetdruck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heatset-offset printing</source>
        <translation>Heatset-Rollenoffsetdruck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravure</source>
        <translation>Tiefdruck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen Printing</source>
        <translation>Siebdruck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad printing</source>
        <translation>Tampondruck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flexographic printing</source>
        <translation>Flexodruck</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Not Specified (default)</source>
        <translation>Nicht angegeben (Standard)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photo paper | glossy</source>
        <translation>Fotopapier | glänzend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photo paper | semi-gloss</source>
        <translation>Fotopapier | seidenglänzend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photo paper | semi-matte</source>
        <translation>Fotopapier | seidenmatt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photo paper | matte</source>
        <translation>Fotopapier | matt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coated offset paper | glossy</source>
        <translation>Offset gestrichen | glänzend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coated offset paper | matte</source>
        <translation>Offset gestrichen | matt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy paper | matte</source>
        <translation>Kopierpapier | matt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uncoated offset paper | matte</source>
        <translation>Offset ungestrichen | matt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light weight coated(LWC) | matte</source>
        <translation>Leicht gestrichen (LWC) | matt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light weight coated(LWC) | glossy</source>
        <translation>Leicht gestrichen (LWC) | glänzend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Newsprint | uncoated</source>
        <translation>Zeitungspapier | ungestrichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Improved newsprint | uncoated</source>
        <translation>INP-Zeitungspapier | ungestrichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Machine finished coated(MFC)</source>
        <translation>Maschinengestrichen (MFC)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Super calandered(SC) | uncoated</source>
        <translation>SC-Papier | ungestrichen</translation>
    </message>
    <message>
        <location filename="../../src/records/charts/TestChartEnums.cpp" line="+14"/>
        <source>RGB Printer</source>
        <translation>RGB-Drucker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMYK Printer</source>
        <translation>CMYK-Drucker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMYK+1 Printer</source>
        <translation>CMYK+1-Drucker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMYK+2 Printer</source>
        <translation>CMYK+2-Drucker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMYK+3 Printer</source>
        <translation>CMYK+3-Drucker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMYK+4 Printer</source>
        <translation>CMYK+4-Drucker</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>TIFF Files (*.tif)</source>
        <translation>TIFF-Dateien (*.tif)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adobe PDF Files (*.pdf)</source>
        <translation>Adobe-PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EPS Files (*.eps)</source>
        <translation>EPS-Dateien (*.eps)</translation>
    </message>
    <message>
        <location filename="../../src/lightingpage/LightingParametersModel.cpp" line="+35"/>
        <location filename="../../src/records/profiles/ProfileSettingsInfo.cpp" line="-3"/>
        <location filename="../../src/services/WorkflowSettings.cpp" line="+65"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location filename="../../src/printer/measurement/IlluminationModes.cpp" line="-22"/>
        <location line="+11"/>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>M0 (UV Included)</source>
        <translation>M0 (mit UV)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M1 (D50)</source>
        <translation>M1 (D50)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M2 (UV Excluded)</source>
        <translation>M2 (ohne UV)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ambient Measurements</source>
        <translation>Umgebungslichtmessungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissive Measurements</source>
        <translation>Emissionsmessungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>M0</source>
        <translation>M0</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>M1</source>
        <translation>M1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M2</source>
        <translation>M2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cus</source>
        <translation>Cus</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amb</source>
        <translation>Amb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esv</source>
        <translation>Esv</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UV included [M0]</source>
        <translation>Mit UV [M0]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[M1]</source>
        <translation>[M1]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UV excluded [M2]</source>
        <translation>Ohne UV [M2]</translation>
    </message>
    <message>
        <location filename="../../src/records/qa/ControlWedgeTables.cpp" line="+27"/>
        <source>IDEAlliance ISO 12647-7 2009 Color Control Wedge</source>
        <translation>IDEAlliance ISO 12647-7 2009 Farbkontrollkeil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IDEAlliance ISO 12647-7 2013 Control Wedge: Oculan</source>
        <translation>IDEAlliance ISO 12647-7 2013 Kontrollkeil: Oculan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IDEAlliance ISO 12647-7 2013 Control Wedge: NqScandor</source>
        <translation>IDEAlliance ISO 12647-7 2013 Kontrollkeil: NqScandor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IDEAlliance TC2011 Color Control Wedge: NqScandor</source>
        <translation>IDEAlliance TC2011 Farbkontrollkeil: NqScandor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IT8-7-4 Color Control Wedge: NqScandor</source>
        <translation>IT8-7-4 Farbkontrollkeil: NqScandor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P2P25Xa Color Control Wedge: NqScandor</source>
        <translation>P2P25Xa Farbkontrollkeil: NqScandor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ugra/Fogra Media Wedge CMYK V3 AED</source>
        <translation>Ugra/Fogra Media Wedge CMYK V3 AED</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ugra/Fogra Media Wedge CMYK V3 ED</source>
        <translation>Ugra/Fogra Media Wedge CMYK V3 ED</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ugra/Fogra Media Wedge CMYK V3 LFP</source>
        <translation>Ugra/Fogra Media Wedge CMYK V3 LFP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japan Color Control Strip: Oculan</source>
        <translation>Japan Color Control Strip: Oculan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japan Color Control Strip: Tablix</source>
        <translation>Japan Color Control Strip: Tablix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japan Color Proof Equip/Operation Coated: Tablix</source>
        <translation>Japan Color Proof Equip/Operation Coated: Tablix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japan Color Proof Equip/Operation Coated: NqScandor</source>
        <translation>Japan Color Proof Equip/Operation Coated: NqScandor</translation>
    </message>
    <message>
        <location filename="../../src/profilepages/IccProfileModel.cpp" line="-196"/>
        <source>Version 2</source>
        <translation>Version 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version 4 (default)</source>
        <translation>Version 4 (Standard)</translation>
    </message>
    <message>
        <location filename="../../src/workflow/DensityStandards.cpp" line="+38"/>
        <source>Type 1</source>
        <translation>Typ 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type 2</source>
        <translation>Typ 2</translation>
    </message>
    <message>
        <location filename="../../tray/DisplayProfileReminderPeriod.cpp" line="+12"/>
        <source>week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 weeks</source>
        <translation>2 Wochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 weeks</source>
        <translation>3 Wochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 weeks</source>
        <translation>4 Wochen</translation>
    </message>
    <message>
        <location filename="../../tray/TrayApp.cpp" line="+116"/>
        <source>Launch Tintorra</source>
        <comment>MenuItem</comment>
        <translation>Tintorra starten</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Display %1</source>
        <translation>Bildschirm %1</translation>
    </message>
    <message>
        <location filename="../../tray/TrayPlatform.cpp" line="+67"/>
        <source>Systray</source>
        <translation>Infobereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No system tray detected on this system.</source>
        <translation>Auf diesem System wurde kein Infobereich gefunden.</translation>
    </message>
    <message>
        <location filename="../../src/devices/MeasurementDevice.cpp" line="+2"/>
        <location line="+15"/>
        <location line="+10"/>
        <location line="+16"/>
        <location line="+20"/>
        <location line="+6"/>
        <source>Oculan 2</source>
        <translation>Oculan 2</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+61"/>
        <source>Tablix (Compatibility Mode)</source>
        <translation>Tablix (Kompatibilitätsmodus)</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Tablix 2</source>
        <translation>Tablix 2</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>in</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="../../src/display/uniformity/core/GridWidgetItem.cpp" line="+132"/>
        <location line="+5"/>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Luminance:</source>
        <translation>Leuchtdichte:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kelvin:</source>
        <translation>Kelvin:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>u&apos;v&apos;:</source>
        <translation>u&apos;v&apos;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Luminance % ∆:</source>
        <translation>Leuchtdichte % ∆:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kelvin ∆:</source>
        <translation>Kelvin ∆:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>u&apos;v&apos; ∆:</source>
        <translation>u&apos;v&apos; ∆:</translation>
    </message>
    <message>
        <location filename="../../src/records/profiles/ProfileSettingsInfo.cpp" line="-23"/>
        <source>Optimize Quality</source>
        <translation>Qualität optimieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimize Size</source>
        <translation>Größe optimieren</translation>
    </message>
    <message>
        <location filename="../../src/records/charts/ChartNameTables.cpp" line="+51"/>
        <source>Single Scan</source>
        <translation>Einfacher Scan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dual Scan</source>
        <translation>Doppelter Scan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single Spot</source>
        <translation>Einzelmessung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dual Spot</source>
        <translation>Doppelte Einzelmessung</translation>
    </message>
    <message>
        <location filename="../../src/records/display/options/DisplayProfileOptionsInfo.cpp" line="+151"/>
        <source>Default Settings</source>
        <translation>Standardeinstellungen</translation>
    </message>
    <message>
        <location filename="../../src/records/charts/PaperFormats.cpp" line="+23"/>
        <location line="+12"/>
        <source>Custom Paper Size</source>
        <translation>Benutzerdefiniertes Papierformat</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Paper Size A5  148 x 210 mm</source>
        <translation>Papierformat A5 148 x 210 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size A4  210 x 297 mm</source>
        <translation>Papierformat A4 210 x 297 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size A3  297 x 420 mm</source>
        <translation>Papierformat A3 297 x 420 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size A3+  330 x 483 mm</source>
        <translation>Papierformat A3+ 330 x 483 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size A2  420 x 594 mm</source>
        <translation>Papierformat A2 420 x 594 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size B4  250 x 353 mm</source>
        <translation>Papierformat B4 250 x 353 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size B5_JIS  182 x 257 mm</source>
        <translation>Papierformat B5_JIS 182 x 257 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size B5_ISO  176 x 250 mm</source>
        <translation>Papierformat B5_ISO 176 x 250 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size C5  162 x 229 mm</source>
        <translation>Papierformat C5 162 x 229 mm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paper Size Photo  4 x 6 in</source>
        <translation>Papierformat Foto 4 x 6 Zoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size Photo  5 x 7 in</source>
        <translation>Papierformat Foto 5 x 7 Zoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size Photo  8 x 10 in</source>
        <translation>Papierformat Foto 8 x 10 Zoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size Photo  8 x 12 in</source>
        <translation>Papierformat Foto 8 x 12 Zoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size Photo 11 x 14 in</source>
        <translation>Papierformat Foto 11 x 14 Zoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size Tabloid  11 x 17 in</source>
        <translation>Papierformat Tabloid 11 x 17 Zoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size Photo 13 x 17 in</source>
        <translation>Papierformat Foto 13 x 17 Zoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size Super-B  13 x 19 in</source>
        <translation>Papierformat Super-B 13 x 19 Zoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size Photo 17 x 22 in</source>
        <translation>Papierformat Foto 17 x 22 Zoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size Executive  7.2 x 10.9 in</source>
        <translation>Papierformat Executive 7,2 x 10,9 Zoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size Legal   8.5 x 14 in</source>
        <translation>Papierformat Legal 8,5 x 14 Zoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size Letter  8.5 x 11 in</source>
        <translation>Papierformat Letter 8,5 x 11 Zoll</translation>
    </message>
    <message>
        <location filename="../../src/profiling/display/DisplayProfileOptionsParams.cpp" line="+83"/>
        <source>...ambient light</source>
        <translation>...Umgebungslicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>...second display</source>
        <translation>...zweiter Bildschirm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>...paper in booth</source>
        <translation>...Papier in der Abmusterungskabine</translation>
    </message>
</context>
<context>
    <name>QualityIndicatorRGB</name>
    <message>
        <location filename="../../src/display/pages/QualityIndicatorRGB.cpp" line="+28"/>
        <source>Quality Indicator</source>
        <translation>Qualitätsanzeige</translation>
    </message>
</context>
<context>
    <name>QualityIndicatorV</name>
    <message>
        <location filename="../../src/display/pages/QualityIndicatorV.cpp" line="+16"/>
        <source>Quality Indicator</source>
        <translation>Qualitätsanzeige</translation>
    </message>
</context>
<context>
    <name>QuarzelSDKWrapper</name>
    <message>
        <location filename="../../src/engine/QuarzelSDKWrapper.cpp" line="+184"/>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L*a*b*</source>
        <translation>L*a*b*</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Luv</source>
        <translation>Luv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ycb</source>
        <translation>Ycb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yxy</source>
        <translation>Yxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HLS</source>
        <translation>HLS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMY</source>
        <translation>CMY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spectral</source>
        <translation>Spektral</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMYK+1</source>
        <translation>CMYK+1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMYK+2</source>
        <translation>CMYK+2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMYK+3</source>
        <translation>CMYK+3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMYK+4</source>
        <translation>CMYK+4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LCH</source>
        <translation>LCH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>-Unknown-</source>
        <translation>-Unbekannt-</translation>
    </message>
    <message>
        <location filename="../../src/engine/QuarzelSDKWrapperAttributes.cpp" line="+215"/>
        <source>This profile lacks CxF data
and cannot be modified or optimized further.</source>
        <translation>Dieses Profil enthält keine CxF-Daten
und kann nicht weiter bearbeitet oder optimiert werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This profile was not created by Corvane
and cannot be modified or optimized further.</source>
        <translation>Dieses Profil wurde nicht von Corvane erstellt
und kann nicht weiter bearbeitet oder optimiert werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This profile is not an OBC profile. Hence, cannot be used in this workflow.</source>
        <translation>Dieses Profil ist kein OBC-Profil und kann daher in diesem Arbeitsablauf nicht verwendet werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Profile&apos;s color space is RGB, but CMYK was expected.</source>
        <translation>Der Farbraum des Profils ist RGB, erwartet wurde CMYK.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Profile&apos;s color space is CMYK, but RGB was expected.</source>
        <translation>Der Farbraum des Profils ist CMYK, erwartet wurde RGB.</translation>
    </message>
    <message>
        <location filename="../../src/engine/QuarzelSDKWrapperDisplays.cpp" line="+69"/>
        <source>Display %1</source>
        <translation>Bildschirm %1</translation>
    </message>
    <message>
        <location filename="../../src/engine/QuarzelSDKWrapperPrinterJobs.cpp" line="+255"/>
        <source>Sending &lt;Cancel profile build&gt; command successful</source>
        <translation>Befehl &lt;Profilerstellung abbrechen&gt; gesendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending &lt;Cancel profile build&gt; command failed</source>
        <translation>Senden des Befehls &lt;Profilerstellung abbrechen&gt; fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sending &lt;Cancel profile optimization&gt; command successful</source>
        <translation>Befehl &lt;Profiloptimierung abbrechen&gt; gesendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending &lt;Cancel profile optimization&gt; command failed</source>
        <translation>Senden des Befehls &lt;Profiloptimierung abbrechen&gt; fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Error in KcProfileCmykPlusNCreate()</source>
        <translation>Fehler in KcProfileCmykPlusNCreate()</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The measured data does not contain M0 and M2 measurement. To optimize an OBC profile, you need both.</source>
        <translation>Die Messdaten enthalten keine M0- und M2-Messung. Zum Optimieren eines OBC-Profils brauchen Sie beide.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The profile&apos;s measurement condition does not match the selected measurement condition. To optimize a profile the same measurement condition is required.</source>
        <translation>Die Messbedingung des Profils passt nicht zur gewählten Messbedingung. Zum Optimieren eines Profils ist dieselbe Messbedingung nötig.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Error optimizing profile:%1</source>
        <translation>Fehler beim Optimieren des Profils:%1</translation>
    </message>
</context>
<context>
    <name>QuarzelUtilities</name>
    <message>
        <location filename="../../src/engine/QuarzelUtilities.cpp" line="+47"/>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lab</source>
        <translation>Lab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Luv</source>
        <translation>Luv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ycb</source>
        <translation>Ycb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yxy</source>
        <translation>Yxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hsv</source>
        <translation>Hsv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hls</source>
        <translation>Hls</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMY</source>
        <translation>CMY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 CLR</source>
        <translation>5 Farben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6 CLR</source>
        <translation>6 Farben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7 CLR</source>
        <translation>7 Farben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 CLR</source>
        <translation>8 Farben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lch</source>
        <translation>Lch</translation>
    </message>
</context>
<context>
    <name>RGBPrimaries</name>
    <message>
        <location filename="../../src/records/display/options/RGBPrimaries.cpp" line="+37"/>
        <source>Native</source>
        <translation>Nativ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom xy...</source>
        <translation>Benutzerdefiniert xy...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom u&apos;v&apos;...</source>
        <translation>Benutzerdefiniert u&apos;v&apos;...</translation>
    </message>
</context>
<context>
    <name>RGBPrimariesWidget</name>
    <message>
        <location filename="../../src/display/optionspages/RGBPrimariesWidget.ui" line="+5"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>RGB Primaries</source>
        <translation>RGB-Primärfarben</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+16"/>
        <location line="+132"/>
        <source>displayrgbprimaries</source>
        <translation>displayrgbprimaries</translation>
    </message>
    <message>
        <location line="-119"/>
        <location line="+132"/>
        <source>Use defaults:</source>
        <translation>Standardwerte verwenden:</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Red x:</source>
        <translation>Rot x:</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+32"/>
        <location line="+32"/>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Green x:</source>
        <translation>Grün x:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Blue x:</source>
        <translation>Blau x:</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Red u&apos;:</source>
        <translation>Rot u&apos;:</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+32"/>
        <location line="+32"/>
        <source>v&apos;:</source>
        <translation>v&apos;:</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Green u&apos;:</source>
        <translation>Grün u&apos;:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Blue u&apos;:</source>
        <translation>Blau u&apos;:</translation>
    </message>
</context>
<context>
    <name>ReferenceQASettingsModel</name>
    <message>
        <location filename="../../src/printer/qa/pages/ReferenceQASettingsModel.cpp" line="+417"/>
        <source>The control wedge just printed has not been read whole; the print is of no use once you leave.
Leave this workflow?</source>
        <translation>Der eben gedruckte Kontrollkeil ist noch nicht vollständig gemessen; der Druck ist nutzlos, wenn Sie den Arbeitsablauf verlassen.
Diesen Arbeitsablauf verlassen?</translation>
    </message>
</context>
<context>
    <name>ReferenceQASettingsForm</name>
    <message>
        <location filename="../../src/printer/qa/views/ReferenceQASettingsForm.ui" line="+34"/>
        <source>Reference measurement</source>
        <translation>Referenzmessung</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Printer Information:</source>
        <translation>Druckerangaben:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+21"/>
        <location line="+23"/>
        <location line="+21"/>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+44"/>
        <source>Type:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Paper Information:</source>
        <translation>Papierangaben:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Measurement Conditions</source>
        <translation>Messbedingungen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Test Criteria</source>
        <translation>Prüfkriterien</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Method:</source>
        <translation>Verfahren:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ISO 12647-7</source>
        <translation>ISO 12647-7</translation>
    </message>
</context>
<context>
    <name>ReferenceQASettingsView</name>
    <message>
        <location filename="../../src/printer/qa/views/ReferenceQASettingsView.cpp" line="+73"/>
        <source>IDEAlliance</source>
        <translation>IDEAlliance</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Japan Color Control Strip</source>
        <translation>Japan Color Control Strip</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Japan Color Proof Equip/Operation Coated</source>
        <translation>Japan Color Proof Equip/Operation Coated</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ISO 12647-7</source>
        <translation>ISO 12647-7</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>No Reference measurements available</source>
        <translation>Keine Referenzmessungen verfügbar</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+10"/>
        <source>Select...</source>
        <translation>Wählen...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Unable to open %1 file</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Invalid measurement file</source>
        <translation>Ungültige Messdatei</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The selected reference file does not include all colors found in the selected control wedge.</source>
        <translation>Die gewählte Referenzdatei enthält nicht alle Farben des gewählten Kontrollkeils.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 is not a measurement file: the reference is the measurement file (.mxf) of the approved print&apos;s control wedge.</source>
        <translation>%1 ist keine Messdatei: Die Referenz ist die Messdatei (.mxf) des Kontrollkeils des freigegebenen Drucks.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Load reference measurement file</source>
        <translation>Referenzmessdatei laden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Measurement files (*%1)</source>
        <translation>Messdateien (*%1)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;%1&gt; already exists.
Overwite?</source>
        <translation>&lt;%1&gt; ist bereits vorhanden.
Überschreiben?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to copy file from %1 to %2</source>
        <translation>Die Datei konnte nicht von %1 nach %2 kopiert werden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>ReferixProofChart</name>
    <message>
        <location filename="../../src/printer/proof/ReferixProofChart.cpp" line="+59"/>
        <source>%1 Test Chart Page: %d of %d; Size: %.3lg x %.3lg %s</source>
        <translation>%1 Testform Seite: %d von %d; Größe: %.3lg x %.3lg %s</translation>
    </message>
</context>
<context>
    <name>ReferixProofForm</name>
    <message>
        <location filename="../../src/printer/proof/ReferixProofForm.ui" line="+17"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Select a profile...</source>
        <translation>Profil wählen...</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Color space:</source>
        <translation>Farbraum:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Show out-of-gamut indicator:</source>
        <translation>Warnung bei Farben außerhalb des Farbumfangs:</translation>
    </message>
    <message>
        <location line="+186"/>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
</context>
<context>
    <name>ReferixProofView</name>
    <message>
        <location filename="../../src/printer/proof/ReferixProofView.cpp" line="+81"/>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Save Referix Chart Image as</source>
        <translation>Referix-Testformbild speichern unter</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Only CMYK and RGB are supported for direct printing.
For other colorspaces, save a TIFF image and print externally.</source>
        <translation>Direkt gedruckt werden nur CMYK und RGB.
Für andere Farbräume speichern Sie ein TIFF-Bild und drucken es extern.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select a profile...</source>
        <translation>Profil wählen...</translation>
    </message>
</context>
<context>
    <name>ReflectionContainerWidget</name>
    <message>
        <location filename="../../src/widgets/ReflectionContainerWidget.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>ReflectionWidget</name>
    <message>
        <location filename="../../src/widgets/ReflectionWidget.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>ResolveMismatchDlg</name>
    <message>
        <location filename="../../src/workflow/ResolveMismatchDialog.ui" line="+12"/>
        <source>Resolve Mismatch</source>
        <translation>Abweichung auflösen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&lt;Problem Description&gt;</source>
        <translation>&lt;Problembeschreibung&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;LabelA&gt;:</source>
        <translation>&lt;LabelA&gt;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;ChoiceA&gt;</source>
        <translation>&lt;ChoiceA&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;LabelB&gt;:</source>
        <translation>&lt;LabelB&gt;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;ChoiceB&gt;</source>
        <translation>&lt;ChoiceB&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;Remedy&gt;</source>
        <translation>&lt;Abhilfe&gt;</translation>
    </message>
</context>
<context>
    <name>SaveTestChart</name>
    <message>
        <location filename="../../src/printer/printing/SaveTestChart.cpp" line="+40"/>
        <source>Save test chart image as</source>
        <translation>Bild der Testform speichern unter</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>My test chart image</source>
        <translation>Mein Testformbild</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 already exists; over-write?</source>
        <translation>%1 ist bereits vorhanden; überschreiben?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to save images to %1.</source>
        <translation>Die Bilder konnten nicht unter %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ScannerIccProfileView</name>
    <message>
        <location filename="../../src/scanner/pages/ScannerIccProfileView.cpp" line="+217"/>
        <source>N\A</source>
        <translation>N\A</translation>
    </message>
</context>
<context>
    <name>ScannerLoadTargetForm</name>
    <message>
        <location filename="../../src/scanner/pages/ScannerLoadTargetForm.ui" line="+17"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>setuppage</source>
        <translation>setuppage</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>scannerloadtargetform</source>
        <translation>scannerloadtargetform</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>headline</source>
        <translation>headline</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select target type and  image </source>
        <translation>Vorlagentyp und Bild wählen </translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+105"/>
        <source>imageline</source>
        <translation>imageline</translation>
    </message>
    <message>
        <location line="-92"/>
        <location line="+37"/>
        <location line="+15"/>
        <source>targettype</source>
        <translation>targettype</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>boldwhitelabel</source>
        <translation>boldwhitelabel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Target Type</source>
        <translation>Vorlagentyp</translation>
    </message>
    <message>
        <location line="+278"/>
        <source>miniframe</source>
        <translation>miniframe</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>color: rgb(190, 190, 190);
font: bold 14px;</source>
        <translation>color: rgb(190, 190, 190);
font: bold 14px;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Drop an image file with the scanned target here

or

 load an image file by clicking the button below.</source>
        <translation>Legen Sie hier eine Bilddatei mit der gescannten Vorlage ab

oder

 laden Sie eine Bilddatei über die Schaltfläche unten.</translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+72"/>
        <source>mac_btn_single</source>
        <translation>mac_btn_single</translation>
    </message>
    <message>
        <location line="-69"/>
        <location line="+75"/>
        <source>Load Image...</source>
        <translation>Bild laden...</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>black_text</source>
        <translation>black_text</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>loadimage</source>
        <translation>loadimage</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+171"/>
        <source>minibutton_left</source>
        <translation>minibutton_left</translation>
    </message>
    <message>
        <location line="-168"/>
        <source>autocrop</source>
        <translation>autocrop</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Auto Crop</source>
        <translation>Automatisch zuschneiden</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>minibutton_center</source>
        <translation>minibutton_center</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>manualcrop</source>
        <translation>manualcrop</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Manual Crop</source>
        <translation>Von Hand zuschneiden</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+136"/>
        <source>minibutton_right</source>
        <translation>minibutton_right</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>erasecrop</source>
        <translation>erasecrop</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Erase Crop Mark</source>
        <translation>Schnittmarke löschen</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+34"/>
        <source>zoomHelp</source>
        <translation>zoomHelp</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+34"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>rotatecw</source>
        <translation>rotatecw</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Rotate Clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>rotateccw</source>
        <translation>rotateccw</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Rotate Counter Clockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
</context>
<context>
    <name>ScannerLoadTargetView</name>
    <message>
        <location filename="../../src/scanner/pages/ScannerLoadTargetView.cpp" line="+109"/>
        <source>Load target for scanner profiling</source>
        <translation>Vorlage für die Scannerprofilierung laden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>For best results with Auto Crop, scan the selected target at the following resolution (dots per inch):
</source>
        <translation>Für beste Ergebnisse beim automatischen Zuschneiden scannen Sie die gewählte Vorlage mit folgender Auflösung (Punkte pro Zoll):
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reflective = 200 ppi

</source>
        <translation>Aufsicht = 200 ppi
</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transparency 4x5 = 300 ppi

</source>
        <translation>Durchsicht 4x5 = 300 ppi
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparency 35mm = 800 ppi

</source>
        <translation>Durchsicht 35 mm = 800 ppi

</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane Referix 24 and Referix SG do not have resolution requirements, but we recommend 150 ppi or higher.

</source>
        <translation>Referix 24 und Referix SG: keine Vorgabe, empfohlen ab 150 ppi.

</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image must be in the uncompressed TIFF format.</source>
        <translation>Das Bild muss ein unkomprimiertes TIFF sein.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Selecting this target will reset to a blank workflow.</source>
        <translation>Wenn Sie diese Vorlage wählen, wird der Arbeitsablauf geleert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press continue to proceed.</source>
        <translation>Klicken Sie auf „Fortfahren“, um weiterzumachen.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Select %1 Image</source>
        <translation>%1-Bild wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Images (*.tif *.tiff)</source>
        <translation>Bilder (*.tif *.tiff)</translation>
    </message>
    <message>
        <location line="+83"/>
        <location line="+57"/>
        <source>Internal error: Target image not defined.</source>
        <translation>Interner Fehler: Vorlagenbild nicht festgelegt.</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>%1 is a compressed TIFF image.

</source>
        <translation>%1 ist ein komprimiertes TIFF-Bild.

</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 does not support compressed TIFF images as they do not have sufficient data to be able to make good scanner profiles. Please re-scan your target, save as uncompressed TIFF and try again. </source>
        <translation>%1 unterstützt keine komprimierten TIFF-Bilder, da sie nicht genug Daten für gute Scannerprofile enthalten. Bitte scannen Sie Ihre Vorlage erneut, speichern Sie sie als unkomprimiertes TIFF und versuchen Sie es erneut. </translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Could not set the crop marks automatically.

Please make sure that the loaded image looks like the one below, and then use the manual crop mark tools to identify the four corner crop marks.</source>
        <translation>Die Schnittmarken konnten nicht automatisch gesetzt werden.

Prüfen Sie, ob das geladene Bild wie das Bild unten aussieht, und bestimmen Sie die vier Eck-Schnittmarken dann mit den Werkzeugen zum Zuschneiden von Hand.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The loaded scan has a resolution of %1 ppi.

</source>
        <translation>Der geladene Scan hat eine Auflösung von %1 ppi.

</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The loaded scan does not state its resolution.

</source>
        <translation>Der geladene Scan gibt seine Auflösung nicht an.

</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For best results with Auto Crop, a resolution of %1 ppi is recommended. If Auto Crop does not find the crop marks, you can set them manually</source>
        <translation>Für beste Ergebnisse beim automatischen Zuschneiden wird eine Auflösung von %1 ppi empfohlen. Findet das automatische Zuschneiden die Schnittmarken nicht, können Sie sie von Hand setzen</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The loaded scan may be upside down or incorrectly cropped. Use the image rotation control to flip the image to the proper orientation and make sure the crop marks are placed properly.</source>
        <translation>Der geladene Scan steht möglicherweise auf dem Kopf oder ist falsch zugeschnitten. Drehen Sie das Bild mit der Bilddrehung in die richtige Lage und achten Sie darauf, dass die Schnittmarken richtig sitzen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The loaded scan may be reversed or incorrectly cropped. If the image appears reversed, flip the target in the scanner, rescan the image and make sure the crop marks are placed properly.</source>
        <translation>Der geladene Scan ist möglicherweise seitenverkehrt oder falsch zugeschnitten. Wirkt das Bild seitenverkehrt, drehen Sie die Vorlage im Scanner um, scannen Sie das Bild erneut und achten Sie darauf, dass die Schnittmarken richtig sitzen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The gamma of the loaded scan may be too high or the scan may have been incorrectly cropped. Please check your scanner settings, rescan the image and make sure the crop marks are placed properly.</source>
        <translation>Das Gamma des geladenen Scans ist möglicherweise zu hoch, oder der Scan wurde falsch zugeschnitten. Bitte prüfen Sie Ihre Scannereinstellungen, scannen Sie das Bild erneut und achten Sie darauf, dass die Schnittmarken richtig sitzen.</translation>
    </message>
    <message>
        <source>Format of &quot;%1&quot; is not supported. Please save your scan as uncompressed TIFF and try again.</source>
        <translation>Das Format von „%1“ wird nicht unterstützt. Bitte speichern Sie den Scan als unkomprimiertes TIFF und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ScannerProfileWorkflow</name>
    <message>
        <location filename="../../src/scanner/ScannerProfileWorkflow.cpp" line="+173"/>
        <source>Reference file specifies %1 colors.
Target scan specifies %2 colors.

Sizes must agree.</source>
        <translation>Die Referenzdatei nennt %1 Farben.
Der Scan der Vorlage nennt %2 Farben.

Die Anzahlen müssen übereinstimmen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Measured color not found in reference file.</source>
        <translation>Gemessene Farbe in der Referenzdatei nicht gefunden.</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>%1 has detected a problem in your scan&apos;s highlight areas. Please verify that the scan was done with no automatic color or exposure correction and rescan.</source>
        <translation>%1 hat ein Problem in den Lichtern Ihres Scans festgestellt. Bitte prüfen Sie, ob ohne automatische Farb- oder Belichtungskorrektur gescannt wurde, und scannen Sie erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 has detected a problem in your scan&apos;s shadow areas. Please verify that the scan was done with no automatic color or exposure correction and rescan.</source>
        <translation>%1 hat ein Problem in den Tiefen Ihres Scans festgestellt. Bitte prüfen Sie, ob ohne automatische Farb- oder Belichtungskorrektur gescannt wurde, und scannen Sie erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 has detected a problem in your scan. Please check the orientation of your scan and make sure the entire IT8 target, including the gray scale at the bottom, is part of your scanned image.</source>
        <translation>%1 hat ein Problem in Ihrem Scan festgestellt. Bitte prüfen Sie die Ausrichtung Ihres Scans und achten Sie darauf, dass die ganze IT8-Vorlage einschließlich der Graustufen am unteren Rand im gescannten Bild liegt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 has detected a problem with your scan&apos;s color accuracy. Please verify that the scan was with color management and automatic color correction turned off and that you selected the correct reference file for your IT8 target.</source>
        <translation>%1 hat ein Problem mit der Farbgenauigkeit Ihres Scans festgestellt. Bitte prüfen Sie, ob mit ausgeschaltetem Farbmanagement und ausgeschalteter automatischer Farbkorrektur gescannt wurde und Sie die richtige Referenzdatei für Ihre IT8-Vorlage gewählt haben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 has detected a color accuracy problem with one or more of your IT8 patches. Please verify that the scan was done with color management and automatic color correction turned off.  Also, examine your IT8 target for scratches, fingerprints, or damage.</source>
        <translation>%1 hat ein Problem mit der Farbgenauigkeit eines oder mehrerer Ihrer IT8-Farbfelder festgestellt. Bitte prüfen Sie, ob mit ausgeschaltetem Farbmanagement und ausgeschalteter automatischer Farbkorrektur gescannt wurde. Untersuchen Sie Ihre IT8-Vorlage außerdem auf Kratzer, Fingerabdrücke oder Beschädigungen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 has detected that the scanned target might be overexposed. To improve results, please rescan the target under improved lighting conditions.</source>
        <translation>%1 hat festgestellt, dass die gescannte Vorlage möglicherweise überbelichtet ist. Scannen Sie die Vorlage für bessere Ergebnisse unter besseren Lichtverhältnissen erneut.</translation>
    </message>
</context>
<context>
    <name>ScannerReferenceForm</name>
    <message>
        <location filename="../../src/scanner/pages/ScannerReferenceForm.ui" line="+17"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>setuppage</source>
        <translation>setuppage</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>scannerreferenceform</source>
        <translation>scannerreferenceform</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>headline</source>
        <translation>headline</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please select the reference file </source>
        <translation>Referenzdatei wählen </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>imageline</source>
        <translation>imageline</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>loadreference</source>
        <translation>loadreference</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>loadreferencefile</source>
        <translation>loadreferencefile</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>mac_btn_single</source>
        <translation>mac_btn_single</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load Reference File...</source>
        <translation>Referenzdatei laden...</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>referencefileinfo</source>
        <translation>referencefileinfo</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No reference file selected</source>
        <translation>Keine Referenzdatei gewählt</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Target type:</source>
        <translation>Vorlagentyp:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&lt;target type&gt;</source>
        <translation>&lt;Vorlagentyp&gt;</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>&lt;target name&gt;</source>
        <translation>&lt;Vorlagenname&gt;</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Calibration Standard:</source>
        <translation>Kalibrierstandard:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&lt;reference target date&gt;</source>
        <translation>&lt;Datum der Referenzvorlage&gt;</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>miniframe</source>
        <translation>miniframe</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>color: rgb(190, 190, 190);
font: bold 14px;</source>
        <translation>color: rgb(190, 190, 190);
font: bold 14px;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Target not loaded</source>
        <translation>Vorlage nicht geladen</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>closeupscannedimage</source>
        <translation>closeupscannedimage</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+34"/>
        <source>zoomHelp</source>
        <translation>zoomHelp</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+34"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>ScannerReferenceModel</name>
    <message>
        <location filename="../../src/scanner/ScannerReferenceModel.cpp" line="+64"/>
        <source>Failed to decompress the reference file: %1</source>
        <translation>Die Referenzdatei konnte nicht entpackt werden: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Failed to decompress the reference file.</source>
        <translation>Die Referenzdatei konnte nicht entpackt werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Decompressed the file successfully but failed to save the contents.</source>
        <translation>Die Datei wurde entpackt, ihr Inhalt konnte aber nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error finding reference file: 

%1</source>
        <translation>Fehler beim Suchen der Referenzdatei: 

%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error opening reference file: 

%1.</source>
        <translation>Fehler beim Öffnen der Referenzdatei: 

%1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Error reading from reference file: 

%1</source>
        <translation>Fehler beim Lesen der Referenzdatei: 

%1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Target type of the reference must agree with the target type that is loaded.

Reference target type: %1
   Loaded target type: %2</source>
        <translation>Der Vorlagentyp der Referenz muss zum geladenen Vorlagentyp passen.

Vorlagentyp der Referenz: %1
   Geladener Vorlagentyp: %2</translation>
    </message>
</context>
<context>
    <name>ScannerReferenceView</name>
    <message>
        <location filename="../../src/scanner/pages/ScannerReferenceView.cpp" line="+72"/>
        <source>Target not loaded</source>
        <translation>Vorlage nicht geladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You must first load a scanned target image on the Load Target page.</source>
        <translation>Laden Sie zuerst auf der Seite „Vorlage laden“ ein gescanntes Vorlagenbild.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select reference file</source>
        <translation>Referenzdatei wählen</translation>
    </message>
</context>
<context>
    <name>ScannerTargetForm</name>
    <message>
        <location filename="../../src/scanner/pages/ScannerTargetForm.ui" line="+17"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>setuppage</source>
        <translation>setuppage</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>headline</source>
        <translation>headline</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Crop scanned target</source>
        <translation>Gescannte Vorlage zuschneiden</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>miniframe</source>
        <translation>miniframe</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>color: rgb(190, 190, 190);
font: bold 14px;</source>
        <translation>color: rgb(190, 190, 190);
font: bold 14px;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Target not loaded</source>
        <translation>Vorlage nicht geladen</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Auto Crop</source>
        <translation>Automatisch zuschneiden</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Manual Crop</source>
        <translation>Von Hand zuschneiden</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Erase Crop Mark</source>
        <translation>Schnittmarke löschen</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Move Crop Mark</source>
        <translation>Schnittmarke verschieben</translation>
    </message>
</context>
<context>
    <name>ScannerTargetView</name>
    <message>
        <location filename="../../src/scanner/pages/ScannerTargetView.cpp" line="+84"/>
        <source>Failed to automatically detect and mark the crop marks, Please mark each crop mark manually by moving the mouse cross-hair over it and clicking the mouse button.</source>
        <translation>Die Schnittmarken konnten nicht automatisch erkannt und gesetzt werden. Bitte setzen Sie jede Schnittmarke von Hand, indem Sie das Fadenkreuz darauf bewegen und die Maustaste klicken.</translation>
    </message>
</context>
<context>
    <name>SelectMeasurementConditionDialog</name>
    <message>
        <location filename="../../src/printer/measurepages/SelectMeasurementConditionDialog.ui" line="+7"/>
        <source>Select Measurement Condition</source>
        <translation>Messbedingung wählen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The imported file does not specify a measurement condition</source>
        <translation>Die importierte Datei nennt keine Messbedingung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select measurement condition:</source>
        <translation>Messbedingung wählen:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>M0 - UV included</source>
        <translation>M0 - mit UV</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>M1 - D50</source>
        <translation>M1 - D50</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>M2 - UV excluded</source>
        <translation>M2 - ohne UV</translation>
    </message>
</context>
<context>
    <name>SettingsSaveCheck</name>
    <message>
        <location filename="../../src/services/SettingsSaveCheck.cpp" line="+111"/>
        <source>Your settings could not be saved to %1. Changes you make now will be lost when the program ends. Check that the disk has free space and that the folder can be written.</source>
        <translation>Ihre Einstellungen konnten nicht unter %1 gespeichert werden. Was Sie jetzt ändern, geht beim Beenden des Programms verloren. Prüfen Sie, ob der Datenträger freien Platz hat und der Ordner beschreibbar ist.</translation>
    </message>
</context>
<context>
    <name>SimulatedOperator</name>
    <message>
        <location filename="../../platform/corvane/panel/SimulatedOperator.cpp" line="+405"/>
        <source>strip %1 of page %2 was not read in %3 slides</source>
        <translation>Streifen %1 von Seite %2 wurde in %3 Durchgängen nicht gelesen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the page did not take strip %1 of page %2 in %3 slides</source>
        <translation>Die Seite hat Streifen %1 von Seite %2 in %3 Durchgängen nicht übernommen</translation>
    </message>
</context>
<context>
    <name>SpotColorEditorMeasurementForm</name>
    <message>
        <location filename="../../src/clientprinter/SpotColorEditorMeasurementForm.ui" line="+8"/>
        <source>Spot Color Editor</source>
        <translation>Sonderfarben-Editor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurement Instrument</source>
        <translation>Messgerät</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device and Profile Selection</source>
        <translation>Auswahl von Messgerät und Profil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose profile:</source>
        <translation>Profil wählen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select profile before measuring spot</source>
        <translation>Wählen Sie vor dem Messen der Sonderfarbe ein Profil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select printer:</source>
        <translation>Drucker wählen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spot Color Adjustment</source>
        <translation>Sonderfarbe anpassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spot Color Name:</source>
        <translation>Name der Sonderfarbe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjustment:</source>
        <translation>Anpassung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMYK
 (0 - 100%)</source>
        <translation>CMYK
 (0 - 100 %)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK
(Prior values)</source>
        <translation>CMYK
(vorherige Werte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C:</source>
        <translation>C:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>M:</source>
        <translation>M:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>K:</source>
        <translation>K:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuning mode: </source>
        <translation>Abstimmmodus: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturation </source>
        <translation>Sättigung </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Measure the printed spot colour with the instrument.</source>
        <translation>Messen Sie die gedruckte Sonderfarbe mit dem Messgerät.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remeasure</source>
        <translation>Erneut messen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print Color Ring</source>
        <translation>Farbring drucken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save to Printer</source>
        <translation>Auf dem Drucker speichern</translation>
    </message>
</context>
<context>
    <name>SpotColorEditorMeasurementView</name>
    <message>
        <location filename="../../src/clientprinter/SpotColorEditorMeasurementView.cpp" line="+88"/>
        <location line="+41"/>
        <source>Spot Color Editor</source>
        <translation>Sonderfarben-Editor</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No profiles found.</source>
        <translation>Keine Profile gefunden.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select a Profile (%1 found)...</source>
        <translation>Profil wählen (%1 gefunden)...</translation>
    </message>
    <message>
        <location line="+294"/>
        <source>A spot colour name may hold up to 60 letters, digits, blanks and the characters . _ - + ,</source>
        <translation>Ein Sonderfarbenname darf bis zu 60 Buchstaben, Ziffern, Leerzeichen und die Zeichen . _ - + , enthalten</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Successfully uploaded %1!</source>
        <translation>%1 wurde hochgeladen!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to upload %1.</source>
        <translation>%1 konnte nicht hochgeladen werden.</translation>
    </message>
</context>
<context>
    <name>SpotColorEditorModel</name>
    <message>
        <location filename="../../src/clientprinter/SpotColorEditorModel.cpp" line="+50"/>
        <source>Default Measurement</source>
        <translation>Standardmessung</translation>
    </message>
</context>
<context>
    <name>SpotColorPatchSetForm</name>
    <message>
        <location filename="../../src/display/patchsets/SpotColorPatchSetForm.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>To add patches, either drop them from

COLVERA® Color Manager

or click the button below to load them from a CxF file.</source>
        <translation>Um Farbfelder hinzuzufügen, ziehen Sie sie aus dem

COLVERA® Color Manager

oder laden Sie sie über die Schaltfläche unten aus einer CxF-Datei.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Load spot colors...</source>
        <translation>Sonderfarben laden...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove all spot colors</source>
        <translation>Alle Sonderfarben entfernen</translation>
    </message>
</context>
<context>
    <name>SpotColorPatchSetView</name>
    <message>
        <location filename="../../src/display/patchsets/SpotColorPatchSetView.cpp" line="+30"/>
        <source>Unable to extract color(s) from file %1</source>
        <translation>Aus der Datei %1 konnten keine Farben gewonnen werden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unable to extract color(s)</source>
        <translation>Es konnten keine Farben gewonnen werden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select a CxF File</source>
        <translation>CxF-Datei wählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CxF Library (*.cxf )</source>
        <translation>CxF-Bibliothek (*.cxf )</translation>
    </message>
</context>
<context>
    <name>SpotColorUpload</name>
    <message>
        <location filename="../../src/clientprinter/SpotColorUpload.cpp" line="+67"/>
        <source>%1 already exists.
Overwite?</source>
        <translation>%1 ist bereits vorhanden.
Überschreiben?</translation>
    </message>
</context>
<context>
    <name>StraleCalTestChartView</name>
    <message>
        <location filename="../../src/clientprinter/StraleCalTestChartView.cpp" line="+163"/>
        <source>No printers found</source>
        <translation>Keine Drucker gefunden</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Print calibration test chart</source>
        <translation>Kalibrierungs-Testform drucken</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not remind me again</source>
        <translation>Nicht mehr erinnern</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Warning: You currently have measured data. Changing the measurement device will result in your measurements being deleted.</source>
        <translation>Warnung: Es liegen bereits Messdaten vor. Wenn Sie das Messgerät wechseln, werden Ihre Messungen gelöscht.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Warning: You currently have measured data. Changing the test chart will result in your measurements being deleted.</source>
        <translation>Warnung: Es liegen bereits Messdaten vor. Wenn Sie die Testform wechseln, werden Ihre Messungen gelöscht.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not print reference page</source>
        <translation>Die Referenzseite konnte nicht gedruckt werden</translation>
    </message>
</context>
<context>
    <name>StringsFactory</name>
    <message>
        <location filename="../../src/assets/StringsFactory.cpp" line="+23"/>
        <location line="+21"/>
        <source>Patch Sets</source>
        <translation>Farbfeldsätze</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Test Charts</source>
        <translation>Testformen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurement Data</source>
        <translation>Messdaten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measure Chart</source>
        <translation>Testform messen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measure Reference</source>
        <translation>Referenz messen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ICC Profiles</source>
        <translation>ICC-Profile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Referix</source>
        <translation>Referix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Analysis</source>
        <translation>Datenanalyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Profiles</source>
        <translation>Bildschirmprofile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RGB Printer Profiles</source>
        <translation>RGB-Druckerprofile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMYK Printer Profiles</source>
        <translation>CMYK-Druckerprofile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 Color Printer Profiles</source>
        <translation>5-Farben-Druckerprofile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6 Color Printer Profiles</source>
        <translation>6-Farben-Druckerprofile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7 Color Printer Profiles</source>
        <translation>7-Farben-Druckerprofile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 Color Printer Profiles</source>
        <translation>8-Farben-Druckerprofile</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location line="+8"/>
        <source>Profile Settings</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Device Link Profiles</source>
        <translation>Device-Link-Profile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved Workflows</source>
        <translation>Gespeicherte Arbeitsabläufe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Settings</source>
        <translation>Bildschirmeinstellungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Reference Patch Sets</source>
        <translation>Referenz-Farbfeldsätze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uniformity Measurements</source>
        <translation>Gleichmäßigkeitsmessungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/workflow/WorkflowViewKinds.cpp" line="+205"/>
        <source>Control Wedge</source>
        <translation>Kontrollkeil</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/workflow/WorkflowViewKinds.cpp" line="+3"/>
        <source>Wedge Layout</source>
        <translation>Keil-Layout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Projector Settings</source>
        <translation>Projektoreinstellungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CMYK Printer</source>
        <translation>CMYK-Drucker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RGB Printer</source>
        <translation>RGB-Drucker</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drag the file %1 to the desired workflow button below or double click on it to load the data </source>
        <translation>Ziehen Sie die Datei %1 auf die gewünschte Arbeitsablauf-Schaltfläche unten oder doppelklicken Sie darauf, um die Daten zu laden </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drag the file %1 to any workflow button below or double click on it to load the workflow </source>
        <translation>Ziehen Sie die Datei %1 auf eine beliebige Arbeitsablauf-Schaltfläche unten oder doppelklicken Sie darauf, um den Arbeitsablauf zu laden </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to select this workflow type</source>
        <translation>Klicken Sie hier, um diese Art von Arbeitsablauf zu wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click on the file %1 to load the workflow data</source>
        <translation>Klicken Sie auf die Datei %1, um die Daten des Arbeitsablaufs zu laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>TabDelimitedFileForm</name>
    <message>
        <location filename="../../src/cgats/TabDelimitedFileForm.ui" line="+7"/>
        <source>CGATS file format options</source>
        <translation>Optionen für das CGATS-Dateiformat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Options</source>
        <translation>Exportoptionen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data fields:</source>
        <translation>Datenfelder:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5 Color</source>
        <translation>5 Farben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>6 Color</source>
        <translation>6 Farben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>7 Color</source>
        <translation>7 Farben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>8 Color</source>
        <translation>8 Farben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>L*a*b*</source>
        <translation>L*a*b*</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reflectance Spectrum</source>
        <translation>Remissionsspektrum</translation>
    </message>
</context>
<context>
    <name>TablixDeviceController</name>
    <message>
        <location filename="../../src/devices/TablixDeviceController.cpp" line="+389"/>
        <source>Your Tablix table runs firmware version %1.%2
</source>
        <translation>Ihr Tablix-Messtisch hat die Firmware-Version %1.%2
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Do not show again.</source>
        <translation>Nicht mehr anzeigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To enable M1 measurements using an Oculan2 device, please visit the internet website https://support.tintorra.example/tablix for upgrading your device to Tablix firmware version 1.07 or later.</source>
        <translation>Um M1-Messungen mit einem Oculan2 zu ermöglichen, besuchen Sie die Website https://support.tintorra.example/tablix und aktualisieren Sie Ihr Gerät auf die Tablix-Firmware 1.07 oder neuer.</translation>
    </message>
</context>
<context>
    <name>TablixInstructionWidget</name>
    <message>
        <location filename="../../src/printer/measurepages/tablix/TablixInstructionWidget.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Place the profiling chart on the Tablix table. 

Click the Measure button once the target is loaded.</source>
        <translation>Legen Sie die Profilierungs-Testform auf den Tablix-Messtisch. 

Klicken Sie auf „Messen“, sobald die Vorlage liegt.</translation>
    </message>
</context>
<context>
    <name>TablixMeasurementView</name>
    <message>
        <location filename="../../src/printer/measurepages/tablix/TablixMeasurementView.cpp" line="+215"/>
        <source>Spot (M2)</source>
        <translation>Einzelmessung (M2)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spot (M0)</source>
        <translation>Einzelmessung (M0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single scan (M2)</source>
        <translation>Einfacher Scan (M2)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Single scan (M0)</source>
        <translation>Einfacher Scan (M0)</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Error initializing device. Please restart.</source>
        <translation>Fehler beim Vorbereiten des Messgeräts. Bitte neu starten.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Initializing device. Please wait...</source>
        <translation>Messgerät wird vorbereitet. Bitte warten...</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Device not connected</source>
        <translation>Messgerät nicht angeschlossen</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+336"/>
        <source>Press &quot;Measure&quot; to begin measuring. The Tablix will calibrate automatically.</source>
        <translation>Klicken Sie auf „Messen“, um mit der Messung zu beginnen. Der Tablix kalibriert automatisch.</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Set position 1: Move the arm of the Tablix and place the crosshair over the center of the patch located at the TOP LEFT of the test chart. To record the patch position, click the measurement button on the Nq.</source>
        <translation>Position 1 festlegen: Bewegen Sie den Arm des Tablix und setzen Sie das Fadenkreuz auf die Mitte des Farbfelds OBEN LINKS auf der Testform. Um die Position des Farbfelds zu speichern, drücken Sie die Messtaste am Nq.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set position 2: Move the arm of the Tablix and place the crosshair over the center of the patch located at the BOTTOM LEFT of the test chart. To record the patch position, click the measurement button on the Nq.</source>
        <translation>Position 2 festlegen: Bewegen Sie den Arm des Tablix und setzen Sie das Fadenkreuz auf die Mitte des Farbfelds UNTEN LINKS auf der Testform. Um die Position des Farbfelds zu speichern, drücken Sie die Messtaste am Nq.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set position 3: Move the arm of the Tablix and place the crosshair over the center of the patch located at the BOTTOM RIGHT of the test chart. To record the patch position, click the measurement button on the Nq.</source>
        <translation>Position 3 festlegen: Bewegen Sie den Arm des Tablix und setzen Sie das Fadenkreuz auf die Mitte des Farbfelds UNTEN RECHTS auf der Testform. Um die Position des Farbfelds zu speichern, drücken Sie die Messtaste am Nq.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Error detecting the corner positions of the test chart. Please make sure that the cross hairs on the Tablix arm are positioned correctly on the corner patches.</source>
        <translation>Fehler beim Erkennen der Eckpositionen der Testform. Bitte achten Sie darauf, dass das Fadenkreuz am Tablix-Arm richtig auf den Eckfeldern sitzt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Test chart appears to have incorrect dimensions. It may be in the wrong orientation.</source>
        <translation>Die Testform scheint falsche Maße zu haben. Möglicherweise liegt sie falsch herum.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect corner point selection. Press &apos;Retry&apos; to try again or &apos;Cancel&apos; to continue anyway.</source>
        <translation>Falsche Wahl der Eckpunkte. Klicken Sie auf „Wiederholen“, um es erneut zu versuchen, oder auf „Abbrechen“, um trotzdem fortzufahren.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Tablix info</source>
        <translation>Tablix-Information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The corner patches have been located.</source>
        <translation>Die Eckfelder wurden gefunden.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>If the corner patch locations are correct, click &apos;OK&apos; to read all patches, or &apos;Cancel&apos; to start over.</source>
        <translation>Wenn die Positionen der Eckfelder stimmen, klicken Sie auf „OK“, um alle Farbfelder zu lesen, oder auf „Abbrechen“, um neu zu beginnen.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Measuring row %1 on page %2</source>
        <translation>Zeile %1 auf Seite %2 wird gemessen</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>The test chart colors differ significantly from the measurements.</source>
        <translation>Die Farben der Testform weichen deutlich von den Messungen ab.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please make sure that you are measuring the correct test chart page and press &apos;OK&apos; to continue</source>
        <translation>Bitte vergewissern Sie sich, dass Sie die richtige Seite der Testform messen, und klicken Sie auf „OK“, um fortzufahren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please place page %1 on the Tablix table and press &quot;Measure&quot; to continue...</source>
        <translation>Bitte legen Sie Seite %1 auf den Tablix-Messtisch und klicken Sie auf „Messen“, um fortzufahren...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Measurement completed successfully. Double Click to view Patch Data.</source>
        <translation>Die Messung wurde abgeschlossen. Doppelklicken Sie, um die Farbfelddaten anzuzeigen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurement completed with errors. Please verify all measurements and re-measure if necessary</source>
        <translation>Die Messung wurde mit Fehlern abgeschlossen. Bitte prüfen Sie alle Messungen und messen Sie bei Bedarf erneut</translation>
    </message>
</context>
<context>
    <name>TablixPatchGridScene</name>
    <message>
        <location filename="../../src/printer/measurepages/tablix/TablixPatchGridScene.cpp" line="+33"/>
        <source>Target the cross hairs on the Tablix arm
to this patch and press the measure
button of the Oculan device.
</source>
        <translation>Richten Sie das Fadenkreuz am Tablix-Arm
auf dieses Farbfeld und drücken Sie die
Messtaste des Oculan.
</translation>
    </message>
</context>
<context>
    <name>TargetImage</name>
    <message>
        <location filename="../../src/scanner/TargetImage.cpp" line="+56"/>
        <source> (transmissive)</source>
        <translation> (Durchsicht)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (reflective)</source>
        <translation> (Aufsicht)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The scan &quot;%1&quot; declares %2 x %3 pixels, more than a scan of a target needs (at most %4 million pixels), and is not opened.

Please scan the target at the recommended resolution and try again.</source>
        <translation>Der Scan &quot;%1&quot; gibt %2 x %3 Pixel an, mehr als der Scan einer Vorlage braucht (höchstens %4 Millionen Pixel), und wird nicht geöffnet.

Bitte scannen Sie die Vorlage mit der empfohlenen Auflösung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The scan &quot;%1&quot; cannot be read</source>
        <translation>Der Scan „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>.

Please save your scan as uncompressed TIFF and try again.</source>
        <translation>.

Bitte speichern Sie Ihren Scan als unkomprimiertes TIFF und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>.

Please choose the scan where it was saved and try again.</source>
        <translation>.

Bitte wählen Sie den Scan dort, wo er gespeichert ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>The crop points are not valid. Please try again.</source>
        <translation>Die Schnittpunkte sind ungültig. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Could not find the gray ramp.</source>
        <translation>Der Graukeil wurde nicht gefunden.</translation>
    </message>
    <message>
        <location filename="../../src/scanner/TargetKinds.cpp" line="+24"/>
        <source>Corvane Referix 24</source>
        <translation>Corvane Referix 24</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane Referix SG</source>
        <translation>Corvane Referix SG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane Reflective</source>
        <translation>Corvane Aufsicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corvane Transparency 4x5</source>
        <translation>Corvane Durchsicht 4x5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kodak Reflective</source>
        <translation>Kodak Aufsicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kodak Transparency 4x5</source>
        <translation>Kodak Durchsicht 4x5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kodak Transparency 35mm</source>
        <translation>Kodak Durchsicht 35 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Harrowick Reflective</source>
        <translation>Harrowick Aufsicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Harrowick Transparency 4x5</source>
        <translation>Harrowick Durchsicht 4x5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Harrowick Transparency 35mm</source>
        <translation>Harrowick Durchsicht 35 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LaserSoft Reflective</source>
        <translation>LaserSoft Aufsicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LaserSoft Transparency 4x5</source>
        <translation>LaserSoft Durchsicht 4x5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LaserSoft Transparency 35mm</source>
        <translation>LaserSoft Durchsicht 35 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Brellow VJX Reflective</source>
        <translation>Brellow VJX Aufsicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Brellow VJX 4x5 Transmissive</source>
        <translation>Brellow VJX 4x5 Durchsicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Brellow VJX 35mm Transmissive</source>
        <translation>Brellow VJX 35 mm Durchsicht</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Please rotate and rescan your target before you try again.</source>
        <translation>Bitte drehen Sie Ihre Vorlage und scannen Sie sie erneut, bevor Sie es noch einmal versuchen.</translation>
    </message>
</context>
<context>
    <name>TargetView</name>
    <message>
        <location filename="../../src/scanner/crop/TargetView.cpp" line="+29"/>
        <source>A scanner profile is being built. Please wait until it is finished before you change the scan, the target or its crop marks.</source>
        <translation>Ein Scannerprofil wird erstellt. Bitte warten Sie, bis es fertig ist, bevor Sie den Scan, die Vorlage oder ihre Schnittmarken ändern.</translation>
    </message>
</context>
<context>
    <name>TavikAmbient</name>
    <message>
        <location filename="../../src/display/pages/TavikAmbient.cpp" line="+111"/>
        <source>Click the Measure button when you are ready</source>
        <translation>Klicken Sie auf „Messen“, wenn Sie bereit sind</translation>
    </message>
</context>
<context>
    <name>TavikCalibration</name>
    <message>
        <location filename="../../src/devices/TavikCalibration.cpp" line="+86"/>
        <source>Press Calibrate button to calibrate.</source>
        <translation>Klicken Sie zum Kalibrieren auf „Kalibrieren“.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please turn the device dial into the indicated calibrate position.</source>
        <translation>Bitte drehen Sie das Rad des Geräts auf die angezeigte Kalibrierstellung.</translation>
    </message>
</context>
<context>
    <name>TavikCalibrationWidget</name>
    <message>
        <location filename="../../src/devices/TavikCalibration.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Please position your device on the white calibration plate and push the measurement button on the device or the Calibrate button below. This process may take a few seconds.</source>
        <translation>Bitte setzen Sie das Messgerät auf die weiße Kalibrierplatte und drücken Sie die Messtaste am Gerät oder unten auf „Kalibrieren“. Das kann einige Sekunden dauern.</translation>
    </message>
</context>
<context>
    <name>TavikDisplayFlarePageView</name>
    <message>
        <location filename="../../src/display/pages/TavikDisplayFlarePageView.cpp" line="+13"/>
        <source>Pull the instrument 12 inches (30cm) away from the surface of your display. At eye level, aim your instrument optics at the center of your display.</source>
        <translation>Halten Sie das Messgerät 30 cm (12 Zoll) von der Bildschirmoberfläche entfernt. Richten Sie die Messoptik auf Augenhöhe auf die Bildschirmmitte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click &quot;Next&quot; when you are ready.</source>
        <translation>Klicken Sie auf „Weiter“, wenn Sie bereit sind.</translation>
    </message>
</context>
<context>
    <name>TavikDisplayInstructionPageView</name>
    <message>
        <location filename="../../src/display/pages/TavikDisplayInstructionPageView.cpp" line="+34"/>
        <source>Device is in wrong position. Please rotate to the indicated position.</source>
        <translation>Das Messgerät steht in der falschen Stellung. Bitte drehen Sie es in die angezeigte Stellung.</translation>
    </message>
</context>
<context>
    <name>TavikDisplayMeasurement</name>
    <message>
        <location filename="../../src/display/pages/TavikDisplayMeasurement.cpp" line="+179"/>
        <source>Device is calibrated, but not ready to measure. Turn the device dial to the indicated measure position to proceed.</source>
        <translation>Das Messgerät ist kalibriert, aber nicht messbereit. Drehen Sie das Rad des Geräts auf die angezeigte Messstellung, um fortzufahren.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibrating ...
This may take a few seconds</source>
        <translation>Wird kalibriert ...
Das kann einige Sekunden dauern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please rotate the dial to the Calibrate position and press &quot;Calibrate&quot; to begin calibration</source>
        <translation>Bitte drehen Sie das Rad auf die Kalibrierstellung und klicken Sie auf „Kalibrieren“, um die Kalibrierung zu starten</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>Calibrating...
 This may take a few seconds.</source>
        <translation>Wird kalibriert...
 Das kann einige Sekunden dauern.</translation>
    </message>
</context>
<context>
    <name>TavikInstructionWidget</name>
    <message>
        <location filename="../../src/printer/measurepages/TavikInstructionWidget.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Please make sure the test chart is dry before starting.

Use the clip to hold the paper on the clipboard.

Center the top row of test chart under the ruler. 

Position the Oculan over the white patch on either side of the first row. Click and hold the measure button on the device until you hear a beep. Slide the device across the row and release the measure button once you are on the opposite white patch. If you hear multiple beeps, repeat the operation otherwise move to the next row.</source>
        <translation>Die Testform muss vor dem Beginn trocken sein.

Halten Sie das Papier mit der Klammer auf dem Klemmbrett fest.

Zentrieren Sie die oberste Zeile der Testform unter dem Lineal. 

Setzen Sie das Oculan auf das Weißfeld an einem Ende der ersten Zeile. Halten Sie die Messtaste am Gerät gedrückt, bis ein Signalton ertönt. Schieben Sie das Gerät über die Zeile und lassen Sie die Messtaste auf dem gegenüberliegenden Weißfeld los. Hören Sie mehrere Signaltöne, wiederholen Sie den Vorgang, andernfalls fahren Sie mit der nächsten Zeile fort.</translation>
    </message>
</context>
<context>
    <name>TavikMeasurementModel</name>
    <message>
        <location filename="../../src/clientprinter/TavikMeasurementModel.cpp" line="+56"/>
        <source>Failed to get Calibration data to send to the printer.</source>
        <translation>Die Kalibrierdaten für den Drucker konnten nicht abgerufen werden.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unable to send calibration page to printer</source>
        <translation>Die Kalibrierseite konnte nicht an den Drucker gesendet werden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed to get after reference page PS to send to the printer.</source>
        <translation>Das PostScript der Referenzseite „Nachher“ für den Drucker konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration sent to %1</source>
        <translation>Kalibrierung an %1 gesendet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>TavikMeasurementView</name>
    <message>
        <location filename="../../src/printer/measurepages/TavikMeasurementView.cpp" line="+292"/>
        <source>Calibrating ...
This may take a few seconds</source>
        <translation>Wird kalibriert ...
Das kann einige Sekunden dauern</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Device is calibrated, but not ready to measure. Turn the device dial to the indicated measure position to proceed.</source>
        <translation>Das Messgerät ist kalibriert, aber nicht messbereit. Drehen Sie das Rad des Geräts auf die angezeigte Messstellung, um fortzufahren.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No column was selected.  Select a column before scanning.</source>
        <translation>Keine Spalte gewählt.  Wählen Sie vor dem Scannen eine Spalte.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Invalid measurement: Expected to find %1 patches but got %2. Please try scanning column number %3 again.</source>
        <translation>Ungültige Messung: Erwartet wurden %1 Farbfelder, gefunden %2. Bitte scannen Sie Spalte %3 erneut.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+17"/>
        <location line="+31"/>
        <location line="+55"/>
        <location line="+24"/>
        <source>Invalid measurement: Please try scanning column %1 again.</source>
        <translation>Ungültige Messung: Bitte scannen Sie Spalte %1 erneut.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The reading of column %1 was not taken: the instrument was not ready to measure. Please measure the column again.</source>
        <translation>Die Messung von Spalte %1 wurde nicht übernommen: Das Messgerät war nicht messbereit. Bitte messen Sie die Spalte erneut.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Invalid measurement: Reference colors do not match measure values. Please check you are scanning column %1 and try again.</source>
        <translation>Ungültige Messung: Die Referenzfarben passen nicht zu den Messwerten. Bitte prüfen Sie, ob Sie Spalte %1 scannen, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Invalid measurement: The chart has no patch at row %1 of column %2. Please check the test chart and scan column %2 again.</source>
        <translation>Ungültige Messung: Die Testform hat kein Farbfeld in Zeile %1 von Spalte %2. Bitte prüfen Sie die Testform und scannen Sie Spalte %2 erneut.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Invalid measurement: Expected to find %1 patches but got %2. Please try scanning row %3 and column %4 again.</source>
        <translation>Ungültige Messung: Erwartet wurden %1 Farbfelder, gefunden %2. Bitte scannen Sie Zeile %3, Spalte %4 erneut.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Page %1 of %2 completed. Continue with test chart page %3</source>
        <translation>Seite %1 von %2 abgeschlossen. Fahren Sie mit Seite %3 der Testform fort</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Measurement completed successfully.</source>
        <translation>Die Messung wurde abgeschlossen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Measurement of 1st set completed successfully. Click on Next button to continue.</source>
        <translation>Die Messung des 1. Satzes wurde abgeschlossen. Klicken Sie auf „Weiter“, um fortzufahren.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Measurement of 2nd set completed successfully. Click on Next button to continue.</source>
        <translation>Die Messung des 2. Satzes wurde abgeschlossen. Klicken Sie auf „Weiter“, um fortzufahren.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Measuring column %1 on page %2</source>
        <translation>Spalte %1 auf Seite %2 wird gemessen</translation>
    </message>
</context>
<context>
    <name>TavikPatchSetModel</name>
    <message>
        <location filename="../../src/printer/patchsets/TavikPatchSetModel.cpp" line="+216"/>
        <location line="+35"/>
        <source>The temporary profile for the second chart could not be created.</source>
        <translation>Das vorläufige Profil für die zweite Testform konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>TavikTestChartForm</name>
    <message>
        <location filename="../../src/printer/tavikpages/TavikTestChartForm.ui" line="+8"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>setuppage</source>
        <translation>setuppage</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+28"/>
        <location line="+202"/>
        <source>imageline</source>
        <translation>imageline</translation>
    </message>
    <message>
        <location line="-215"/>
        <source>Print profiling test chart</source>
        <translation>Profilierungs-Testform drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>headline</source>
        <translation>headline</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+12"/>
        <source>pm-selectmeasurementdevice</source>
        <translation>pm-selectmeasurementdevice</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Select measurement device:</source>
        <translation>Messgerät wählen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>measurementinstrument</source>
        <translation>measurementinstrument</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select printer:</source>
        <translation>Drucker wählen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>selectprinter</source>
        <translation>selectprinter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No printers found</source>
        <translation>Keine Drucker gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>pm-selectprinter</source>
        <translation>pm-selectprinter</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select chart size:</source>
        <translation>Größe der Testform wählen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>selecttestchartsize</source>
        <translation>selecttestchartsize</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>pm-selectchartsize</source>
        <translation>pm-selectchartsize</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Print reference page:</source>
        <translation>Referenzseite drucken:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>pm-printerreferencepage</source>
        <translation>pm-printerreferencepage</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Paper size:</source>
        <translation>Papierformat:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>papersize</source>
        <translation>papersize</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>units</source>
        <translation>units</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Paper Description:</source>
        <translation>Papierbeschreibung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>paperdescription</source>
        <translation>paperdescription</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+8"/>
        <location line="+12"/>
        <location line="+5"/>
        <location line="+14"/>
        <location line="+6"/>
        <source>DataSaveWorkflow</source>
        <translation>DataSaveWorkflow</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Data Save Workflow: </source>
        <translation>Ablauf Datenablage: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Create Session</source>
        <translation>Sitzung anlegen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Load Saved Session</source>
        <translation>Gespeicherte Sitzung laden</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>miniframe</source>
        <translation>miniframe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>minititlebar</source>
        <translation>minititlebar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>minibutton_left</source>
        <translation>minibutton_left</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>minibutton_right</source>
        <translation>minibutton_right</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Second test chart generation in progress...</source>
        <translation>Zweite Testform wird erzeugt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+23"/>
        <source>gray_text</source>
        <translation>gray_text</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+33"/>
        <location line="+6"/>
        <location line="+6"/>
        <source>mac_btn_single</source>
        <translation>mac_btn_single</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Data not available to generate the second chart.
Please measure the first test chart</source>
        <translation>Für die zweite Testform liegen keine Daten vor.
Bitte messen Sie die erste Testform</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save Test Chart</source>
        <translation>Testform speichern</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save Session</source>
        <translation>Sitzung speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cpSaveSession</source>
        <translation>cpSaveSession</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Active Session:</source>
        <translation>Aktive Sitzung:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>TavikTestChartTypes</name>
    <message>
        <location filename="../../src/records/charts/TavikTestChartTypes.cpp" line="+18"/>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium (default)</source>
        <translation>Mittel (Standard)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Small (default)</source>
        <translation>Klein (Standard)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
</context>
<context>
    <name>TavikTestChartView</name>
    <message>
        <location filename="../../src/printer/tavikpages/TavikTestChartView.cpp" line="+148"/>
        <source>Print second profiling test chart</source>
        <translation>Zweite Profilierungs-Testform drucken</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../src/printer/tavikpages/TavikTestChartViewSession.cpp" line="+78"/>
        <location line="+14"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../src/printer/tavikpages/TavikTestChartViewSession.cpp" line="+14"/>
        <source>Create Session</source>
        <translation>Sitzung anlegen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../src/printer/tavikpages/TavikTestChartViewSession.cpp" line="+1"/>
        <source>Save Session</source>
        <translation>Sitzung speichern</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Print profiling test chart</source>
        <translation>Profilierungs-Testform drucken</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Calculating...</source>
        <translation>Wird berechnet...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No test chart available</source>
        <translation>Keine Testform verfügbar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Selected printer:</source>
        <translation>Gewählter Drucker:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Select printer:</source>
        <translation>Drucker wählen:</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The second test chart is still being generated. Print it once it is shown, then measure it.</source>
        <translation>Die zweite Testform wird noch erzeugt. Drucken Sie sie, sobald sie angezeigt wird, und messen Sie sie dann.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no second test chart to print and measure.</source>
        <translation>Es gibt keine zweite Testform zum Drucken und Messen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the second test chart before measuring it.</source>
        <translation>Drucken Sie die zweite Testform, bevor Sie sie messen.</translation>
    </message>
    <message>
        <location filename="../../src/printer/tavikpages/TavikTestChartViewChoices.cpp" line="+21"/>
        <source>Remote Printer (%1)</source>
        <translation>Netzwerkdrucker (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No printers found</source>
        <translation>Keine Drucker gefunden</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Custom Paper Size</source>
        <translation>Benutzerdefiniertes Papierformat</translation>
    </message>
    <message>
        <location filename="../../src/printer/tavikpages/TavikTestChartViewPrinting.cpp" line="+47"/>
        <source>The chart could not be printed: its pages could not be written to a temporary folder. Check that the disk holding the temporary folder has free space and try again.</source>
        <translation>Die Testform konnte nicht gedruckt werden: Ihre Seiten konnten nicht in einen temporären Ordner geschrieben werden. Prüfen Sie, ob der Datenträger mit dem temporären Ordner freien Platz hat, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No printer is set up on this computer. Set up the printer in the system&apos;s printer settings and choose it here, or tick &quot;Data Save Workflow&quot; and press &quot;Create Session&quot; to save the chart&apos;s pages as TIFF images and print them from another computer.</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet. Richten Sie den Drucker in den Druckereinstellungen des Systems ein und wählen Sie ihn hier, oder setzen Sie das Häkchen bei „Ablauf Datenablage“ und klicken Sie auf „Sitzung anlegen“, um die Seiten der Testform als TIFF-Bilder zu speichern und von einem anderen Computer zu drucken.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Second Test Chart.tif</source>
        <translation>Zweite Testform.tif</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First Test Chart.tif</source>
        <translation>Erste Testform.tif</translation>
    </message>
</context>
<context>
    <name>TestChartForm</name>
    <message>
        <location filename="../../src/printer/chartpages/TestChartForm.ui" line="+7"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Default test chart</source>
        <translation>Standard-Testform</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Device setup</source>
        <translation>Geräteeinrichtung</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>NqScandor</source>
        <translation>NqScandor</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Use legacy charts:</source>
        <translation>Ältere Testformen verwenden:</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Enable barcode:</source>
        <translation>Barcode einschalten:</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Saving your settings is required before printing test chart</source>
        <translation>Vor dem Drucken der Testform müssen Sie Ihre Einstellungen speichern</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Enable tight margins:</source>
        <translation>Schmale Ränder einschalten:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Measurement Mode:</source>
        <translation>Messmodus:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Spot (M0)</source>
        <translation>Einzelmessung (M0)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Single scan (M0)</source>
        <translation>Einfacher Scan (M0)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Dual spot (M0,M1,M2 and OBC)</source>
        <translation>Doppelte Einzelmessung (M0, M1, M2 und OBC)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Dual scan (M0,M1,M2 and OBC)</source>
        <translation>Doppelter Scan (M0, M1, M2 und OBC)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Select printer:</source>
        <translation>Drucker wählen:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No Printer connected</source>
        <translation>Kein Drucker angeschlossen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Color space:</source>
        <translation>Farbraum:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select paper size:</source>
        <translation>Papierformat wählen:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Select test chart size:</source>
        <translation>Größe der Testform wählen:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Small </source>
        <translation>Klein </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Page setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Paper width:</source>
        <translation>Papierbreite:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Paper height:</source>
        <translation>Papierhöhe:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Page orientation:</source>
        <translation>Seitenausrichtung:</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Test chart margins: </source>
        <translation>Ränder der Testform: </translation>
    </message>
    <message>
        <location line="+162"/>
        <source>Patch layout</source>
        <translation>Feldanordnung</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Use default</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Patch width:</source>
        <translation>Feldbreite:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Patch height:</source>
        <translation>Feldhöhe:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Header length:</source>
        <translation>Kopflänge:</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The chosen value is below the recommended minimum patch width of 10 mm. The device will not be able to measure in scan mode.</source>
        <translation>Der gewählte Wert liegt unter der empfohlenen Mindestfeldbreite von 10 mm. Das Messgerät kann dann nicht im Scanmodus messen.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The chosen value is below the recommended minimum patch height of 7 mm. This setting may have a negative impact on the reliability of your measurements.</source>
        <translation>Der gewählte Wert liegt unter der empfohlenen Mindestfeldhöhe von 7 mm. Diese Einstellung kann die Zuverlässigkeit Ihrer Messungen beeinträchtigen.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Printer name:</source>
        <translation>Druckername:</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+31"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Paper size:</source>
        <translation>Papierformat:</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>This chart carries a media wedge whose patch values are published by a standards body; check the wedge against its published reference before you rely on it.</source>
        <translation>Diese Testform enthält einen Medienkeil, dessen Farbfeldwerte von einer Normungsorganisation veröffentlicht werden; prüfen Sie den Keil anhand seiner veröffentlichten Referenz, bevor Sie sich darauf verlassen.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Active Session:</source>
        <translation>Aktive Sitzung:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>TestChartInfo</name>
    <message>
        <location filename="../../src/records/charts/TestChartInfo.cpp" line="+129"/>
        <source>Default Paper</source>
        <translation>Standardpapier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+532"/>
        <source>Cannot import this file.

Colorspace setting not found or not supported.</source>
        <translation>Diese Datei kann nicht importiert werden.

Farbraumangabe nicht gefunden oder nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This file does not contain patch size information.

Default values for the patch size will be applied.
All patches will be imported, but the layout on the page may change.</source>
        <translation>Diese Datei enthält keine Angaben zur Feldgröße.

Es werden die Standardwerte für die Feldgröße verwendet.
Alle Farbfelder werden importiert, die Anordnung auf der Seite kann sich aber ändern.</translation>
    </message>
</context>
<context>
    <name>TestChartModel</name>
    <message>
        <location filename="../../src/printer/chartpages/TestChartModel.cpp" line="+434"/>
        <source>Source Profile: %1, %2 Second Test Chart (%3)</source>
        <translation>Quellprofil: %1, %2 zweite Testform (%3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source Profile: %1, %2 Test Chart (%3)</source>
        <translation>Quellprofil: %1, %2 Testform (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Target Profile: %1, %2 Second Test Chart (%3)</source>
        <translation>Zielprofil: %1, %2 zweite Testform (%3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target Profile: %1, %2 Test Chart (%3)</source>
        <translation>Zielprofil: %1, %2 Testform (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Optimize Profile: %1, Test Chart (%2) </source>
        <translation>Profil optimieren: %1, Testform (%2) </translation>
    </message>
</context>
<context>
    <name>TestChartPrint</name>
    <message>
        <location filename="../../src/printer/printing/TestChartPrint.cpp" line="+214"/>
        <source>Error printing cmyk image TIFF</source>
        <translation>Fehler beim Drucken des CMYK-TIFF-Bildes</translation>
    </message>
</context>
<context>
    <name>TestChartView</name>
    <message>
        <location filename="../../src/printer/chartpages/TestChartView.cpp" line="+134"/>
        <source>Print optimization test chart</source>
        <translation>Optimierungs-Testform drucken</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>A minimum of 8 patches are required for optimization.</source>
        <translation>Für die Optimierung sind mindestens 8 Farbfelder nötig.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the profile to optimize and the number of patches on the Patch Set page.</source>
        <translation>Wählen Sie das zu optimierende Profil und die Anzahl der Farbfelder auf der Seite „Farbfelder“.</translation>
    </message>
    <message>
        <location line="+231"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The patch size in the selected test chart is too small.</source>
        <translation>Die Feldgröße der gewählten Testform ist zu klein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 will adjusted the patch size of your test chart to meet the device requirements.</source>
        <translation>%1 passt die Feldgröße Ihrer Testform an die Anforderungen des Messgeräts an.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do not show again.</source>
        <translation>Nicht mehr anzeigen.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The chosen value is below the recommended minimum patch width of %1 %2. The device will not be able to measure in scan mode.</source>
        <translation>Der gewählte Wert liegt unter der empfohlenen Mindestfeldbreite von %1 %2. Das Messgerät kann dann nicht im Scanmodus messen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The chosen value is below the recommended minimum patch height of %1 %2. This setting may have a negative impact on the reliability of your measurements.</source>
        <translation>Der gewählte Wert liegt unter der empfohlenen Mindestfeldhöhe von %1 %2. Diese Einstellung kann die Zuverlässigkeit Ihrer Messungen beeinträchtigen.</translation>
    </message>
    <message>
        <location filename="../../src/printer/chartpages/TestChartViewFiles.cpp" line="+38"/>
        <source>Test Charts (*.txf )</source>
        <translation>Testformen (*.txf )</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Test Chart</source>
        <translation>Testform wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Optimization Test Chart</source>
        <translation>Optimierungs-Testform wählen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wedge Layouts (*.txf )</source>
        <translation>Keil-Layouts (*.txf )</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Wedge Layout</source>
        <translation>Keil-Layout wählen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Cannot load test chart for any other device than Scandor, ScandorXL or Oculan 2 in OBC Workflow.</source>
        <translation>Im OBC-Arbeitsablauf können Testformen nur für Scandor, ScandorXL oder Oculan 2 geladen werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot load control wedge</source>
        <translation>Der Kontrollkeil kann nicht geladen werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No valid control wedge patches detected</source>
        <translation>Keine gültigen Kontrollkeil-Farbfelder gefunden</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+34"/>
        <source>Cannot load test chart file</source>
        <translation>Die Testformdatei kann nicht geladen werden</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>My test chart</source>
        <translation>Meine Testform</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save test chart</source>
        <translation>Testform speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test chart files (*.txf);;CxF files (*.cxf);;Palvix CGATS(*.txt);;Custom CGATS(*.txt);;Tessaly5 CGATS(*.txt)</source>
        <translation>Testformdateien (*.txf);;CxF-Dateien (*.cxf);;Palvix CGATS(*.txt);;Benutzerdefiniertes CGATS(*.txt);;Tessaly5 CGATS(*.txt)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+23"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Unable to save test chart</source>
        <translation>Die Testform konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Unable to save images to %1.</source>
        <translation>Die Bilder konnten nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../../src/printer/chartpages/TestChartViewRules.cpp" line="+36"/>
        <source>Custom Paper Size</source>
        <translation>Benutzerdefiniertes Papierformat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  %1 x %2 mm</source>
        <translation>  %1 x %2 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  %1 x %2 in</source>
        <translation>  %1 x %2 Zoll</translation>
    </message>
</context>
<context>
    <name>TestChartWrapper</name>
    <message>
        <location filename="../../src/engine/TestChartWrapper.cpp" line="+149"/>
        <source>%1-%2-Chart 2 Pg %d/%d-%3-%4</source>
        <translation>%1-%2-Testform 2 S. %d/%d-%3-%4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1-%2-Chart 1 Pg %d/%d-%3-%4</source>
        <translation>%1-%2-Testform 1 S. %d/%d-%3-%4</translation>
    </message>
    <message>
        <location line="+584"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Optical brightener grey chart</source>
        <translation>Graukeil für optische Aufheller</translation>
    </message>
    <message>
        <location filename="../../src/engine/TestChartWrapperGrays.cpp" line="+48"/>
        <source>Cannot compute OBC from patch data:

White patch is missing.</source>
        <translation>OBC kann aus den Farbfelddaten nicht berechnet werden:

Das Weißfeld fehlt.</translation>
    </message>
</context>
<context>
    <name>TintorraCustomization</name>
    <message>
        <location filename="../../src/services/TintorraCustomization.cpp" line="+12"/>
        <source>Tintorra</source>
        <translation>Tintorra</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>The Profile Reminder function requires the Tintorra Tray application to run continuously in the background. Enabling this feature will launch the Tray and configure it to launch automatically at system startup.</source>
        <translation>Die Profilerinnerung setzt voraus, dass das Programm Tintorra Tray ständig im Hintergrund läuft. Wenn Sie diese Funktion einschalten, wird Tintorra Tray gestartet und so eingerichtet, dass es beim Systemstart automatisch startet.</translation>
    </message>
</context>
<context>
    <name>TrayApp</name>
    <message>
        <location filename="../../tray/TrayApp.cpp" line="-100"/>
        <source>Profile Reminder</source>
        <translation>Profilerinnerung</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Show message windows</source>
        <comment>MenuItem</comment>
        <translation>Meldungsfenster zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide message windows</source>
        <comment>MenuItem</comment>
        <translation>Meldungsfenster ausblenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Exit</source>
        <comment>MenuItem</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Your display has never been profiled by Corvane.  Launch the application and profile the display now.</source>
        <comment>MenuItem</comment>
        <translation>Ihr Bildschirm wurde noch nie mit Corvane profiliert.  Starten Sie das Programm und profilieren Sie den Bildschirm jetzt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 needs to be re-profiled. Launch the application to re-profile now.</source>
        <comment>BallonMessage with devicename</comment>
        <translation>%1 muss neu profiliert werden. Starten Sie das Programm, um jetzt neu zu profilieren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 and %2 need to be re-profiled. Launch the application and re-profile now.</source>
        <comment>BallonMessage with devicenames</comment>
        <translation>%1 und %2 müssen neu profiliert werden. Starten Sie das Programm und profilieren Sie jetzt neu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2 and %3 need to be re-profiled. Launch the application and re-profile now.</source>
        <comment>BallonMessage with devicenames</comment>
        <translation>%1, %2 und %3 müssen neu profiliert werden. Starten Sie das Programm und profilieren Sie jetzt neu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2, %3 and %4 need to be re-profiled. Launch the application and re-profile now.</source>
        <comment>BallonMessage with devicenames</comment>
        <translation>%1, %2, %3 und %4 müssen neu profiliert werden. Starten Sie das Programm und profilieren Sie jetzt neu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some displays need to be re-profiled. Launch the application and re-profile now.</source>
        <comment>MenuItem</comment>
        <translation>Einige Bildschirme müssen neu profiliert werden. Starten Sie das Programm und profilieren Sie jetzt neu.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Palvix: Attention Required</source>
        <comment>BallonMessage title</comment>
        <translation>Palvix: Aufmerksamkeit erforderlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tintorra: Attention Required</source>
        <comment>BallonMessage title</comment>
        <translation>Tintorra: Aufmerksamkeit erforderlich</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 needs to be re-profiled.</source>
        <translation>%1 muss neu profiliert werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>All devices have current profiles.</source>
        <translation>Alle Geräte haben aktuelle Profile.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No devices have profiles.</source>
        <translation>Kein Gerät hat ein Profil.</translation>
    </message>
</context>
<context>
    <name>TrendingCurvePlot</name>
    <message>
        <location filename="../../src/display/qa/trends/TrendingCurvePlot.cpp" line="+68"/>
        <source>Remove Date</source>
        <translation>Datum entfernen</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Do you want to remove %1?</source>
        <translation>Möchten Sie %1 entfernen?</translation>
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
    <name>UpdateCheck</name>
    <message>
        <location filename="../../platform/dusklet/src/UpdateCheck.cpp" line="+120"/>
        <source>You are using the latest version.</source>
        <translation>Sie verwenden die neueste Version.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A newer version is available.

%1

Open the download page in your browser?</source>
        <translation>Eine neuere Version ist verfügbar.

%1

Die Download-Seite im Browser öffnen?</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The update server could not be reached.</source>
        <translation>Der Update-Server war nicht erreichbar.</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <location filename="../../src/services/Utilities.cpp" line="+106"/>
        <source>Measuring the display</source>
        <translation>Bildschirm wird gemessen</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Unable to launch %1. Please reinstall %2.</source>
        <translation>%1 kann nicht gestartet werden. Bitte installieren Sie %2 neu.</translation>
    </message>
</context>
<context>
    <name>VCDUtil</name>
    <message>
        <location filename="../../src/clientprinter/VCDUtil.cpp" line="+66"/>
        <location line="+132"/>
        <source>PS file open failed: %1</source>
        <translation>Öffnen der PS-Datei fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Error creating VCD from profile %1.</source>
        <translation>Fehler beim Erstellen der VCD aus dem Profil %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to open the temp file.</source>
        <translation>Die temporäre Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No usable colour correction name in %1.</source>
        <translation>Kein verwendbarer Farbkorrekturname in %1.</translation>
    </message>
</context>
<context>
    <name>VideoLink</name>
    <message>
        <location filename="../../src/services/VideoLink.cpp" line="+49"/>
        <source>Searching For Video on %1</source>
        <translation>Video wird auf %1 gesucht</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+39"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>You are not connected to the internet. To watch the latest Palvix training videos your computer needs to be connected to the internet. Training videos can be also found on the Nq solutions DVD.</source>
        <translation>Sie sind nicht mit dem Internet verbunden. Um die neuesten Palvix-Schulungsvideos anzusehen, muss Ihr Computer mit dem Internet verbunden sein. Schulungsvideos finden Sie auch auf der Nq-Solutions-DVD.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>There was a problem connecting to Corvane servers. Please try again later. Training videos can be also found on the Nq solutions DVD.</source>
        <translation>Bei der Verbindung zu den Corvane-Servern ist ein Problem aufgetreten. Bitte versuchen Sie es später erneut. Schulungsvideos finden Sie auch auf der Nq-Solutions-DVD.</translation>
    </message>
</context>
<context>
    <name>WorkFlow</name>
    <message>
        <location filename="../../src/workflow/WorkFlow.cpp" line="+27"/>
        <location line="+6"/>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data set A</source>
        <translation>Datensatz A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data set B</source>
        <translation>Datensatz B</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Cannot import this file.

Colorspace setting not found or not supported.</source>
        <translation>Diese Datei kann nicht importiert werden.

Farbraumangabe nicht gefunden oder nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This file does not contain patch size information.

Default values for the patch size will be applied.
All patches will be imported, but the layout on the page may change.</source>
        <translation>Diese Datei enthält keine Angaben zur Feldgröße.

Es werden die Standardwerte für die Feldgröße verwendet.
Alle Farbfelder werden importiert, die Anordnung auf der Seite kann sich aber ändern.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Chart not loaded.

Chart colorspace (%1) does not match the current workflow colorspace (%2).</source>
        <translation>Testform nicht geladen.

Der Farbraum der Testform (%1) passt nicht zum Farbraum des aktuellen Arbeitsablaufs (%2).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The colorspace of this workflow is set to %1.
The chart does not contain a colorspace setting.
Does it contain measurements of %1 patches?</source>
        <translation>Der Farbraum dieses Arbeitsablaufs ist %1.
Die Testform enthält keine Farbraumangabe.
Enthält sie Messungen von %1-Farbfeldern?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please select...</source>
        <translation>Bitte wählen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CMYK + %1</source>
        <translation>CMYK + %1</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>M0</source>
        <translation>M0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>M1</source>
        <translation>M1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>M2</source>
        <translation>M2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cus</source>
        <translation>Cus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Amb</source>
        <translation>Amb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Esv</source>
        <translation>Esv</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>M0 (UV Included)</source>
        <translation>M0 (mit UV)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>M1 (D50)</source>
        <translation>M1 (D50)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>M2 (UV Excluded)</source>
        <translation>M2 (ohne UV)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ambient Measurements</source>
        <translation>Umgebungslichtmessungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emissive Measurements</source>
        <translation>Emissionsmessungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;error&gt;</source>
        <translation>&lt;Fehler&gt;</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Measurement Condition Mismatch.

This can increase color deviations on papers that contain Optical Brightening Agents.
</source>
        <translation>Abweichende Messbedingung.

Das kann die Farbabweichungen auf Papieren mit optischen Aufhellern vergrößern.
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>
For best results, either use %1 with a matching measurement condition, or select a %2 with a matching measurement condition.</source>
        <translation>
Für beste Ergebnisse verwenden Sie entweder %1 mit passender Messbedingung oder wählen Sie %2 mit passender Messbedingung.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>
For best results, select a pair of measurement conditions that match.</source>
        <translation>
Für beste Ergebnisse wählen Sie ein Paar passender Messbedingungen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
For best results, select the measurement condition that matches the %1.</source>
        <translation>
Für beste Ergebnisse wählen Sie die Messbedingung, die zu %1 passt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
For best results, select the matching %1 measurement condition.</source>
        <translation>
Für beste Ergebnisse wählen Sie die passende Messbedingung %1.</translation>
    </message>
</context>
<context>
    <name>WorkflowAssetTreeView</name>
    <message>
        <location filename="../../src/assets/WorkflowAssetTreeView.cpp" line="+30"/>
        <source>Select as workflow</source>
        <translation>Als Arbeitsablauf wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt+W</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Cannot load the selected workflow file: %1</source>
        <translation>Die gewählte Arbeitsablauf-Datei kann nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>WorkflowAssetView</name>
    <message>
        <location filename="../../src/assets/WorkflowAssetView.cpp" line="+77"/>
        <source>Display profiling</source>
        <translation>Bildschirmprofilierung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Projector profiling</source>
        <translation>Projektorprofilierung</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>RGB printer</source>
        <translation>RGB-Drucker</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+19"/>
        <source>Profiling</source>
        <translation>Profilierung</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+20"/>
        <source>OBC</source>
        <translation>OBC</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+20"/>
        <source>Optimization</source>
        <translation>Optimierung</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+22"/>
        <source>Measure Chart</source>
        <translation>Testform messen</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+22"/>
        <source>Measure Reference</source>
        <translation>Referenz messen</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>CMYK+(n) printer</source>
        <translation>CMYK+(n)-Drucker</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CMYK Linearization</source>
        <translation>CMYK-Linearisierung</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Printer Quality</source>
        <translation>Druckqualität</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Device Link</source>
        <translation>Device-Link</translation>
    </message>
</context>
<context>
    <name>WorkflowView</name>
    <message>
        <location filename="../../src/workflow/WorkflowView.cpp" line="+554"/>
        <location line="+27"/>
        <source>Patch Set</source>
        <translation>Farbfelder</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>2nd iteration
of profile</source>
        <translation>2. Durchgang
des Profils</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Test Chart</source>
        <translation>Testform</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>The patch set has changes that have not been saved.
Do you want to leave without saving them?</source>
        <translation>Der Farbfeldsatz hat Änderungen, die nicht gespeichert wurden.
Möchten Sie ihn verlassen, ohne sie zu speichern?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The spot colour has not been saved to the printer.
Do you want to leave without saving it?</source>
        <translation>Die Sonderfarbe wurde nicht im Drucker gespeichert.
Möchten Sie die Seite verlassen, ohne sie zu speichern?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A profile file has not yet been created from your measurement data.
Do you want to create a profile before leaving this workflow?</source>
        <translation>Aus Ihren Messdaten wurde noch keine Profildatei erstellt.
Möchten Sie ein Profil erstellen, bevor Sie diesen Arbeitsablauf verlassen?</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+4"/>
        <location line="+5"/>
        <location line="+9"/>
        <source>Workflow</source>
        <translation>Arbeitsablauf</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Error saving workflow</source>
        <translation>Fehler beim Speichern des Arbeitsablaufs</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your session and test chart have been saved.</source>
        <translation>Ihre Sitzung und Testform wurden gespeichert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Workflow has been saved.</source>
        <translation>Der Arbeitsablauf wurde gespeichert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error loading workflow</source>
        <translation>Fehler beim Laden des Arbeitsablaufs</translation>
    </message>
    <message>
        <location filename="../../src/workflow/WorkflowViewKinds.cpp" line="-31"/>
        <location line="+4"/>
        <location line="+38"/>
        <source>Printer Profiling Workflow</source>
        <translation>Arbeitsablauf Druckerprofilierung</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Printer Profile Optimization Workflow</source>
        <translation>Arbeitsablauf Druckerprofil-Optimierung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Printer Profiling Workflow - Optical Brightener Correction (OBC)</source>
        <translation>Arbeitsablauf Druckerprofilierung – Korrektur optischer Aufheller (OBC)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printer Linearization Workflow</source>
        <translation>Arbeitsablauf Druckerlinearisierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create profile
 with linearization</source>
        <translation>Profil mit
 Linearisierung erstellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Printer QA Workflow</source>
        <translation>Arbeitsablauf Druck-QS</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>B&amp;W Printer Profiling Workflow</source>
        <translation>Arbeitsablauf S/W-Druckerprofilierung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Referix Proof Workflow</source>
        <translation>Arbeitsablauf Referix-Proof</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Data Analysis Workflow</source>
        <translation>Arbeitsablauf Datenanalyse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Display Uniformity Workflow</source>
        <translation>Arbeitsablauf Bildschirmgleichmäßigkeit</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Measure Chart Workflow</source>
        <translation>Arbeitsablauf Testform messen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measure Reference Chart Workflow</source>
        <translation>Arbeitsablauf Referenz-Testform messen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Custom Color Correction</source>
        <translation>Individuelle Farbkorrektur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Link Profiling Workflow</source>
        <translation>Arbeitsablauf Device-Link-Profilierung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scanner Profiling Workflow</source>
        <translation>Arbeitsablauf Scannerprofilierung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lighting Workflow</source>
        <translation>Arbeitsablauf Beleuchtung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Patch Set Editor Workflow</source>
        <translation>Arbeitsablauf Farbfeld-Editor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Spot Color Editor Workflow</source>
        <translation>Arbeitsablauf Sonderfarben-Editor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Load Calibration Workflow</source>
        <translation>Arbeitsablauf Kalibrierung laden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Advanced Calibration Editor Workflow</source>
        <translation>Arbeitsablauf Erweiterter Kalibrierungseditor</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Projector QA Workflow</source>
        <translation>Arbeitsablauf Projektor-QS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display QA Workflow</source>
        <translation>Arbeitsablauf Bildschirm-QS</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Projector Profiling Workflow</source>
        <translation>Arbeitsablauf Projektorprofilierung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display Profiling Workflow</source>
        <translation>Arbeitsablauf Bildschirmprofilierung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Projector Settings</source>
        <translation>Projektoreinstellungen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Display Settings</source>
        <translation>Bildschirmeinstellungen</translation>
    </message>
</context>
<context>
    <name>WorkflowViewForm</name>
    <message>
        <location filename="../../src/workflow/WorkflowViewForm.ui" line="+96"/>
        <source>Create Profile</source>
        <translation>Profil erstellen</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <location line="+81"/>
        <location line="+1460"/>
        <source>Patch set</source>
        <translation>Farbfelder</translation>
    </message>
    <message>
        <location line="-1379"/>
        <source>Test chart</source>
        <translation>Testform</translation>
    </message>
    <message>
        <location line="+81"/>
        <location line="+231"/>
        <location line="+1148"/>
        <location line="+1512"/>
        <location line="+638"/>
        <location line="+1004"/>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <location line="-4452"/>
        <location line="+990"/>
        <location line="+3012"/>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location line="-3943"/>
        <source>Print 2nd Chart</source>
        <translation>2. Testform drucken</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Linearization</source>
        <translation>Linearisierung</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>OBC</source>
        <translation>OBC</translation>
    </message>
    <message>
        <location line="+81"/>
        <location line="+3812"/>
        <source>Lighting</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <location line="-3731"/>
        <location line="+665"/>
        <location line="+2578"/>
        <source>Profile Settings</source>
        <translation>Profiloptionen</translation>
    </message>
    <message>
        <location line="-3162"/>
        <location line="+827"/>
        <location line="+1861"/>
        <location line="+837"/>
        <source>ICC Profile</source>
        <translation>ICC-Profil</translation>
    </message>
    <message>
        <location line="-3447"/>
        <location line="+811"/>
        <source>QA Report</source>
        <translation>QS-Bericht</translation>
    </message>
    <message>
        <location line="-722"/>
        <source>2nd iteration</source>
        <translation>2. Durchgang</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Verify with Referix Proof</source>
        <translation>Mit Referix-Proof prüfen</translation>
    </message>
    <message>
        <location line="+234"/>
        <source>Display Settings</source>
        <translation>Bildschirmeinstellungen</translation>
    </message>
    <message>
        <location line="+464"/>
        <source>Trending</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Profile my
projector</source>
        <translation>Meinen Projektor
profilieren</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Profile my
display</source>
        <translation>Meinen Bildschirm
profilieren</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Display QA</source>
        <translation>Bildschirm-QS</translation>
    </message>
    <message>
        <location line="+180"/>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Referix</source>
        <translation>Referix</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Data Set A</source>
        <translation>Datensatz A</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Data Set B</source>
        <translation>Datensatz B</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Select</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Manage </source>
        <translation>Verwalten </translation>
    </message>
    <message>
        <location line="+133"/>
        <location line="+1430"/>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location line="-1215"/>
        <source>Define Chart</source>
        <translation>Testform festlegen</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>Device Link</source>
        <translation>Device-Link</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Load Target</source>
        <translation>Vorlage laden</translation>
    </message>
    <message>
        <location line="+400"/>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <location line="+337"/>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Custom Profile</source>
        <translation>Individuelles Profil</translation>
    </message>
</context>
<context>
    <name>WorkspaceUtilities</name>
    <message>
        <location filename="../../src/assets/WorkspaceUtilities.cpp" line="+362"/>
        <source>Would you like to copy this file to the %1 Assets?</source>
        <translation>Möchten Sie diese Datei in die Bestände (%1) kopieren?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Would you like to overwrite the existing file?</source>
        <translation>Möchten Sie die vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Filename contains one or more of the following illegal characters: %1</source>
        <translation>Der Dateiname enthält eines oder mehrere der folgenden unzulässigen Zeichen: %1</translation>
    </message>
</context>
<context>
    <name>XMLIDEAllianceFile</name>
    <message>
        <location filename="../../src/cgats/XMLIDEAllianceFile.cpp" line="+223"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>iPhotoButton</name>
    <message>
        <location filename="../../src/widgets/iPhotoButton.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>IMAGE</source>
        <translation>BILD</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Text</source>
        <translation>Text</translation>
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
