// Which workflow kinds a user reaches, in which product, from which start page and by which clicks:
// one row for every kind and way in. The program starts as it does for a user, as the product named
// on this test's command line ("--product base", else this edition). The rows of the running product
// are walked click by click, and each step of the workflow they open shows its real page; every
// button of the product's start pages is then clicked once, and the kinds it opens are exactly the
// kinds the table gives the product, so a kind the table calls unreachable has no way in.
#include "ProgramTestRun.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "shell/MainFrame.h"
#include "support/PatientWait.h"
#include "workflow/WorkflowButton.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowView.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using T = eWorkflowType;
using Product = Customization::Product;

// Where a way in starts: the page the left column shows before the first click.
enum class StartPage
{
    None,
    Advanced,
    Basic,
    ProductSelector
};

uint qHash(StartPage start, uint seed = 0)
{
    return ::qHash(static_cast<int>(start), seed);
}

// One way into a kind. A click names a button by its object name; "cbColorSpace=NAME" chooses that
// chart colour space in the printer section. A kind that no product reaches has no clicks and
// says why.
struct Way
{
    T kind;
    bool reached;
    Product product;
    StartPage start;
    QStringList clicks;
    const char* whyNot;
};

// The edition's own workflows are the six buttons of its selector; the base product offers the
// basic selector and the advanced selector's sections, chosen by the landing page's mode switch.
const std::vector<Way>& ways()
{
    const Product edition = Product::Edition;
    const Product base = Product::Base;
    static const std::vector<Way> table = {
        {T::Unknown, false, base, StartPage::None, {}, "no workflow: the landing page itself"},
        {T::DisplayProfile, true, base, StartPage::Advanced, {"_proModeButton", "btnDisplayProfiling"}, ""},
        {T::ProjectorProfile,
         true,
         base,
         StartPage::Advanced,
         {"_proModeButton", "btnProjectorProfiling"},
         ""},
        {T::DisplayProfileEasy,
         true,
         edition,
         StartPage::ProductSelector,
         {"_TintorraDisplayProfilingButton"},
         ""},
        {T::DisplayProfileEasy,
         true,
         base,
         StartPage::Basic,
         {"_easyModeButton", "_displayProfilingButton"},
         ""},
        {T::ProjectorProfileEasy,
         true,
         edition,
         StartPage::ProductSelector,
         {"_TintorraProjectorProfilingButton"},
         ""},
        {T::ProjectorProfileEasy,
         true,
         base,
         StartPage::Basic,
         {"_easyModeButton", "_projectorProfilingButton"},
         ""},
        {T::PrinterProfileEasy,
         true,
         base,
         StartPage::Basic,
         {"_easyModeButton", "_printerProfilingButton"},
         ""},
        {T::PrinterProfilePro,
         true,
         base,
         StartPage::Advanced,
         {"_proModeButton", "btnPrinterProfiling"},
         ""},
        {T::PrinterProfileOptimization,
         true,
         edition,
         StartPage::ProductSelector,
         {"_TintorraOptimizePrinterCalibrationButton"},
         ""},
        {T::PrinterProfileOptimization,
         true,
         base,
         StartPage::Advanced,
         {"_proModeButton", "btnPrinterProfileOptimization"},
         ""},
        {T::PrinterProfileOBC,
         true,
         base,
         StartPage::Advanced,
         {"_proModeButton", "cbColorSpace=RGB", "btnPrinterOBCProfiling"},
         ""},
        {T::PrinterProfileLinearization,
         true,
         base,
         StartPage::Advanced,
         {"_proModeButton", "cbColorSpace=CMYK", "btnPrinterLinearization"},
         ""},
        {T::DisplayQA, true, base, StartPage::Advanced, {"_proModeButton", "btnDisplayQA"}, ""},
        {T::DisplayUniformity,
         true,
         base,
         StartPage::Advanced,
         {"_proModeButton", "btnDisplayUniformity"},
         ""},
        {T::ProjectorQA, true, base, StartPage::Advanced, {"_proModeButton", "btnProjectorQA"}, ""},
        {T::PrinterQA,
         true,
         base,
         StartPage::Advanced,
         {"_proModeButton", "cbColorSpace=CMYK", "btnPrinterQA"},
         ""},
        {T::ReferixProof, true, base, StartPage::Advanced, {"_proModeButton", "btnReferixProof"}, ""},
        {T::DataAnalysis, true, base, StartPage::Advanced, {"_proModeButton", "btnDataAnalysis"}, ""},
        {T::ScannerProfileEasy,
         true,
         edition,
         StartPage::ProductSelector,
         {"_TintorraScannerCalibrationButton"},
         ""},
        {T::ScannerProfileEasy,
         true,
         base,
         StartPage::Basic,
         {"_easyModeButton", "_scannerProfilingButton"},
         ""},
        {T::ScannerProfileEasy,
         true,
         base,
         StartPage::Advanced,
         {"_proModeButton", "btnScannerProfiling"},
         ""},
        {T::ScannerProfilePro,
         false,
         base,
         StartPage::None,
         {},
         "no selector offers the second scanner kind"},
        {T::MeasureChart, true, base, StartPage::Advanced, {"_proModeButton", "btnPrinterMeasureChart"}, ""},
        {T::MeasureReferenceChart,
         true,
         base,
         StartPage::Advanced,
         {"_proModeButton", "btnPrinterMeasureReference"},
         ""},
        {T::DeviceLinkProfile,
         true,
         base,
         StartPage::Advanced,
         {"_proModeButton", "cbColorSpace=RGB", "btnLinkProfiling"},
         ""},
        {T::StralePrinterCalibration, false, base, StartPage::None, {}, "only the client-printer edition"},
        {T::StralePrinterProfile, false, base, StartPage::None, {}, "only the client-printer edition"},
        {T::ManageCustomColor, false, base, StartPage::None, {}, "only the client-printer edition"},
        {T::ManagePrinterCalibration, false, base, StartPage::None, {}, "only the client-printer edition"},
        {T::TavikPrinterProfile,
         true,
         edition,
         StartPage::ProductSelector,
         {"_TintorraColorPrinterCalibrationButton"},
         ""},
        {T::TavikBWPrinterProfile,
         true,
         edition,
         StartPage::ProductSelector,
         {"_TintorraBWPrinterCalibrationButton"},
         ""},
        {T::Lighting, false, base, StartPage::None, {}, "its selector button is hidden in every product"},
        {T::PatchSetEditor, true, base, StartPage::Advanced, {"_proModeButton", "btnPatchSetEditor"}, ""},
        {T::SpotColorEditor, true, base, StartPage::Advanced, {"_proModeButton", "btnSpotColorEditor"}, ""},
        {T::LoadCalibration,
         false,
         base,
         StartPage::None,
         {},
         "the base product hides its selector row and the edition has no such button"},
        {T::AdvancedEditor,
         false,
         base,
         StartPage::None,
         {},
         "its selector row is hidden until the product asks for it, and no product does"},
    };
    return table;
}

const char* productWord(Product product)
{
    return product == Product::Base ? "base" : "tintorra";
}

const char* startPageWord(StartPage start)
{
    switch (start) {
    case StartPage::Advanced:
        return "advanced selector";
    case StartPage::Basic:
        return "basic selector";
    case StartPage::ProductSelector:
        return "product selector";
    case StartPage::None:
        break;
    }
    return "none";
}

// The left column's page of each start page.
int leftPageOf(StartPage start)
{
    switch (start) {
    case StartPage::Advanced:
        return MainFrame::WorkflowPage;
    case StartPage::Basic:
        return MainFrame::BasicPage;
    case StartPage::ProductSelector:
        return MainFrame::TintorraWorkflowPage;
    case StartPage::None:
        break;
    }
    return -1;
}

} // namespace

Q_DECLARE_METATYPE(StartPage)
Q_DECLARE_METATYPE(Customization::Product)

class TestReach : public QObject
{
    Q_OBJECT
public:
    explicit TestReach(MainFrame* window) : m_window(window) {}

private slots:
    void initTestCase();
    void kindIsReached_data();
    void kindIsReached();
    void startPagesReachExactlyTheTablesKinds();

private:
    QStackedWidget* leftStack() const;
    void settle();
    void goHome();
    // The printer section's chart colour space, chosen by its name as a user picks it.
    bool chooseColorSpace(const QString& name);
    // The way's clicks, as a user makes them; false, with the reason in `fault`, when one cannot be.
    bool follow(const QStringList& clicks, QString& fault);
    // The pages of the step bar's visible steps that are not the real page.
    QStringList stepsWithoutTheirPage();
    // Every kind a button of the start page opens, with the colour space chosen first; a button
    // that opens nothing and yet changes the kind is named in `faults`.
    QSet<int> kindsOpenedFrom(StartPage start, const QString& colorSpace, QStringList& faults);

    MainFrame* m_window;
    Product m_product = Product::Edition;
};

void TestReach::initTestCase()
{
    m_product = Customization::chosenProduct();
    QCOMPARE(m_window->windowTitle(), Customization::instance()->applicationName());
    // The base product shows the asset pane, whose wiring the edition never makes.
    QVERIFY2(m_window->failedWirings().isEmpty(), qPrintable(m_window->failedWirings().join('\n')));
}

QStackedWidget* TestReach::leftStack() const
{
    return m_window->findChild<QStackedWidget*>(QStringLiteral("leftAssetStackWidget"));
}

// The sliding left column and the folding sections have ended their animations.
void TestReach::settle()
{
    const auto animating = [this] {
        const QList<QAbstractAnimation*> animations = m_window->findChildren<QAbstractAnimation*>();
        return std::any_of(animations.begin(), animations.end(),
                           [](QAbstractAnimation* a) { return a->state() == QAbstractAnimation::Running; });
    };
    QCoreApplication::processEvents();
    QTRY_VERIFY_WITH_TIMEOUT(!animating(), kPatientWaitMs);
}

void TestReach::goHome()
{
    m_window->onHomeButtonClicked();
    settle();
}

bool TestReach::chooseColorSpace(const QString& name)
{
    auto* box = leftStack()->findChild<QComboBox*>(QStringLiteral("cbColorSpace"));
    const int index = box ? box->findText(name) : -1;
    if (!box || !box->isVisible() || index < 0)
        return false;
    box->setCurrentIndex(index);
    emit box->activated(index);
    settle();
    return true;
}

bool TestReach::follow(const QStringList& clicks, QString& fault)
{
    for (const QString& click : clicks) {
        if (click.startsWith(QLatin1String("cbColorSpace="))) {
            if (!chooseColorSpace(click.section('=', 1))) {
                fault = QStringLiteral("no colour space %1 to choose").arg(click.section('=', 1));
                return false;
            }
            continue;
        }
        QAbstractButton* button = nullptr;
        for (QAbstractButton* candidate : m_window->findChildren<QAbstractButton*>(click)) {
            if (candidate->isVisible())
                button = candidate;
        }
        if (!button || !button->isEnabled()) {
            fault = QStringLiteral("%1 cannot be clicked").arg(click);
            return false;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    return true;
}

QStringList TestReach::stepsWithoutTheirPage()
{
    QStringList faults;
    QList<WorkflowButton*> steps;
    for (WorkflowButton* button : m_window->workflowView()->stepList()) {
        if (button->isVisibleTo(m_window->workflowView()))
            steps << button;
    }
    if (steps.isEmpty())
        steps << nullptr;
    for (WorkflowButton* button : steps) {
        if (button) {
            button->click();
            settle();
        }
        const QString step = WorkflowModel::stepName(m_window->currentPageStep());
        QWidget* page = m_window->currentPage();
        if (!page || page->inherits("UnavailablePage") || page->inherits("LandingsView")) {
            faults << QStringLiteral("step %1 shows %2")
                          .arg(step, page ? QString::fromLatin1(page->metaObject()->className())
                                          : QStringLiteral("nothing"));
            continue;
        }
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            if (label->text().contains(QLatin1String("not available in this build")))
                faults << QStringLiteral("step %1: %2").arg(step, label->text());
        }
    }
    return faults;
}

void TestReach::kindIsReached_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("reached");
    QTest::addColumn<Product>("product");
    QTest::addColumn<StartPage>("start");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("whyNot");
    for (const Way& way : ways()) {
        const int kind = static_cast<int>(way.kind);
        const QString name =
            way.reached ? QStringLiteral("%1 in %2 from the %3: %4")
                              .arg(kind)
                              .arg(productWord(way.product), startPageWord(way.start), way.clicks.join(" > "))
                        : QStringLiteral("%1 in no product: %2").arg(kind).arg(way.whyNot);
        QTest::newRow(qPrintable(name)) << kind << way.reached << way.product << way.start << way.clicks
                                        << QString::fromLatin1(way.whyNot);
    }
}

// The way's clicks from the landing page lead into the kind, and every step of it shows its page.
void TestReach::kindIsReached()
{
    QFETCH(int, kind);
    QFETCH(bool, reached);
    QFETCH(Product, product);
    QFETCH(StartPage, start);
    QFETCH(QStringList, clicks);
    if (!reached)
        QSKIP("reached in no product; the start-page sweep shows there is no way in");
    if (product != m_product)
        QSKIP("a way of the other product");
    goHome();
    // The base product's first click is the landing page's mode switch, which shows the start page.
    const int modeClicks = start == StartPage::ProductSelector ? 0 : 1;
    QString fault;
    QVERIFY2(follow(clicks.mid(0, modeClicks), fault), qPrintable(fault));
    QCOMPARE(leftStack()->currentIndex(), leftPageOf(start));
    QVERIFY2(follow(clicks.mid(modeClicks), fault), qPrintable(fault));
    QCOMPARE(static_cast<int>(WorkflowModel::workflowType()), kind);
    const QStringList faults = stepsWithoutTheirPage();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // The pages the kind made are wired too, in the base product to its asset pane as well.
    QVERIFY2(m_window->failedWirings().isEmpty(), qPrintable(m_window->failedWirings().join('\n')));
}

QSet<int> TestReach::kindsOpenedFrom(StartPage start, const QString& colorSpace, QStringList& faults)
{
    QSet<int> kinds;
    goHome();
    const QString mode =
        start == StartPage::Basic ? QStringLiteral("_easyModeButton") : QStringLiteral("_proModeButton");
    QString fault;
    if (start != StartPage::ProductSelector && !follow({mode}, fault))
        return kinds;
    chooseColorSpace(colorSpace);
    QWidget* page = leftStack()->widget(leftPageOf(start));
    QStringList names;
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        // The section expanders and the saved-workflow switch change the column, not the workflow.
        if (button->isVisible() && button->isEnabled() && !button->isCheckable() &&
            !button->objectName().startsWith(QLatin1String("btnSwitchTo")))
            names << button->objectName();
    }
    for (const QString& name : names) {
        goHome();
        if (start != StartPage::ProductSelector && !follow({mode}, fault))
            continue;
        const eWorkflowType before = WorkflowModel::workflowType();
        if (follow({name}, fault) && m_window->currentPageStep() != eWorkflowStep::LandingsPage)
            kinds << static_cast<int>(WorkflowModel::workflowType());
        else if (WorkflowModel::workflowType() != before)
            faults << name;
    }
    return kinds;
}

// Every button of the product's start pages, with RGB and with CMYK charts (between them they enable
// every printer workflow), opens a kind of the table's ways for this product, and every such kind is opened.
void TestReach::startPagesReachExactlyTheTablesKinds()
{
    QSet<int> expected;
    QSet<StartPage> starts;
    for (const Way& way : ways()) {
        if (way.reached && way.product == m_product) {
            expected << static_cast<int>(way.kind);
            starts << way.start;
        }
    }
    QSet<int> opened;
    QStringList faults;
    for (StartPage start : starts) {
        for (const QString& colorSpace : {QStringLiteral("RGB"), QStringLiteral("CMYK")})
            opened += kindsOpenedFrom(start, colorSpace, faults);
    }
    goHome();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(',')));
    const auto listed = [](const QSet<int>& kinds) {
        QList<int> sorted = kinds.values();
        std::sort(sorted.begin(), sorted.end());
        QStringList words;
        for (int kind : sorted)
            words << QString::number(kind);
        return words.join(',');
    };
    QVERIFY2(opened == expected, qPrintable(QStringLiteral("not opened: %1; opened beyond the table: %2")
                                                .arg(listed(expected - opened), listed(opened - expected))));
}

int main(int argc, char** argv)
{
    return runTestsInProgram(argc, argv,
                             [](MainFrame* window) { return std::make_unique<TestReach>(window); });
}

#include "tst_reach.moc"
