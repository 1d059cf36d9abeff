/*
 * Drives the scanner pages through their buttons, drop events and signals, from a loaded scan over
 * crop marks and a reference file to a profile written into a hot folder. Scans are drawn into a
 * temporary folder and reach the current workflow either by a drop on the load page or, where the
 * crop search would be too slow, with their crop points already given. The pages meet in shared
 * state: the current workflow, one image scene, the settings and a flag for a running build. That
 * state outlives a single test, so init() sets it up before the load page is built and cleanup()
 * clears the scene after the page is gone. Message boxes are recorded, and the number of requests
 * often tells whether a step was refused, advised on or accepted.
 */
#include "DrawnTarget.h"
#include "ScanReference.h"
#include "ScanResolution.h"
#include "clientprinter/ScreenshotSupport.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "scanner/ScannerProfileWorkflow.h"
#include "scanner/TargetImage.h"
#include "scanner/crop/CropMarkItem.h"
#include "scanner/crop/ImageViewerScene.h"
#include "scanner/crop/RectangleItem.h"
#include "scanner/pages/ScannerIccProfileModel.h"
#include "scanner/pages/ScannerIccProfileView.h"
#include "scanner/pages/ScannerLoadTargetView.h"
#include "scanner/pages/ScannerReferenceView.h"
#include "scanner/pages/ScannerTargetView.h"
#include "services/PalvixSettings.h"
#include "services/WorkflowSettings.h"
#include "support/TemporaryHome.h"
#include "widgets/HeadsUpHelpWidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsEffect>
#include <QGraphicsSceneMouseEvent>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// init() stores this kind before the load page is made, so tests start on it. Where a test needs
// another kind it writes the number itself, such as 4 for the type change.
constexpr int kReflective = 2; // recommends 200 ppi

// An inch is 0.0254 m, and QImage keeps whole dots per metre, so the result is rounded: 300 ppi
// gives 11811.02 and becomes 11811, 150 ppi gives 5905.5 and becomes 5906.
int dotsPerMeter(double ppi)
{
    return qRound(ppi / 0.0254);
}

// Filters the recorded step signals by their second argument and returns the steps in the order
// they were sent. The list is empty when no call matches, so a caller that takes last() relies on
// at least one matching signal.
QList<eWorkflowStep> stepsSet(const QSignalSpy& spy, bool green)
{
    QList<eWorkflowStep> steps;
    for (const QList<QVariant>& call : spy)
        if (call.at(1).toBool() == green)
            steps.append(call.at(0).value<eWorkflowStep>());
    return steps;
}

// Sends a press and a release straight to the scene in scene coordinates, so no view, zoom or
// scroll position takes part. sendEvent() delivers at once, and the effects of the click can be
// checked as soon as this returns.
void sceneClick(ImageViewerScene* scene, const QPointF& at)
{
    for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setButton(Qt::LeftButton);
        // buttons() is the state after the event, so the left button is held at the press and no
        // longer at the release, while button() names the one that changed in both.
        event.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
        QCoreApplication::sendEvent(scene, &event);
    }
}

// Replaces the whole list by this one folder and selects it, so a profile built afterwards can be
// looked for there under the name typed on the page.
void chooseHotFolder(const QString& path)
{
    WorkflowSettings::instance()->setHotFolders({path});
    WorkflowSettings::instance()->setLastHotFolderSelected(path);
}

// The profile page with its model, which it owns.
std::unique_ptr<ScannerIccProfileView> makeProfilePage()
{
    auto* model = new ScannerIccProfileModel();
    auto page = std::make_unique<ScannerIccProfileView>(model);
    // The view takes the model in its constructor, so the parent can only be set afterwards. As a
    // child the model is deleted by the QObject base, after the view's own destructor has run, and
    // must not be deleted elsewhere.
    model->setParent(page.get());
    return page;
}

// Counts the events of one type a widget receives.
class EventCounter : public QObject
{
public:
    // A filter sees the event before the watched object does, so a show is counted even if the
    // widget is hidden again straight away. Qt drops the filter by itself when either object is
    // destroyed.
    EventCounter(QObject* watched, QEvent::Type type) : m_type(type) { watched->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            ++m_count;
        // Returning true would swallow the event and change the behaviour that is being watched.
        return false;
    }

private:
    QEvent::Type m_type;
    int m_count = 0;
};

} // namespace

// Qt Test calls initTestCase() once and init() and cleanup() around each test function, and again
// for each row that a _data slot adds. Tests therefore get a new load page and a new answerer,
// while the temporary folder and the stored settings carry over from one to the next.
class TestScannerPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void controlColumnsDrawTheDetailTableScrollBars();
    void dropLoadsOnlyUncompressedTiff_data();
    void dropLoadsOnlyUncompressedTiff();
    void unreadableScanIsRefusedAfterAGoodOne_data();
    void unreadableScanIsRefusedAfterAGoodOne();
    void dropOfDrawnTargetCropsAtOnce();
    void rotationSwapsTheSize();
    void releasedScanLeavesNothingBehind();
    void helpCoversTheDropArea_data();
    void helpCoversTheDropArea();
    void resolutionAdviceBounds_data();
    void resolutionAdviceBounds();
    void resolutionAdviceWithFailedCrop();
    void resolutionAdviceInPixelsPerInch_data();
    void resolutionAdviceInPixelsPerInch();
    void typeChangeAnsweredWithCancelKeepsWorkflow();
    void focusOffsets_data();
    void focusOffsets();
    void referencePageFocusAndMemory();
    void failedReferenceKeepsEarlierTick();
    void cropPageExtractsOrCrops();
    void handMarksOnCropPageMarkItsStep();
    void handMarksOnLoadPage();
    void buildRefusedChangesWhileRunning();
    void profilePageBuildsAndCopies();
    void secondWorkflowMeetsTheProfilePageAsTheFirst();
    void versionChoiceIsStoredAsNumber();
    void hotFolderListedOnce();
    void aLongNameShowsFromItsStart();

private:
    QString drawTarget(const QString& name, const drawn::It8Page& page = drawn::It8Page(),
                       int compression = 0);
    // A page without a target on it: loads fast, and its crop fails.
    QString drawBlank(const QString& name, double ppi = 300, int compression = 0);
    // Returns after the page has handled the drop, so its result can be checked on the next line.
    void drop(const QString& path);
    // The drawn target as a load leaves it, with its crop points given
    // rather than searched for, which is slow.
    void loadWithKnownMarks(const QString& name);
    // Asks for the current workflow on each call, because a switch or an accepted type change
    // replaces it. A plain pointer kept across such a step may point to a deleted workflow.
    ScannerProfileWorkflow* workflow() const { return ScannerProfileWorkflow::current(); }
    QString writeReference(const QString& name);

    // Members are destroyed in reverse order, so the load page goes first, then the answerer and
    // the scans' folder, and this one last.
    TemporaryHome m_home;
    QTemporaryDir m_dir;
    std::unique_ptr<os::RecordingMessageBoxAnswerer> m_answerer;
    std::unique_ptr<ScannerLoadTargetView> m_load;
};

void TestScannerPages::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariants, and the tests read them back with
    // value<eWorkflowStep>(), so the type has to be known to the meta-type system before the first
    // spy is made.
    qRegisterMetaType<eWorkflowStep>("eWorkflowStep");
    ScannerProfileWorkflow::registerMaker();
    // Keeps the help from opening over the drop page in the other tests. helpCoversTheDropArea()
    // turns it on for itself and off again.
    PalvixSettings::instance()->setValue(QStringLiteral("ShowScannerGuiHint"), false);
    loadProgramStyleForScreenshots();
}

void TestScannerPages::init()
{
    // The old answerer has to be gone before the next one is built. The assignment alone would
    // construct the new one first and destroy the old one after it.
    m_answerer.reset();
    m_answerer = std::make_unique<os::RecordingMessageBoxAnswerer>();
    // The kind is stored before the workflow is switched and the page is built, so both start on
    // it, whatever kind the test before left in the settings.
    PalvixSettings::instance()->setScannerTargetType(kReflective);
    WorkFlow::switchTo(eWorkflowType::ScannerProfileEasy);
    m_load = std::make_unique<ScannerLoadTargetView>();
    m_load->resize(1000, 600);
    m_load->show();
}

// The scene is shared by the pages and outlives them. The page goes first, then the picture and
// marks it left are removed, which would otherwise show up in the next test's item and crop mark
// counts.
void TestScannerPages::cleanup()
{
    m_load.reset();
    sharedImageViewerScene()->clearAll();
}

// The target-type list of the load page, like any scrolling list in the left columns of both pages, has
// the 18-pixel scroll bars of the detail table's style sheet.
void TestScannerPages::controlColumnsDrawTheDetailTableScrollBars()
{
    QScrollBar* listBar =
        m_load->findChild<QComboBox*>(QStringLiteral("cbTargetType"))->view()->verticalScrollBar();
    // A style sheet is applied when a widget is polished, normally at its first showing. This bar
    // belongs to a list that has not been opened, so without the call its size hint need not have
    // the sheet's width yet.
    listBar->ensurePolished();
    QCOMPARE(listBar->sizeHint().width(), 18);
    ScannerReferenceView reference;
    // A new bar placed inside the control column takes the style sheets of its ancestors, which
    // tests the column's sheet without needing a list there that scrolls. The column owns the bar.
    auto* probe =
        new QScrollBar(Qt::Vertical, reference.findChild<QWidget*>(QStringLiteral("_controlWidget")));
    probe->ensurePolished();
    QCOMPARE(probe->sizeHint().width(), 18);
}

// The format is given to the writer, so the file is a TIFF whatever its name ends in. Compression
// 0 leaves the pixels uncompressed, and a second call with the same name overwrites the first
// file.
QString TestScannerPages::drawTarget(const QString& name, const drawn::It8Page& page, int compression)
{
    const QString path = m_dir.filePath(name);
    QImageWriter writer(path, "tiff");
    writer.setCompression(compression);
    writer.write(drawn::drawIt8(page));
    return path;
}

// At the default 300 ppi the page lies outside the range accepted for a 200 ppi kind, so a load
// brings a resolution message besides its failed crop. Tests that count messages pass 200 to keep
// that one out.
QString TestScannerPages::drawBlank(const QString& name, double ppi, int compression)
{
    QImage blank(400, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    blank.setDotsPerMeterX(dotsPerMeter(ppi));
    blank.setDotsPerMeterY(dotsPerMeter(ppi));
    const QString path = m_dir.filePath(name);
    QImageWriter writer(path, "tiff");
    writer.setCompression(compression);
    writer.write(blank);
    return path;
}

// Bypasses the load page and does its work by hand: new workflow, scan, kind, crop points,
// patches, then the picture in the scene. A failing QVERIFY here returns only from this helper,
// and the calling test goes on with whatever was set up so far.
void TestScannerPages::loadWithKnownMarks(const QString& name)
{
    const drawn::It8Page page;
    // The switch comes first, because the scan is given to whichever workflow is current and a
    // later switch would leave it behind.
    WorkFlow::switchTo(eWorkflowType::ScannerProfileEasy);
    ScannerProfileWorkflow* current = workflow();
    current->setTargetImage(TargetImage::create(drawTarget(name, page), kReflective));
    current->referenceModel()->setTargetType(kReflective);
    TargetImage* image = current->targetImage();
    // The points are those the page was drawn with: (100, 70), (1020, 70), (100, 590) and (1020,
    // 590) at scale 1, in the order top left, top right, bottom left, bottom right. The patches
    // are read after them, since they are located by these corners.
    QVERIFY(image->setCropPoints(page.cropPoints()));
    QVERIFY(image->extractPatches());
    ImageViewerScene* scene = sharedImageViewerScene();
    scene->clearAll();
    // The load page normally fills the scene. Without this the pages under test would have no
    // picture, and the scene rectangle would not match the scan for the hand-made clicks.
    scene->setImage(*image->pixmap());
    scene->setSceneRect(scene->imageRect());
}

// The reference comes from the same scanner model that colours the drawn scans, so scan and
// reference describe the same patches. it8Reference() writes the date 2026:12 into it, which the
// reference page is later expected to show.
QString TestScannerPages::writeReference(const QString& name)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(scanreference::it8Reference(scanreference::kMakersReflective, scanmodel::it8Target()));
    return path;
}

void TestScannerPages::drop(const QString& path)
{
    QMimeData data;
    // fromLocalFile() takes the path as it stands, so the '#' in "scan #1.tiff" stays part of the
    // file name instead of starting a URL fragment.
    data.setUrls({QUrl::fromLocalFile(path)});
    // The event only points to the mime data. Both live on this stack frame, which is enough
    // because the page handles the event before the function returns.
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the page: outside a real drag the application routes no drops.
    static_cast<QObject*>(m_load.get())->event(&event);
}

void TestScannerPages::dropLoadsOnlyUncompressedTiff_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("compression");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("message");
    QTest::newRow("tiff") << "scan #1.tiff" << 0 << true << "";
    // The content is the same uncompressed TIFF as in the row before, so the refusal can only come
    // from the capital letters of the extension.
    QTest::newRow("capital TIF") << "scan.TIF" << 0 << false << "Format of \"scan.TIF\" is not supported.";
    QTest::newRow("compressed") << "packed.tif" << 1 << false << "packed.tif is a compressed TIFF image.";
}

void TestScannerPages::dropLoadsOnlyUncompressedTiff()
{
    QFETCH(QString, name);
    QFETCH(int, compression);
    QFETCH(bool, loads);
    QFETCH(QString, message);
    // A marker that no load would store: a refused drop must leave it in place, while an accepted
    // one replaces it with the folder of the scan.
    PalvixSettings::instance()->setScannerTargetPath(QStringLiteral("/before"));
    // 200 ppi is inside the accepted 180 to 220, so the blank page's failed crop brings no
    // resolution message and an accepted drop ends with no request at all.
    const QString path = drawBlank(name, 200, compression);
    drop(path);
    auto* stack = m_load->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    QCOMPARE(workflow()->targetImage() != nullptr, loads);
    QCOMPARE(stack->currentWidget()->objectName(), loads ? QString("imagePage") : QString("loadImagePage"));
    QCOMPARE(PalvixSettings::instance()->scannerTargetPath(QString()),
             loads ? m_dir.path() : QString("/before"));
    if (loads) {
        QCOMPARE(workflow()->targetImage()->fileName(), path);
        QVERIFY(m_answerer->requests().isEmpty());
        return;
    }
    QCOMPARE(m_answerer->requests().size(), 1);
    QVERIFY2(m_answerer->requests().first().text.contains(message),
             qPrintable(m_answerer->requests().first().text));
}

// Once a good scan has been read, libtiff errors of any later reader must not reach the image
// library's handlers, which only work inside its own calls.
void TestScannerPages::unreadableScanIsRefusedAfterAGoodOne_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("header with a cut-off directory offset") << QByteArray::fromHex("49492a0018");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not an image") << QByteArray("IT8.7/2\nBEGIN_DATA\n");
}

void TestScannerPages::unreadableScanIsRefusedAfterAGoodOne()
{
    QFETCH(QByteArray, bytes);
    // Loaded at 200 ppi so that it causes no message of its own. The single request counted below
    // then belongs to the bad file.
    const QString good = drawBlank(QStringLiteral("good.tif"), 200);
    drop(good);
    QVERIFY(workflow()->targetImage());
    QFile bad(m_dir.filePath(QStringLiteral("bad.tif")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    QCOMPARE(bad.write(bytes), qint64(bytes.size()));
    // Closing writes out the buffered bytes, so the page reads the complete file and not an empty
    // one.
    bad.close();
    drop(bad.fileName());
    QCOMPARE(m_answerer->requests().size(), 1);
    const QString text = m_answerer->requests().first().text;
    QVERIFY2(text.startsWith(QStringLiteral("The scan \"bad.tif\" cannot be read")), qPrintable(text));
    // The scan loaded before stays.
    QVERIFY(workflow()->targetImage());
    QCOMPARE(workflow()->targetImage()->fileName(), good);
}

void TestScannerPages::dropOfDrawnTargetCropsAtOnce()
{
    // The spy is connected before the drop, because the load, the crop search and the step signal
    // all happen inside it.
    QSignalSpy steps(m_load.get(), &ScannerLoadTargetView::sgWorkflowStepSetGreen);
    drop(drawTarget(QStringLiteral("scan.tif")));
    QVERIFY(workflow()->targetImage()->hasFourCropPoints());
    QCOMPARE(sharedImageViewerScene()->cropMarkCount(), 4);
    QVERIFY(!workflow()->patches().empty());
    QCOMPARE(steps.last().at(0).value<eWorkflowStep>(), eWorkflowStep::ScannerLoadTarget);
    QCOMPARE(steps.last().at(1).toBool(), true);
    // The drawn page states 300 ppi, well above the 220 accepted for this kind, yet nothing is
    // said: the advice is tied to a failed crop, and this one succeeded.
    QVERIFY(m_answerer->requests().isEmpty());
    QVERIFY(!m_load->findChild<QWidget*>(QStringLiteral("messageWidget"))->isVisible());
    QTest::qWait(600); // the page refits its image half a second after a load
    keepScreenshot(m_load.get(), "scanner-load-target.png");

    // A scanner workflow started elsewhere brings the drop page back.
    m_load->hide();
    WorkFlow::switchTo(eWorkflowType::ScannerProfileEasy);
    m_load->show();
    QVERIFY(sharedImageViewerScene()->items().isEmpty());
    QCOMPARE(
        m_load->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentWidget()->objectName(),
        QStringLiteral("loadImagePage"));
}

// Back on the landing page the finished workflow's scan goes, with its picture in the shared scene.
void TestScannerPages::releasedScanLeavesNothingBehind()
{
    drop(drawTarget(QStringLiteral("scan.tif")));
    QVERIFY(workflow()->targetImage());
    // Confirms that there is something to remove. Without it the empty scene after the release
    // would prove nothing.
    QVERIFY(!sharedImageViewerScene()->items().isEmpty());
    m_load->releaseScan();
    QVERIFY(!workflow()->targetImage());
    QVERIFY(sharedImageViewerScene()->items().isEmpty());
    QVERIFY(sharedImageViewerScene()->imageRect().isEmpty());
    QCOMPARE(
        m_load->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentWidget()->objectName(),
        QStringLiteral("loadImagePage"));
}

void TestScannerPages::helpCoversTheDropArea_data()
{
    QTest::addColumn<QSize>("size");
    // Tall enough for the help to end above the load button, and so short that it covers all.
    QTest::newRow("tall page") << QSize(1000, 700);
    QTest::newRow("short page") << QSize(1000, 320);
}

// The help that opens over the drop page at its first showing stands above the drop area, whose
// picture and text give way to it while it is shown and come back when the user closes it; so does
// the load button's glow where the help covers the button.
void TestScannerPages::helpCoversTheDropArea()
{
    QFETCH(QSize, size);
    // Set before the page is built, and on a page of its own, since the fixture's page was already
    // made and shown with the hint off.
    PalvixSettings::instance()->setValue(QStringLiteral("ShowScannerGuiHint"), true);
    // Runs on every way out of the function, including the early return of a failed check, so the
    // help does not open in later tests.
    const auto hintOff = qScopeGuard(
        [] { PalvixSettings::instance()->setValue(QStringLiteral("ShowScannerGuiHint"), false); });
    ScannerLoadTargetView page;
    page.resize(size);
    page.show();
    auto* help = page.findChild<HeadsUpHelpWidget*>();
    QVERIFY(help);
    // The help fades in. Its final place and the state of the widgets beneath it are only compared
    // once the fade is over.
    QTRY_VERIFY(help->isVisible() && !help->isFading());
    auto* stack = page.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    const QList<QWidget*> dropArea = {page.findChild<QWidget*>(QStringLiteral("label_8")),
                                      page.findChild<QWidget*>(QStringLiteral("imgDropHintLbl"))};
    QVERIFY(!dropArea.contains(nullptr));
    // Qt paints sibling widgets in the order of children(), later ones above earlier ones, so the
    // last visible child found by the loop is the topmost.
    QWidget* top = nullptr;
    for (QObject* child : stack->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget->isVisible())
            top = widget;
    }
    QCOMPARE(top, help);
    // A part passes when it is hidden or lies clear of the help. Its rectangle is moved from its
    // parent's coordinates into the stack's, since the help is a child of the stack and its
    // geometry is given there.
    for (QWidget* part : dropArea)
        QVERIFY2(!part->isVisible() || !help->geometry().intersects(part->geometry().translated(
                                           part->parentWidget()->mapTo(stack, QPoint(0, 0)))),
                 qPrintable(part->objectName()));
    auto* load = page.findChild<QWidget*>(QStringLiteral("btnLoadImage1"));
    // Remembered for the last check: closing the help must not move the button.
    const QPoint button = load->mapTo(&page, QPoint(0, 0));
    // The load button's glow would show through the help where the help covers the button.
    QVERIFY(load->graphicsEffect());
    const bool covered = help->geometry().intersects(QRect(load->mapTo(stack, QPoint(0, 0)), load->size()));
    QCOMPARE(load->graphicsEffect()->isEnabled(), !covered);

    help->findChild<QPushButton*>(QStringLiteral("_closeButton"))->click();
    QTRY_VERIFY(!help->isVisible());
    for (QWidget* part : dropArea)
        QVERIFY2(part->isVisible(), qPrintable(part->objectName()));
    QVERIFY(load->graphicsEffect()->isEnabled());
    QCOMPARE(page.findChild<QWidget*>(QStringLiteral("btnLoadImage1"))->mapTo(&page, QPoint(0, 0)), button);
}

// A quarter turn takes the blank 400 x 300 scan to 300 x 400, and a second one in the same
// direction takes it to 400 x 300 again, upside down. Picture, scene image and scene rectangle
// must follow together, or later crop marks would miss the scan.
void TestScannerPages::rotationSwapsTheSize()
{
    drop(drawBlank(QStringLiteral("scan.tif")));
    const QSize before = workflow()->targetImage()->pixmap()->size();
    for (const char* button : {"btnRotateClockwise", "btnRotateAntiClockwise"}) {
        m_load->findChild<QPushButton*>(QLatin1String(button))->click();
        QCOMPARE(workflow()->targetImage()->pixmap()->size(), before.transposed());
        QCOMPARE(sharedImageViewerScene()->imageRect().size(), before.transposed());
        QCOMPARE(sharedImageViewerScene()->sceneRect().size(), QSizeF(before.transposed()));
        m_load->findChild<QPushButton*>(QLatin1String(button))->click();
        QCOMPARE(workflow()->targetImage()->pixmap()->size(), before);
    }
}

// For a recommended 200 ppi the accepted range is 180 to 220 with both ends included, and both
// axes have to lie in it: 200 by 300 is advised because of the second one.
void TestScannerPages::resolutionAdviceBounds_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("advised");
    QTest::newRow("179.9") << 179.9 << 179.9 << true;
    QTest::newRow("lower bound 180") << 180.0 << 180.0 << false;
    QTest::newRow("upper bound 220") << 220.0 << 220.0 << false;
    QTest::newRow("220.1") << 220.1 << 220.1 << true;
    QTest::newRow("x and y differ") << 200.0 << 300.0 << true;
    // Comparisons with NaN are false, so a test for "below 180 or above 220" would let it pass. An
    // unknown resolution has to be advised on as well.
    QTest::newRow("not a number") << qQNaN() << qQNaN() << true;
}

void TestScannerPages::resolutionAdviceBounds()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, advised);
    QCOMPARE(ScannerLoadTargetView::needsResolutionAdvice(x, y, 200), advised);
}

void TestScannerPages::resolutionAdviceWithFailedCrop()
{
    // A blank page at 150 ppi: no marks to find, so the panel and the advice come.
    const QString path = drawBlank(QStringLiteral("blank.tif"), 150);
    QSignalSpy steps(m_load.get(), &ScannerLoadTargetView::sgWorkflowStepSetGreen);
    drop(path);
    QVERIFY(m_load->findChild<QWidget*>(QStringLiteral("messageWidget"))->isVisible());
    QCOMPARE(m_answerer->requests().size(), 1);
    QVERIFY(m_answerer->requests().first().text.startsWith(
        QStringLiteral("The loaded scan has a resolution of 150 ppi.")));
    // The failed crop takes the step's tick back, which arrives as a signal with false as its
    // second argument.
    QCOMPARE(stepsSet(steps, false).last(), eWorkflowStep::ScannerLoadTarget);
}

void TestScannerPages::resolutionAdviceInPixelsPerInch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("advice");
    const QString found = QStringLiteral("The loaded scan has a resolution of %1 ppi.\n\n");
    // 300 ppi is 11811.02 px/m, kept as 11811: 299.9994 ppi, shown as 300.
    QTest::newRow("BMP, 11811 px/m") << "scan.bmp" << scanres::whiteImage("BMP", 11811) << found.arg(300);
    QTest::newRow("TIFF, 300 px/in") << "scan.tif" << scanres::whiteTiff(40, 30, scanres::kPerInch, 300, 1)
                                     << found.arg(300);
    // 1 in = 2.54 cm.
    QTest::newRow("TIFF, 118 px/cm") << "scan.tif"
                                     << scanres::whiteTiff(40, 30, scanres::kPerCentimetre, 118, 1)
                                     << found.arg(QStringLiteral("299.72"));
    // The file does hold the number 300, but with a unit that gives it no physical size, so it
    // must not be taken for pixels per inch.
    QTest::newRow("TIFF, 300 in no unit")
        << "scan.tif" << scanres::whiteTiff(40, 30, scanres::kNoUnit, 300, 1)
        << QStringLiteral("The loaded scan does not state its resolution.\n\n");
}

// A scan of a 200 ppi kind whose crop marks are not found is advised on its resolution in pixels per
// inch, whatever unit its file keeps it in.
void TestScannerPages::resolutionAdviceInPixelsPerInch()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, advice);
    QFile file(m_dir.filePath(name));
    // Several rows use the same name in the one folder, so each starts the file anew.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    m_load->loadScannedImage(file.fileName());
    QVERIFY(workflow()->targetImage());
    QCOMPARE(m_answerer->requests().size(), 1);
    // The whole text is compared, not just its start, so nothing may follow the resolution
    // sentence and its blank line.
    QCOMPARE(m_answerer->requests().first().text, advice);
}

void TestScannerPages::typeChangeAnsweredWithCancelKeepsWorkflow()
{
    drop(drawBlank(QStringLiteral("scan.tif"), 200));
    // A QPointer turns null when its object is deleted. It can therefore show that the workflow
    // survives Cancel and is destroyed after Ok, without reading freed memory.
    const QPointer<ScannerProfileWorkflow> before = workflow();
    auto* types = m_load->findChild<QComboBox*>(QStringLiteral("cbTargetType"));
    const int kodak = types->findData(4);
    // Planned for the next question only. The second change below has no planned answer and is
    // taken as Ok.
    m_answerer->planAnswer(QMessageBox::Cancel);
    // QComboBox sends activated() only when a user picks an entry, not when code sets the index,
    // so the slot is called by its name.
    QMetaObject::invokeMethod(m_load.get(), "on_cbTargetType_activated", Q_ARG(int, kodak));
    QCOMPARE(m_answerer->requests().size(), 1);
    QCOMPARE(m_answerer->requests().first().text,
             QStringLiteral("Selecting this target will reset to a blank workflow."));
    QCOMPARE(workflow(), before);
    QVERIFY(workflow()->targetImage());
    QCOMPARE(types->currentData().toInt(), kReflective);
    QCOMPARE(PalvixSettings::instance()->scannerTargetType(), kReflective);

    // Answered with Ok, the workflow starts blank on the new kind.
    QMetaObject::invokeMethod(m_load.get(), "on_cbTargetType_activated", Q_ARG(int, kodak));
    QVERIFY(before.isNull());
    QVERIFY(!workflow()->targetImage());
    QCOMPARE(m_load->targetType(), 4);
    QCOMPARE(PalvixSettings::instance()->scannerTargetType(), 4);
    QCOMPARE(workflow()->referenceModel()->targetType(), 4);
}

void TestScannerPages::focusOffsets_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("origin");
    const QList<QPoint> crop = {{100, 70}, {1020, 70}, {100, 590}, {1020, 590}};
    // The focus area is placed from the crop points: with the bottom left one at (100, 590), the
    // origin (50, 720) lies 50 pixels to the left and 130 below it. The reference page test
    // expects the same offset of (-50, 130) on the scene.
    QTest::newRow("maker's reflective") << 2 << QPoint(50, 720);
    QTest::newRow("maker's 4x5") << 3 << QPoint(65, 740);
    QTest::newRow("Kodak reflective") << 4 << QPoint(50, 720);
    QTest::newRow("Kodak 4x5") << 5 << QPoint(75, 740);
    QTest::newRow("Kodak 35mm") << 6 << QPoint(80, 695);
    QTest::newRow("Harrowick reflective") << 7 << QPoint(770, 730);
    // A default QPoint, which is (0, 0), stands for a kind without a focus area.
    QTest::newRow("Harrowick 4x5 has none") << 8 << QPoint();
    QTest::newRow("LaserSoft reflective") << 10 << QPoint(570, 730);
    QTest::newRow("LaserSoft 35mm") << 12 << QPoint(620, 680);
    QTest::newRow("VJX 35mm") << 15 << QPoint(-150, 730);
    QTest::newRow("Referix has none") << 0 << QPoint();
}

void TestScannerPages::focusOffsets()
{
    QFETCH(int, kind);
    QFETCH(QPoint, origin);
    const QList<QPoint> crop = {{100, 70}, {1020, 70}, {100, 590}, {1020, 590}};
    QCOMPARE(ScannerReferenceView::focusOrigin(kind, crop), origin);
}

void TestScannerPages::referencePageFocusAndMemory()
{
    loadWithKnownMarks(QStringLiteral("scan.tif"));
    ScannerReferenceView reference;
    QSignalSpy steps(&reference, &ScannerReferenceView::sgWorkflowStepSetGreen);
    // Both pages show the one shared scene, so the load page is hidden before the reference page
    // takes it over.
    m_load->hide();
    reference.show();
    ImageViewerScene* scene = sharedImageViewerScene();
    QCOMPARE(scene->mode(), 1);
    QVERIFY(scene->focusRectangle());
    QCOMPARE(scene->focusRectangle()->pos(),
             QPointF(workflow()->targetImage()->cropPoints()[2] + QPoint(-50, 130)));
    QVERIFY(scene->focusRectangle()->isVisible());

    const QString path = writeReference(QStringLiteral("batch5.txt"));
    QVERIFY(reference.loadReferenceFile(path));
    QCOMPARE(steps.last().at(1).toBool(), true);
    QCOMPARE(reference.findChild<QLabel*>(QStringLiteral("lblReferenceFileName"))->text(),
             QStringLiteral("batch5.txt"));
    QCOMPARE(reference.findChild<QLabel*>(QStringLiteral("lblReferenceFileDate"))->text(),
             QStringLiteral("2026:12"));
    // The path is kept under a name that belongs to the kind of target, which is how a later scan
    // of the same kind can find it.
    QCOMPARE(
        PalvixSettings::instance()->value(QStringLiteral("Corvane Reflective Reference File")).toString(),
        path);

    // The next scan of the kind comes with that reference.
    reference.hide();
    // This starts a new workflow, and the test loads no reference into it, so the path found below
    // can only come from the settings.
    loadWithKnownMarks(QStringLiteral("again.tif"));
    QCOMPARE(workflow()->referenceModel()->referenceFilePath(), path);
    QVERIFY(workflow()->isDataComplete());
}

void TestScannerPages::failedReferenceKeepsEarlierTick()
{
    loadWithKnownMarks(QStringLiteral("scan.tif"));
    ScannerReferenceView reference;
    QVERIFY(reference.loadReferenceFile(writeReference(QStringLiteral("good.txt"))));
    // Connected after the good file was read, so last() is the signal of the failing load. It
    // still says true, because the earlier reference stays loaded.
    QSignalSpy steps(&reference, &ScannerReferenceView::sgWorkflowStepSetGreen);
    QVERIFY(!reference.loadReferenceFile(m_dir.filePath(QStringLiteral("missing.txt"))));
    QCOMPARE(m_answerer->requests().size(), 1);
    QVERIFY(workflow()->referenceModel()->isReferenceLoaded());
    QCOMPARE(steps.last().at(1).toBool(), true);
}

void TestScannerPages::cropPageExtractsOrCrops()
{
    loadWithKnownMarks(QStringLiteral("scan.tif"));
    TargetImage* image = workflow()->targetImage();
    const QList<QPoint> found = image->cropPoints();
    ScannerTargetView crop;
    crop.resize(1000, 600);
    QSignalSpy steps(&crop, &ScannerTargetView::sgWorkflowStepSetGreen);
    m_load->hide();

    // Known crop points are extracted again without a new search.
    workflow()->setPatches({});
    crop.show();
    QCOMPARE(steps.count(), 1);
    QCOMPARE(steps.last().at(1).toBool(), true);
    QVERIFY(!workflow()->patches().empty());
    QCOMPARE(image->cropPoints(), found);
    QCOMPARE(sharedImageViewerScene()->cropMarkCount(), 4);
    keepScreenshot(&crop, "scanner-crop-target.png");
    // Calling show() on a visible page does nothing. It has to be hidden for the next call to be a
    // new showing, which sends the second step signal.
    crop.hide();

    // Without crop points the page finds them itself.
    image->clearCropPoints();
    crop.show();
    QCOMPARE(steps.count(), 2);
    QCOMPARE(steps.last().at(1).toBool(), true);
    QCOMPARE(image->cropPoints().size(), 4);
}

void TestScannerPages::handMarksOnCropPageMarkItsStep()
{
    loadWithKnownMarks(QStringLiteral("scan.tif"));
    const QList<QPoint> found = workflow()->targetImage()->cropPoints();
    ScannerTargetView crop;
    m_load->hide();
    crop.show();
    // Both spies are made after the page was shown, so the signal of the showing itself is not
    // among those counted.
    QSignalSpy cropSteps(&crop, &ScannerTargetView::sgWorkflowStepSetGreen);
    QSignalSpy loadSteps(m_load.get(), &ScannerLoadTargetView::sgWorkflowStepSetGreen);
    crop.findChild<QPushButton*>(QStringLiteral("eraseButton"))->click();
    QCOMPARE(sharedImageViewerScene()->cropMarkCount(), 0);
    QVERIFY(!workflow()->targetImage()->hasFourCropPoints());
    QVERIFY(!workflow()->hasScanColors());
    // The clicks repeat the erased points. The first three leave the crop incomplete, and the
    // fourth completes it, which is why four clicks give a single step signal.
    for (const QPoint& point : found)
        sceneClick(sharedImageViewerScene(), point);
    QCOMPARE(cropSteps.count(), 1);
    QCOMPARE(cropSteps.first().at(0).value<eWorkflowStep>(), eWorkflowStep::ScannerTarget);
    QCOMPARE(cropSteps.first().at(1).toBool(), true);
    QVERIFY(workflow()->hasScanColors());
    // The load page is hidden but still alive and uses the same scene. It must not claim marks set
    // on the crop page for its own step.
    QVERIFY(loadSteps.isEmpty());
    // A page made after the scan was loaded keeps the scan's corners.
    QList<int> corners;
    for (QGraphicsItem* item : sharedImageViewerScene()->items())
        if (item->type() == CropMarkItem::Type)
            corners.append(static_cast<CropMarkItem*>(item)->corner());
    // The scene returns items by stacking order, not by corner, so the numbers are sorted before
    // they are compared. 0 to 3 each appearing once means that no corner was given twice.
    std::sort(corners.begin(), corners.end());
    QCOMPARE(corners, QList<int>({0, 1, 2, 3}));
}

void TestScannerPages::handMarksOnLoadPage()
{
    loadWithKnownMarks(QStringLiteral("scan.tif"));
    m_load->hide();
    m_load->show(); // fits the scan into the view
    const QList<QPoint> found = workflow()->targetImage()->cropPoints();
    QSignalSpy steps(m_load.get(), &ScannerLoadTargetView::sgWorkflowStepSetGreen);
    QSignalSpy glow(m_load.get(), &ScannerLoadTargetView::sgGlowNext);
    m_load->findChild<QPushButton*>(QStringLiteral("btnManualCrop"))->click();
    QVERIFY(QApplication::overrideCursor());
    m_load->findChild<QPushButton*>(QStringLiteral("btnEraseCrop"))->click();
    // An erase ends manual crop and gives the cursor back.
    QVERIFY(!m_load->isManualCropOn());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!workflow()->targetImage()->hasFourCropPoints());
    m_load->findChild<QPushButton*>(QStringLiteral("btnManualCrop"))->click();
    for (const QPoint& point : found)
        sceneClick(sharedImageViewerScene(), point);
    // The fourth mark gives the cursor back although manual crop itself remains switched on, as
    // the checks below show.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(glow.count(), 1);
    QCOMPARE(glow.first().at(0).toBool(), true);
    QCOMPARE(steps.last().at(0).value<eWorkflowStep>(), eWorkflowStep::ScannerLoadTarget);
    QCOMPARE(steps.last().at(1).toBool(), true);
    QVERIFY(workflow()->targetImage()->hasFourCropPoints());
    // The flag stays on: the next press only ends manual crop.
    QVERIFY(m_load->isManualCropOn());
    m_load->findChild<QPushButton*>(QStringLiteral("btnManualCrop"))->click();
    QVERIFY(!m_load->isManualCropOn());
    QVERIFY(!QApplication::overrideCursor());
}

void TestScannerPages::buildRefusedChangesWhileRunning()
{
    loadWithKnownMarks(QStringLiteral("scan.tif"));
    ScannerProfileWorkflow* before = workflow();
    // The flag is static and so holds for the pages together. The drop and the erase are both
    // tried while it is set, and each is refused with a message, which makes the two requests.
    TargetView::setProfileBuildRunning(true);
    drop(drawBlank(QStringLiteral("other.tif")));
    m_load->findChild<QPushButton*>(QStringLiteral("btnEraseCrop"))->click();
    // Cleared before the first comparison. A failed QCOMPARE returns at once and would leave the
    // flag set for the tests that follow.
    TargetView::setProfileBuildRunning(false);
    QCOMPARE(workflow(), before);
    QCOMPARE(workflow()->targetImage()->cropPoints().size(), 4);
    QCOMPARE(m_answerer->requests().size(), 2);
}

void TestScannerPages::profilePageBuildsAndCopies()
{
    loadWithKnownMarks(QStringLiteral("scan.tif"));
    ScannerReferenceView reference;
    QVERIFY(reference.loadReferenceFile(writeReference(QStringLiteral("batch5.txt"))));
    QTemporaryDir hot;
    chooseHotFolder(hot.path());

    const std::unique_ptr<ScannerIccProfileView> page = makeProfilePage();
    ScannerIccProfileView& view = *page;
    QSignalSpy progress(&view, &ScannerIccProfileView::sgRunProgressTimer);
    QSignalSpy steps(&view, &ScannerIccProfileView::sgWorkflowStepSetGreen);
    m_load->hide();
    view.show();
    auto* all = view.findChild<QLabel*>(QStringLiteral("lblDeltaEAll"));
    // The placeholder shown before a build, the text N\A with its backslash escaped. It has no
    // digits, so it could not pass the number check made after the build.
    QCOMPARE(all->text(), QStringLiteral("N\\A"));
    view.findChild<QLineEdit*>(QStringLiteral("profileNameLineEdit"))->setText(QStringLiteral("Flatbed.icc"));
    view.findChild<QPushButton*>(QStringLiteral("createProfileButton"))->click();
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.first().at(0).toBool(), true);
    // The click returns while the build is still going on. Its end is only seen once the event
    // loop runs, which the wait below lets it do.
    QVERIFY(TargetView::isProfileBuildRunning());
    // Waits for the step signal and goes on as soon as it comes. The minute is an upper limit for
    // slow machines, in place of the five seconds that QTRY_VERIFY would allow.
    QTRY_VERIFY_WITH_TIMEOUT(!steps.isEmpty(), 60000);
    QCOMPARE(steps.last().at(1).toBool(), true);
    QVERIFY(!TargetView::isProfileBuildRunning());
    QVERIFY(QFileInfo::exists(QDir(hot.path()).filePath(QStringLiteral("Flatbed.icc"))));
    // Digits, a point, exactly two more digits and an optional percent sign: 1.25 and 97.30%
    // match, while 1.2, nan and the placeholder do not.
    const QRegularExpression twoDecimals(QStringLiteral("^\\d+\\.\\d\\d%?$"));
    for (const char* name : {"lblDeltaEAll", "lblDeltaECMC", "lblDeltaEInGamut", "lblDeltaE_CMCInGamut",
                             "lblInGamut", "lblOutGamut"}) {
        const QString text = view.findChild<QLabel*>(QLatin1String(name))->text();
        QVERIFY2(twoDecimals.match(text).hasMatch(), qPrintable(QStringLiteral("%1: %2").arg(name, text)));
    }
    double inGamut = 0.0;
    // The two shares must add up to 100: with 97.25 per cent in gamut the label has to read 2.75%.
    QVERIFY(workflow()->percentInGamut(&inGamut));
    QCOMPARE(view.findChild<QLabel*>(QStringLiteral("lblOutGamut"))->text(),
             QStringLiteral("%1%").arg(100.0 - inGamut, 0, 'f', 2));
    auto* stack = view.findChild<QStackedWidget*>(QStringLiteral("profileViewStackedWidget"));
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("optionsPage"));
    QString diagnosis;
    // isVisibleTo() tells whether the widget would be seen with the view shown, apart from the
    // state of the view's own window. The results area must be there exactly when checkScan()
    // returns true.
    QCOMPARE(view.findChild<QWidget*>(QStringLiteral("scanResultsWidget"))->isVisibleTo(&view),
             workflow()->checkScan(diagnosis));
}

// One profile page serves every scanner workflow of a session. The second meets it as the first did: its
// results area on the page it starts with, not the saved-profile view the first build left, and the gamut
// viewer, which this page never offers, never shown, not even for a moment: a shown viewer makes an OpenGL
// context, and on a screen without a graphics driver loads the software renderer.
void TestScannerPages::secondWorkflowMeetsTheProfilePageAsTheFirst()
{
    QTemporaryDir hot;
    chooseHotFolder(hot.path());
    const std::unique_ptr<ScannerIccProfileView> page = makeProfilePage();
    ScannerIccProfileView& view = *page;
    auto* results = view.findChild<QStackedWidget*>(QStringLiteral("viewStackedWidget"));
    auto* viewer = view.findChild<QWidget*>(QStringLiteral("gamutWidget"));
    // Attached before the page is first shown. The visibility check in the loop only sees single
    // moments, while this counter also catches a viewer that was shown and hidden again in
    // between.
    EventCounter viewerShows(viewer, QEvent::Show);
    QString firstResults;
    for (const QString& name : {QStringLiteral("First"), QStringLiteral("Second")}) {
        loadWithKnownMarks(name + QStringLiteral(".tif"));
        ScannerReferenceView reference;
        QVERIFY(reference.loadReferenceFile(writeReference(name + QStringLiteral(".txt"))));
        // Made anew in each round, so the wait below starts from an empty list and cannot be
        // satisfied by the first build's signal.
        QSignalSpy steps(&view, &ScannerIccProfileView::sgWorkflowStepSetGreen);
        m_load->hide();
        view.show();
        // The first round records the page that the results area starts on. The comparison below
        // therefore only has weight in the second round, after a build has moved the area to the
        // saved profile.
        if (firstResults.isEmpty())
            firstResults = results->currentWidget()->objectName();
        QCOMPARE(results->currentWidget()->objectName(), firstResults);
        QVERIFY2(!viewer->isVisibleTo(results), qPrintable(name));
        view.findChild<QLineEdit*>(QStringLiteral("profileNameLineEdit"))
            ->setText(name + QStringLiteral(".icc"));
        view.findChild<QPushButton*>(QStringLiteral("createProfileButton"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!steps.isEmpty(), 60000);
        QCOMPARE(steps.last().at(1).toBool(), true);
        QCOMPARE(results->currentWidget()->objectName(), QStringLiteral("profileSavedPage"));
        // Hiding makes the next round's show() a real showing, in which the page has to return to
        // its starting state.
        view.hide();
        m_load->show();
    }
    QVERIFY(QFileInfo::exists(QDir(hot.path()).filePath(QStringLiteral("Second.icc"))));
    QCOMPARE(viewerShows.count(), 0);
}

void TestScannerPages::versionChoiceIsStoredAsNumber()
{
    auto* model = new ScannerIccProfileModel();
    {
        // The inner block ends the first page, and the model with it, before a new workflow and a
        // second page have to pick up the stored choice.
        ScannerIccProfileView view(model);
        model->setParent(&view);
        view.show();
        auto* versions = view.findChild<QComboBox*>(QStringLiteral("versionComboBox"));
        versions->setCurrentIndex(0);
        // Setting the index from code does not send activated(), so the slot is called directly.
        // It is handed the entry's text, yet the workflow and the settings are expected to hold
        // the number.
        QMetaObject::invokeMethod(&view, "on_versionComboBox_activated",
                                  Q_ARG(QString, versions->currentText()));
        QCOMPARE(workflow()->profileVersionFlag(), 0);
    }
    // Whatever the texts of the next run's language, the number is what is read.
    QCOMPARE(PalvixSettings::instance()->value(QStringLiteral("Scanner Icc Version")).toInt(), 0);
    WorkFlow::switchTo(eWorkflowType::ScannerProfileEasy);
    QCOMPARE(workflow()->profileVersionFlag(), 0);
    auto* next = new ScannerIccProfileModel();
    ScannerIccProfileView view(next);
    next->setParent(&view);
    view.show();
    QCOMPARE(view.findChild<QComboBox*>(QStringLiteral("versionComboBox"))->currentIndex(), 0);
}

void TestScannerPages::hotFolderListedOnce()
{
    ScannerIccProfileModel model;
    WorkflowSettings::instance()->setHotFolders({QStringLiteral("/a")});
    QSignalSpy update(&model, &ScannerIccProfileModel::sgUpdateView);
    model.addHotFolder(QStringLiteral("/b"));
    model.addHotFolder(QStringLiteral("/b"));
    QCOMPARE(model.hotFolders(), QStringList({QStringLiteral("/a"), QStringLiteral("/b")}));
    QCOMPARE(model.getHotFolderPath(), QStringLiteral("/b"));
    model.removeHotFolder(QStringLiteral("/b"));
    QCOMPARE(model.getHotFolderPath(), QStringLiteral("/a"));
    // Three calls give three updates: the second add of /b leaves the list as it is but still
    // signals. The model selects the folder added last and falls back to /a once /b is removed.
    QCOMPARE(update.count(), 3);
}

// A name wider than the field, selected for typing over, shows from its start, where the scanner's
// name is, not its stamp and extension.
void TestScannerPages::aLongNameShowsFromItsStart()
{
    auto* model = new ScannerIccProfileModel();
    ScannerIccProfileView view(model);
    model->setParent(&view);
    model->setProfileName(
        QStringLiteral("Flatbed scanner of the print room, glossy target_20270101_1744.icc"));
    view.resize(700, 640);
    view.show();
    view.onUpdateView();
    auto* field = view.findChild<QLineEdit*>(QStringLiteral("profileNameLineEdit"));
    QCOMPARE(field->text(), model->profileName());
    // Makes sure that the name really is too wide for the field. In a field that held all of it,
    // the cursor position would say nothing about which end is visible.
    QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) > field->width(),
             qPrintable(QString::number(field->width())));
    QCOMPARE(field->selectedText(), field->text());
    // The field scrolls to its cursor. selectAll() would leave the cursor at the end and show the
    // extension, so the whole text must be selected with the cursor at the start.
    QCOMPARE(field->cursorPosition(), 0);
}

// Makes a main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestScannerPages)
#include "tst_scanner_pages.moc"
