// The profile page model: default names, the ready rule, the version table,
// and what a finished build leads to (copies, status, signals), with a fake
// build in place of the worker.
#include "FakeProfilePage.h"
#include "support/OutOfRoom.h"

#include "colour/LabColorValue.h"
#include "engine/Profile.h"
#include "services/WorkflowSettings.h"
#include "widgets/TempHome.h"
#include "workflow/WorkflowModel.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The build the factory made last. It does not own the object, and it keeps its value from one
// test to the next, so the tests read it after their own createProfile() call.
FakeBuild* lastBuild = nullptr;

// File names are appended to this directly, so the path has to end in a separator. init() deletes
// the folder with all it holds.
QString colourFolder()
{
    return Profile::systemColorDirectory();
}

QString referenceProfile(const char* name)
{
    return QStringLiteral(TINTORRA_BIN_DIR "/Profiles/") + QLatin1String(name);
}

// A missing file, a folder of that name and an empty file all give an empty array, so callers can
// compare the contents without checking first that the file is there.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Patch i has L* 20 + i with a* 5 and b* -5, so the L* alone tells the patches apart and shows
// their order.
KcCT::PatchList_t measuredPatches(int count)
{
    KcCT::PatchList_t patches;
    for (int i = 0; i < count; ++i) {
        KcCT::Patch patch;
        patch.addMeasurement(KcCT::kIlluminationM2, new KcCT::LabColorValue(20.0 + i, 5.0, -5.0));
        patches.append(patch);
    }
    return patches;
}

} // namespace

// QtTest calls initTestCase() once and init() before each test function and each data row, so no
// row sees the files or settings of the one before.
class TestProfileModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void defaultName_data();
    void defaultName();
    void defaultNameOfTheSameMinute();
    void versionTable();
    void readyRule_data();
    void readyRule();
    void finish_data();
    void finish();
    void failedCopyKeepsTheOldProfile();
    void copyWithNoRoomSaysWhy();
    void profileExists();
    void loadProfile();
    void gamutAndPoints();
    void cancelByWorkflow_data();
    void cancelByWorkflow();
};

void TestProfileModel::initTestCase()
{
    // The factory is set on the class, not on a model, so it serves the models of all tests here.
    // The assignment inside the return hands the new build to the model and to the test together.
    IccProfileModel::setProfileBuildFactory([](int, int) { return lastBuild = new FakeBuild; });
}

// The workflow and the settings are shared by the whole process and have to be put back each time.
// The system folder is left as the one destination, which finish() and the copy tests rely on.
void TestProfileModel::init()
{
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(9));
    WorkflowModel::setWorkflowStep(eWorkflowStep(0));
    WorkflowSettings::instance()->setSaveToSystemFolder(true);
    WorkflowSettings::instance()->setSaveToUserFolder(false);
    // Removing and recreating the folder leaves it present but empty. A leftover Press.icm would
    // change the generated names and the results of the copy tests.
    QDir(colourFolder()).removeRecursively();
    QDir().mkpath(colourFolder());
}

// The twelve digits are the date and the time down to the minute. A base that already has a suffix
// keeps it in place, with the digits after it and no .icm added; the optimisation workflow puts
// _opt between the digits and the suffix.
void TestProfileModel::defaultName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("empty base") << 6 << QString() << QStringLiteral("^Default Profile Name_\\d{12}\\.icm$");
    QTest::newRow("plain base") << 6 << QStringLiteral("Press") << QStringLiteral("^Press_\\d{12}\\.icm$");
    QTest::newRow("base with a suffix")
        << 6 << QStringLiteral("Press.icc") << QStringLiteral("^Press\\.icc_\\d{12}$");
    QTest::newRow("optimisation") << 7 << QStringLiteral("Press")
                                  << QStringLiteral("^Press_\\d{12}_opt\\.icm$");
}

void TestProfileModel::defaultName()
{
    QFETCH(int, type);
    QFETCH(QString, base);
    QFETCH(QString, pattern);
    WorkflowModel::setWorkflowType(eWorkflowType(type), TestChartColorSpace(9));
    FakeProfileModel model;
    const QString name = model.getDefaultProfileName(base);
    QVERIFY2(QRegularExpression(pattern).match(name).hasMatch(), qPrintable(name));
    // The pattern accepts any twelve digits; this ties the first eight to today.
    QVERIFY(name.contains(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
}

// A profile made in the same minute as earlier ones is offered a name of its own, so that saving it
// cannot overwrite them.
void TestProfileModel::defaultNameOfTheSameMinute()
{
    FakeProfileModel model;
    QStringList names;
    // Each default name is taken from the clock: the three are compared only when the minute held.
    for (QTime start = QTime::currentTime();
         names.isEmpty() || start.minute() != QTime::currentTime().minute(); start = QTime::currentTime()) {
        // Reached with names filled only when the minute changed during the last pass. Its files
        // are removed so that the new pass starts from an empty folder.
        for (const QString& made : qAsConst(names))
            QFile::remove(colourFolder() + made);
        names.clear();
        for (int profile = 0; profile < 3; ++profile) {
            names << model.getDefaultProfileName(QStringLiteral("Display 1"));
            // Creating the file is what makes the next name differ, since the model avoids names
            // already present in the folder.
            QFile file(colourFolder() + names.last());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Each file holds its own name, so the last loop can tell if a later profile was
            // written over an earlier one.
            file.write(names.last().toUtf8());
        }
    }
    QVERIFY2(QRegularExpression(QStringLiteral("^Display 1_\\d{12}\\.icm$")).match(names.at(0)).hasMatch(),
             qPrintable(names.at(0)));
    // Cuts off the four characters of ".icm". The first name carries no number, so the count goes
    // on with _2.
    const QString stem = names.at(0).chopped(4);
    QCOMPARE(names.at(1), stem + QStringLiteral("_2.icm"));
    QCOMPARE(names.at(2), stem + QStringLiteral("_3.icm"));
    for (const QString& made : qAsConst(names))
        QCOMPARE(contentsOf(colourFolder() + made), made.toUtf8());
}

void TestProfileModel::versionTable()
{
    const QMap<int, QString> names = IccProfileModel::getProfileVersionNames();
    QCOMPARE(names.value(0), QStringLiteral("Version 2"));
    QCOMPARE(names.value(1), QStringLiteral("Version 4 (default)"));
    QCOMPARE(IccProfileModel::versionToIndex(2), 0);
    QCOMPARE(IccProfileModel::versionToIndex(4), 1);
    // The two directions treat the unknown differently: a version outside the table gives -1,
    // while an index outside it falls back to version 2.
    QCOMPARE(IccProfileModel::versionToIndex(3), -1);
    QCOMPARE(IccProfileModel::indexToVersion(1), 4);
    QCOMPARE(IccProfileModel::indexToVersion(7), 2);
}

// Ready needs at least one destination, complete data and no build under way. The last three rows
// each break one of these conditions.
void TestProfileModel::readyRule_data()
{
    QTest::addColumn<bool>("system");
    QTest::addColumn<bool>("user");
    QTest::addColumn<bool>("hot");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("creating");
    QTest::addColumn<bool>("ready");
    QTest::newRow("system level") << true << false << false << true << false << true;
    QTest::newRow("user level") << false << true << false << true << false << true;
    QTest::newRow("hot folder") << false << false << true << true << false << true;
    QTest::newRow("no destination") << false << false << false << true << false << false;
    QTest::newRow("data missing") << true << true << true << false << false << false;
    QTest::newRow("creation running") << true << false << false << true << true << false;
}

void TestProfileModel::readyRule()
{
    QFETCH(bool, system);
    QFETCH(bool, user);
    QFETCH(bool, hot);
    QFETCH(bool, complete);
    QFETCH(bool, creating);
    QFETCH(bool, ready);
    FakeProfileModel model;
    model.dataComplete = complete;
    model.hotFolder = hot ? QDir::tempPath() : QString();
    QSignalSpy spy(&model, &IccProfileModel::sgReadyToMakeProfile);
    model.setUserLevelInstall(user ? Qt::Checked : Qt::Unchecked);
    // Set after the user level, so the spy's last signal reflects both choices and the hot folder
    // given before them.
    model.setSystemLevelInstall(system ? Qt::Checked : Qt::Unchecked);
    if (creating) {
        model.createProfile(QStringLiteral("p"));
    }
    QCOMPARE(model.isReadyToMakeProfile(), ready);
    // The conditional applies to the whole || chain: with a destination the signal carries the
    // completeness, without one it is false. A running build is left out, so in the last row the
    // signal says true while isReadyToMakeProfile() says false.
    QCOMPARE(spy.last().at(0).toBool(), system || user || hot ? complete : false);
}

// The first two columns are what the build reports, the expected ones what the model passes on. A
// profile counts as loaded when the final status is 0, while installed asks just whether the file
// reached the system folder.
void TestProfileModel::finish_data()
{
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("hotFolder"); // "missing", "blocked" or ""
    QTest::addColumn<bool>("blockSystem");
    QTest::addColumn<bool>("expectedResult");
    QTest::addColumn<int>("expectedStatus");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("installed");
    QTest::newRow("created") << true << 0 << QString() << false << true << 0 << true << true;
    // A status other than 0 need not stop the copy: with 79 the profile is installed and the
    // result stays true, but it is not loaded.
    QTest::newRow("stored with warning") << true << 79 << QString() << false << true << 79 << false << true;
    QTest::newRow("build failed") << false << 128 << QString() << false << false << 128 << false << false;
    // The build claims success here, yet status 53 overrules it: the result turns false and
    // nothing is copied.
    QTest::newRow("stopped by the user") << true << 53 << QString() << false << false << 53 << false << false;
    QTest::newRow("copy failed") << true << 0 << QString() << true << true << 1 << false << false;
    QTest::newRow("missing hot folder skipped")
        << true << 0 << QStringLiteral("missing") << false << true << 0 << true << true;
    // The blocked hot folder sets the status to 1, but the copy to the system folder is still
    // made, so the profile is installed and not loaded.
    QTest::newRow("first of two copies failed")
        << true << 0 << QStringLiteral("blocked") << false << true << 1 << false << true;
}

void TestProfileModel::finish()
{
    QFETCH(bool, result);
    QFETCH(int, status);
    QFETCH(QString, hotFolder);
    QFETCH(bool, blockSystem);
    QFETCH(bool, expectedResult);
    QFETCH(int, expectedStatus);
    QFETCH(bool, loaded);
    QFETCH(bool, installed);
    QTemporaryDir hot;
    FakeProfileModel model;
    model.name = QStringLiteral("Press");
    if (hotFolder == QLatin1String("missing")) {
        model.hotFolder = hot.filePath(QStringLiteral("gone"));
    } else if (hotFolder == QLatin1String("blocked")) {
        model.hotFolder = hot.path();
        // A folder with the profile's own name stands where the file should go, so the copy fails
        // whatever the user's rights are.
        QDir(hot.path()).mkdir(QStringLiteral("Press.icm"));
    }
    if (blockSystem) {
        QDir(colourFolder()).mkdir(QStringLiteral("Press.icm"));
    }
    model.createProfile(model.profileName());
    QVERIFY(lastBuild && model.isCreatingProfile());
    QVERIFY(model.tempProfilePath().endsWith(QLatin1String("/Press.icm")));
    // The build writes under the final file name, but in a folder of its own below the temporary
    // one, not directly in it.
    QVERIFY(!model.tempProfilePath().startsWith(QDir::tempPath() + QStringLiteral("/Press")));
    // The spies are attached after createProfile(), so they count what the end of the build causes
    // and nothing from its start.
    QSignalSpy finished(&model, &IccProfileModel::sgProfileCreationFinish);
    QSignalSpy loadedSpy(&model, &IccProfileModel::sgProfileLoaded);
    lastBuild->finish(model.tempProfilePath(), result ? QByteArray("profile bytes") : QByteArray(), result,
                      status);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), expectedResult);
    // A copy that failed gives its own reason as the last error, the build's text otherwise.
    const QString lastError = finished.at(0).at(1).toString();
    // Status 1 marks a failed copy in this table. Its text has to come from the copy itself, so
    // the fake build's "engine text" would be wrong here.
    if (expectedStatus == 1)
        QVERIFY2(!lastError.isEmpty() && lastError != QLatin1String("engine text"), qPrintable(lastError));
    else
        QCOMPARE(lastError, QStringLiteral("engine text"));
    QCOMPARE(finished.at(0).at(2).toInt(), expectedStatus);
    QCOMPARE(loadedSpy.size(), loaded ? 1 : 0);
    QVERIFY(!model.isCreatingProfile());
    const QString target = colourFolder() + QStringLiteral("Press.icm");
    QCOMPARE(contentsOf(target) == "profile bytes", installed);
    if (installed) {
        // After the copy the model points at the installed file and no longer at the temporary
        // one.
        QCOMPARE(model.profilePath(), target);
    }
}

// A build that claims success but left no file must not cost the user the
// profile already installed under that name.
void TestProfileModel::failedCopyKeepsTheOldProfile()
{
    const QString target = colourFolder() + QStringLiteral("Press.icm");
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old profile");
    old.close();
    FakeProfileModel model;
    model.createProfile(QStringLiteral("Press"));
    QSignalSpy finished(&model, &IccProfileModel::sgProfileCreationFinish);
    // Empty bytes together with a true result stand for a build that reports success without
    // leaving a file, so the copy has no source.
    lastBuild->finish(model.tempProfilePath(), QByteArray(), true, 0);
    QCOMPARE(finished.at(0).at(2).toInt(), 1);
    QCOMPARE(contentsOf(target), QByteArray("old profile"));
    // The listing also shows that the failed attempt left no partial or renamed file beside the
    // old profile.
    QCOMPARE(QDir(colourFolder()).entryList(QDir::Files), QStringList{QStringLiteral("Press.icm")});
}

// A copy that finds no room gives the system's reason as the last error, which the page shows after
// "Error creating profile.": the build, which succeeded, has none.
void TestProfileModel::copyWithNoRoomSaysWhy()
{
    FakeProfileModel model;
    model.name = QStringLiteral("Press");
    model.createProfile(model.profileName());
    QVERIFY(lastBuild);
    // Without a text from the build, whatever arrives as the last error must come from the copy.
    lastBuild->error.clear();
    QFile built(model.tempProfilePath());
    // Written before the limit is imposed, as the limit would stop this write as well. finish() is
    // then given no bytes, because the file is already in place.
    QVERIFY(built.open(QIODevice::WriteOnly));
    built.write("profile bytes");
    built.close();
    QSignalSpy finished(&model, &IccProfileModel::sgProfileCreationFinish);
    support::OutOfRoom room(support::OutOfRoom::FileSizeLimit, 0, 0);
    room.impose();
    lastBuild->finish(model.tempProfilePath(), QByteArray(), true, 0);
    // Lifted before the comparisons, so that nothing they write, the test log included, falls
    // under the limit.
    room.lift();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(1).toString(), room.reason());
    QCOMPARE(finished.at(0).at(2).toInt(), 1);
}

void TestProfileModel::profileExists()
{
    QTemporaryDir hot;
    FakeProfileModel model;
    // The temporary QFile creates an empty file and closes it at the end of the statement, which
    // is enough for a test of existence.
    QFile(colourFolder() + QStringLiteral("Installed.icm")).open(QIODevice::WriteOnly);
    QFile(hot.filePath(QStringLiteral("Hot.icc"))).open(QIODevice::WriteOnly);
    // A name without a suffix is looked up with .icm added, while Hot.icc below is taken as it
    // stands.
    QVERIFY(model.profileExists(QStringLiteral("Installed")));
    QVERIFY(!model.profileExists(QStringLiteral("Hot.icc")));
    model.hotFolder = hot.path();
    QVERIFY(model.profileExists(QStringLiteral("Hot.icc")));
    model.setSystemLevelInstall(Qt::Unchecked);
    // The file is still on disk. The answer covers the chosen destinations, and the system folder
    // is no longer one of them.
    QVERIFY(!model.profileExists(QStringLiteral("Installed")));
}

void TestProfileModel::loadProfile()
{
    WorkflowModel::setWorkflowType(eWorkflowType::DisplayProfile, TestChartColorSpace(5));
    FakeProfileModel model;
    QSignalSpy steps(&model, &IccProfileModel::sgAnimateUpdate);
    QSignalSpy title(&model, &IccProfileModel::sgUpdateIndependentTitleString);
    QSignalSpy loaded(&model, &IccProfileModel::sgProfileLoaded);
    const QString path = referenceProfile("sRGB-Profile.icc");
    model.loadProfile(path);
    // One load runs through five steps, from step 16 on, but reports the profile as loaded once.
    QCOMPARE(steps.size(), 5);
    QCOMPARE(steps.first().at(0).value<eWorkflowStep>(), eWorkflowStep(16));
    QCOMPARE(title.first().at(0).toString(), QStringLiteral("sRGB-Profile"));
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(model.profilePath(), path);
    QVERIFY(!model.profileName().isEmpty());

    // While a build runs, neither a load nor a chart change touches the page.
    model.createProfile(QStringLiteral("next"));
    model.loadProfile(path);
    QCOMPARE(loaded.size(), 1);
    QSignalSpy reset(&model, &IccProfileModel::sgResetView);
    model.chartChanged();
    QCOMPARE(reset.size(), 0);
    // Changing the fake's flag is enough to let chartChanged() through, so the model asks the
    // build itself whether it is still running.
    lastBuild->running = false;
    model.chartChanged();
    QCOMPARE(reset.size(), 1);
}

void TestProfileModel::gamutAndPoints()
{
    FakeProfileModel model;
    float* vertices = nullptr;
    std::int32_t* faces = nullptr;
    int vertexCount = 0;
    int faceCount = 0;
    model.patches = measuredPatches(3);
    model.extractGamutBoundary(vertices, faces, vertexCount, faceCount);
    // The count was 0 before the call, so -1 is the model's own sign that there is no profile to
    // take a gamut from. No array is allocated in that case.
    QCOMPARE(vertexCount, -1);
    QVERIFY(!vertices);

    model.loadProfile(referenceProfile("CMYK-Profile.icc"));
    model.extractGamutBoundary(vertices, faces, vertexCount, faceCount);
    QVERIFY(vertexCount > 100 && faceCount > 100);
    for (int i = 0; i < vertexCount; ++i) {
        // The third value of a vertex is L*; half a unit on either side of 0 to 100 allows for
        // rounding in the boundary.
        QVERIFY(vertices[3 * i + 2] >= -0.5f && vertices[3 * i + 2] <= 100.5f); // L*
    }
    // The arrays come from new[] and belong to the caller, as do the points below.
    delete[] vertices;
    delete[] faces;

    float* points = nullptr;
    int count = 0;
    model.getMeasuredLabValues(points, count);
    QCOMPARE(count, 3);
    // The points are stored as a*, b*, L*, so points[0] and points[1] are 5 and -5 of patch 0, and
    // points[5] is the L* of patch 1, 20 + 1 = 21.
    QCOMPARE(points[0], 5.0f);
    QCOMPARE(points[1], -5.0f);
    QCOMPARE(points[5], 21.0f);
    delete[] points;

    // A patch without an M2 measurement leaves no points at all.
    model.patches.append(KcCT::Patch());
    model.getMeasuredLabValues(points, count);
    QCOMPARE(count, -1);
    // The pointer still held the address deleted above, so this shows that the call resets it to
    // null. There is nothing left to delete.
    QVERIFY(!points);
}

// A cancel goes to one part of the build at most, chosen by the workflow type: 6 stops the build,
// 7 the optimisation, and 1 calls neither.
void TestProfileModel::cancelByWorkflow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("builds");
    QTest::addColumn<int>("optimizations");
    QTest::newRow("printer pro") << 6 << 1 << 0;
    QTest::newRow("optimisation") << 7 << 0 << 1;
    QTest::newRow("display") << 1 << 0 << 0;
}

void TestProfileModel::cancelByWorkflow()
{
    QFETCH(int, type);
    QFETCH(int, builds);
    QFETCH(int, optimizations);
    WorkflowModel::setWorkflowType(eWorkflowType(type), TestChartColorSpace(9));
    FakeProfileModel model;
    model.createProfile(QStringLiteral("p"));
    model.cancelProfileCreation();
    QCOMPARE(lastBuild->buildCancels, builds);
    QCOMPARE(lastBuild->optimizationCancels, optimizations);
}

TINTORRA_TEST_MAIN_WITH_TEMP_HOME(TestProfileModel)
#include "tst_profile_model.moc"
