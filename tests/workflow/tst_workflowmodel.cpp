/*
 * Saves and opens workflows through the model and checks the ordered signals together with the
 * kind, colour space and step that remain. init() starts a row from fresh fakes, a new model and
 * the same static position, since that position outlives the model. The chosen kind in
 * WorkflowModel and the kind of the current WorkFlow object are two separate values that can
 * differ after a load, so they are checked separately. Most tests use fakes that record calls and
 * hand out prepared attributes; the last one runs the real dial model over files held in memory.
 */
#include "WorkflowFakes.h"

#include "services/WorkflowState.h"
#include "workflow/DialWorkflowFileFormat.h"
#include "workflow/TavikPrinterProfileWorkflowModel.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowChart.h"
#include "workflow/WorkflowEnvironment.h"

#include <QTemporaryDir>
#include <QtTest>

// Records the model's signals in the order they arrive.
class SignalLog : public QObject
{
public:
    // Text entries such as "green(8,1)", where a bool shows as 1 or 0, so that a whole run
    // compares with one list.
    QStringList entries;

    // Only signals sent after construction are recorded, so a test creates the log once its set-up
    // is done. Passing this as the context ends the connections with the log.
    explicit SignalLog(WorkflowModel& model)
    {
        // The lambdas that use this helper copy it, so it may be local to the constructor. Kind 6
        // with colour space 1 gives "6,1".
        auto kind = [](eWorkflowType t, TestChartColorSpace c) {
            return QString("%1,%2").arg(toInt(t)).arg(c);
        };
        connect(&model, &WorkflowModel::sgWorkFlowTypeChanged, this,
                [=](eWorkflowType t, TestChartColorSpace c) { add("typeChanged(" + kind(t, c) + ")"); });
        connect(&model, &WorkflowModel::sgWorkFlowTypeChangedUpdateView, this,
                [=](eWorkflowType t, TestChartColorSpace c) { add("updateView(" + kind(t, c) + ")"); });
        connect(&model, &WorkflowModel::sgWorkflowStepSetGreen, this,
                [=](eWorkflowStep s, bool g) { add(QString("green(%1,%2)").arg(toInt(s)).arg(g)); });
        connect(&model, &WorkflowModel::sgRebuildAssetView, this,
                [=](eWorkflowType t) { add(QString("assets(%1)").arg(toInt(t))); });
        connect(&model, &WorkflowModel::sgRebuildWorkflowSelector, this,
                [=](bool s) { add(QString("selector(%1)").arg(s)); });
        connect(&model, &WorkflowModel::sgWorkflowSaved, this,
                [=](bool s) { add(QString("saved(%1)").arg(s)); });
        connect(&model, &WorkflowModel::sgWorkflowLoaded, this,
                [=](bool s) { add(QString("loaded(%1)").arg(s)); });
        connect(&model, &WorkflowModel::sgJumpToWorkflowStep, this,
                [=](eWorkflowStep s) { add(QString("jump(%1)").arg(toInt(s))); });
        connect(&model, &WorkflowModel::sgQAReferenceFileSelected, this, [=] { add("qaReference"); });
        connect(&model, &WorkflowModel::sgReferenceFileSelected, this,
                [=](const QString& f) { add("reference(" + f + ")"); });
        connect(&model, &WorkflowModel::sgUpdatePageNumInfo, this,
                [=](const QString& n) { add("pages(" + n + ")"); });
        connect(&model, &WorkflowModel::sgInitializePatches, this,
                [=](bool i) { add(QString("patches(%1)").arg(i)); });
        connect(&model, &WorkflowModel::sgPrinterQAInfoChanged, this, [=] { add("qaInfo"); });
        connect(&model, &WorkflowModel::sgAnimateUpdate, this,
                [=](eWorkflowStep s) { add(QString("animate(%1)").arg(toInt(s))); });
        connect(&model, &WorkflowModel::sgCheckForSaved, this, [=] { add("checkSaved"); });
    }
    void add(const QString& entry) { entries << entry; }
};

namespace {

// Measurement files with workflow data kept in memory, by path.
class MemoryDialFiles : public DialWorkflowFileFormat
{
public:
    // What one path holds. It belongs to the outer object and so outlasts the short-lived File
    // that wrote it.
    struct Stored
    {
        WorkflowAttributes attributes;
        QString title;
        // Set to false by a test to get a file that opens but then fails in loadWorkflow().
        bool readable = true;
    };
    QMap<QString, Stored> files;
    // The object passed to the latest save or load. It stays null when no File got that far, which
    // dialWorkflowFiles() relies on.
    QObject* lastModel = nullptr;

    class File : public DialWorkflowFile
    {
    public:
        // Keeps a reference to the owner, which must outlive the file object.
        File(MemoryDialFiles& owner, const QString& path) : m_owner(owner), m_path(path) {}
        bool saveWorkflow(QObject* model, const WorkflowAttributes& attributes) override
        {
            m_owner.lastModel = model;
            // Replaces an earlier entry and makes it readable again, so a test has to clear the
            // flag after saving. The title is the name up to the first dot: session.tppwxf gives
            // "session".
            m_owner.files[m_path] = {attributes, QFileInfo(m_path).baseName(), true};
            return true;
        }
        bool loadWorkflow(QObject* model, WorkflowAttributes& attributes) override
        {
            // Noted before the check below, so a failed load counts too.
            m_owner.lastModel = model;
            const Stored stored = m_owner.files.value(m_path);
            // On failure the caller's attributes are left as they were.
            if (!stored.readable)
                return false;
            attributes = stored.attributes;
            return true;
        }
        QString title() const override { return m_owner.files.value(m_path).title; }

    private:
        MemoryDialFiles& m_owner;
        QString m_path;
    };

    std::unique_ptr<DialWorkflowFile> createForWriting(const QString& path) override
    {
        return std::make_unique<File>(*this, path);
    }
    std::unique_ptr<DialWorkflowFile> openForReading(const QString& path) override
    {
        // An unknown path gives null even if such a file exists on disk, because only the map
        // counts.
        return files.contains(path) ? std::make_unique<File>(*this, path) : nullptr;
    }
};

// A chart whose only state is its colour space, with no patch data. A test sets the stored value
// directly to choose what the dial model reads from it.
class PlainChart : public WorkflowChart
{
public:
    TestChartColorSpace stored = ColorSpaceNone;
    TestChartColorSpace colorSpace() const override { return stored; }
    void setColorSpace(TestChartColorSpace colorSpace) override { stored = colorSpace; }
    TestChartColorSpace patchColorSpace() const override { return ColorSpaceNone; }
    double patchWidth() const override { return 0; }
    double patchHeight() const override { return 0; }
};

} // namespace

class TestWorkflowModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void save_data();
    void save();
    void open_data();
    void open();
    void failedOpenKeepsPreviousWorkflow_data();
    void failedOpenKeepsPreviousWorkflow();
    void dialFileOpensIntoEnteredKind();
    void attributesOfSavedFile();
    void dialWorkflowFiles_data();
    void dialWorkflowFiles();

private:
    // Puts a real file into the temporary folder and returns its path. The content does not matter
    // to these tests, as the fakes and the in-memory format supply the attributes.
    QString writeFile(const QString& name);

    // Shared by the tests and not emptied between rows, so gone.pwxf must not be written by any of
    // them.
    QTemporaryDir m_dir;
    FakePrintQA m_printQA;
    FakeDisplayFiles m_display;
    FakePrinterFiles m_printer;
    FakeTavikFiles m_tavik;
    // Owned here: created in init() and deleted in cleanup() for each row.
    WorkflowModel* m_model = nullptr;
    // The hook reads this when it is called, so a test may change it after init().
    eWorkflowType m_entered = eWorkflowType::TavikPrinterProfile;
};

// The main log is written below the user's data folder.
void TestWorkflowModel::initTestCase()
{
    // A failure here makes Qt Test skip the remaining tests.
    QVERIFY(m_dir.isValid());
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        qputenv(variable, m_dir.path().toLocal8Bit());
}

void TestWorkflowModel::init()
{
    // Assigning new objects clears recorded calls, attributes and flags left by the row before.
    m_display = FakeDisplayFiles();
    m_printer = FakePrinterFiles();
    m_tavik = FakeTavikFiles();
    m_printQA = FakePrintQA();
    m_model = new WorkflowModel(&m_printQA, &m_display, &m_printer);
    m_model->setTavikWorkflowModel(&m_tavik);
    WorkflowEnvironment::instance().enteredWorkflowType = [this] { return m_entered; };
    // These values are static and would carry over from the previous row.
    // failedOpenKeepsPreviousWorkflow() expects exactly this position, as 5, 0 and 8, so the two
    // must be changed together.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileEasy, ColorSpaceRGB);
    WorkflowModel::setWorkflowStep(eWorkflowStep::Measurement);
    // The WorkFlow object has to be switched as well; the tests count it as a position of its own.
    WorkFlow::switchTo(eWorkflowType::PrinterProfileEasy);
}

void TestWorkflowModel::cleanup()
{
    // The model holds pointers to the fakes. They are members of this class, so they are still
    // alive here.
    delete m_model;
    WorkflowEnvironment::instance().enteredWorkflowType = nullptr;
}

QString TestWorkflowModel::writeFile(const QString& name)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // QVERIFY would return without a value, which does not fit a function that returns a path, so
    // the run is aborted instead.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // The file is flushed and closed when it goes out of scope, before the caller hands the path
    // to the model.
    file.write("<cxf/>");
    return path;
}

void TestWorkflowModel::save_data()
{
    QTest::addColumn<int>("kind");
    // The single call expected, as fake and method. An empty text means that no fake may be
    // called.
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QStringList>("signalLog");
    // Kinds 6, 5 and 1 rebuild the asset view after saving, while the dial and print QA rows
    // expect no assets entry.
    QTest::newRow("printer pro") << 6 << "printer:save"
                                 << QStringList{"assets(6)", "selector(1)", "saved(1)"};
    QTest::newRow("printer easy") << 5 << "printer:save"
                                  << QStringList{"assets(5)", "selector(1)", "saved(1)"};
    QTest::newRow("display") << 1 << "display:save" << QStringList{"assets(1)", "selector(1)", "saved(1)"};
    QTest::newRow("optimisation via dial model")
        << 7 << "tavik:save" << QStringList{"selector(1)", "saved(1)"};
    QTest::newRow("B&W dial") << 26 << "tavik:save" << QStringList{"selector(1)", "saved(1)"};
    QTest::newRow("print QA") << 13 << "printer:saveQA" << QStringList{"selector(1)", "saved(1)"};
    // For this kind and the three below nothing is written. The selector is still rebuilt, but the
    // result is saved(0).
    QTest::newRow("device link writes nothing") << 20 << "" << QStringList{"selector(1)", "saved(0)"};
    QTest::newRow("easy display has no stored kind") << 3 << "" << QStringList{"selector(1)", "saved(0)"};
    QTest::newRow("client printer profile has none") << 22 << "" << QStringList{"selector(1)", "saved(0)"};
    QTest::newRow("patch set editor has none") << 28 << "" << QStringList{"selector(1)", "saved(0)"};
}

void TestWorkflowModel::save()
{
    QFETCH(int, kind);
    QFETCH(QString, writer);
    QFETCH(QStringList, signalLog);
    WorkflowModel::setWorkflowType(toWorkflowType(kind), ColorSpaceCMYK);
    WorkFlow::switchTo(toWorkflowType(kind));
    SignalLog log(*m_model);

    // The name is the same in every row and its suffix fits no kind, so the kind alone picks the
    // writer.
    m_model->onSaveWorkFlow(m_dir.filePath("saved.file"));

    // Calls of the three fakes go into one list, so the comparison also shows that no other writer
    // was used.
    QStringList calls;
    for (const QString& c : m_display.calls)
        calls << "display:" + c;
    for (const QString& c : m_printer.calls)
        calls << "printer:" + c;
    for (const QString& c : m_tavik.calls)
        calls << "tavik:" + c;
    // A list holding one empty text is not an empty list, hence the choice between the two.
    QCOMPARE(calls, writer.isEmpty() ? QStringList() : QStringList{writer});
    QCOMPARE(log.entries, signalLog);
}

void TestWorkflowModel::open_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("storedKind");
    QTest::addColumn<QString>("storedStep");
    QTest::addColumn<int>("kindAfter");
    QTest::addColumn<int>("colorSpaceAfter");
    // The kind of the WorkFlow object, which may differ from kindAfter: the print QA row ends with
    // 13 in the model and 6 in the object.
    QTest::addColumn<int>("objectKind");
    QTest::addColumn<QStringList>("signalLog");

    // Colour space starts at 0, so typeChanged carries 0; the load then brings 1, seen in
    // updateView. The stored step name TestChart ends in jump(7).
    QTest::newRow("printer workflow")
        << "a.pwxf"
        << "PrinterProfilePro"
        << "TestChart" << 6 << 1 << 6
        << QStringList{"animate(6)",  "animate(7)",       "animate(8)", "animate(11)", "animate(9)",
                       "animate(14)", "typeChanged(6,0)", "pages(2)",   "patches(0)",  "updateView(6,1)",
                       "assets(6)",   "loaded(1)",        "patches(1)", "checkSaved",  "jump(7)"};
    // The suffix first selects kind 6, and the stored name then changes it to 13 before the view
    // is updated. Only this row expects the qaInfo and reference entries, and green(7,1) is
    // expected twice.
    QTest::newRow("print QA saved as printer workflow")
        << "qa.PWXF"
        << "PrinterQA"
        << "LandingsPage" << 13 << 1 << 6
        << QStringList{"animate(6)",  "animate(7)",       "animate(8)",       "animate(11)",
                       "animate(9)",  "animate(14)",      "typeChanged(6,0)", "pages(2)",
                       "patches(0)",  "updateView(13,1)", "assets(13)",       "loaded(1)",
                       "patches(1)",  "checkSaved",       "qaInfo",           "reference(ref.mxf)",
                       "qaReference", "green(8,1)",       "green(9,1)",       "green(7,1)",
                       "green(7,1)",  "jump(2)"};
    QTest::newRow("linearization marks its step")
        << "lin.pwxf"
        << "PrinterProfileLinearization"
        << "Linearization" << 9 << 1 << 6
        << QStringList{"animate(6)", "animate(7)",      "animate(8)",       "animate(11)",
                       "animate(9)", "animate(14)",     "typeChanged(6,0)", "pages(2)",
                       "patches(0)", "updateView(9,1)", "assets(9)",        "loaded(1)",
                       "patches(1)", "checkSaved",      "green(10,1)",      "jump(10)"};
    // The model reports kind 2 while the object is of kind 1. The stored step DisplayMeasurement
    // leads to 24 here.
    QTest::newRow("projector file keeps display object")
        << "p.pjxf"
        << "ProjectorProfile"
        << "DisplayMeasurement" << 2 << 0 << 1
        << QStringList{"patches(0)", "typeChanged(2,0)", "updateView(2,0)", "assets(2)",
                       "loaded(1)",  "patches(1)",       "checkSaved",      "jump(24)"};
    // A step name that is not known does not fail the load: loaded(1) still comes, and the jump
    // goes to 0.
    QTest::newRow("unknown step leaves the step the receivers chose")
        << "d.dwxf"
        << "DisplayProfile"
        << "NoSuchStep" << 1 << 0 << 1
        << QStringList{"patches(0)", "typeChanged(1,0)", "updateView(1,0)", "assets(1)",
                       "loaded(1)",  "patches(1)",       "checkSaved",      "jump(0)"};
}

void TestWorkflowModel::open()
{
    QFETCH(QString, fileName);
    QFETCH(QString, storedKind);
    QFETCH(QString, storedStep);
    QFETCH(int, kindAfter);
    QFETCH(int, colorSpaceAfter);
    QFETCH(int, objectKind);
    QFETCH(QStringList, signalLog);
    const WorkflowAttributes stored{{"WorkflowType", storedKind}, {"WorkflowStep", storedStep}};
    // Both fakes get the same attributes, so a row need not say which one will read the file.
    m_display.fileAttributes = stored;
    m_printer.fileAttributes = stored;
    SignalLog log(*m_model);

    m_model->onLoadWorkFlow(writeFile(fileName));

    QCOMPARE(log.entries, signalLog);
    QCOMPARE(toInt(WorkflowModel::workflowType()), kindAfter);
    QCOMPARE(int(WorkflowModel::colorSpace()), colorSpaceAfter);
    QCOMPARE(toInt(WorkFlow::currentType()), objectKind);
    // The services read the same position.
    QCOMPARE(WorkflowState::selectedType(), kindAfter);
    // After the projector row, for example, selectedType() gives 2 and this gives 1.
    QCOMPARE(WorkflowState::currentType(), objectKind);
}

void TestWorkflowModel::failedOpenKeepsPreviousWorkflow_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("exists");
    // Reaches the display fake only, so a row that needs a failing reader must use a display
    // suffix such as .dwxf.
    QTest::addColumn<bool>("readerSucceeds");
    QTest::addColumn<QString>("storedKind");
    QTest::addColumn<QStringList>("signalLog");
    // The reader would succeed, so the failure has to come from the missing file itself.
    QTest::newRow("missing file") << "gone.pwxf" << false << true << "PrinterProfilePro"
                                  << QStringList{"loaded(0)"};
    QTest::newRow("reader fails") << "bad.dwxf" << true << false << "DisplayProfile"
                                  << QStringList{"loaded(0)"};
    QTest::newRow("kind without stored name")
        << "noname.dwxf" << true << true << "" << QStringList{"loaded(0)"};
    // Three steps are animated before the load fails, and the previous kind must still be in place
    // afterwards.
    QTest::newRow("plain device-link workflow reads nothing")
        << "link.lwxf" << true << true << "DeviceLinkProfile"
        << QStringList{"animate(45)", "animate(49)", "animate(50)", "loaded(0)"};
    // A suffix that belongs to no workflow gives no signal, not even loaded(0).
    QTest::newRow("not a workflow file")
        << "chart.txf" << true << true << "PrinterProfilePro" << QStringList{};
}

void TestWorkflowModel::failedOpenKeepsPreviousWorkflow()
{
    QFETCH(QString, fileName);
    QFETCH(bool, exists);
    QFETCH(bool, readerSucceeds);
    QFETCH(QString, storedKind);
    QFETCH(QStringList, signalLog);
    m_display.succeed = readerSucceeds;
    m_display.fileAttributes = {{"WorkflowType", storedKind}, {"WorkflowStep", "IccDisplayProfile"}};
    m_printer.fileAttributes = m_display.fileAttributes;
    const WorkFlow* before = WorkFlow::getInstance();
    SignalLog log(*m_model);

    m_model->onWorkflowDropped(exists ? writeFile(fileName) : m_dir.filePath(fileName));

    QCOMPARE(log.entries, signalLog);
    // The position set in init(): kind 5, colour space 0, step 8.
    QCOMPARE(toInt(WorkflowModel::workflowType()), 5);
    QCOMPARE(int(WorkflowModel::colorSpace()), 0);
    QCOMPARE(toInt(WorkflowModel::workflowStep()), 8);
    QCOMPARE(toInt(WorkFlow::currentType()), 5);
    // Only a missing file must leave the very same object in place. In the other rows its kind is
    // checked but not its identity.
    if (!exists)
        QCOMPARE(WorkFlow::getInstance(), before);
}

void TestWorkflowModel::dialFileOpensIntoEnteredKind()
{
    m_entered = eWorkflowType::TavikBWPrinterProfile;
    m_tavik.fileAttributes = {{"WorkflowType", "TavikBWPrinterProfile"},
                              {"WorkflowStep", "SecondChartPrint"}};
    // Appears as the 0 in updateView(26,0).
    m_tavik.colorSpace = ColorSpaceRGB;
    SignalLog log(*m_model);
    const QString path = writeFile("session.tppwxf");

    m_model->onWorkflowDropped(path);

    // The extra parentheses keep the macro from splitting the list at its commas. The stored step
    // SecondChartPrint is the 42 in the jump.
    QCOMPARE(log.entries, (QStringList{"animate(5)", "animate(8)", "animate(42)", "animate(41)",
                                       "typeChanged(26,0)", "patches(0)", "updateView(26,0)", "assets(26)",
                                       "loaded(1)", "patches(1)", "checkSaved", "jump(42)"}));
    QCOMPARE(m_tavik.sessionFile, path);
    QCOMPARE(toInt(WorkFlow::currentType()), 26);
}

// What is written must open again: the kind and step names and the print-QA
// record's wedge name and reference path.
void TestWorkflowModel::attributesOfSavedFile()
{
    // Keeps the attributes it is given, so the exact content of a saved file can be compared.
    class CapturingPrinter : public FakePrinterFiles
    {
    public:
        WorkflowAttributes written;
        bool saveWorkflow(const QString&, const WorkflowAttributes& attributes) override
        {
            written = attributes;
            return true;
        }
    } printer;
    // A second model is needed because the one from init() is tied to m_printer. It is declared
    // after the capturing printer and so destroyed before it.
    WorkflowModel model(&m_printQA, &m_display, &printer);
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileOBC, ColorSpaceCMYK);
    WorkflowModel::setWorkflowStep(eWorkflowStep::QAReport);

    model.onSaveWorkFlow(m_dir.filePath("obc.pwxf"));

    // The stored step name is "QA Report" with a space, unlike the enum value, so the name cannot
    // be derived from the code. Wedge and reference are written for this kind too, although it is
    // not the print QA kind.
    QCOMPARE(printer.written, (WorkflowAttributes{{"WorkflowType", "PrinterProfileOBC"},
                                                  {"WorkflowStep", "QA Report"},
                                                  {"ControlWedgeType", "Wedge 3"},
                                                  {"ReferenceFileName", "/data/refs/ref.mxf"}}));
}

void TestWorkflowModel::dialWorkflowFiles_data()
{
    // Without a save the path is on disk but not in the memory map, so openForReading() returns
    // null.
    QTest::addColumn<bool>("saveFirst");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QStringList>("signalLog");
    QTest::addColumn<int>("kindAfter");
    // The title comes from the file's base name, and the dial model's own signals must arrive
    // before those of the workflow model.
    QTest::newRow("saved session opens again")
        << true << true << QStringList{"title(session)", "view", "updateView(25,1)", "loaded(1)"} << 25;
    QTest::newRow("unreadable file") << true << false << QStringList{"loaded(0)"} << 5;
    QTest::newRow("file the format cannot open") << false << true << QStringList{"loaded(0)"} << 5;
}

// Saving in a dial kind and opening the session again, through the model
// that reads and writes the dial workflow files.
void TestWorkflowModel::dialWorkflowFiles()
{
    QFETCH(bool, saveFirst);
    QFETCH(bool, readable);
    QFETCH(QStringList, signalLog);
    QFETCH(int, kindAfter);
    MemoryDialFiles files;
    PlainChart chart;
    QObject measurementModel;
    // Takes the place of the fake set in init(), so saving and loading run through the real dial
    // model into the memory files.
    TavikPrinterProfileWorkflowModel dial(&chart, &measurementModel, &files);
    m_model->setTavikWorkflowModel(&dial);
    const QString path = writeFile("session.tppwxf");
    if (saveFirst) {
        WorkflowModel::setWorkflowType(eWorkflowType::TavikPrinterProfile, ColorSpaceCMYK);
        WorkflowModel::setWorkflowStep(eWorkflowStep::SecondChartPrint);
        m_model->onSaveWorkFlow(path);
        // Has to follow the save, which marks the entry as readable.
        files.files[path].readable = readable;
    }
    // Saving in CMYK must not have changed the chart: the dial model reads the chart's own value.
    QCOMPARE(dial.chartColorSpace(), ColorSpaceNone);
    // Chart and model now disagree on purpose: the 1 in updateView(25,1) cannot be left over from
    // the RGB set on the next line.
    chart.stored = ColorSpaceCMYK;
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileEasy, ColorSpaceRGB);
    // Connected after the save, so only the opening is logged. Both models write to one log, which
    // makes the order between them visible.
    QStringList log;
    connect(&dial, &TavikPrinterProfileWorkflowModel::sgUpdateIndependentTitleString, this,
            [&log](const QString& title) { log << "title(" + title + ")"; });
    connect(&dial, &TavikPrinterProfileWorkflowModel::sgUpdateView, this, [&log] { log << "view"; });
    connect(m_model, &WorkflowModel::sgWorkFlowTypeChangedUpdateView, this,
            [&log](eWorkflowType t, TestChartColorSpace c) {
                log << QString("updateView(%1,%2)").arg(toInt(t)).arg(c);
            });
    connect(m_model, &WorkflowModel::sgWorkflowLoaded, this,
            [&log](bool ok) { log << QString("loaded(%1)").arg(ok); });

    m_model->onWorkflowDropped(path);

    QCOMPARE(log, signalLog);
    QCOMPARE(toInt(WorkflowModel::workflowType()), kindAfter);
    // The session path is taken over only by a load that succeeds; otherwise it stays empty.
    QCOMPARE(dial.sessionFile(), kindAfter == 25 ? path : QString());
    // In the unreadable row the save alone already sets this. With no save it must still be null,
    // since no file object was ever made.
    QCOMPARE(files.lastModel, saveFirst ? &measurementModel : nullptr);
}

QTEST_MAIN(TestWorkflowModel)
#include "tst_workflowmodel.moc"
