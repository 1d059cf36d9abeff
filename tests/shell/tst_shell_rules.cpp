// The fixed rules behind the main window: the first page of each workflow kind, the help topic of a
// step, the translation picked for a system locale and the page catalogue.
#include "shell/Program.h"
#include "shell/StepRules.h"
#include "shell/pages/PageRegistry.h"

#include <QSet>
#include <QtTest>

class TestShellRules : public QObject
{
    Q_OBJECT

private slots:
    void firstStepOfKind_data();
    void firstStepOfKind();
    void helpTopic_data();
    void helpTopic();
    void translationLocale_data();
    void translationLocale();
    void catalogueHasOneEntryPerStep();
    void workflowFileKind_data();
    void workflowFileKind();
};

void TestShellRules::firstStepOfKind_data()
{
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
    QTest::newRow("optimization keeps pane") << 7 << 8 << "";
    QTest::newRow("printer QA wedge") << 13 << 7 << "controlwedgeWorkflowPage";
    QTest::newRow("linearization patch set") << 9 << 6 << "linearization";
    QTest::newRow("monitor patch set") << 1 << 18 << "monitorpatchset";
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

void TestShellRules::translationLocale_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("Hong Kong") << "zh_HK"
                               << "zh_TW";
    QTest::newRow("Macau") << "zh_MO"
                           << "zh_TW";
    QTest::newRow("Singapore") << "zh_SG"
                               << "zh_CN";
    QTest::newRow("German") << "de_DE"
                            << "de_DE";
}

void TestShellRules::translationLocale()
{
    QFETCH(QString, system);
    QFETCH(QString, loaded);
    QCOMPARE(Program::translationLocale(system), loaded);
}

void TestShellRules::catalogueHasOneEntryPerStep()
{
    QSet<int> steps;
    for (const PageRegistry::Entry& entry : PageRegistry::catalogue()) {
        QVERIFY2(!steps.contains(toInt(entry.step)), qPrintable(QString::number(toInt(entry.step))));
        steps.insert(toInt(entry.step));
        QVERIFY(qstrlen(entry.title) > 0);
    }
}

void TestShellRules::workflowFileKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("saveFilter");
    QTest::addColumn<QString>("loadFilter");
    QTest::addColumn<QString>("folder");
    QTest::newRow("display") << 1 << ".dwxf"
                             << "Display Workflow Files (*%1)"
                             << "Display Workflow Files (*%1)"
                             << "DisplayWorkflows";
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
    QTest::newRow("no printer folder") << 14 << ".pwxf"
                                       << "Printer Workflow Files (*%1)"
                                       << "Printer Workflow Files (*%1)"
                                       << "";
}

void TestShellRules::workflowFileKind()
{
    QFETCH(int, type);
    const StepRules::WorkflowFileKind kind = StepRules::workflowFileKind(toWorkflowType(type));
    QTEST(QString(kind.extension), "extension");
    QTEST(QString(kind.saveFilter), "saveFilter");
    QTEST(QString(kind.loadFilter), "loadFilter");
    QTEST(QString(kind.folder), "folder");
}

QTEST_MAIN(TestShellRules)
#include "tst_shell_rules.moc"
