/*
 * Pins the texts written for workflow kinds and steps, and the density status tables, to fixed
 * integers. The name checks run both ways, value to text and text back to value, because several
 * steps share one text and the way back then needs a rule. Apart from the last one, each test slot
 * has a partner ending in _data that Qt Test runs first to fill a table; the test slot then runs
 * once per row and fetches its columns by name. The slots share no state, so their order does not
 * matter.
 */
#include "workflow/DensityStandards.h"
#include "workflow/WorkflowNames.h"

#include <QtTest>

class TestWorkflowNames : public QObject
{
    Q_OBJECT
private slots:
    void kindNames_data();
    void kindNames();
    void stepNames_data();
    void stepNames();
    void stepNamesOfAKind_data();
    void stepNamesOfAKind();
    void nameWithoutValue_data();
    void nameWithoutValue();
    void densityStandards_data();
    void densityStandards();
    void densityNameTable();
};

void TestWorkflowNames::kindNames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("unknown") << 0 << "Unknown";
    QTest::newRow("display") << 1 << "DisplayProfile";
    QTest::newRow("projector") << 2 << "ProjectorProfile";
    // An empty name means the kind has no text. Such a row checks just the way from value to text.
    QTest::newRow("easy display") << 3 << "";
    QTest::newRow("easy projector") << 4 << "";
    QTest::newRow("printer easy") << 5 << "PrinterProfileEasy";
    QTest::newRow("print QA") << 13 << "PrinterQA";
    QTest::newRow("scanner easy") << 16 << "";
    QTest::newRow("scanner pro") << 17 << "";
    QTest::newRow("device link") << 20 << "DeviceLinkProfile";
    QTest::newRow("client printer profile") << 22 << "";
    QTest::newRow("B&W dial") << 26 << "TavikBWPrinterProfile";
    QTest::newRow("lighting") << 27 << "";
    QTest::newRow("patch set editor") << 28 << "";
    QTest::newRow("spot colour editor") << 29 << "";
    QTest::newRow("load calibration") << 30 << "LoadCalibration";
    QTest::newRow("advanced editor") << 31 << "";
}

// A kind without stored name must not read back as some other kind.
void TestWorkflowNames::kindNames()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QCOMPARE(WorkflowNames::typeName(toWorkflowType(kind)), name);
    // The empty text is not looked up, since it stands for no kind: nameWithoutValue expects 0 for
    // it, which would not match a nameless kind such as 3.
    if (!name.isEmpty())
        QCOMPARE(toInt(WorkflowNames::typeForName(name)), kind);
}

void TestWorkflowNames::stepNames_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("readsBackAs");
    QTest::newRow("landing page") << 2 << "LandingsPage" << 2;
    QTest::newRow("measurement") << 8 << "Measurement" << 8;
    QTest::newRow("QA report keeps its space") << 15 << "QA Report" << 15;
    QTest::newRow("display measurement") << 19 << "DisplayMeasurement" << 19;
    QTest::newRow("monitor patch set lower case") << 18 << "monitorpatchset" << 18;
    // Where two steps share a text, the lookup by name alone settles on the display step: 21 is
    // written as "DisplayProfileOptions" and comes back as 16.
    QTest::newRow("projector options share display name") << 21 << "DisplayProfileOptions" << 16;
    QTest::newRow("projector settings") << 22 << "DisplayProfileSettings" << 17;
    // With an empty name the last column is not compared, so its 0 is just a filler.
    QTest::newRow("projector patch set has none") << 23 << "" << 0;
    QTest::newRow("projector measurement") << 24 << "DisplayMeasurement" << 19;
    QTest::newRow("projector ICC profile") << 25 << "IccDisplayProfile" << 20;
    QTest::newRow("trending lower case") << 28 << "trending" << 28;
    QTest::newRow("load calibration has none") << 32 << "" << 0;
    QTest::newRow("projector QA reference") << 34 << "DisplayQAReference" << 26;
    QTest::newRow("projector QA measurement") << 35 << "DisplayQAMeasurement" << 27;
    QTest::newRow("scanner target form") << 58 << "scannerloadtargetform" << 58;
    QTest::newRow("scanner reference form") << 59 << "scannerreferenceform" << 59;
    QTest::newRow("patch set editor has none") << 63 << "" << 0;
    QTest::newRow("calibration management") << 65 << "ManageCalibrations" << 65;
    QTest::newRow("reserved value") << 40 << "" << 0;
}

void TestWorkflowNames::stepNames()
{
    QFETCH(int, step);
    QFETCH(QString, name);
    QFETCH(int, readsBackAs);
    QCOMPARE(WorkflowNames::stepName(toWorkflowStep(step)), name);
    if (!name.isEmpty())
        QCOMPARE(toInt(WorkflowNames::stepForName(name)), readsBackAs);
}

// Giving the kind along with the text settles the shared names. "DisplayMeasurement" is 19 for
// kind 1 but 24 for kind 2, while the lookup without a kind gives 19.
void TestWorkflowNames::stepNamesOfAKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("step");
    QTest::newRow("display measurement, display file") << 1 << "DisplayMeasurement" << 19;
    QTest::newRow("display measurement, projector file") << 2 << "DisplayMeasurement" << 24;
    QTest::newRow("options, easy projector file") << 4 << "DisplayProfileOptions" << 21;
    QTest::newRow("settings, projector file") << 2 << "DisplayProfileSettings" << 22;
    QTest::newRow("profile, projector file") << 2 << "IccDisplayProfile" << 25;
    QTest::newRow("QA reference, projector QA file") << 12 << "DisplayQAReference" << 34;
    QTest::newRow("QA measurement, display QA file") << 10 << "DisplayQAMeasurement" << 27;
    // A text that belongs to one step is not shifted by a projector kind: it stays 18, although
    // the projector has a patch set step of its own, the nameless 23.
    QTest::newRow("a name of one step, projector file") << 2 << "monitorpatchset" << 18;
    QTest::newRow("unknown name, projector file") << 2 << "Measurment" << 0;
}

void TestWorkflowNames::stepNamesOfAKind()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(int, step);
    QCOMPARE(toInt(WorkflowNames::stepForName(name, eWorkflowType(type))), step);
}

// Lookup is exact. A different case or a trailing blank counts as unknown and gives 0, for steps
// and kinds alike.
void TestWorkflowNames::nameWithoutValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("misspelt") << "Measurment";
    QTest::newRow("other case") << "measurement";
    QTest::newRow("empty") << "";
    QTest::newRow("trailing blank") << "PatchSet ";
}

void TestWorkflowNames::nameWithoutValue()
{
    QFETCH(QString, name);
    QCOMPARE(toInt(WorkflowNames::stepForName(name)), 0);
    QCOMPARE(toInt(WorkflowNames::typeForName(name)), 0);
}

void TestWorkflowNames::densityStandards_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("engineCode");
    QTest::addColumn<QString>("name");
    QTest::newRow("status T") << 0 << 26 << "Status T";
    QTest::newRow("status E") << 1 << 27 << "Status E";
    QTest::newRow("status I") << 2 << 28 << "Status I";
    QTest::newRow("status A") << 3 << 24 << "Status A";
    QTest::newRow("status M") << 4 << 25 << "Status M";
    QTest::newRow("type 1") << 5 << 22 << "Type 1";
    QTest::newRow("type 2") << 6 << 23 << "Type 2";
    // Index 7 has an engine code but no entry in the name map, so the code table is one longer
    // than the name table.
    QTest::newRow("ISO visual has no name") << 7 << 21 << "";
    // -1 and 8 lie just outside the valid indexes 0 to 7. Both fall back to 29 and have no name.
    QTest::newRow("below range") << -1 << 29 << "";
    QTest::newRow("above range") << 8 << 29 << "";
}

void TestWorkflowNames::densityStandards()
{
    QFETCH(int, index);
    QFETCH(int, engineCode);
    QFETCH(QString, name);
    QCOMPARE(densityStatusToEngineCode(index), engineCode);
    // QMap::value gives an empty string for a missing key, so this line cannot tell a missing
    // entry from an empty one; densityNameTable checks the keys themselves.
    QCOMPARE(densityStatusNames().value(index), name);
}

void TestWorkflowNames::densityNameTable()
{
    const QMap<int, QString>& first = densityStatusNames();
    // Equal addresses show that repeated calls hand out the same map, so a reference kept by a
    // caller keeps pointing at the current table.
    QCOMPARE(&densityStatusNames(), &first);
    // The parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE(first.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
}

// No widgets are involved, so a core application without a display is enough. The moc include
// below is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestWorkflowNames)
#include "tst_workflownames.moc"
