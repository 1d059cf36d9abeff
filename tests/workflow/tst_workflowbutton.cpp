/*
 * Feeds hand-made drop events to a workflow button and compares everything it emits, in order,
 * with an expected list of text entries. The test tables go through drop(), which sets the static
 * workflow kind, builds a button on the given step, connects the signals to a log and calls the
 * drop handler. One table covers routing by step; the other covers workflow files, where the
 * button also asks the copyToAssets hook to copy the file. The kind and the hook are shared state
 * outside the button, so drop() sets the kind anew and cleanup() removes the hook after a row.
 */
#include "workflow/WorkflowButton.h"
#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"

#include <QMimeData>
#include <QtTest>

// Drops synthetic URL lists on a step button and records the signals in order.
class TestWorkflowButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test runs this after a data row even when a comparison has failed and left the test
    // function early.
    void cleanup();
    void routingByStep_data();
    void routingByStep();
    void workflowFiles_data();
    void workflowFiles();

private:
    // Returns the log of one drop. Kind and step are plain numbers so that the tables can hold
    // them; they are converted on the way in, and toInt() turns them back into numbers in the log.
    QStringList drop(int kind, int step, const QStringList& urls);
    // Filled as "folder:path" by the hook that workflowFiles() installs, and emptied between rows
    // so that one row's copies are not counted in the next.
    QStringList m_copies;
    QTemporaryDir m_userFolder;
};

// The product's workflow preferences are read from the user's folders.
void TestWorkflowButton::initTestCase()
{
    // Qt Test calls this once before the first test, so the variables point at the temporary
    // folder before a button is created here.
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        qputenv(variable, m_userFolder.path().toLocal8Bit());
}

QStringList TestWorkflowButton::drop(int kind, int step, const QStringList& urls)
{
    // The kind is static and survives the call, so it is set for the row before the button is
    // built and can see it.
    WorkflowModel::setWorkflowType(toWorkflowType(kind), ColorSpaceCMYK);
    WorkflowButton button;
    button.setWorkflowStep(toWorkflowStep(step));
    QStringList log;
    // Makes a slot that logs its path under a name: path("patchSet") called with /data/Chart.PXF
    // adds "patchSet:/data/Chart.PXF". The slot keeps only the pointer to the name, so pass string
    // literals, and it writes to this call's log by reference.
    auto path = [&log](const char* name) {
        return [&log, name](const QString& p) { log << QString(name) + ":" + p; };
    };
    connect(&button, &WorkflowButton::sgPatchSetDropped, this, path("patchSet"));
    connect(&button, &WorkflowButton::sgTestChartDropped, this, path("testChart"));
    connect(&button, &WorkflowButton::sgMeasurementDropped, this, path("measurement"));
    connect(&button, &WorkflowButton::sgDataA_Dropped, this, path("dataA"));
    connect(&button, &WorkflowButton::sgDataB_Dropped, this, path("dataB"));
    // The paths are joined into one entry, so a single signal with two files looks different from
    // two signals with one file.
    connect(&button, &WorkflowButton::sgMeasurementsDropped, this,
            [&log](const QStringList& p) { log << "measurements:" + p.join('|'); });
    connect(&button, &WorkflowButton::sgLinearizationResultsDropped, this, path("linearization"));
    connect(&button, &WorkflowButton::sgProfileSettingsDropped, this, path("profileSettings"));
    connect(&button, &WorkflowButton::sgLightingParametersDropped, this, path("lighting"));
    connect(&button, &WorkflowButton::sgIccProfileDropped, this, path("profile"));
    connect(&button, &WorkflowButton::sgDeviceLinkProfileSettingsDropped, this, path("linkSettings"));
    connect(&button, &WorkflowButton::sgSourceProfileDropped, this, path("source"));
    connect(&button, &WorkflowButton::sgDestinationProfileDropped, this, path("destination"));
    connect(&button, &WorkflowButton::sgDefineChartDropped, this, path("defineChart"));
    connect(&button, &WorkflowButton::sgDisplayProfileOptionsDropped, this, path("displayOptions"));
    connect(&button, &WorkflowButton::sgDisplayProfileSettingsDropped, this, path("displaySettings"));
    connect(&button, &WorkflowButton::sgDisplayMeasurementsDropped, this, path("displayMeasurements"));
    connect(&button, &WorkflowButton::sgWorkflowDropped, this, path("workflow"));
    connect(&button, &WorkflowButton::sgAnimateUpdate, this,
            [&log](eWorkflowStep s) { log << QString("animate(%1)").arg(toInt(s)); });
    connect(&button, &WorkflowButton::sgRebuildAssetView, this,
            [&log](eWorkflowType t) { log << QString("assets(%1)").arg(toInt(t)); });

    // QDropEvent keeps just a pointer to the mime data, so this object has to live until the
    // handler returns.
    QMimeData mime;
    QList<QUrl> urlList;
    for (const QString& url : urls)
        urlList << QUrl(url);
    mime.setUrls(urlList);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Calling the handler directly skips drag-enter and drag-move, so these tests say nothing
    // about whether a drag is accepted. Button and receiver share a thread, which makes the slots
    // run at once and the log complete on return.
    button.dropEvent(&event);
    return log;
}

void TestWorkflowButton::cleanup()
{
    // The hook captures locals of workflowFiles() by reference, so it must not stay installed once
    // that function has returned.
    WorkflowEnvironment::instance().copyToAssets = nullptr;
    m_copies.clear();
}

void TestWorkflowButton::routingByStep_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QStringList>("signalLog");
    // The upper-case suffix checks that case does not matter, and the expected entries show the
    // local path without the file scheme.
    const QString set = "file:///data/Chart.PXF";
    QTest::newRow("patch set on step 6")
        << 6 << 6 << QStringList{set} << QStringList{"patchSet:/data/Chart.PXF", "animate(6)"};
    // Step 7 does not take a patch set, yet it still animates. Steps differ in this: step 14 below
    // stays silent for a file it does not take.
    QTest::newRow("patch set on step 7 only animates")
        << 6 << 7 << QStringList{set} << QStringList{"animate(7)"};
    QTest::newRow("profile comes first on step 7")
        << 6 << 7 << QStringList{"file:///p/a.ICM"} << QStringList{"profile:/p/a.ICM", "animate(7)"};
    QTest::newRow("text measurement in kind 6")
        << 6 << 8 << QStringList{"file:///m/a.txt"} << QStringList{"measurement:/m/a.txt", "animate(8)"};
    // The same file as in the row above, so the kind alone decides. Kind 5 does not even animate.
    QTest::newRow("text measurement in kind 5 ignored")
        << 5 << 8 << QStringList{"file:///m/a.txt"} << QStringList{};
    // Two files arrive in one signal, and %20 has become a space.
    QTest::newRow("several measurements on step 8")
        << 6 << 8 << QStringList{"file:///m/a.mxf", "file:///m/b%20c.mxf"}
        << QStringList{"measurements:/m/a.mxf|/m/b c.mxf", "animate(8)"};
    // Step 9 reports a.mxf and drops b.mxf without a trace, where step 8 passes on the whole list.
    QTest::newRow("several measurements on step 9 give the first")
        << 13 << 9 << QStringList{"file:///m/a.mxf", "file:///m/b.mxf"}
        << QStringList{"measurement:/m/a.mxf", "animate(9)"};
    QTest::newRow("step 9 animates without match")
        << 13 << 9 << QStringList{"file:///m/a.rxf"} << QStringList{"animate(9)"};
    QTest::newRow("linearization results")
        << 9 << 10 << QStringList{"file:///r/l.rxf"} << QStringList{"linearization:/r/l.rxf", "animate(10)"};
    QTest::newRow("OBC parameters") << 8 << 11 << QStringList{"file:///o/p.oxf"}
                                    << QStringList{"measurement:/o/p.oxf", "animate(11)"};
    QTest::newRow("lighting parameters")
        << 6 << 12 << QStringList{"file:///l/p.LXF"} << QStringList{"lighting:/l/p.LXF", "animate(12)"};
    QTest::newRow("profile settings") << 6 << 13 << QStringList{"file:///s/p.sxf"}
                                      << QStringList{"profileSettings:/s/p.sxf", "animate(13)"};
    QTest::newRow("ICC profile step ignores other files")
        << 6 << 14 << QStringList{"file:///s/p.sxf"} << QStringList{};
    QTest::newRow("web address is no file")
        << 6 << 14 << QStringList{"https://example.org/p.icc"} << QStringList{};
    // Addresses that are not local files are skipped and do not end the search, so the second
    // entry is used.
    QTest::newRow("web address before a local file")
        << 6 << 14 << QStringList{"https://example.org/p.icc", "file:///p/b.icc"}
        << QStringList{"profile:/p/b.icc", "animate(14)"};
    // The decoded %5C must stay one backslash in the file name and not turn into a path separator;
    // the doubled one is C++ escaping.
    QTest::newRow("escaped backslash decoded")
        << 6 << 14 << QStringList{"file:///p/a%5Cb.icc"} << QStringList{"profile:/p/a\\b.icc", "animate(14)"};
    QTest::newRow("display options") << 1 << 16 << QStringList{"file:///d/o.ppxf"}
                                     << QStringList{"displayOptions:/d/o.ppxf", "animate(16)"};
    QTest::newRow("display settings") << 1 << 17 << QStringList{"file:///d/s.dpsf"}
                                      << QStringList{"displaySettings:/d/s.dpsf", "animate(17)"};
    QTest::newRow("display patch set")
        << 1 << 18 << QStringList{"file:///d/s.dptf"} << QStringList{"patchSet:/d/s.dptf", "animate(18)"};
    // A profile also animates steps 17 and 16 before the button's own step, and the order counts.
    // The measurement in the next row animates only 16 first.
    QTest::newRow("profile on display measurement")
        << 1 << 19 << QStringList{"file:///d/p.icc"}
        << QStringList{"profile:/d/p.icc", "animate(17)", "animate(16)", "animate(19)"};
    QTest::newRow("display measurements")
        << 1 << 19 << QStringList{"file:///d/m.pmxf"}
        << QStringList{"displayMeasurements:/d/m.pmxf", "animate(16)", "animate(19)"};
    QTest::newRow("data set A takes text")
        << 15 << 36 << QStringList{"file:///a.txt"} << QStringList{"dataA:/a.txt", "animate(36)"};
    QTest::newRow("data set B takes profile")
        << 15 << 37 << QStringList{"file:///b.icc"} << QStringList{"dataB:/b.icc", "animate(37)"};
    QTest::newRow("device link profile")
        << 20 << 44 << QStringList{"file:///l.icc"} << QStringList{"profile:/l.icc", "animate(44)"};
    QTest::newRow("device link settings")
        << 20 << 45 << QStringList{"file:///l.lsxf"} << QStringList{"linkSettings:/l.lsxf", "animate(45)"};
    // Steps 49 and 50 take the same suffix, so only the step tells a destination from a source.
    QTest::newRow("destination profile")
        << 20 << 49 << QStringList{"file:///d.icc"} << QStringList{"destination:/d.icc", "animate(49)"};
    QTest::newRow("source profile") << 20 << 50 << QStringList{"file:///s.icc"}
                                    << QStringList{"source:/s.icc", "animate(50)"};
    // The suffix has to match as a whole: .mxf is not taken where .rmxf is, though the step
    // animates either way.
    QTest::newRow("define chart animates without match")
        << 18 << 62 << QStringList{"file:///c.mxf"} << QStringList{"animate(62)"};
    QTest::newRow("define chart") << 18 << 62 << QStringList{"file:///c.rmxf"}
                                  << QStringList{"defineChart:/c.rmxf", "animate(62)"};
    QTest::newRow("patch set editor")
        << 28 << 63 << QStringList{"file:///c.txf"} << QStringList{"patchSet:/c.txf", "animate(63)"};
    QTest::newRow("step without routing") << 6 << 15 << QStringList{"file:///c.icc"} << QStringList{};
    // Step 6 normally animates, but with no URL there must be no signal.
    QTest::newRow("empty drop") << 6 << 6 << QStringList{} << QStringList{};
}

void TestWorkflowButton::routingByStep()
{
    QFETCH(int, kind);
    QFETCH(int, step);
    QFETCH(QStringList, urls);
    QFETCH(QStringList, signalLog);
    // Whole lists are compared, so an extra, missing or reordered signal fails the row.
    QCOMPARE(drop(kind, step, urls), signalLog);
}

void TestWorkflowButton::workflowFiles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("urls");
    // The answer the hook gives. The assets entry is expected only after a copy that was accepted.
    QTest::addColumn<bool>("copyAccepted");
    QTest::addColumn<QStringList>("signalLog");
    QTest::addColumn<QStringList>("copies");
    // The copy is tried and refused, and the workflow is still announced.
    QTest::newRow("display workflow, copy declined")
        << 1 << QStringList{"file:///w/d.dwxf"} << false << QStringList{"animate(20)", "workflow:/w/d.dwxf"}
        << QStringList{"DisplayWorkflows:/w/d.dwxf"};
    QTest::newRow("display workflow, copied") << 1 << QStringList{"file:///w/d.dwxf"} << true
                                              << QStringList{"animate(20)", "workflow:/w/d.dwxf", "assets(1)"}
                                              << QStringList{"DisplayWorkflows:/w/d.dwxf"};
    // The hook would accept, but with two files it must not be asked. Routing for step 6 then runs
    // as well and adds animate(6) after the workflow entry.
    QTest::newRow("with a second file: no copy, then step routing")
        << 1 << QStringList{"file:///w/d.dwxf", "file:///w/e.mxf"} << true
        << QStringList{"animate(20)", "workflow:/w/d.dwxf", "animate(6)"} << QStringList{};
    QTest::newRow("projector") << 2 << QStringList{"file:///w/p.PJXF"} << false
                               << QStringList{"animate(25)", "workflow:/w/p.PJXF"}
                               << QStringList{"ProjectorWorkflows:/w/p.PJXF"};
    QTest::newRow("print QA folder") << 13 << QStringList{"file:///w/q.pwxf"} << false
                                     << QStringList{"animate(14)", "workflow:/w/q.pwxf"}
                                     << QStringList{"PrinterQAWorkflows:/w/q.pwxf"};
    QTest::newRow("measure reference chart")
        << 19 << QStringList{"file:///w/r.rwxf"} << false << QStringList{"animate(14)", "workflow:/w/r.rwxf"}
        << QStringList{"MeasureReferenceWorkflows:/w/r.rwxf"};
    // Kind 5 does not take .pwxf, so there is no copy and no workflow entry, only the animation of
    // step 6.
    QTest::newRow("printer workflow in easy kind falls through")
        << 5 << QStringList{"file:///w/q.pwxf"} << true << QStringList{"animate(6)"} << QStringList{};
    QTest::newRow("other kind's workflow file")
        << 6 << QStringList{"file:///w/d.dwxf"} << true << QStringList{"animate(6)"} << QStringList{};
}

// The button stands on the patch-set step, so a file that is no workflow
// file of the kind goes on to that step's routing.
void TestWorkflowButton::workflowFiles()
{
    QFETCH(int, kind);
    QFETCH(QStringList, urls);
    QFETCH(bool, copyAccepted);
    QFETCH(QStringList, signalLog);
    QFETCH(QStringList, copies);
    // Stands in for the real copy: it notes folder and path, ignores the colour space and touches
    // no file.
    WorkflowEnvironment::instance().copyToAssets = [&](const QString& folder, TestChartColorSpace,
                                                       const QString& path) {
        m_copies << folder + ":" + path;
        return copyAccepted;
    };
    QCOMPARE(drop(kind, 6, urls), signalLog);
    QCOMPARE(m_copies, copies);
}

// Supplies main() with a Qt application object. The .moc include below is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestWorkflowButton)
#include "tst_workflowbutton.moc"
