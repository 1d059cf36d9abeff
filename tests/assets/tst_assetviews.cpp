/*
 * Drives the asset panes, their tree views, the info panel and the listing model with small files
 * that lie in a temporary home folder. A test usually writes files through WorkspaceUtilities
 * paths, builds an AssetsModel and a view, acts on the view by key, click or slot, and then reads
 * signals, rows and the disk. The workflow type and colour space are global state in
 * WorkflowModel, which the views consult, so a test sets them before it acts. The home folder is
 * shared by the whole run: files written by one test are still there for later ones, which matters
 * wherever a complete listing is compared.
 */
#include "assets/AssetTreeView.h"
#include "assets/AssetType.h"
#include "assets/AssetView.h"
#include "assets/AssetsModel.h"
#include "assets/CorvaneStandardItem.h"
#include "assets/FileUtilities.h"
#include "assets/InfoView.h"
#include "assets/StringsFactory.h"
#include "assets/WorkflowAssetTreeView.h"
#include "assets/WorkflowAssetView.h"
#include "assets/WorkspaceUtilities.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/PalvixSettings.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include "AssetsTestHome.h"

#include <lcms2.h>

using WU = WorkspaceUtilities;

namespace {
// A profile of the given class and colour space with no tags: enough for
// everything that reads only the header.
bool writeProfile(const QString& path, cmsProfileClassSignature deviceClass, cmsColorSpaceSignature space)
{
    // The colour library opens the target for writing but makes no folders, so the path has to
    // exist first.
    QDir().mkpath(QFileInfo(path).path());
    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    // In the header this becomes 0x04300000, which is why the info panel test can expect a text
    // that begins with "ICC Version 0x4".
    cmsSetProfileVersion(profile, 4.3);
    cmsSetDeviceClass(profile, deviceClass);
    cmsSetColorSpace(profile, space);
    cmsSetPCS(profile, cmsSigLabData);
    // The library takes a narrow string, so the name is converted the way Qt itself does for the
    // file system. The result is kept until the handle is closed, so a failed save still releases
    // the profile.
    const bool saved = cmsSaveProfileToFile(profile, QFile::encodeName(path).constData());
    cmsCloseProfile(profile);
    return saved;
}

// Reads only the top-level rows, in row order; files below a group are not visited. Every row must
// hold an item, because item(row) is null for a row without one.
QStringList childTexts(const QStandardItemModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts.append(model.item(row)->text());
    }
    return texts;
}

// A tree of file items the way the asset pane builds them, for driving the
// tree view directly.
struct FileTree
{
    // Declared before the view, so it is destroyed after it. The view only refers to this model
    // and does not own it.
    QStandardItemModel items;
    AssetTreeView view;

    explicit FileTree(const QStringList& names, AssetsModel* model)
    {
        for (const QString& name : names) {
            // The model takes ownership of the items, so nothing here deletes them.
            items.appendRow(new CorvaneStandardItem(QIcon(), name, name));
        }
        view.setAssetsModel(model, nullptr);
        view.setModel(&items);
        view.resize(300, 300);
    }

    // The match is exact and includes the ending, and with duplicates the first row wins. The name
    // must be present: for an unknown one findItems returns an empty list, value(0) is null and
    // the call to index() crashes. After a row's text has been changed, its old name no longer
    // finds it.
    QModelIndex indexOf(const QString& name) const { return items.findItems(name).value(0)->index(); }

    // Puts the tree into the state it has after a user marked the given files. The list must not
    // be empty, since its first name is also reported as the clicked file.
    void select(const QStringList& names)
    {
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.clearSelection();
        for (const QString& name : names) {
            // Select adds to what is already marked. A flag that clears first would leave only the
            // last name selected, and the tests with several files would then check a single one.
            view.selectionModel()->select(indexOf(name), QItemSelectionModel::Select);
        }
        // Setting the selection in the model is not a click, so the view is told separately which
        // file was clicked.
        view.onFileSelected(indexOf(names.first()));
    }
};
} // namespace

// Qt Test runs the private slots in the order of their declaration. It calls initTestCase once,
// init before each test function and again before each data row, and it pairs a slot ending in
// _data with the test of the same name. Moving a declaration therefore changes which files already
// exist when a test runs.
class TestAssetViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void listingsFilterByKindInNameOrder();
    void listingsUseTheirFixedLevel();
    void rebuildSignalsCarryTheCurrentType();
    void factoryMakesTheModel();
    void profileLookupIsExact();
    void doubleClickAndProfileShortcut();
    void contextMenuByTypeAndKind_data();
    void contextMenuByTypeAndKind();
    void controlWedgeTravelsAsPatchSet();
    void averagingCarriesEverySelectedPath();
    void dragAnnouncesTheKind_data();
    void dragAnnouncesTheKind();
    void unreadableDeviceLinkProfileDragsSilently();
    void dragOfSeveralMeasurements();
    void renameKeepsExtensionAndCompanion();
    void renameRefusesSeparators();
    void keysWhileRenaming();
    void deleteAsksPerFile();
    void assetPaneGroupsPerType();
    void assetPaneGroupTitles_data();
    void assetPaneGroupTitles();
    void assetPaneRefreshOpensTheStepGroup();
    void assetPaneRemembersExpandedGroups();
    void savedWorkflowPaneGroupsAndLoads();
    void profileListingByKind();
    void infoViewShowsTheClickedFile();
    void infoViewFollowsTheWidth();

private:
    // Holds everything the tests write below the workspace, and deletes it when the test object
    // goes away.
    QTemporaryDir m_home;
    // The workspace root. Expected folders are formed by plain concatenation, as in m_root +
    // "LightingParameters/", so it has to end with a separator.
    QString m_root;
};

void TestAssetViews::initTestCase()
{
    // A failed check here makes Qt Test skip the test functions, so none of them runs without a
    // usable temporary folder.
    QVERIFY(m_home.isValid());
    // Must come before the first request for a workspace path. Otherwise the root would be worked
    // out from the user's real home, and the tests would write and delete files there.
    useTestHome(m_home.path());
    m_root = FileUtilities::instance()->workspaceRootPath();
    StringsFactory::instance()->initStrings();
    WorkflowEnvironment::registerWithServices();
}

void TestAssetViews::init()
{
    // Several tests leave another type or colour space behind in the global setting, so each test
    // and each data row starts again from the professional printer type in CMYK. Files on disk are
    // not reset.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
}

void TestAssetViews::listingsFilterByKindInNameOrder()
{
    // Four entries probe the filter: a wrong ending, an ending in capitals, a plain match and a
    // folder whose name ends like a patch set. Only the two files may remain.
    const QString folder = WU::patchSetsPath(ColorSpaceCMYK);
    QVERIFY(writeTestFile(folder + "c.txt"));
    QVERIFY(writeTestFile(folder + "B.PXF"));
    QVERIFY(writeTestFile(folder + "a.pxf"));
    QVERIFY(QDir().mkpath(folder + "d.pxf"));
    AssetsModel model;
    // The order ignores case: by character code "B.PXF" (66) would come before "a.pxf" (97). The
    // whole list is compared, so this has to run before other tests add patch sets to the same
    // folder.
    QCOMPARE(model.patchSetFiles(), (QStringList{"a.pxf", "B.PXF"}));
    // A colour space passed in replaces the current one, and nothing was written for RGB, so the
    // CMYK files must not show up.
    QCOMPARE(model.patchSetFiles(ColorSpaceRGB), QStringList());
    QVERIFY(writeTestFile(WU::qaReportsPath(ColorSpaceCMYK) + "report.pdf"));
    QVERIFY(writeTestFile(WU::qaReportsPath(ColorSpaceCMYK) + "report.xml"));
    QCOMPARE(model.qaReportFiles(), (QStringList{"report.pdf", "report.xml"}));
}

void TestAssetViews::listingsUseTheirFixedLevel()
{
    QVERIFY(writeTestFile(WU::referenceMeasurementsPath(ColorSpaceCMYK) + "ref.mxf"));
    QVERIFY(writeTestFile(WU::linearizationResultsPath(ColorSpaceCMYK) + "lin.rxf"));
    QVERIFY(writeTestFile(WU::printerWorkflowsPath(eWorkflowType::PrinterProfilePro, ColorSpaceCMYKPlus2) +
                          "w2.pwxf"));
    QVERIFY(writeTestFile(WU::printerWorkflowsPath(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK) +
                          "w1.pwxf"));
    // The files lie below CMYK folders, and only now does the current colour space become RGB. The
    // listings that follow must find them all the same, which shows that they do not follow the
    // current setting.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceRGB);
    AssetsModel model;
    QCOMPARE(model.referenceMeasurementFiles(), QStringList{"ref.mxf"});
    QCOMPARE(model.linearizationResultFiles(), QStringList{"lin.rxf"});
    // The two workflows lie in the folders of different colour spaces and were written in reverse
    // order. The result has to merge both folders and sort across them.
    QCOMPARE(model.allPrinterWorkflowFiles(eWorkflowType::PrinterProfilePro),
             (QStringList{"w1.pwxf", "w2.pwxf"}));
    // A type without a folder must not list the working folder.
    QVERIFY(writeTestFile(QDir::currentPath() + "/stray.pwxf"));
    // An empty path given to QDir means the working folder. The stray file there would appear in
    // the list if the missing folder were passed on as an empty string.
    QCOMPARE(model.printerWorkflowFiles(eWorkflowType::DisplayQA, ColorSpaceCMYK), QStringList());
    // The working folder is not below the temporary home, so this file would not vanish with it.
    QFile::remove(QDir::currentPath() + "/stray.pwxf");
}

void TestAssetViews::rebuildSignalsCarryTheCurrentType()
{
    AssetsModel model;
    QSignalSpy rebuilt(&model, &AssetsModel::sgRebuildAssetView);
    QSignalSpy selector(&model, &AssetsModel::sgRebuildWorkflowSelector);
    // The spies are already attached, so the count of two below also shows that changing the type
    // alone makes this model emit nothing. The signals come from the two explicit calls.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterQA, ColorSpaceCMYK);
    model.rebuildAssetView();
    model.requestAssetViewRebuild();
    model.rebuildWorkflowSelector();
    QCOMPARE(rebuilt.size(), 2);
    QCOMPARE(rebuilt.at(0).at(0).value<eWorkflowType>(), eWorkflowType::PrinterQA);
    QCOMPARE(selector.size(), 1);
    QCOMPARE(selector.at(0).at(0).toBool(), true);
}

void TestAssetViews::factoryMakesTheModel()
{
    // The registrations are shared by the whole program. They are cleared before, so that only the
    // maker under test can answer, and again at the end, so that it does not reach later tests.
    ModelFactory::clearRegistrations();
    AssetsModel::registerMaker();
    // Declared before the factory and the product, so it outlives both while they hold its
    // address.
    QObject cxf;
    ModelFactory factory(nullptr, &cxf);
    // The caller owns what the factory returns, so the pointer goes straight into a unique_ptr and
    // is freed even if a later check leaves the function.
    std::unique_ptr<QObject> made(factory.createAssetsModel());
    auto* model = qobject_cast<AssetsModel*>(made.get());
    QVERIFY(model);
    QCOMPARE(model->cxfWrapper(), &cxf);
    ModelFactory::clearRegistrations();
}

void TestAssetViews::profileLookupIsExact()
{
    AssetsModel model;
    // With no index set, the lookup yields an empty string and not some default folder.
    QCOMPARE(model.profileFolderOf("paper.icc"), QString());
    const QString first = m_home.path() + "/one/Paper.icc";
    const QString second = m_home.path() + "/two/Paper.icc";
    QMap<QString, QFileInfo> index;
    index.insert("paper", QFileInfo(first));
    // The keys are lower-case names without the ending, so both files share "paper". A second
    // insert into a QMap replaces the first, so only the file in "/two/" remains to be found.
    index.insert("paper", QFileInfo(second));
    model.setProfileIndex(index);
    QCOMPARE(model.profileFolderOf("Paper.icc"), m_home.path() + "/two/");
    QCOMPARE(model.folderOfFile("Paper.icc"), m_home.path() + "/two/");
    // The key would match, but the full file name is compared with case as well: "Paper.ICC" is
    // not "Paper.icc", so the answer is empty.
    QCOMPARE(model.profileFolderOf("Paper.ICC"), QString());
}

void TestAssetViews::doubleClickAndProfileShortcut()
{
    AssetsModel model;
    model.setProfileIndex({{"paper", QFileInfo(m_home.path() + "/profiles/Paper.icc")}});
    FileTree tree({"Paper.icc", "chart.txf"}, &model);
    tree.view.show();
    // The row rectangles and mouse events below need a view that is laid out and on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&tree.view));
    QSignalSpy doubleClicked(&tree.view, &QAbstractItemView::doubleClicked);
    QSignalSpy printerProfile(&tree.view, &AssetTreeView::sgLoadInPrinterProfilePage);
    QSignalSpy animated(&tree.view, &BaseAssetTreeView::sgAnimateUpdate);
    const QRect rect = tree.view.visualRect(tree.indexOf("Paper.icc"));
    // An item view reports a double click only for the row that was pressed before, so a single
    // click goes first. The rectangle is in viewport coordinates, hence the events go to the
    // viewport and not to the view.
    QTest::mouseClick(tree.view.viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(tree.view.viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(doubleClicked.size(), 1);
    QCOMPARE(doubleClicked.at(0).at(0).toModelIndex().data().toString(), QString("Paper.icc"));
    tree.view.onFileSelected(tree.indexOf("Paper.icc"));
    // Only the release is sent, so the shortcut has to act on key release. The emitted path joins
    // the folder from the profile index with the clicked name.
    QTest::keyRelease(&tree.view, Qt::Key_I, Qt::AltModifier);
    QCOMPARE(printerProfile.size(), 1);
    QCOMPARE(printerProfile.at(0).at(0).toString(), m_home.path() + "/profiles/Paper.icc");
    QCOMPARE(animated.size(), 1);
    QCOMPARE(animated.at(0).at(0).value<eWorkflowStep>(), eWorkflowStep::IccProfile);
}

// The type column holds the number that toWorkflowType turns into the enum value, so renumbering
// that enum changes what a row tests. The opens flag is separate from the command list because a
// menu may open with no load commands in it: type 20 with "x.pxf" opens with an empty list, while
// type 0 opens nothing.
void TestAssetViews::contextMenuByTypeAndKind_data()
{
    using C = AssetTreeView::Command;
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QList<int>>("commands");
    QTest::newRow("print QA patch set") << 13 << QStringList{"w.pxf"} << true << QList<int>{C::ControlWedge};
    QTest::newRow("optimization profile") << 7 << QStringList{"p.icc"} << true << QList<int>{C::PatchSet};
    // The capital ending checks that kinds are recognised without regard to case.
    QTest::newRow("professional profile") << 6 << QStringList{"p.ICM"} << true
                                          << QList<int>{C::PatchSet, C::TestChart,       C::Measurement,
                                                        C::Lighting, C::ProfileSettings, C::PrinterProfile};
    QTest::newRow("patch set in capitals") << 6 << QStringList{"P.PXF"} << true << QList<int>{C::PatchSet};
    QTest::newRow("two measurements")
        << 6 << QStringList{"a.mxf", "b.mxf"} << true << QList<int>{C::AverageMeasurements};
    QTest::newRow("display patch set")
        << 1 << QStringList{"d.dptf"} << true << QList<int>{C::DisplayPatchSet};
    QTest::newRow("device-link settings")
        << 20 << QStringList{"s.lsxf"} << true << QList<int>{C::DeviceLinkSettings};
    QTest::newRow("device link other kind: file actions only")
        << 20 << QStringList{"x.pxf"} << true << QList<int>{};
    QTest::newRow("no workflow: no menu") << 0 << QStringList{"w.pxf"} << false << QList<int>{};
    QTest::newRow("unknown kind: no menu") << 6 << QStringList{"w.xyz"} << false << QList<int>{};
    QTest::newRow("other type: file actions only") << 11 << QStringList{"w.pxf"} << true << QList<int>{};
}

void TestAssetViews::contextMenuByTypeAndKind()
{
    QFETCH(int, type);
    QFETCH(QStringList, selected);
    QFETCH(bool, opens);
    QFETCH(QList<int>, commands);
    // Replaces the type set by init. It has to precede the call to menuCommands, which chooses by
    // the current type.
    WorkflowModel::setWorkflowType(toWorkflowType(type), ColorSpaceCMYK);
    AssetsModel model;
    FileTree tree(selected, &model);
    tree.select(selected);
    // Checks the helper's work first, so that a wrong selection is not mistaken for a wrong menu.
    // The order must match the order of the names too.
    QCOMPARE(tree.view.selectedFiles(), selected);
    bool menuOpens = false;
    QList<int> offered;
    // The argument is an output that tells whether a menu opens at all. It starts as false, so a
    // true value can only come from the call. The commands are turned into ints because the data
    // column stores ints, and they are compared in menu order.
    for (AssetTreeView::Command command : tree.view.menuCommands(menuOpens)) {
        offered.append(command);
    }
    QCOMPARE(menuOpens, opens);
    QCOMPARE(offered, commands);
}

void TestAssetViews::controlWedgeTravelsAsPatchSet()
{
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterQA, ColorSpaceCMYK);
    AssetsModel model;
    FileTree tree({"wedge.pxf"}, &model);
    tree.select({"wedge.pxf"});
    QSignalSpy patchSet(&tree.view, &AssetTreeView::sgLoadInPatchSetPage);
    QSignalSpy controlWedge(&tree.view, &AssetTreeView::sgLoadInControlWedgePage);
    QSignalSpy animated(&tree.view, &BaseAssetTreeView::sgAnimateUpdate);
    // For print QA this action goes out through the patch set signal, and the control wedge signal
    // stays silent. What marks the file as a wedge is its folder: the path comes from
    // controlPatchesPath, not patchSetsPath.
    tree.view.action(AssetTreeView::ControlWedge)->trigger();
    QCOMPARE(controlWedge.size(), 0);
    QCOMPARE(patchSet.size(), 1);
    QCOMPARE(patchSet.at(0).at(0).toString(), WU::controlPatchesPath(ColorSpaceCMYK) + "wedge.pxf");
    QCOMPARE(animated.at(0).at(0).value<eWorkflowStep>(), eWorkflowStep::PatchSet);
}

void TestAssetViews::averagingCarriesEverySelectedPath()
{
    AssetsModel model;
    FileTree tree({"a.mxf", "b.mxf"}, &model);
    tree.select({"a.mxf", "b.mxf"});
    // The signal has several overloads, so the one that carries a list must be named explicitly.
    QSignalSpy several(&tree.view, qOverload<const QStringList&>(&AssetTreeView::sgLoadInMeasurementPage));
    tree.view.action(AssetTreeView::AverageMeasurements)->trigger();
    QCOMPARE(several.size(), 1);
    const QString folder = WU::measurementsPath(ColorSpaceCMYK);
    QCOMPARE(several.at(0).at(0).toStringList(), (QStringList{folder + "a.mxf", folder + "b.mxf"}));
    // Data sets take exactly one file.
    WorkflowModel::setWorkflowType(eWorkflowType::DataAnalysis, ColorSpaceCMYK);
    // Both measurements are still selected, so the command must emit nothing rather than pick one
    // of them.
    QSignalSpy dataSet(&tree.view, &AssetTreeView::sgLoadInDataSetAPage);
    tree.view.action(AssetTreeView::DataSetA)->trigger();
    QCOMPARE(dataSet.size(), 0);
}

// Folders are given relative to the workspace root. For the row that does not start a drag, the
// kind of -1 and the empty folder are only placeholders, since the test returns before it compares
// them.
void TestAssetViews::dragAnnouncesTheKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("folder");
    QTest::newRow("patch set") << "a.pxf" << true << int(PatchSetAsset) << "ColorSpaceCMYK/PatchSets/";
    QTest::newRow("chart measurement")
        << "a.cmxf" << true << int(MeasurementAsset) << "ColorSpaceCMYK/MeasureChartMeasurements/";
    // The folder has no colour space part, unlike that of the patch set, so lighting files are
    // shared between colour spaces.
    QTest::newRow("lighting") << "l.LXF" << true << int(LightingParametersAsset) << "LightingParameters/";
    QTest::newRow("saved printer workflow")
        << "w.pwxf" << true << int(OtherAsset) << "ColorSpaceCMYK/PrinterProfileWorkflows/";
    QTest::newRow("projector settings")
        << "p.ppsf" << true << int(DisplaySettingsAsset) << "ProjectorProfileSettings/";
    QTest::newRow("unknown ending") << "a.doc" << false << -1 << "";
}

void TestAssetViews::dragAnnouncesTheKind()
{
    QFETCH(QString, name);
    QFETCH(bool, starts);
    QFETCH(int, kind);
    QFETCH(QString, folder);
    AssetsModel model;
    FileTree tree({name}, &model);
    QSignalSpy dragged(&tree.view, &BaseAssetTreeView::sgAssetDragged);
    // Planning a drag also emits the signal that announces its kind, so the spy has to be in place
    // before this call.
    const BaseAssetTreeView::DragPlan plan = tree.view.planDrag(name);
    QCOMPARE(plan.starts, starts);
    QCOMPARE(dragged.size(), starts ? 1 : 0);
    if (!starts) {
        return;
    }
    QCOMPARE(dragged.at(0).at(0).toInt(), kind);
    QCOMPARE(plan.folder, m_root + folder);
    // A pixmap that fails to load is null, so this catches an icon name that matches no image. The
    // name is printed on failure.
    QVERIFY2(!QPixmap(plan.icon).isNull(), qPrintable(plan.icon));
    // The caller owns the mime data. Only the folder is passed, so the file name has to come from
    // the view; no row was selected by the test, and planDrag must therefore run first.
    std::unique_ptr<QMimeData> data(tree.view.dragData(plan.folder));
    QCOMPARE(data->urls(), QList<QUrl>{QUrl::fromLocalFile(m_root + folder + name)});
}

void TestAssetViews::unreadableDeviceLinkProfileDragsSilently()
{
    WorkflowModel::setWorkflowType(eWorkflowType::DeviceLinkProfile, ColorSpaceNone);
    AssetsModel model;
    // The index names a file that is not on disk, so its folder can be given but its header cannot
    // be read.
    model.setProfileIndex({{"gone", QFileInfo(m_home.path() + "/missing/gone.icc")}});
    FileTree tree({"gone.icc"}, &model);
    QSignalSpy dragged(&tree.view, &BaseAssetTreeView::sgAssetDragged);
    const BaseAssetTreeView::DragPlan plan = tree.view.planDrag("gone.icc");
    QVERIFY(plan.starts);
    QCOMPARE(plan.folder, m_home.path() + "/missing/");
    // For the device-link type the drag still starts, but no kind is announced for a profile that
    // cannot be read.
    QCOMPARE(dragged.size(), 0);
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
    // The same view and file under the professional type do announce the drag, as OtherAsset. The
    // silence above therefore depends on the workflow type and not on the missing file alone.
    tree.view.planDrag("gone.icc");
    QCOMPARE(dragged.size(), 1);
    QCOMPARE(dragged.at(0).at(0).toInt(), int(OtherAsset));
}

void TestAssetViews::dragOfSeveralMeasurements()
{
    AssetsModel model;
    FileTree tree({"a.mxf", "b.mxf", "c.mxf", "d#1.mxf"}, &model);
    tree.select({"a.mxf", "b.mxf", "c.mxf", "d#1.mxf"});
    BaseAssetTreeView::DragPlan plan = tree.view.planDrag("b.mxf");
    QVERIFY(plan.starts);
    // With several files the plan names no icon, unlike a drag of one file.
    QVERIFY(plan.icon.isEmpty());
    std::unique_ptr<QMimeData> data(tree.view.dragData(plan.folder));
    QCOMPARE(data->urls().size(), 4);
    // In a URL the "#" starts a fragment, so a path pasted into one unescaped would end at "d".
    // Getting the full name back shows that the path was encoded as a local file.
    QCOMPARE(data->urls().last().toLocalFile(), WU::measurementsPath(ColorSpaceCMYK) + "d#1.mxf");
    // Print QA carries only the dragged file.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterQA, ColorSpaceCMYK);
    // Marks two files again so that there is something to reduce: after planDrag the selection
    // itself holds only the dragged file.
    tree.select({"a.mxf", "b.mxf"});
    plan = tree.view.planDrag("b.mxf");
    QCOMPARE(tree.view.selectedFiles(), QStringList{"b.mxf"});
}

// The user types only a base name. "b" has to give "b.MXF" with the capitals of the old ending,
// and "a.txt", which shares the base name, has to move to "b.txt" with it.
void TestAssetViews::renameKeepsExtensionAndCompanion()
{
    const QString folder = WU::measurementsPath(ColorSpaceCMYK);
    QVERIFY(writeTestFile(folder + "a.MXF"));
    QVERIFY(writeTestFile(folder + "a.txt"));
    AssetsModel model;
    QSignalSpy rebuilt(&model, &AssetsModel::sgRebuildAssetView);
    FileTree tree({"a.MXF"}, &model);
    tree.view.setCurrentIndex(tree.indexOf("a.MXF"));
    tree.select({"a.MXF"});
    // The slot is called by name through the meta-object, so a changed name shows up only at run
    // time; QVERIFY turns that into a failure. It begins the rename that onUpdateFileName
    // completes.
    QVERIFY(QMetaObject::invokeMethod(&tree.view, "onRenameFile"));
    // Stands for typing into the row's editor. The row is looked up by its old text, which works
    // only until this change.
    tree.items.itemFromIndex(tree.indexOf("a.MXF"))->setText("b");
    tree.view.onUpdateFileName();
    QVERIFY(QFileInfo::exists(folder + "b.MXF"));
    QVERIFY(QFileInfo::exists(folder + "b.txt"));
    QVERIFY(!QFileInfo::exists(folder + "a.MXF"));
    // Two files were moved, but the pane is asked to rebuild only once.
    QCOMPARE(rebuilt.size(), 1);
}

void TestAssetViews::renameRefusesSeparators()
{
    const QString folder = WU::measurementsPath(ColorSpaceCMYK);
    QVERIFY(writeTestFile(folder + "keep.mxf"));
    AssetsModel model;
    FileTree tree({"keep.mxf"}, &model);
    tree.select({"keep.mxf"});
    QVERIFY(QMetaObject::invokeMethod(&tree.view, "onRenameFile"));
    // With the ending added this would point to "escaped.mxf" in the parent of the measurements
    // folder.
    tree.items.item(0)->setText("../escaped");
    // Set up before the call that asks, so that the message is recorded and no dialog waits for a
    // user.
    os::RecordingMessageBoxAnswerer answerer;
    tree.view.onUpdateFileName();
    QVERIFY(QFileInfo::exists(folder + "keep.mxf"));
    QVERIFY(!QFileInfo::exists(folder + "../escaped.mxf"));
    QCOMPARE(answerer.requests().size(), 1);
    // After a refusal the row must show the old name again, or it would name a file that does not
    // exist.
    QCOMPARE(tree.items.item(0)->text(), QString("keep.mxf"));
}

void TestAssetViews::keysWhileRenaming()
{
    const QString folder = WU::patchSetsPath(ColorSpaceCMYK);
    QVERIFY(writeTestFile(folder + "edit.pxf"));
    AssetsModel model;
    FileTree tree({"edit.pxf"}, &model);
    tree.select({"edit.pxf"});
    QTest::keyClick(&tree.view, Qt::Key_F2);
    os::RecordingMessageBoxAnswerer answerer;
    // A Yes is planned although no question is expected. If Delete did act during the rename, the
    // file would really go and the checks below would fail.
    answerer.planAnswer(QMessageBox::Yes);
    QTest::keyClick(&tree.view, Qt::Key_Delete);
    QVERIFY(answerer.requests().isEmpty());
    QVERIFY(QFileInfo::exists(folder + "edit.pxf"));
    tree.items.item(0)->setText("edited");
    // Return completes the rename that F2 began, so this path needs no direct call to the slots.
    QTest::keyClick(&tree.view, Qt::Key_Return);
    QVERIFY(QFileInfo::exists(folder + "edited.pxf"));
    QVERIFY(!QFileInfo::exists(folder + "edit.pxf"));
}

void TestAssetViews::deleteAsksPerFile()
{
    const QString folder = WU::measurementsPath(ColorSpaceCMYK);
    for (const char* name : {"d1.mxf", "d2.mxf", "d3.mxf"}) {
        QVERIFY(writeTestFile(folder + name));
    }
    AssetsModel model;
    QSignalSpy rebuilt(&model, &AssetsModel::sgRebuildAssetView);
    FileTree tree({"d1.mxf", "d2.mxf", "d3.mxf"}, &model);
    tree.select({"d1.mxf", "d2.mxf", "d3.mxf"});
    os::RecordingMessageBoxAnswerer answerer;
    // Answers are used up in the order of the questions, one for each selected file. The No in the
    // middle shows that refusing one file spares only that file and does not end the loop: d3 is
    // still asked about and deleted.
    answerer.planAnswer(QMessageBox::Yes);
    answerer.planAnswer(QMessageBox::No);
    answerer.planAnswer(QMessageBox::Yes);
    QTest::keyClick(&tree.view, Qt::Key_Delete);
    QCOMPARE(answerer.requests().size(), 3);
    QCOMPARE(answerer.requests().at(1).text, QString("Do you really want to delete d2.mxf?"));
    QVERIFY(!QFileInfo::exists(folder + "d1.mxf"));
    QVERIFY(QFileInfo::exists(folder + "d2.mxf"));
    QVERIFY(!QFileInfo::exists(folder + "d3.mxf"));
    // Three signals for two deleted files: the count follows the files asked about, so it cannot
    // be read as the number of deletions.
    QCOMPARE(rebuilt.size(), 3);
}

void TestAssetViews::assetPaneGroupsPerType()
{
    AssetsModel model;
    AssetView view;
    view.setAssetsModel(&model);
    const StringsFactory& t = *StringsFactory::instance();
    view.onRebuildAssetView(eWorkflowType::PrinterProfileOBC);
    // Row 0 is a blank row, so the groups begin at row 1. The row numbers used throughout these
    // tests count it.
    QCOMPARE(childTexts(*view.itemModel()),
             (QStringList{"", t.patchSets, t.testCharts, t.measurementData, t.measureReference, "OBC Data",
                          "Lighting Settings", "Profile Settings", t.iccProfiles, t.savedWorkflows}));
    view.onRebuildAssetView(eWorkflowType::PrinterProfileEasy);
    QCOMPARE(view.itemModel()->rowCount(), 10);
    QVERIFY(!view.treeView()->rootIsDecorated());
    view.onRebuildAssetView(eWorkflowType::DisplayUniformity);
    // A type without groups gives an empty model, without even the blank row.
    QCOMPARE(view.itemModel()->rowCount(), 0);
    QVERIFY(writeTestFile(WU::patchSetsPath(ColorSpaceCMYK) + "tip.pxf"));
    view.onRebuildAssetView(eWorkflowType::PrinterProfileOptimization);
    QCOMPARE(view.itemModel()->rowCount(), 6);
    // The first group has no children here although "tip.pxf" was just written, whereas the patch
    // set editor lists that file further down.
    QCOMPARE(view.itemModel()->item(1)->rowCount(), 0);
    view.onRebuildAssetView(eWorkflowType::PatchSetEditor);
    QStandardItem* patchSets = view.itemModel()->item(1);
    QVERIFY(patchSets->rowCount() > 0);
    // File rows are children of their groups, so the search has to be recursive; by default only
    // the top level is searched.
    QStandardItem* tip = view.itemModel()->findItems("tip.pxf", Qt::MatchRecursive).value(0);
    QVERIFY(tip);
    QCOMPARE(tip->toolTip(), t.dataFileHint.arg("tip.pxf"));
    // The hint text ends with a blank that must survive the insertion of the name.
    QVERIFY(tip->toolTip().endsWith(' '));
}

void TestAssetViews::assetPaneGroupTitles_data()
{
    // The titles are spelled out instead of being taken from StringsFactory, so a changed string
    // there shows up here. The order counts as well, because rowOfStep returns positions in it:
    // for the professional printer "Profile Settings" is the sixth title and its step gives row 6,
    // and for the device link "Device Link Profiles" is the eighth and gives row 8.
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("display") << 1 << QStringList{"Display Settings", "Profile Settings", "Patch Sets",
                                                 "Measurements",     "ICC Profiles",     "Saved Workflows"};
    QTest::newRow("projector") << 2
                               << QStringList{"Projector Settings", "Profile Settings", "Patch Sets",
                                              "Measurements",       "ICC Profiles",     "Saved Workflows"};
    QTest::newRow("professional printer")
        << 6 << QStringList{"Patch Sets",        "Test Charts",      "Measurement Data", "Measure Reference",
                            "Lighting Settings", "Profile Settings", "ICC Profiles",     "Saved Workflows"};
    QTest::newRow("linearization") << 9
                                   << QStringList{"Linearization Patch Sets", "Linearization Test Charts",
                                                  "Linearization Measurements", "Linearization Results",
                                                  "Saved Workflows"};
    QTest::newRow("display QA") << 10 << QStringList{"Reference Patch Sets"};
    QTest::newRow("printer QA") << 13
                                << QStringList{"Wedge Layout", "QA Measurement Data",
                                               "Reference measurements", "QA Reports", "Saved Workflows"};
    QTest::newRow("proof") << 14 << QStringList{"ICC Profiles"};
    QTest::newRow("data analysis") << 15
                                   << QStringList{"Measurement Data", "Measure Chart", "Measure Reference",
                                                  "ICC Profiles"};
    QTest::newRow("measure reference") << 19 << QStringList{"Measure Reference", "Saved Workflows"};
    QTest::newRow("device link") << 20 << QStringList{"RGB Printer Profiles",     "CMYK Printer Profiles",
                                                      "5 Color Printer Profiles", "6 Color Printer Profiles",
                                                      "7 Color Printer Profiles", "8 Color Printer Profiles",
                                                      "Profile Settings",         "Device Link Profiles",
                                                      "Saved Workflows"};
    QTest::newRow("patch-set editor")
        << 28 << QStringList{"Patch Sets", "Test Charts", "Measurement Data", "ICC Profiles"};
}

void TestAssetViews::assetPaneGroupTitles()
{
    QFETCH(int, type);
    QFETCH(QStringList, titles);
    AssetsModel model;
    AssetView view;
    view.setAssetsModel(&model);
    view.onRebuildAssetView(toWorkflowType(type));
    QCOMPARE(childTexts(*view.itemModel()), QStringList{""} + titles);
    // Starts at 1 to pass over the blank row. Group titles are disabled, so the user cannot select
    // them as if they were files.
    for (int row = 1; row < view.itemModel()->rowCount(); ++row) {
        QVERIFY(!view.itemModel()->item(row)->isEnabled());
    }
}

void TestAssetViews::assetPaneRefreshOpensTheStepGroup()
{
    QCOMPARE(AssetView::rowOfStep(eWorkflowType::PrinterProfileOBC, eWorkflowStep::OBC), 5);
    // The list for this type has nine groups, so 9 is the last one, the saved workflows.
    QCOMPARE(AssetView::rowOfStep(eWorkflowType::PrinterProfileOBC, toWorkflowStep(40)), 9);
    QCOMPARE(AssetView::rowOfStep(eWorkflowType::PrinterProfilePro, eWorkflowStep::ProfileSettings), 6);
    QCOMPARE(AssetView::rowOfStep(eWorkflowType::DeviceLinkProfile, eWorkflowStep::DeviceLinkProfile), 8);
    // The device-link pane has no patch set group, so the first group is the answer for a step
    // that has no row of its own there.
    QCOMPARE(AssetView::rowOfStep(eWorkflowType::DeviceLinkProfile, eWorkflowStep::PatchSet), 1);
    AssetsModel model;
    AssetView view;
    view.setAssetsModel(&model);
    view.onRebuildAssetView(eWorkflowType::MeasureChart);
    QVERIFY(view.treeView()->isExpanded(view.itemModel()->index(1, 0)));
    QVERIFY(view.treeView()->isExpanded(view.itemModel()->index(2, 0)));
    view.onRebuildAssetView(eWorkflowType::PrinterProfileOBC);
    // Opened by hand so that the refresh has something to close: it must collapse group 2 and
    // leave the group of the step, row 5, open.
    view.treeView()->expand(view.itemModel()->index(2, 0));
    view.onRefreshAssetView(eWorkflowType::PrinterProfileOBC, eWorkflowStep::OBC);
    QVERIFY(!view.treeView()->isExpanded(view.itemModel()->index(2, 0)));
    QVERIFY(view.treeView()->isExpanded(view.itemModel()->index(5, 0)));
}

void TestAssetViews::assetPaneRemembersExpandedGroups()
{
    AssetsModel model;
    AssetView view;
    view.setAssetsModel(&model);
    view.onRebuildAssetView(eWorkflowType::PrinterProfilePro);
    // This index is used only until the next rebuild. An index must not be kept across changes to
    // the model, so row 5 is fetched anew afterwards.
    const QModelIndex lighting = view.itemModel()->index(5, 0);
    QCOMPARE(lighting.data().toString(), QString("Lighting Settings"));
    view.treeView()->expand(lighting);
    // Expanding the group stores the state at once. The key joins a word for the type, the group
    // title and the colour space, so each combination is remembered separately.
    QCOMPARE(PalvixSettings::instance()->value("Pro Lighting Settings CMYK node").toBool(), true);
    view.onRebuildAssetView(eWorkflowType::PrinterProfilePro);
    QVERIFY(view.treeView()->isExpanded(view.itemModel()->index(5, 0)));
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceRGB);
    view.onRebuildAssetView(eWorkflowType::PrinterProfilePro);
    // The RGB key was never written, so the same group starts closed although it is open for CMYK.
    QVERIFY(!view.treeView()->isExpanded(view.itemModel()->index(5, 0)));
    // Groups without a step of their own are not remembered.
    const QStringList keysBefore = PalvixSettings::instance()->allKeys();
    // Row 4 is "Measure Reference". The full key list is compared, so a key stored under any name
    // would be noticed.
    view.treeView()->expand(view.itemModel()->index(4, 0));
    QCOMPARE(PalvixSettings::instance()->allKeys(), keysBefore);
}

void TestAssetViews::savedWorkflowPaneGroupsAndLoads()
{
    const QString folder = WU::printerWorkflowsPath(eWorkflowType::PrinterProfilePro, ColorSpaceCMYKPlus2);
    QVERIFY(writeTestFile(folder + "plus2.pwxf"));
    QVERIFY(writeTestFile(WU::printerQAWorkflowsPath(ColorSpaceCMYK) + "qa.pwxf"));
    AssetsModel model;
    WorkflowAssetView pane;
    pane.setAssetsModel(&model);
    QStringList groups;
    for (const QString& text : childTexts(*pane.itemModel())) {
        // Blank rows separate the groups and are left out of the comparison; the first row is
        // checked separately as blank and disabled.
        if (!text.isEmpty())
            groups.append(text);
    }
    QCOMPARE(groups, (QStringList{"Display profiling", "Projector profiling", "RGB printer",
                                  "CMYK+(n) printer", "Printer Quality", "Device Link"}));
    QCOMPARE(pane.itemModel()->item(0)->text(), QString());
    QVERIFY(!pane.itemModel()->item(0)->isEnabled());
    WorkflowAssetTreeView* tree = pane.workflowTreeView();
    QSignalSpy load(tree, &WorkflowAssetTreeView::sgLoadWorkFlow);
    QSignalSpy animated(tree, &BaseAssetTreeView::sgAnimateUpdate);
    QStandardItem* row = pane.itemModel()->findItems("plus2.pwxf", Qt::MatchRecursive).value(0);
    QVERIFY(row);
    // The file lies two levels down: its parent is the "Profiling" node, and that node's parent is
    // the group for the colour space.
    QCOMPARE(row->parent()->text(), QString("Profiling"));
    QCOMPARE(row->parent()->parent()->text(), QString("CMYK+(n) printer"));
    tree->setCurrentIndex(row->index());
    tree->onFileSelected(row->index());
    QTest::keyClick(tree, Qt::Key_W, Qt::AltModifier);
    QCOMPARE(load.size(), 1);
    QCOMPARE(load.at(0).at(0).toString(), folder + "plus2.pwxf");
    QCOMPARE(animated.at(0).at(0).value<eWorkflowStep>(), eWorkflowStep::IccProfile);
    QStandardItem* qa = pane.itemModel()->findItems("qa.pwxf", Qt::MatchRecursive).value(0);
    tree->setCurrentIndex(qa->index());
    tree->onFileSelected(qa->index());
    tree->onLoadWorkflow();
    // Loading the first workflow animated one step. The QA workflow adds two, first the
    // measurement and then the reference, which makes three.
    QCOMPARE(animated.size(), 3);
    QCOMPARE(animated.at(1).at(0).value<eWorkflowStep>(), eWorkflowStep::Measurement);
    QCOMPARE(animated.at(2).at(0).value<eWorkflowStep>(), eWorkflowStep::PrinterQAReference);
    QCOMPARE(load.at(1).at(0).toString(), WU::printerQAWorkflowsPath(ColorSpaceCMYK) + "qa.pwxf");
    // A group row loads nothing.
    tree->setCurrentIndex(row->parent()->index());
    tree->onFileSelected(row->parent()->index());
    tree->onLoadWorkflow();
    // Still two loads, one for each file, so the group row added none.
    QCOMPARE(load.size(), 2);
}

void TestAssetViews::profileListingByKind()
{
    const QString folder = m_home.path() + "/listing/";
    // These two names differ only in case and ending, so they share the index key "press" and
    // count as one profile below.
    QVERIFY(writeProfile(folder + "Press.icc", cmsSigOutputClass, cmsSigCmykData));
    QVERIFY(writeProfile(folder + "press.ICM", cmsSigOutputClass, cmsSigCmykData));
    QVERIFY(writeProfile(folder + "screen.icc", cmsSigDisplayClass, cmsSigRgbData));
    QVERIFY(writeProfile(folder + "deeper/inner.icc", cmsSigOutputClass, cmsSigRgbData));
    QVERIFY(writeTestFile(folder + "notes.txt"));
    QMap<QString, QFileInfo> index;
    QCOMPARE(WU::iccProfileFiles(folder, {WU::CmykPrinterKind}, index, false, false), 1);
    QVERIFY(index.contains("press"));
    index.clear();
    QCOMPARE(WU::iccProfileFiles(folder, {8, 4, 1}, index, false, false), 2);
    QVERIFY(index.contains("screen"));
    // The last argument turns on the search in subfolders. The index is not cleared first, and the
    // result is 3 rather than 1, so it covers the entries already there and not just the newly
    // added "inner".
    QCOMPARE(WU::iccProfileFiles(folder, {8, 4, 1}, index, false, true), 3);
    QVERIFY(index.contains("inner"));
    // Profiles made by other programs are left out when only the own are asked for.
    index.clear();
    QCOMPARE(WU::iccProfileFiles(folder, {8, 4, 1}, index, true, true), 0);
}

void TestAssetViews::infoViewShowsTheClickedFile()
{
    AssetsModel model;
    const QString profiles = m_home.path() + "/info/";
    QVERIFY(writeProfile(profiles + "Screen.ICM", cmsSigDisplayClass, cmsSigRgbData));
    model.setProfileIndex({{"screen", QFileInfo(profiles + "Screen.ICM")}});
    InfoView info;
    info.setAssetsModel(&model);
    QStandardItemModel items;
    for (const char* name : {"Screen.ICM", "wedge.pxf", "Group title", "chart.TXF"}) {
        items.appendRow(new QStandardItem(name));
    }
    // The labels are reached by object name. A label that was renamed gives null, and the calls
    // below would crash rather than report a failure.
    auto label = [&info](const char* name) { return info.findChild<QLabel*>(name); };
    info.onFileSelected(items.index(0, 0));
    QCOMPARE(label("_filenameLabel")->text(), QString("Screen.ICM"));
    QVERIFY(label("_versionLabel")->text().startsWith("ICC Version 0x4"));
    QCOMPARE(label("_colorSpaceLabel")->text(), QString("RGB"));
    // The panel is never shown in this test, so isVisible would be false for every label. isHidden
    // tells whether the panel itself hid this one.
    QVERIFY(!label("_versionLabel")->isHidden());
    QVERIFY(!label("_modificationTimeLabel")->text().isEmpty());

    WorkflowModel::setWorkflowType(eWorkflowType::PrinterQA, ColorSpaceCMYK);
    // Under print QA a wedge is looked for among the control patches. A file of the same name
    // among the patch sets must not supply the dates, so they stay empty until the file in the
    // right folder is written.
    QVERIFY(writeTestFile(WU::patchSetsPath(ColorSpaceCMYK) + "wedge.pxf"));
    info.onFileSelected(items.index(1, 0));
    QVERIFY(label("_versionLabel")->isHidden());
    QCOMPARE(label("_modificationTimeLabel")->text(), QString());
    QVERIFY(writeTestFile(WU::controlPatchesPath(ColorSpaceCMYK) + "wedge.pxf"));
    info.onFileSelected(items.index(1, 0));
    QVERIFY(!label("_modificationTimeLabel")->text().isEmpty());

    // No such file was written, so the icon has to follow from the ending alone, in capitals here.
    // Clicking this row before the group title also fixes which icon the title must leave in
    // place.
    info.onFileSelected(items.index(3, 0));
    const QImage chartIcon = QPixmap(":/Testchart-icon-16x16.png").toImage();
    QVERIFY(!chartIcon.isNull());
    QCOMPARE(label("_imageLabel")->pixmap(Qt::ReturnByValue).toImage(), chartIcon);
    // A row of no known kind keeps the icon and shows no dates.
    info.onFileSelected(items.index(2, 0));
    QCOMPARE(label("_imageLabel")->pixmap(Qt::ReturnByValue).toImage(), chartIcon);
    QCOMPARE(label("_creationTimeLabel")->text(), QString());
    QCOMPARE(label("_modificationTimeLabel")->text(), QString());
    QVERIFY(label("_colorSpaceTitle")->isHidden());
}

void TestAssetViews::infoViewFollowsTheWidth()
{
    InfoView info;
    QWidget* inner = info.findChild<QWidget*>("widget");
    info.resize(400, 300);
    info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&info));
    QCOMPARE(inner->width(), 400);
    // Measured once the window is on screen and the width has been applied, so that it can serve
    // as the reference after the window grows from 300 to 500.
    const int height = inner->height();
    info.resize(400, 500);
    QCOMPARE(inner->width(), 400);
    QCOMPARE(inner->height(), height);
}

// Creates the application object before the test object, as widgets and pixmaps need one. The moc
// output is included after it because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(TestAssetViews)
#include "tst_assetviews.moc"
