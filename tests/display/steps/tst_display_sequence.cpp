// The measuring sequence's transitions with stand-in pages: which page follows which for every
// workflow kind and calibration choice, how each page's answer ends the run, and that every run
// ends with exactly one result.
#include "display/pages/BaseDeviceView.h"
#include "display/pages/DisplayPageClock.h"
#include "display/steps/FullScreenPageSource.h"
#include "display/steps/FullScreenStackedWidget.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "support/TemporaryHome.h"

#include "workflow/WorkflowModel.h"

#include <QtTest>

#include <map>

namespace {

// A page that records that it was entered and answers from the script of the test.
class FakePage : public BaseDeviceView
{
    Q_OBJECT

public:
    // Every page of a run is given the same log and script pointers and owns neither, so both
    // lists must outlive the pages. Answers are used up in the order pages are entered, whichever
    // page that is.
    FakePage(const QString& name, QStringList* log, QStringList* script)
        : BaseDeviceView(nullptr, "fake"), m_name(name), m_log(log), m_script(script)
    {
    }

    // Both ways in are logged alike, so a page list in a test row does not tell showPage from
    // startPage.
    void showPage(ePageAction) override { enter(); }
    void startPage() override { enter(); }
    // The prefix keeps a stop apart from an entry in the shared log. A row that expects plain page
    // names therefore also proves that no page was stopped.
    void stopPage() override
    {
        *m_log << QStringLiteral("stopped ") + m_name;
        BaseDeviceView::stopPage();
    }

signals:
    // This two-argument signal hides the base class signal of the same name, which is why reply()
    // has to qualify the other one.
    void sgChangePage(ePageAction pageAction, eWorkflowType workflowType);
    void sgMeasurementsDone(bool ok);
    void sgCalibrationDone(eCalibrationResult result, int status);
    void sgGetUniformityMeasurements();
    void sgUniformityCorrectionComplete(bool status);

private:
    // The answer is taken on entry, not when it is sent. Once the script has run out the answer is
    // empty, reply() emits nothing, and the run stays on this page until something else ends it.
    void enter()
    {
        *m_log << m_name;
        const QString answer = m_script->isEmpty() ? QString() : m_script->takeFirst();
        // The zero timer sends the answer from the event loop, after the sequence's own call into
        // the page has returned. Emitted directly, it would re-enter the sequence in the middle of
        // its step. With the page as context, the reply is dropped if the page is destroyed first.
        QTimer::singleShot(0, this, [this, answer] { reply(answer); });
    }

    void reply(const QString& answer)
    {
        // Any word but "next" gives PreviousPage here, so "prev" and "back" mean the same. The
        // value is used only in the last branch.
        const ePageAction action = answer == QLatin1String("next") ? NextPage : PreviousPage;
        if (answer == QLatin1String("ok") || answer == QLatin1String("fail")) {
            emit sgMeasurementsDone(answer == QLatin1String("ok"));
        } else if (answer == QLatin1String("corrected")) {
            emit sgUniformityCorrectionComplete(true);
        } else if (answer.startsWith(QLatin1String("adc"))) {
            // Only "adc-ok" counts as success; any other word starting with "adc", such as
            // "adc-fail", reports a failed calibration.
            emit sgCalibrationDone(
                answer == QLatin1String("adc-ok") ? CalibrationSucceeded : CalibrationFailed, 0);
        } else if (!answer.isEmpty()) {
            // Both forms are sent, so the answer arrives whichever of the two signals a page's
            // listener is connected to.
            emit BaseDeviceView::sgChangePage(action);
            emit sgChangePage(action, eWorkflowType(1));
        }
    }

    QString m_name;
    QStringList* m_log;
    QStringList* m_script;
};

// Hands out one lasting page per name and remembers the last one asked for as the current page.
// Asking for a page therefore changes state, even if the caller does nothing with it.
class FakeSource : public FullScreenPageSource
{
public:
    FakeSource(QStringList* log, QStringList* script)
    {
        // These names are the keys the getters below pass to page(). A getter with a name not
        // listed here would make at() throw std::out_of_range.
        for (const char* name : {"instruction", "patches", "flare", "adc", "clip", "maxContrast",
                                 "preCalContrast", "whitePoint", "brightness", "angle", "qa", "uniformity"}) {
            m_pages[name] = std::make_unique<FakePage>(QString::fromLatin1(name), log, script);
        }
    }
    BaseDeviceView* page(const char* name)
    {
        // A left-out page is still built and stays in the map, but asking for it returns null and
        // also clears the current page.
        m_current = m_missing.contains(name) ? nullptr : m_pages.at(name).get();
        return m_current;
    }
    // Takes effect from the next request for the page, so it has to be called before the sequence
    // starts.
    void leaveOut(const QString& name) { m_missing << name; }

    BaseDeviceView* instructionPageView() override { return page("instruction"); }
    BaseDeviceView* measureTestPatchesView() override { return page("patches"); }
    BaseDeviceView* ambientPageView() override { return nullptr; }
    BaseDeviceView* flarePageView() override { return page("flare"); }
    BaseDeviceView* uniformityPageView() override { return page("uniformity"); }
    BaseDeviceView* ddcPageView() override { return page("adc"); }
    BaseDeviceView* contrastClipTestView() override { return page("clip"); }
    BaseDeviceView* maxContrastPageView() override { return page("maxContrast"); }
    BaseDeviceView* preCalContrastView() override { return page("preCalContrast"); }
    BaseDeviceView* whitePointView() override { return page("whitePoint"); }
    BaseDeviceView* preCalBrightnessView() override { return page("brightness"); }
    BaseDeviceView* projectorAngleFinderView() override { return page("angle"); }
    BaseDeviceView* qaPatchesView() override { return page("qa"); }
    BaseDeviceView* diffuserInstructionPage() override { return nullptr; }
    void setStoreNativeLuminance(bool) override {}
    // The test-patch page measures white and black as it measures its patches.
    bool measureWhiteLuminance() override
    {
        // Starting the page logs "patches" and takes the next answer from the script. With
        // "corrected", "next", "ok" the first two go to the uniformity and instruction pages, and
        // "ok" is used here. If the page is left out, nothing is logged and the result is false.
        BaseDeviceView* patches = page("patches");
        if (patches)
            patches->startPage();
        return patches;
    }
    bool uniformityRestartWanted() const override { return false; }
    BaseDeviceView* currentPage() const override { return m_current; }
    // Forgets the pointer only; the page itself stays alive in the map.
    void clearCurrentPage() override { m_current = nullptr; }

private:
    std::map<std::string, std::unique_ptr<FakePage>> m_pages;
    BaseDeviceView* m_current = nullptr;
    QStringList m_missing;
};

// One run of the sequence for a workflow kind, over stand-in pages that answer from the script.
struct SequenceRun
{
    // The members below, the sequence included, are already built when this body runs. The kind
    // and options set here thus come after the sequence's construction but before start().
    SequenceRun(int type, bool flare, const QStringList& answers) : script(answers)
    {
        // The workflow kind is static state shared by all runs, so each run sets it anew.
        WorkflowModel::setWorkflowType(eWorkflowType(type), TestChartColorSpace(0));
        options.setUseVeltrim(flare);
        options.setUseCIECAM02(false);
    }

    // The order of these members matters: each is built from those above it and destroyed before
    // them. The pages' pointers to script and log, and the sequence's to options and source, stay
    // valid to the end.
    QStringList script;
    QStringList log;
    DisplayProfileOptionsInfo options;
    FakeSource source{&log, &script};
    FullScreenStackedWidget sequence{&options, &source};
    // The spy exists before start() is called, so a run that ends at once is still counted.
    QSignalSpy done{&sequence, qOverload<bool>(&FullScreenStackedWidget::sgMeasurementsDone)};
};

} // namespace

class TestDisplaySequence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DisplayPageClock::setScale(0); }
    void transitions_data();
    void transitions();
    void leaving_data();
    void leaving();

private:
    TemporaryHome m_home;
};

void TestDisplaySequence::transitions_data()
{
    // "missing" names one page to leave out, or is empty for none. "pages" is the exact log
    // expected, in order, and "result" the value the run must end with.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("adc");
    QTest::addColumn<bool>("preCal");
    QTest::addColumn<bool>("flare");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<bool>("result");

    // The chain ends on the patch page, so with the instruction page in front it needs seven
    // answers: six times "next", then "ok".
    const QStringList preCalChain{"clip",       "maxContrast", "preCalContrast",
                                  "whitePoint", "brightness",  "patches"};
    for (int type : {1, 3}) {
        const QByteArray t = QByteArray::number(type);
        QTest::newRow(t + " plain") << type << false << false << false << QString()
                                    << QStringList{"next", "ok"} << QStringList{"instruction", "patches"}
                                    << true;
        QTest::newRow(t + " ADC succeeds")
            << type << true << false << false << QString() << QStringList{"next", "adc-ok", "ok"}
            << QStringList{"instruction", "adc", "patches"} << true;
        // Eight pages use eight answers: "next" leaves the instruction page, "adc-fail" starts the
        // manual chain, five times "next" leads from the clip test to the patches, and "ok" ends
        // the run.
        QTest::newRow(t + " ADC fails, manual chain")
            << type << true << true << false << QString()
            << QStringList{"next", "adc-fail", "next", "next", "next", "next", "next", "ok"}
            << (QStringList{"instruction", "adc"} + preCalChain) << true;
        QTest::newRow(t + " pre-calibration")
            << type << false << true << false << QString()
            << QStringList{"next", "next", "next", "next", "next", "next", "ok"}
            << (QStringList{"instruction"} + preCalChain) << true;
        // Going back does not end alike everywhere: on the max contrast page the run counts as
        // good, on the clip test before it as failed.
        QTest::newRow(t + " back on max contrast ends well")
            << type << false << true << false << QString() << QStringList{"next", "next", "prev"}
            << QStringList{"instruction", "clip", "maxContrast"} << true;
        QTest::newRow(t + " back on the clip test fails")
            << type << false << true << false << QString() << QStringList{"next", "prev"}
            << QStringList{"instruction", "clip"} << false;
        QTest::newRow(t + " flare first")
            << type << false << false << true << QString() << QStringList{"next", "next", "ok"}
            << QStringList{"flare", "instruction", "patches"} << true;
        QTest::newRow(t + " patches fail")
            << type << false << false << false << QString() << QStringList{"next", "fail"}
            << QStringList{"instruction", "patches"} << false;
        QTest::newRow(t + " back on the instruction page")
            << type << false << false << false << QString() << QStringList{"prev"}
            << QStringList{"instruction"} << false;
        // The null page is never entered, so the log stops at the instruction page and the run
        // must still report a failure.
        QTest::newRow(t + " no patch page") << type << false << false << false << "patches"
                                            << QStringList{"next"} << QStringList{"instruction"} << false;
    }
    for (int type : {2, 4}) {
        const QByteArray t = QByteArray::number(type);
        QTest::newRow(t + " projector")
            << type << false << false << false << QString() << QStringList{"next", "next", "ok"}
            << QStringList{"instruction", "angle", "patches"} << true;
        // Calibration and pre-calibration are both asked for here, yet the expected pages hold
        // neither: projector kinds go from the instruction page to the aiming page.
        QTest::newRow(t + " back on the aiming page")
            << type << true << true << false << QString() << QStringList{"next", "prev"}
            << QStringList{"instruction", "angle"} << false;
    }
    for (int type : {10, 12}) {
        const QByteArray t = QByteArray::number(type);
        // Flare is switched on in this row, but no flare page is expected for the QA kinds.
        QTest::newRow(t + " QA") << type << false << false << true << QString() << QStringList{"next", "ok"}
                                 << QStringList{"instruction", "qa"} << true;
        QTest::newRow(t + " QA fails")
            << type << false << false << false << QString() << QStringList{"next", "fail"}
            << QStringList{"instruction", "qa"} << false;
    }
    // No page is entered at all; the run has to fail without waiting for an answer.
    QTest::newRow("11 without a uniformity page")
        << 11 << false << false << false << QStringLiteral("uniformity") << QStringList{} << QStringList{}
        << false;
    // After a correction the instruction page leads to white and black on the test-patch page, whose
    // end ends the run, whichever way the instruction page was left.
    QTest::newRow("11 corrected, white and black measured")
        << 11 << false << false << false << QString() << QStringList{"corrected", "next", "ok"}
        << QStringList{"uniformity", "instruction", "patches"} << true;
    QTest::newRow("11 corrected, Previous still measures")
        << 11 << false << false << false << QString() << QStringList{"corrected", "back", "ok"}
        << QStringList{"uniformity", "instruction", "patches"} << true;
    QTest::newRow("11 corrected, white and black fail")
        << 11 << false << false << false << QString() << QStringList{"corrected", "next", "fail"}
        << QStringList{"uniformity", "instruction", "patches"} << false;
    // Without the patch page measureWhiteLuminance() returns false, and that has to end the run as
    // failed instead of leaving it waiting.
    QTest::newRow("11 corrected, no page measures white")
        << 11 << false << false << false << QStringLiteral("patches") << QStringList{"corrected", "next"}
        << QStringList{"uniformity", "instruction"} << false;
}

void TestDisplaySequence::transitions()
{
    QFETCH(int, type);
    QFETCH(bool, adc);
    QFETCH(bool, preCal);
    QFETCH(bool, flare);
    QFETCH(QString, missing);
    QFETCH(QStringList, script);
    QFETCH(QStringList, pages);
    QFETCH(bool, result);
    SequenceRun run(type, flare, script);
    if (!missing.isEmpty()) {
        run.source.leaveOut(missing);
    }
    run.sequence.start(adc, preCal);
    // The answers come from timers, so the event loop has to turn before the run can end; this
    // macro keeps it turning until the count is reached or it times out.
    QTRY_COMPARE(run.done.count(), 1);
    // A second result sent late would show up in this extra time and fail the count below.
    QTest::qWait(20);
    QCOMPARE(run.done.count(), 1);
    QCOMPARE(run.done.first().first().toBool(), result);
    QCOMPARE(run.log, pages);
    QVERIFY(!run.sequence.isRunning());
}

void TestDisplaySequence::leaving_data()
{
    // Each script is one answer shorter than its page list. The last page thus gets an empty
    // answer and stays open, which gives the test a running sequence to leave.
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<bool>("asks");

    QTest::newRow("1 left on the instruction page")
        << 1 << QStringList{} << QStringList{"instruction"} << false;
    QTest::newRow("1 left while the patches are read")
        << 1 << QStringList{"next"} << QStringList{"instruction", "patches"} << true;
    QTest::newRow("2 left on the aiming page")
        << 2 << QStringList{"next"} << QStringList{"instruction", "angle"} << false;
    QTest::newRow("10 left while the QA patches are read")
        << 10 << QStringList{"next"} << QStringList{"instruction", "qa"} << true;
    // The uniformity page reads as soon as it is shown, so leaving asks here although no page has
    // answered yet.
    QTest::newRow("11 left while the grid's cells are read")
        << 11 << QStringList{} << QStringList{"uniformity"} << true;
}

// A run the user leaves stops on the page it shows and ends once, as a failed run; only a run that has
// begun to read its patches has readings to lose, and a run that ended has none.
void TestDisplaySequence::leaving()
{
    QFETCH(int, type);
    QFETCH(QStringList, script);
    QFETCH(QStringList, pages);
    QFETCH(bool, asks);
    SequenceRun run(type, false, script);
    run.sequence.start();
    // Waits until the last expected page has been entered, so that stop() meets the run on that
    // page.
    QTRY_COMPARE(run.log, pages);
    QCOMPARE(!run.sequence.leaveQuestion().isEmpty(), asks);
    run.sequence.stop();
    // Checked without turning the event loop, so stop() has to report the result before it
    // returns.
    QCOMPARE(run.done.count(), 1);
    QCOMPARE(run.done.first().first().toBool(), false);
    QCOMPARE(run.log, pages + QStringList{QStringLiteral("stopped ") + pages.last()});
    QVERIFY(!run.sequence.isRunning());
    QVERIFY(run.sequence.leaveQuestion().isEmpty());
    // Stopping a run that has already ended must not add another result, neither at once nor
    // during the wait.
    run.sequence.stop();
    QTest::qWait(20);
    QCOMPARE(run.done.count(), 1);
}

QTEST_MAIN(TestDisplaySequence)
#include "tst_display_sequence.moc"
