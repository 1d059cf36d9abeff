// The fixed rules behind the main window: the first page of each workflow kind, the help topic of a
// step, the translation picked for a system locale and the page catalogue.
#include "TrayTranslation.h"
#include "shell/FileRouting.h"
#include "shell/MainFrameWiring.h"
#include "shell/Program.h"
#include "shell/StepRules.h"
#include "shell/pages/PageRegistry.h"
#include "widgets/KcGlossyButton.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowButton.h"
#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowView.h"

#include <QDir>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

// Checks the fixed rules of the shell from two sides. Table tests feed numeric kinds and steps to
// StepRules, FileRouting and Program and compare the answers; others build a small PageRegistry or
// look in the built help and translation folders. The wiring tests publish small QObject classes
// under the object names MainFrameWiring connects, emit a signal on one, and read what the slot of
// another wrote down in its public fields. Those connections go by name, so the signals and slots
// of these classes have to keep their exact spelling. The help test changes the shared
// WorkflowEnvironment and puts it back, while the routing test redirects the home folder for the
// whole process.
class TestShellRules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order of declaration and treats a slot ending in _data
    // as the table of the slot with the same name. Renaming one of a pair without the other leaves
    // the test without its rows, and its QFETCH then fails.
    void firstStepOfKind_data();
    void firstStepOfKind();
    void helpTopic_data();
    void helpTopic();
    void everyStepsTopicHasItsPageInBothLanguages_data();
    void everyStepsTopicHasItsPageInBothLanguages();
    void translationLocale_data();
    void translationLocale();
    void germanTranslationHoldsTheTexts_data();
    void germanTranslationHoldsTheTexts();
    void catalogueHasOneEntryPerStep();
    void workflowFileKind_data();
    void workflowFileKind();
    void workflowFolderLevel_data();
    void workflowFolderLevel();
    void fileRouting_data();
    void fileRouting();
    void pagesAreMadeWhenFirstNeeded();
    void deferredReceiverMakesItsPageOnce();
    void pageSignalsAreWired();
    void qaReferenceRefreshesTheMeasuringPage();
    void displayProfilePageReachesItsStepButton();
    void displayMeasurementsNameThePatchSetPage();
    void lightingPageIsWiredUnderItsOwnName();
    void chartChangesReachTheChartSteps();
    void filesDroppedOnAStepReachItsPage();
    void patchSetDroppedOnTheDisplayStepReachesBothPages();
    void newMeasurementsResetTheProfileStep();
    void assetTreeChoicesReachTheirPages();
    void assetPaneIsRebuiltAfterItsSenders_data();
    void assetPaneIsRebuiltAfterItsSenders();
    void stepBarRefreshesTheAssetPane();

private:
    // A member rather than a local, because the environment variables set in fileRouting_data keep
    // pointing into this folder while fileRouting runs once for each row. The folder is removed
    // when the test object is destroyed.
    QTemporaryDir m_home;
};

void TestShellRules::firstStepOfKind_data()
{
    // Kinds and steps are written as plain numbers throughout the tables, so a row pins the value
    // behind the enumerator. Renumbering an enum therefore shows up here even when all of its
    // names stay the same.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("step");
    QTest::newRow("display") << 1 << 16;
    QTest::newRow("projector basic") << 4 << 16;
    QTest::newRow("printer basic") << 5 << 5;
    QTest::newRow("printer advanced") << 6 << 6;
    QTest::newRow("linearization") << 9 << 6;
    QTest::newRow("display QA") << 10 << 26;
    QTest::newRow("uniformity") << 11 << 29;
    QTest::newRow("projector QA") << 12 << 34;
    QTest::newRow("printer QA") << 13 << 6;
    QTest::newRow("data analysis") << 15 << 36;
    QTest::newRow("scanner") << 17 << 58;
    QTest::newRow("measure reference") << 19 << 62;
    QTest::newRow("device link in this product") << 20 << 46;
    QTest::newRow("black and white") << 26 << 5;
    QTest::newRow("spot colours") << 29 << 66;
}

void TestShellRules::firstStepOfKind()
{
    QFETCH(int, type);
    QFETCH(int, step);
    // The second flag of the edition is the one the help test below fills from its tintorra
    // column, so the whole table holds for that edition. Comparing through toInt makes a failure
    // print both step numbers.
    QCOMPARE(toInt(StepRules::firstStep(toWorkflowType(type), {false, true})), step);
}

void TestShellRules::helpTopic_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("topic");
    QTest::newRow("colour printer first chart") << 25 << 8 << "cpmeasurefirstchart";
    QTest::newRow("colour printer other step") << 25 << 6 << "cpabout";
    QTest::newRow("black and white profile") << 26 << 14 << "bwsaveprinterprofile";
    QTest::newRow("black and white second chart") << 26 << 42 << "bwprintsetupsecondchart";
    // An empty topic is a valid answer, not an error: the help page test further down skips it
    // instead of looking for a page of that name.
    QTest::newRow("optimization keeps pane") << 7 << 8 << "";
    QTest::newRow("printer QA wedge") << 13 << 7 << "controlwedgeWorkflowPage";
    QTest::newRow("linearization patch set") << 9 << 6 << "linearization";
    QTest::newRow("monitor patch set") << 1 << 18 << "monitorpatchset";
    // The expected topic is the page name that helpTopic() receives as its last argument, handed
    // back for kind 18 at step 62. In the other rows that argument must not show up in the answer.
    QTest::newRow("define chart") << 18 << 62 << "DefineChart";
    QTest::newRow("patch set editor") << 28 << 63 << "patchseteditor";
}

void TestShellRules::helpTopic()
{
    QFETCH(int, type);
    QFETCH(int, step);
    QFETCH(QString, topic);
    QCOMPARE(StepRules::helpTopic(toWorkflowType(type), toWorkflowStep(step), {false, true}, "DefineChart"),
             topic);
}

void TestShellRules::everyStepsTopicHasItsPageInBothLanguages_data()
{
    // The two columns travel by different ways: tintorra goes into the Edition value given to
    // StepRules, while easyMode is written to the shared environment. The four rows cover each
    // combination of them.
    QTest::addColumn<bool>("tintorra");
    QTest::addColumn<bool>("easyMode");
    QTest::newRow("base product, advanced") << false << false;
    QTest::newRow("base product, basic") << false << true;
    QTest::newRow("edition, advanced") << true << false;
    QTest::newRow("edition, basic") << true << true;
}

// Every step the step bar offers for a kind of the product and the kind's first step name a help topic
// that has its page in English and in German, and so does each kind's workflow name for its chart
// definition page, the topic of that page.
void TestShellRules::everyStepsTopicHasItsPageInBothLanguages()
{
    QFETCH(bool, tintorra);
    QFETCH(bool, easyMode);
    WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    // This has to be a copy and not a second reference, since the object behind instance() is
    // changed below and a reference would change with it.
    const WorkflowEnvironment before = environment;
    // The guard puts the environment back on every way out. QVERIFY2 returns from the function
    // when it fails, so a plain assignment at the end would be skipped and the following tests
    // would run in the mode of this row.
    const auto restore = qScopeGuard([&] { environment = before; });
    environment.easyMode = easyMode;
    const StepRules::Edition edition{false, tintorra};
    // The printer calibration and colour management kinds belong to the client-printer edition; the
    // device link is no kind of this edition.
    QSet<int> otherProducts{21, 22, 23, 24};
    // Kind 20 is left out only in the rows with tintorra set; the base product's rows still check
    // its topics.
    if (tintorra)
        otherProducts.insert(20);
    const QDir help(QStringLiteral(TINTORRA_BIN_DIR "/Help"));
    QStringList missing;
    // Kinds 0 to 31 are walked by number. With four of them left out, the base product's rows
    // check 28 kinds, and the edition's rows check 27 because kind 20 goes as well.
    for (int t = 0; t <= 31; ++t) {
        if (otherProducts.contains(t))
            continue;
        const eWorkflowType type = toWorkflowType(t);
        // A new bar for each kind keeps the steps of the kind before out of the list. The kind
        // must be set before stepList() is read, because that list is what the bar offers for it.
        WorkflowView bar;
        bar.onWorkFlowTypeChanged(type, ColorSpaceCMYK);
        // The first step is added by itself, so it is checked whether or not the bar has a button
        // for it. Where the bar offers it too, the step is looked up twice and the double entry
        // falls away at the end.
        QList<eWorkflowStep> steps{StepRules::firstStep(type, edition)};
        for (WorkflowButton* button : bar.stepList())
            steps << button->workflowStep();
        // The name is used in two ways: it is checked as a topic in its own right, and it is given
        // to helpTopic(), which can answer with it for a chart definition step.
        const QString definePage = WorkFlow::switchTo(type)->defineChartPageName();
        QList<QPair<int, QString>> topics{{toInt(eWorkflowStep::DefineChart), definePage}};
        for (eWorkflowStep step : steps)
            topics.append({toInt(step), StepRules::helpTopic(type, step, edition, definePage)});
        // Each topic becomes a relative file name for both languages: "cpabout" is looked up as
        // en/cpabout.htm and de/cpabout.htm below the Help folder. Gaps are collected instead of
        // failing at the first one, so a single run names all the pages that are absent for this
        // row.
        for (const auto& [step, topic] : topics) {
            for (const QString& language : {QStringLiteral("en"), QStringLiteral("de")}) {
                if (!topic.isEmpty() &&
                    !help.exists(language + QLatin1Char('/') + topic + QStringLiteral(".htm")))
                    missing << QStringLiteral("%1 (kind %2, step %3, %4)")
                                   .arg(topic)
                                   .arg(t)
                                   .arg(step)
                                   .arg(language);
            }
        }
    }
    // One step can enter the list as first step, as a button of the bar and as the definition
    // page. Equal kind, step, topic and language give equal text, so each gap is reported once.
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void TestShellRules::translationLocale_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<bool>("expected");
    // The Chinese regions share two files: Hong Kong and Macau take the one for zh_TW, Singapore
    // the one for zh_CN. The other rows expect their locale back unchanged.
    QTest::newRow("Hong Kong") << "zh_HK"
                               << "zh_TW" << true;
    QTest::newRow("Macau") << "zh_MO"
                           << "zh_TW" << true;
    QTest::newRow("Singapore") << "zh_SG"
                               << "zh_CN" << true;
    QTest::newRow("German") << "de_DE"
                            << "de_DE" << true;
    // No translation is expected for "C" or for British English, since the source texts are
    // English already. The locale still comes back as it was given; only the second answer is
    // false.
    QTest::newRow("C") << "C"
                       << "C" << false;
    QTest::newRow("British English") << "en_GB"
                                     << "en_GB" << false;
}

void TestShellRules::translationLocale()
{
    QFETCH(QString, system);
    QFETCH(QString, loaded);
    QCOMPARE(Program::translationLocale(system), loaded);
    // The question is put to the mapped locale, not to the system's. The comparison before has
    // shown the two agree, so for Hong Kong it is asked about zh_TW.
    QTEST(Program::expectsTranslation(loaded), "expected");
}

// The German files built beside the programs, as each program loads them for a German system, answer
// a text of every part the user meets in its own context: the main program's file, the tray's own
// file and Qt's file for its dialogs and standard buttons.
void TestShellRules::germanTranslationHoldsTheTexts_data()
{
    // This column picks the way of loading in the test: "tray" uses the tray's own loader, "qt"
    // the file prefix qt_, and any other value, here "product", the prefix Tintorra_.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("german");
    QTest::newRow("print queue title") << "product"
                                       << "os::PrintDialogs"
                                       << "Print"
                                       << "Drucken";
    QTest::newRow("print queue question") << "product"
                                          << "os::PrintDialogs"
                                          << "Print the chart on:"
                                          << "Die Testform drucken auf:";
    QTest::newRow("system printer entry") << "product"
                                          << "os::PrintDialogs"
                                          << "A printer of the system..."
                                          << "Ein Drucker des Systems...";
    QTest::newRow("page data button") << "product"
                                      << "MainFrame"
                                      << "Load data for this page."
                                      << "Daten f\u00fcr diese Seite laden.";
    QTest::newRow("help overlay") << "product"
                                  << "OptimizeGuiHintForm"
                                  << "Show this window on startup"
                                  << "Dieses Fenster beim Start zeigen";
    QTest::newRow("update check") << "product"
                                  << "QObject"
                                  << "Check for updates..."
                                  << "Suche nach Updates...";
    QTest::newRow("landing saved workflows") << "product"
                                             << "WorkflowAssetView"
                                             << "Display profiling"
                                             << "Bildschirmprofilierung";
    QTest::newRow("step bar") << "product"
                              << "WorkflowViewForm"
                              << "Print 2nd Chart"
                              << "2. Testform drucken";
    QTest::newRow("help pane heading") << "product"
                                       << "HelpViewForm"
                                       << "Related Videos"
                                       << "Passende Videos";
    QTest::newRow("measuring window instruction")
        << "product"
        << "TavikCalibration"
        << "Please turn the device dial into the indicated calibrate position."
        << "Bitte drehen Sie das Rad des Ger\u00e4ts auf die angezeigte Kalibrierstellung.";
    // The placeholder is part of the key and of the answer. Translating does not fill in %1, so
    // both texts are compared with it still in place.
    QTest::newRow("message box") << "product"
                                 << "BaseAssetTreeView"
                                 << "Do you really want to delete %1?"
                                 << "M\u00f6chten Sie %1 wirklich l\u00f6schen?";
    QTest::newRow("import dialog") << "product"
                                   << "MeasurementViewBase"
                                   << "Select linearization measurement"
                                   << "Linearisierungsmessung w\u00e4hlen";
    QTest::newRow("library status") << "product"
                                    << "LibraryDisplayController"
                                    << "Calibration failed."
                                    << "Kalibrierung fehlgeschlagen.";
    QTest::newRow("panel label") << "product"
                                 << "InstrumentPanelForm"
                                 << "Follow the program's instructions"
                                 << "Den Anweisungen des Programms folgen";
    QTest::newRow("measuring page refusal")
        << "product"
        << "MeasurementWidgetForm"
        << "Measure every row of the control wedge on this print before going on."
        << "Messen Sie jede Zeile des Kontrollkeils auf diesem Druck, bevor Sie fortfahren.";
    // Adjacent literals are joined without anything between them, so the space before each closing
    // quote counts. The lookup needs the source text to match letter for letter, and a lost space
    // would return the English text.
    QTest::newRow("uniformity refusal")
        << "product"
        << "DisplayUniformityPageModel"
        << "The readings of this area cannot be a display's: its grey levels read alike. Make sure the "
           "instrument is set up to measure the display and lies on it."
        << "Die Messwerte dieses Bereichs k\u00f6nnen nicht von einem Bildschirm stammen: Seine Graustufen "
           "messen sich gleich. Stellen Sie sicher, dass das Messger\u00e4t f\u00fcr die Messung des "
           "Bildschirms eingerichtet ist und auf ihm aufliegt.";
    QTest::newRow("analysis state") << "product"
                                    << "DataAnalysisView"
                                    << "Not measured"
                                    << "Nicht gemessen";
    QTest::newRow("tray") << "tray"
                          << "TrayApp"
                          << "All devices have current profiles."
                          << "Alle Ger\u00e4te haben aktuelle Profile.";
    QTest::newRow("Qt's standard button") << "qt"
                                          << "QPlatformTheme"
                                          << "Cancel"
                                          << "Abbrechen";
}

void TestShellRules::germanTranslationHoldsTheTexts()
{
    QFETCH(QString, file);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, german);
    const QString folder = QStringLiteral(TINTORRA_BIN_DIR "/Translations");
    const QString locale = Program::translationLocale("de_DE");
    QTranslator translator;
    // For German the names asked for are Tintorra_de_DE and qt_de_DE. QTranslator::load() shortens
    // a name at its underscores when no such file exists, so a file named only for the language,
    // such as qt_de, answers as well.
    if (file == "tray")
        QVERIFY(TrayTranslation::load(translator, locale, folder));
    else
        QVERIFY(translator.load((file == "qt" ? QStringLiteral("qt_") : QStringLiteral("Tintorra_")) + locale,
                                folder));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // translate() gives back the source text when the translator has no entry for the context and
    // text. A missing translation therefore shows as English against the expected German, not as
    // an empty string.
    const QString translated = QCoreApplication::translate(qPrintable(context), qPrintable(source));
    // Taken out before the comparison, because QCOMPARE leaves the function on a failure. The
    // order keeps one row's file from answering for the next.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, german);
}

void TestShellRules::catalogueHasOneEntryPerStep()
{
    // A step seen before fails the test and its number is the message. The check runs before the
    // insert, since after it every step would count as a duplicate.
    QSet<int> steps;
    for (const PageRegistry::Entry& entry : PageRegistry::catalogue()) {
        QVERIFY2(!steps.contains(toInt(entry.step)), qPrintable(QString::number(toInt(entry.step))));
        steps.insert(toInt(entry.step));
        QVERIFY(qstrlen(entry.title) > 0);
    }
}

void TestShellRules::workflowFileKind_data()
{
    // The filters are compared as templates with %1 still open. With ".dwxf" put in, the display
    // filter reads "Display Workflow Files (*.dwxf)".
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("saveFilter");
    QTest::addColumn<QString>("loadFilter");
    QTest::addColumn<QString>("folder");
    QTest::newRow("display") << 1 << ".dwxf"
                             << "Display Workflow Files (*%1)"
                             << "Display Workflow Files (*%1)"
                             << "DisplayWorkflows";
    // Kind 13 writes the same extension as the other printer kinds, but under a save filter and
    // folder of its own. Loading uses the common printer filter, so the two filter columns differ
    // only in this row.
    QTest::newRow("printer QA saves apart") << 13 << ".pwxf"
                                            << "PrinterQA Workflow Files (*%1)"
                                            << "Printer Workflow Files (*%1)"
                                            << "PrinterQAWorkflows";
    QTest::newRow("device link") << 20 << ".lwxf"
                                 << "Device Link Profiling Workflow Files (*%1)"
                                 << "Device Link Profiling Workflow Files (*%1)"
                                 << "DeviceLinkProfilingWorkflows";
    QTest::newRow("OBC") << 8 << ".pwxf"
                         << "Printer Workflow Files (*%1)"
                         << "Printer Workflow Files (*%1)"
                         << "PrinterProfileOBCWorkflows";
    // An empty folder is the answer for a kind that has none, while its extension and filters are
    // still those of the printer kinds.
    QTest::newRow("no printer folder") << 14 << ".pwxf"
                                       << "Printer Workflow Files (*%1)"
                                       << "Printer Workflow Files (*%1)"
                                       << "";
}

void TestShellRules::workflowFileKind()
{
    QFETCH(int, type);
    const StepRules::WorkflowFileKind kind = StepRules::workflowFileKind(toWorkflowType(type));
    // QTEST reads the column with the type of its first argument, so each member is turned into a
    // QString to match the columns declared as QString.
    QTEST(QString(kind.extension), "extension");
    QTEST(QString(kind.saveFilter), "saveFilter");
    QTEST(QString(kind.loadFilter), "loadFilter");
    QTEST(QString(kind.folder), "folder");
}

void TestShellRules::workflowFolderLevel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("save");
    QTest::addColumn<int>("level");
    // The current colour space is CMYK with two extra inks (3).
    QTest::newRow("display workflows have no level") << 1 << true << -1;
    QTest::newRow("device link has no level") << 20 << false << -1;
    // Saving and loading part ways for kind 13: with 3 as the current level a save goes to 1, a
    // load stays at 3. This is why the direction is an input of the rule.
    QTest::newRow("printer QA saves at CMYK") << 13 << true << 1;
    QTest::newRow("printer QA loads from the current level") << 13 << false << 3;
    QTest::newRow("printer profiling at the current level") << 6 << true << 3;
    QTest::newRow("measure chart at the current level") << 18 << false << 3;
}

void TestShellRules::workflowFolderLevel()
{
    QFETCH(int, type);
    QFETCH(bool, save);
    QTEST(StepRules::workflowFolderLevel(toWorkflowType(type), 3, save), "level");
}

// Folders are resolved in the workspace, so the routing runs under a temporary home.
void TestShellRules::fileRouting_data()
{
    // Qt Test calls the data function before the first row, so the variables are set before
    // route() resolves any folder. The XDG variables are set along with HOME because on Linux
    // QStandardPaths prefers them. They stay set for the tests that run after this one.
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toUtf8());
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("listedIn");
    QTest::addColumn<QStringList>("receivers");
    QTest::addColumn<QString>("folderEnd");
    QTest::addColumn<bool>("workflowFile");
    // A null string does duty in two columns: the asset tree does not list the file, or the route
    // has no folder. The test tells both by isEmpty(), so null and empty count the same.
    const QString none;
    QTest::newRow("profile ending in capitals")
        << "Proof.ICM" << 6 << 6 << "/profiles/" << QStringList{"PatchSetView.onProfileDropped"}
        << "/profiles/" << false;
    // Same kind and step as the row before, but the lookup finds no folder for the profile. The
    // route is still recognised, yet it has neither a receiver nor a folder.
    QTest::newRow("profile the tree does not list")
        << "Proof.icc" << 6 << 6 << none << QStringList{} << none << false;
    QTest::newRow("profile on the printer profile step")
        << "Proof.icc" << 6 << 14 << "/profiles/" << QStringList{"mainFrame.onIccProfileDropped"}
        << "/profiles/" << false;
    // This row and the next two drop the same file on kind 13 and change only the step: 9 reaches
    // the reference page, 8 the measuring page, and 6 nobody. The folder stays QAMeasurements in
    // all three, so it does not depend on a receiver.
    QTest::newRow("QA measurement on the reference step")
        << "wedge.mxf" << 13 << 9 << none
        << QStringList{"ReferenceQASettingsView.on__referenceMeasurementComboBox_currentIndexChanged"}
        << "QAMeasurements/" << false;
    QTest::newRow("QA measurement on the measurement step")
        << "wedge.mxf" << 13 << 8 << none << QStringList{"MeasurementWidgetForm.onMeasurementDropped"}
        << "QAMeasurements/" << false;
    QTest::newRow("QA measurement on the patch-set step")
        << "wedge.mxf" << 13 << 6 << none << QStringList{} << "QAMeasurements/" << false;
    QTest::newRow("measurement as data set B")
        << "sheet.mxf" << 15 << 37 << none << QStringList{"DataCompareView.onDataset_B_Dropped"}
        << "Measurements/" << false;
    // The capitals in the extension must not matter, as in the first row. Here the measurement
    // goes to the patch set page, unlike the QA measurement at the same step.
    QTest::newRow("measurement on the patch-set step")
        << "sheet.MXF" << 6 << 6 << none << QStringList{"PatchSetView.onPatchSetDropped"} << "Measurements/"
        << false;
    QTest::newRow("wedge layout on the chart step")
        << "wedge.txf" << 13 << 7 << none << QStringList{"TestChartView.onTestChartDropped"}
        << "WedgeLayouts/" << false;
    QTest::newRow("chart measurement at any step")
        << "chart.cmxf" << 18 << 16 << none << QStringList{"MeasurementWidgetForm.onMeasurementDropped"}
        << "MeasureChartMeasurements/" << false;
    // The folder belongs to the kind of the dropped file: kind 6 is current, yet the display
    // workflow is filed under DisplayWorkflows. Workflow files carry a flag of their own and have
    // no receivers in this table.
    QTest::newRow("display workflow")
        << "mine.dwxf" << 6 << 8 << none << QStringList{} << "DisplayWorkflows/" << true;
    QTest::newRow("printer workflow without a printer folder")
        << "mine.pwxf" << 10 << 26 << none << QStringList{} << none << true;
    // Recognised and opened are different things. The test requires recognised for every row, so
    // this file type is known even though it has no receiver, no folder and no workflow flag.
    QTest::newRow("device-link settings open nowhere")
        << "link.lsxf" << 20 << 45 << none << QStringList{} << none << false;
}

void TestShellRules::fileRouting()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    QFETCH(int, step);
    QFETCH(QString, listedIn);
    QFETCH(QStringList, receivers);
    QFETCH(QString, folderEnd);
    QFETCH(bool, workflowFile);
    // The callback plays the asset tree: it returns the row's folder for the row's file and an
    // empty string for any other name. A route that asked for a changed name, such as one in lower
    // case, would find nothing.
    const FileRouting::Route route =
        FileRouting::route(file, toWorkflowType(type), toWorkflowStep(step), 1,
                           [&](const QString& name) { return name == file ? listedIn : QString(); });
    QVERIFY(route.recognised);
    QStringList names;
    for (const FileRouting::Receiver& receiver : route.receivers)
        names << QStringLiteral("%1.%2").arg(receiver.object, receiver.slot);
    // Lists are compared with their order, so for a file with several receivers the order of the
    // calls would be part of the rule.
    QCOMPARE(names, receivers);
    // Every text ends with the empty string, so this check alone passes for a row that expects no
    // folder. The next line closes that gap by requiring both to be empty or both filled.
    QVERIFY2(route.folder.endsWith(folderEnd), qPrintable(route.folder));
    QCOMPARE(route.folder.isEmpty(), folderEnd.isEmpty());
    QCOMPARE(route.workflowFile, workflowFile);
    // An unknown extension has to be refused by its name alone: no lookup is given here, and the
    // kind and step of the row make no difference.
    QVERIFY(
        !FileRouting::route("notes.txt", toWorkflowType(type), toWorkflowStep(step), 1, nullptr).recognised);
}

void TestShellRules::pagesAreMadeWhenFirstNeeded()
{
    // Declared before the registry and the pages, so it is destroyed after them. The pages get it
    // as their parent, which then deletes them.
    QWidget parent;
    int made = 0;
    QPointer<QWidget> host;
    // One page serves two steps, as the printer measuring host does.
    const PageRegistry::Maker maker = [&made, &host](QWidget* owner, ModelFactory*) {
        // Both measuring steps share this maker. The second call finds the page in the QPointer
        // and returns it without counting, so a count above 1 would mean a second page was built.
        if (!host) {
            ++made;
            host = new QWidget(owner);
            host->setObjectName("MeasurementWidgetForm");
        }
        return host.data();
    };
    // The third table ties an object name to the steps whose page publishes it, here one name to
    // two steps. The test chart has a catalogue entry but no maker and no name in that table.
    PageRegistry registry(nullptr,
                          {{eWorkflowStep::Measurement, "Measurement", false, {}, maker},
                           {eWorkflowStep::SecondChartMeasurement, "Measurement", false, {}, maker},
                           {eWorkflowStep::TestChart, "Test Chart", false, {}, nullptr}},
                          {},
                          {{"MeasurementWidgetForm", eWorkflowStep::Measurement},
                           {"MeasurementWidgetForm", eWorkflowStep::SecondChartMeasurement}},
                          {});
    QList<QWidget*> announced;
    registry.setPageMade([&announced](QWidget* page) { announced << page; });
    QCOMPARE(made, 0);
    QVERIFY(registry.madePages().isEmpty());
    // The name counts as published later only while its page is still to be made. A name that is
    // not in the table, such as TestChartView, is never waited for.
    QVERIFY(registry.publishesLater("MeasurementWidgetForm"));
    QVERIFY(!registry.publishesLater("TestChartView"));

    // Asking by object name makes the page although it is tied to two steps, and announces it
    // once. It has to stay hidden, since it was made for its signals and not because the user went
    // to its step.
    registry.makePagesPublishing("MeasurementWidgetForm", &parent);
    QCOMPARE(made, 1);
    QCOMPARE(announced, QList<QWidget*>{host.data()});
    QVERIFY(host->isHidden());
    QVERIFY(!registry.publishesLater("MeasurementWidgetForm"));
    // Asked for by its step, the page is the one made; a page without a maker is made on demand.
    QCOMPARE(registry.page(eWorkflowStep::SecondChartMeasurement, &parent), host.data());
    // The entry without a maker still yields a widget, and it is announced like any other page.
    // The count of the maker stays at 1, which shows that the widget came from the registry
    // itself.
    QWidget* unavailable = registry.page(eWorkflowStep::TestChart, &parent);
    QVERIFY(unavailable);
    QCOMPARE(announced, (QList<QWidget*>{host.data(), unavailable}));
    QCOMPARE(made, 1);
}

namespace {

class GlowingPage : public QObject
{
    Q_OBJECT
signals:
    void sgGlowNext(bool glow);
};

// Serves as the main window, so it also has a signal and a slot that the test does not use.
// Connections between the published names would otherwise be reported for want of them, and the
// test allows exactly one report.
class GlowReceiver : public QObject
{
    Q_OBJECT
public:
    int glows = 0;
signals:
    void sgGlowNext(bool glow);
public slots:
    void onGlowNext(bool) { ++glows; }
    void onWorkflowButtonPressed(eWorkflowStep) {}
};

} // namespace

void TestShellRules::pageSignalsAreWired()
{
    GlowingPage page;
    GlowReceiver window;
    QObject silent;
    // Only names in this map take part. Connections to objects that are not published are passed
    // over without a report, or the list would hold far more than the one entry expected below.
    const QStringList failed = MainFrameWiring::connectAll(
        {{"mainFrame", &window}, {"TavikFirstChartView", &page}, {"ReferixProofModel", &silent}});
    emit page.sgGlowNext(true);
    QCOMPARE(window.glows, 1);
    // An object published under a page's name that lacks the page's signal is reported.
    QVERIFY2(failed.size() == 1, qPrintable(failed.join(" / ")));
    QVERIFY2(failed.first().startsWith("ReferixProofModel sgWorkflowButtonPressed"),
             qPrintable(failed.first()));
}

namespace {

class QAReferenceModel : public QObject
{
    Q_OBJECT
signals:
    void sgUpdateView();
};

class MeasuringHost : public QObject
{
    Q_OBJECT
public:
    int refreshes = 0;
public slots:
    void onUpdateView() { ++refreshes; }
};

} // namespace

// A changed print-QA reference (a wedge chosen, a reference loaded) redraws the measuring page.
void TestShellRules::qaReferenceRefreshesTheMeasuringPage()
{
    QAReferenceModel reference;
    MeasuringHost host;
    const QStringList failed = MainFrameWiring::connectAll(
        {{"ReferenceQASettingsModel", &reference}, {"MeasurementWidgetForm", &host}});
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(" / ")));
    emit reference.sgUpdateView();
    QCOMPARE(host.refreshes, 1);
}

namespace {

// Sender and receiver for the deferred connection. The path travels as an argument, so the test
// can tell whether the first signal arrives complete after its page has been made in the middle of
// the delivery.
class DataSetPage : public QObject
{
    Q_OBJECT
signals:
    void sgLoadInDataSetAPage(const QString& path);
};

class ComparePage : public QObject
{
    Q_OBJECT
public:
    QStringList dropped;
public slots:
    void onDataset_A_Dropped(const QString& path) { dropped << path; }
};

} // namespace

// A signal for a page not made yet has the page made and reaches it with its argument; once the page
// is published and wired, each later signal reaches it once.
void TestShellRules::deferredReceiverMakesItsPageOnce()
{
    QObject owner;
    DataSetPage dataSet;
    std::unique_ptr<ComparePage> compare;
    QMultiHash<QString, QObject*> objects{{"DataSetViewA", &dataSet}};
    MainFrameWiring::Deferral deferral;
    deferral.owner = &owner;
    // The answer changes from true to false as soon as the page exists. Were it to stay true, the
    // wiring done for the new page would again treat it as one still to be made.
    deferral.publishedLater = [&compare](const QString& name) {
        return name == "DataCompareView" && !compare;
    };
    QStringList failed;
    // Makes the page on the first call only. It is entered in the map before connectAdded() runs,
    // because the wiring finds objects by name there. The objects under the name are returned so
    // that the waiting signal can be handed to them.
    deferral.made = [&](const QString& name) {
        if (!compare) {
            compare = std::make_unique<ComparePage>();
            objects.insert("DataCompareView", compare.get());
            // The set limits this pass to connections that involve the new page. The null pointer
            // given in the first pass below sets no such limit; repeating that for the new page
            // could connect existing pairs twice.
            const QSet<QObject*> added{compare.get()};
            failed += MainFrameWiring::connectAdded(objects, &added, deferral);
        }
        return objects.values(name);
    };
    failed += MainFrameWiring::connectAdded(objects, nullptr, deferral);
    // Wiring alone must not build the page; that is left to the first signal.
    QVERIFY(!compare);

    // The first signal goes through the deferral: made() builds and wires the page, then
    // "first.txt" is delivered to it. The second takes the ordinary connection. A lost first path
    // or a doubled second one would both change the list compared below.
    emit dataSet.sgLoadInDataSetAPage("first.txt");
    QVERIFY(compare);
    emit dataSet.sgLoadInDataSetAPage("second.txt");
    QCOMPARE(compare->dropped, (QStringList{"first.txt", "second.txt"}));
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(" / ")));
}

namespace {

class DisplayProfilePage : public QObject
{
    Q_OBJECT
signals:
    void sgRunProgressTimer(bool run);
    void sgUpdateProgressValue(int value);
    void sgEnableDisplayQA(bool enable);
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
};

class StepBar : public QObject
{
    Q_OBJECT
public:
    QList<bool> displayQA;
    QList<int> greenSteps;
public slots:
    void onEnableDisplayQAButton(bool enable) { displayQA << enable; }
    // Only switching to green is recorded. A call with false leaves the list as it is, so the list
    // says which steps were marked done, not how often the slot ran.
    void onWorkflowStepSetGreen(eWorkflowStep step, bool setGreen)
    {
        if (setGreen)
            greenSteps << toInt(step);
    }
};

class DisplayMeasurements : public QObject
{
    Q_OBJECT
signals:
    void sgDisplayMeasurementsUpdated(QString title);
    void sgUpdateIndependentTitleString(QString title);
};

// Two slots take the same kind of text, so each has a list of its own. The test sends two
// different titles, and a connection to the wrong slot would show in both lists.
class DisplayPatchSetPage : public QObject
{
    Q_OBJECT
public:
    QStringList measured;
    QStringList titles;
public slots:
    void onDisplayMeasurementsUpdated(QString title) { measured << title; }
    void onSetPageTitle(QString title) { titles << title; }
};

} // namespace

// Building the display profile turns the wheel of its step button, marks the step done and, once the
// profile is installed, opens the way to the display check on the step bar.
void TestShellRules::displayProfilePageReachesItsStepButton()
{
    DisplayProfilePage page;
    // The program's own button class is used here, so the test covers the real slots the progress
    // signals connect to and reads the result from the button's state.
    KcGlossyButton button;
    StepBar stepBar;
    const QStringList failed = MainFrameWiring::connectAll(
        {{"DisplayIccProfileView", &page}, {"iccDisplayProfileButton", &button}, {"workflowView", &stepBar}});
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(" / ")));
    emit page.sgRunProgressTimer(true);
    QVERIFY(button.isProgressWheelRunning());
    emit page.sgRunProgressTimer(false);
    QVERIFY(!button.isProgressWheelRunning());
    emit page.sgWorkflowStepSetGreen(eWorkflowStep::IccDisplayProfile, true);
    QCOMPARE(stepBar.greenSteps, QList<int>{toInt(eWorkflowStep::IccDisplayProfile)});
    emit page.sgEnableDisplayQA(true);
    QCOMPARE(stepBar.displayQA, QList<bool>{true});
}

// Measurements taken or loaded name the display patch-set page, which shows where its patches come from.
void TestShellRules::displayMeasurementsNameThePatchSetPage()
{
    DisplayMeasurements model;
    DisplayPatchSetPage page;
    const QStringList failed =
        MainFrameWiring::connectAll({{"DisplayMeasurementModel", &model}, {"DisplayPatchSetView", &page}});
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(" / ")));
    emit model.sgDisplayMeasurementsUpdated("Office display");
    emit model.sgUpdateIndependentTitleString("Office display settings");
    QCOMPARE(page.measured, QStringList{"Office display"});
    QCOMPARE(page.titles, QStringList{"Office display settings"});
}

namespace {

class LightingPage : public QObject
{
    Q_OBJECT
public:
    QList<int> imports;
    QList<int> saves;
signals:
    void sgMeasurementInProgress(bool inProgress);
public slots:
    void onImportButtonPressed(eWorkflowStep step) { imports << toInt(step); }
    void onSaveButtonPressed(eWorkflowStep step) { saves << toInt(step); }
};

// Plays the main window in both directions: it is locked by the page's measuring signal and sends
// the page-data signals. The glow members are there so that the wiring finds them; the test
// requires an empty failure list.
class LockingWindow : public QObject
{
    Q_OBJECT
public:
    QList<bool> locks;
signals:
    void sgGlowNext(bool glow);
    void sgImportButtonPressed(eWorkflowStep step);
    void sgSaveButtonPressed(eWorkflowStep step);
public slots:
    void onGlowNext(bool) {}
    void onLockUI(bool lock) { locks << lock; }
};

} // namespace

// The lighting page goes by the object name it gives itself: its measuring locks the window and the
// window's page-data buttons reach it.
void TestShellRules::lightingPageIsWiredUnderItsOwnName()
{
    LightingPage page;
    LockingWindow window;
    const QStringList failed =
        MainFrameWiring::connectAll({{"_lightingParametersView", &page}, {"mainFrame", &window}});
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(" / ")));
    emit page.sgMeasurementInProgress(true);
    QCOMPARE(window.locks, QList<bool>{true});
    // Import and save carry the same step, and each slot writes to its own list. Swapped
    // connections would still fill both lists alike, so what this proves is that each signal
    // arrives once with its step.
    emit window.sgImportButtonPressed(eWorkflowStep::LightingParameters);
    emit window.sgSaveButtonPressed(eWorkflowStep::LightingParameters);
    QCOMPARE(page.imports, QList<int>{toInt(eWorkflowStep::LightingParameters)});
    QCOMPARE(page.saves, QList<int>{toInt(eWorkflowStep::LightingParameters)});
}

namespace {

class ChangedPatchSet : public QObject
{
    Q_OBJECT
signals:
    void sgGenerateTestChartPixmap();
};

class ChartModel : public QObject
{
    Q_OBJECT
public:
    int redraws = 0;
    int savedChecks = 0;
public slots:
    void onUpdateViewAndControls() { ++redraws; }
    void onCheckForSaved() { ++savedChecks; }
};

class OpenedWorkflow : public QObject
{
    Q_OBJECT
signals:
    void sgCheckForSaved();
    // The page count is sent as text, since the button's slot takes whatever text is to stand on
    // its badge.
    void sgUpdatePageNumInfo(const QString& pages);
};

class StepButton : public QObject
{
    Q_OBJECT
public:
    QStringList badges;
public slots:
    void onUpdateMetaInfo(const QString& text) { badges << text; }
};

} // namespace

// A changed patch set redraws the chart; an opened workflow has the chart check whether it was saved
// and shows its page count on the test chart step.
void TestShellRules::chartChangesReachTheChartSteps()
{
    ChangedPatchSet patchSet;
    ChartModel chart;
    OpenedWorkflow workflow;
    StepButton testChartStep;
    MainFrameWiring::connectAll({{"PatchSetModel", &patchSet},
                                 {"TestChartModel", &chart},
                                 {"workflowModel", &workflow},
                                 {"testChartButton", &testChartStep}});
    emit patchSet.sgGenerateTestChartPixmap();
    emit workflow.sgCheckForSaved();
    emit workflow.sgUpdatePageNumInfo("3");
    // Exact counts rather than "at least one": a connection listed twice would give 2 here and
    // redraw the chart twice for one change.
    QCOMPARE(chart.redraws, 1);
    QCOMPARE(chart.savedChecks, 1);
    QCOMPARE(testChartStep.badges, QStringList{"3"});
}

namespace {

class DropStep : public QObject
{
    Q_OBJECT
signals:
    void sgMeasurementDropped(const QString& path);
    void sgMeasurementsDropped(const QStringList& paths);
    void sgIccProfileDropped(const QString& path);
    void sgWorkflowDropped(const QString& path);
};

// All three slots write to one list. Direct connections run during the emit, so the list also
// keeps the order of the drops: a, then b and c from the one list signal, then d.
class MeasuringPage : public QObject
{
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void onMeasurementDropped(const QString& path) { opened << path; }
    void onMeasurementsDropped(const QStringList& paths) { opened << paths; }
    void onProfileDropped(const QString& path) { opened << path; }
};

// Both ways of opening a workflow write to the same list. The test expects "e.pwxf" once, so a
// drop may reach one of these slots but not both.
class WorkflowOpener : public QObject
{
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void onLoadWorkFlow(const QString& path) { opened << path; }
    void onWorkflowDropped(const QString& path) { opened << path; }
};

} // namespace

// A measurement, several measurements or a profile dropped on the measuring step reach the measuring
// page; a workflow file dropped on a step is opened.
void TestShellRules::filesDroppedOnAStepReachItsPage()
{
    DropStep step;
    MeasuringPage page;
    WorkflowOpener workflow;
    const QStringList failed = MainFrameWiring::connectAll(
        {{"measurementButton", &step}, {"MeasurementWidgetForm", &page}, {"workflowModel", &workflow}});
    emit step.sgMeasurementDropped("a.mxf");
    emit step.sgMeasurementsDropped({"b.mxf", "c.mxf"});
    emit step.sgIccProfileDropped("d.icc");
    emit step.sgWorkflowDropped("e.pwxf");
    QCOMPARE(page.opened, (QStringList{"a.mxf", "b.mxf", "c.mxf", "d.icc"}));
    QCOMPARE(workflow.opened, QStringList{"e.pwxf"});
    // Reports that start with another object's name are passed over, because these small classes
    // offer only the members this test needs. A report on the button itself means that one of its
    // drops did not connect.
    for (const QString& failure : failed)
        QVERIFY2(!failure.startsWith("measurementButton"), qPrintable(failure));
}

namespace {

class PatchSetStep : public QObject
{
    Q_OBJECT
signals:
    void sgPatchSetDropped(const QString& path);
    void sgIccProfileDropped(const QString& path);
};

// Used twice, once for each page, because both must offer the same two slots. Each instance has
// its own list, so a drop that reached only one page would leave the other list short.
class PatchSetReceiver : public QObject
{
    Q_OBJECT
public:
    QStringList loaded;
public slots:
    void onDisplayPatchSetDropped(const QString& path) { loaded << path; }
    void onIccProfileDropped(const QString& path) { loaded << path; }
};

} // namespace

// A patch set (or a profile holding one) dropped on the display patch-set step is loaded by its page,
// and the measuring step hears of it too, since its readings belong to the set before.
void TestShellRules::patchSetDroppedOnTheDisplayStepReachesBothPages()
{
    PatchSetStep step;
    PatchSetReceiver patchSetPage;
    PatchSetReceiver measurementPage;
    const QStringList failed = MainFrameWiring::connectAll({{"displayPatchSetButton", &step},
                                                            {"DisplayPatchSetView", &patchSetPage},
                                                            {"DisplayMeasurementView", &measurementPage}});
    emit step.sgPatchSetDropped("a.dptf");
    emit step.sgIccProfileDropped("b.icc");
    QCOMPARE(patchSetPage.loaded, (QStringList{"a.dptf", "b.icc"}));
    QCOMPARE(measurementPage.loaded, (QStringList{"a.dptf", "b.icc"}));
    for (const QString& failure : failed)
        QVERIFY2(!failure.startsWith("displayPatchSetButton"), qPrintable(failure));
}

namespace {

class MeasuredChart : public QObject
{
    Q_OBJECT
signals:
    void sgTestChartInfoUpdated();
    void sgAnimateUpdate(eWorkflowStep step);
};

class ProfileModel : public QObject
{
    Q_OBJECT
public:
    int resets = 0;
public slots:
    void onTestChartInfoUpdated() { ++resets; }
};

// Keeps the steps and not just a count, so the test sees that the step given by the measurements
// arrives unchanged.
class AnimatedStepBar : public QObject
{
    Q_OBJECT
public:
    QList<int> animated;
public slots:
    void onAnimateUpdate(eWorkflowStep step) { animated << toInt(step); }
};

} // namespace

// New measurements start the profile step afresh, and the steps they fill turn their update wheels.
void TestShellRules::newMeasurementsResetTheProfileStep()
{
    MeasuredChart measurements;
    ProfileModel profile;
    AnimatedStepBar stepBar;
    MainFrameWiring::connectAll({{"MeasurementModel", &measurements},
                                 {"PrinterIccProfileModel", &profile},
                                 {"workflowView", &stepBar}});
    emit measurements.sgTestChartInfoUpdated();
    emit measurements.sgAnimateUpdate(eWorkflowStep::Measurement);
    QCOMPARE(profile.resets, 1);
    QCOMPARE(stepBar.animated, QList<int>{toInt(eWorkflowStep::Measurement)});
}

namespace {

class AssetMenu : public QObject
{
    Q_OBJECT
signals:
    // Two signals share one name and differ only in the argument. The wiring has to name the full
    // signature for each, or the single path and the list could not go to different slots.
    void sgLoadInMeasurementPage(const QString& path);
    void sgLoadInMeasurementPage(const QStringList& paths);
    void sgLoadInDefineChartMeasurementPage(const QString& path);
};

class MeasuringForm : public QObject
{
    Q_OBJECT
public:
    QStringList loaded;
    QStringList averaged;
public slots:
    // Taking the text by value fits a signal that sends a const reference: Qt reduces both to the
    // same signature when it connects by name.
    void onLoadInMeasurementPage(QString path) { loaded << path; }
    void onMeasurementsDropped(QStringList paths) { averaged << paths; }
    void onMeasurementDropped(const QString& path) { loaded << path; }
};

} // namespace

// A measurement chosen in the asset tree's menu opens on the measuring page; several are averaged there.
void TestShellRules::assetTreeChoicesReachTheirPages()
{
    AssetMenu tree;
    MeasuringForm page;
    MainFrameWiring::connectAll({{"assetTree", &tree}, {"MeasurementWidgetForm", &page}});
    // The type of the argument picks the overload: a QString goes to the page as one measurement
    // to load, a QStringList as a set to average. The two result lists keep these ways apart.
    emit tree.sgLoadInMeasurementPage(QString("one.mxf"));
    emit tree.sgLoadInMeasurementPage(QStringList{"a.mxf", "b.mxf"});
    emit tree.sgLoadInDefineChartMeasurementPage("chart.cmxf");
    QCOMPARE(page.loaded, (QStringList{"one.mxf", "chart.cmxf"}));
    QCOMPARE(page.averaged, (QStringList{"a.mxf", "b.mxf"}));
}

namespace {

// Stands for any of the senders named in the table below and also for the step bar. It has both
// signals, so each test can publish it under the name it needs.
class AssetPaneSender : public QObject
{
    Q_OBJECT
signals:
    void sgRebuildAssetView(eWorkflowType type);
    void sgRefreshAssetView(eWorkflowType type, eWorkflowStep step);
};

class AssetPane : public QObject
{
    Q_OBJECT
public:
    QList<int> rebuilt;
    QList<QPair<int, int>> refreshed;
public slots:
    void onRebuildAssetView(eWorkflowType type) { rebuilt << toInt(type); }
    void onRefreshAssetView(eWorkflowType type, eWorkflowStep step)
    {
        // Kind and step are both stored as int, so their order in the pair is the only thing that
        // tells them apart. The expected value below lists the kind first too.
        refreshed << qMakePair(toInt(type), toInt(step));
    }
};

} // namespace

void TestShellRules::assetPaneIsRebuiltAfterItsSenders_data()
{
    QTest::addColumn<QString>("sender");
    // Each name becomes a row of its own, so a failure names the sender whose connection is
    // absent. A new page or button that asks for a rebuild needs its name added here, or its
    // connection goes unchecked.
    for (const char* name : {"mainFrame",
                             "workflowModel",
                             "printerQAReferenceButton",
                             "qaReportButton",
                             "patchSetButton",
                             "testChartButton",
                             "measurementButton",
                             "linearizationButton",
                             "obcButton",
                             "lightingButton",
                             "profileSettingsButton",
                             "iccProfileButton",
                             "displayProfileOptionsButton",
                             "displayProfileSettingsButton",
                             "displayPatchSetButton",
                             "displayPatchesMeasurementButton",
                             "iccDisplayProfileButton",
                             "sourceProfileButton",
                             "destinationProfileButton",
                             "deviceLinkProfileButton",
                             "linkProfileSettingsButton",
                             "patchSetEditorButton",
                             "displayQAReferenceButton",
                             "PatchSetView",
                             "TestChartView",
                             "MeasurementWidgetForm",
                             "LinearizationView",
                             "_lightingParametersView",
                             "PrinterProfileSettingsView",
                             "PrinterIccProfileView",
                             "OBCParametersView",
                             "ReferenceQASettingsView",
                             "PatchSetEditorView",
                             "QAReportView",
                             "DataCompareView",
                             "DefinePatchChartView",
                             "ReferixProofView",
                             "DisplayProfileOptionsView",
                             "DisplayProfileSettingsView",
                             "DisplayPatchSetView",
                             "DisplayMeasurementView",
                             "DisplayIccProfileView",
                             "DisplayUniformityMeasurementView",
                             "DisplayQAReferenceView"})
        QTest::newRow(name) << QString(name);
}

// In the editions that show the asset pane, every file-writing page and every step button a file is
// dropped on has the pane built afresh, once per request.
void TestShellRules::assetPaneIsRebuiltAfterItsSenders()
{
    QFETCH(QString, sender);
    AssetPaneSender source;
    AssetPane pane;
    const QStringList failed = MainFrameWiring::connectAll({{sender, &source}, {"assetView", &pane}});
    emit source.sgRebuildAssetView(toWorkflowType(6));
    // Exactly one entry is required. A sender connected twice would give 6 and 6, and the pane
    // would be built two times for one request.
    QCOMPARE(pane.rebuilt, QList<int>{6});
    // The same small class is published under every name and lacks most of the signals a real page
    // or button has. Only reports on the rebuild signal count here; the rest say nothing about the
    // asset pane.
    for (const QString& failure : failed)
        QVERIFY2(!failure.contains("RebuildAssetView"), qPrintable(failure));
}

// The step bar's refresh of one step reaches the asset pane.
void TestShellRules::stepBarRefreshesTheAssetPane()
{
    AssetPaneSender stepBar;
    AssetPane pane;
    MainFrameWiring::connectAll({{"workflowView", &stepBar}, {"assetView", &pane}});
    emit stepBar.sgRefreshAssetView(toWorkflowType(6), eWorkflowStep::Measurement);
    QCOMPARE(pane.refreshed, (QList<QPair<int, int>>{{6, toInt(eWorkflowStep::Measurement)}}));
}

// With Qt Widgets in use this starts a full widget application, which the tests that build a
// QWidget, a WorkflowView or a button need. The moc file included after it holds the meta-object
// code for the classes with Q_OBJECT declared in this source.
QTEST_MAIN(TestShellRules)
#include "tst_shell_rules.moc"
