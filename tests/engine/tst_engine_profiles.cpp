// The wrapper's profile side over the engine: profile kinds and versions,
// the product's attributes and the profile check of the pages, media white
// points, display facts, the display list and the gamut checker. Profiles are
// written here through lcms2 or taken from the build's reference profiles.
#include "engine/GamutChecker.h"
#include "engine/Profile.h"
#include "engine/QuarzelSDKWrapper.h"
#include "quarzel/EngineText.h"
#include "quarzel/ProfileFixtures.h"
#include "quarzel/TiffFixtures.h"
#include "support/PatientWait.h"

#include "KcColor.h"
#include "KcMap.h"
#include "KcProfile.h"
#include "KcUniString.h"
#include "colour/LabColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "logging/Logger.h"
#include "os/DisplayList.h"
#include "os/DisplayProfiles.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/Customization.h"

#include <QApplication>
#include <QColorSpace>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>

namespace {

using enginetest::displayProfile;
using enginetest::save;
using enginetest::text;

// These profiles belong to the build and are shared by many cases. Whoever needs a changed one
// works on a copy or saves under another path in the temporary folder.
QString referenceProfile(const char* name)
{
    return QStringLiteral(TINTORRA_BIN_DIR "/Profiles/") + QLatin1String(name);
}

// Turns a 16-bit sRGB to sRGB transform into a device link of version 4.3, the one kind of profile
// here that joins two devices. The caller receives the open handle.
cmsHPROFILE deviceLink()
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHTRANSFORM t = cmsCreateTransform(srgb, TYPE_RGB_16, srgb, TYPE_RGB_16, INTENT_PERCEPTUAL, 0);
    cmsHPROFILE link = cmsTransform2DeviceLink(t, 4.3, 0);
    // The link holds its own copy of the conversion, so the transform and the source profile can
    // go before it is used.
    cmsDeleteTransform(t);
    cmsCloseProfile(srgb);
    return link;
}

// Gives a copy of a profile the attributes the wrapper writes, and CxF data.
bool withAttributes(const QString& from, const QString& to, bool obc, const QString& cxf = QString())
{
    // QFile::copy() does not overwrite, so a copy left from an earlier row has to be removed or
    // the function would fail from the second row on.
    QFile::remove(to);
    if (!QFile::copy(from, to)) {
        return false;
    }
    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    int status = 0;
    KcNameValueMapRef map = KcNameValueMapCreate(&status);
    // Marking the OBC printer names the product as creator too: attributesNeedAMap() expects
    // isCreatedByProduct() to hold for a file written through this branch. Either way the result
    // counts as the product's own profile.
    if (obc) {
        wrapper->setOBCPrinter(map, &status);
    } else {
        wrapper->setCreatorApp(map, &status);
    }
    wrapper->setIsBWProfile(map, true, &status);
    wrapper->setIsKestraProfile(map, false, &status);
    KcUniStringRef path = text(to);
    KcEditableICCProfileRef editable = KcEditableICCProfileFromPathCreate(path, &status);
    // The map and the CxF text are attached to the editable profile in memory. The file changes
    // with the save further down, which writes back to the path the profile was opened from.
    KcEditableICCProfileSetMetaDataMap(editable, map, &status);
    if (!cxf.isEmpty()) {
        KcUniStringRef c = text(cxf);
        KcEditableICCProfileSetCxfData(editable, c, &status);
        KcUniStringRelease(c);
    }
    KcEditableICCProfileSaveToPath(editable, path, &status);
    KcEditableICCProfileRelease(editable);
    KcUniStringRelease(path);
    KcNameValueMapRelease(map);
    return status == 0;
}

// Works for any of the application's logs, since cases here look at both the main log and the
// display log. A log that cannot be opened gives no lines, which makes its counts 0.
QStringList logLines(const QString& fileName)
{
    QFile file(loggerForFile(fileName)->filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Describes one simulated monitor. The crtc is a parameter because two records with the same one
// are taken as mirrored outputs, which displayList() relies on.
os::DisplayRecord display(int id, const QString& output, const QString& model, quint64 crtc)
{
    os::DisplayRecord r;
    r.id = id;
    r.name = output;
    r.model = model;
    r.crtc = crtc;
    r.refreshRate = 60.0;
    return r;
}

} // namespace

// The functions build on files in one temporary folder. initTestCase() writes the basic profiles,
// and imageTransforms() leaves photo.png behind for imageColours(), so the order of the slots
// matters and running imageColours() by itself lacks its picture.
class TestEngineProfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void profileKinds_data();
    void profileKinds();
    void attributes_data();
    void attributes();
    void attributesNeedAMap();
    void foreignProfileStaysRefusedWhileMuted();
    void workflowChecks_data();
    void workflowChecks();
    void whitePoint();
    void displayProfileFacts();
    void displayList_data();
    void displayList();
    void beforeProfileCache();
    void screenColoursUseTheMonitorsProfile();
    void gamutChecker();
    void profileObject();
    void profileFileNames_data();
    void profileFileNames();
    void systemFolder();
    void imageTransforms();
    void previewOfAnImageTooLarge();
    void extraColors();
    void imageColours();
    void profileDescription_data();
    void profileDescription();

private:
    QString path(const char* name) const { return home.filePath(QLatin1String(name)); }

    QTemporaryDir home;
};

void TestEngineProfiles::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    // The versions are set explicitly because profileKinds() compares the full version string of
    // both files.
    cmsSetProfileVersion(srgb, 4.3);
    QVERIFY(save(srgb, path("srgb.icc")));
    cmsHPROFILE srgb2 = cmsCreate_sRGBProfile();
    cmsSetProfileVersion(srgb2, 2.1);
    QVERIFY(save(srgb2, path("srgb2.icc")));
    QVERIFY(save(deviceLink(), path("link.icc")));
    QVERIFY(save(displayProfile(), path("display.icc")));
    // Checks that the build produced its reference profiles. If it fails here, Qt Test skips the
    // other functions, which reads better than a long list of failures with the same cause.
    QVERIFY(QFile::exists(referenceProfile("CMYK_2-Profile.icc")));
}

// Runs after every function and every data row. Simulated displays and the muting of error dialogs
// outlive a single call, so without this a refusal in one row would swallow the dialog the next
// row waits for.
void TestEngineProfiles::cleanup()
{
    os::DisplayList::clearSimulatedDisplays();
    QuarzelSDKWrapper::instance()->onEnableProfileErrorDialogs();
}

void TestEngineProfiles::profileKinds_data()
{
    QTest::addColumn<QString>("file");
    // The kinds are separate bits: 1 for a monitor, 8 for CMYK, 32 for six colours, 128 for eight
    // and 256 for a device link. A profile of no known kind and a missing file both give 0.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("version");
    // Version 4.3 is held as major 4 in the top byte and minor 3 in the next half byte,
    // 0x04300000, and is printed without the leading zero. In the same way 2.1 becomes 0x2100000.
    QTest::newRow("sRGB monitor") << path("srgb.icc") << 1 << "0x4300000";
    QTest::newRow("sRGB version 2") << path("srgb2.icc") << 1 << "0x2100000";
    QTest::newRow("CMYK printer") << referenceProfile("CMYK-Profile.icc") << 8 << QString();
    QTest::newRow("six-colour printer") << referenceProfile("CMYK_2-Profile.icc") << 32 << QString();
    QTest::newRow("eight-colour printer") << referenceProfile("CMYK_4-Profile.icc") << 128 << QString();
    QTest::newRow("device link") << path("link.icc") << 256 << QString();
    QTest::newRow("Lab abstract") << referenceProfile("Lab-Profile.icm") << 0 << QString();
    QTest::newRow("missing file") << path("none.icc") << 0 << "0x0";
}

void TestEngineProfiles::profileKinds()
{
    QFETCH(QString, file);
    QFETCH(int, kind);
    QFETCH(QString, version);
    QCOMPARE(QuarzelSDKWrapper::instance()->getProfileClassAndColorSpace(file), kind);
    // An empty version in a row means that it is not compared. The missing file does have one,
    // "0x0", so that case is checked in full.
    if (!version.isEmpty()) {
        QCOMPARE(QuarzelSDKWrapper::instance()->getProfileVersionString(file), version);
    }
}

void TestEngineProfiles::attributes_data()
{
    QTest::addColumn<QString>("creator");
    QTest::addColumn<QString>("blackAndWhite");
    QTest::addColumn<QString>("clientPrinter");
    QTest::addColumn<bool>("byProduct");
    QTest::addColumn<bool>("isBW");
    QTest::addColumn<bool>("isKestra");
    const QString product = Customization::instance()->productShortName();
    QTest::newRow("exact") << product << "True"
                           << "True" << true << true << true;
    // The creator and the black-and-white mark are compared without regard to case, but the client
    // printer mark is not: "true" instead of "True" makes isKestraProfile() false.
    QTest::newRow("other capitals") << product.toUpper() << "true"
                                    << "true" << true << true << false;
    QTest::newRow("foreign") << "Elsewhere"
                             << "False"
                             << "False" << false << false << false;
    QTest::newRow("none") << QString() << QString() << QString() << false << false << false;
}

// Writes the name and value pairs by hand instead of through the wrapper's setters, because the
// setters would choose the spelling and the rows need to vary it. The file is then read back
// through the wrapper.
void TestEngineProfiles::attributes()
{
    QFETCH(QString, creator);
    QFETCH(QString, blackAndWhite);
    QFETCH(QString, clientPrinter);
    const QString file = path("attributes.icc");
    QFile::remove(file);
    QVERIFY(QFile::copy(path("srgb.icc"), file));
    int status = 0;
    KcNameValueMapRef map = KcNameValueMapCreate(&status);
    const QList<QPair<QString, QString>> pairs = {{QuarzelSDKWrapper::kCreatorAppKey, creator},
                                                  {QuarzelSDKWrapper::kBlackAndWhiteKey, blackAndWhite},
                                                  {QuarzelSDKWrapper::kClientPrinterKey, clientPrinter}};
    for (const auto& pair : pairs) {
        // An empty column leaves the key out altogether, so the last row covers a profile without
        // any of the attributes.
        if (!pair.second.isEmpty()) {
            KcUniStringRef k = text(pair.first);
            KcUniStringRef v = text(pair.second);
            KcNameValueMapAddValue(map, k, v, &status);
            KcUniStringRelease(k);
            KcUniStringRelease(v);
        }
    }
    KcUniStringRef p = text(file);
    KcEditableICCProfileRef editable = KcEditableICCProfileFromPathCreate(p, &status);
    KcEditableICCProfileSetMetaDataMap(editable, map, &status);
    KcEditableICCProfileSaveToPath(editable, p, &status);
    // The status is checked once the file is saved and before anything is read from it, so a
    // failed write is not mistaken for a wrong answer of the readers.
    QCOMPARE(status, 0);
    KcEditableICCProfileRelease(editable);
    KcUniStringRelease(p);
    KcNameValueMapRelease(map);

    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    QTEST(wrapper->isCreatedByProduct(file), "byProduct");
    QTEST(wrapper->isBWProfile(file), "isBW");
    QTEST(wrapper->isKestraProfile(file), "isKestra");
    // No row writes the mark of an OBC printer, so not even a profile with all the other
    // attributes may count as one.
    QVERIFY(!wrapper->isOBCPrinterProfile(file));
}

// First the setters without a map, which must report status 1 instead of failing silently, then
// the same attributes written into a real profile and read back.
void TestEngineProfiles::attributesNeedAMap()
{
    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    int status = 0;
    wrapper->setOBCPrinter(nullptr, &status);
    QCOMPARE(status, 1);
    // Cleared so that the second check cannot pass on the status left by the first call.
    status = 0;
    wrapper->setDeviceLinkProfileNames(nullptr, "a.icc", "b.icc", &status);
    QCOMPARE(status, 1);

    QVERIFY(withAttributes(referenceProfile("CMYK-Profile.icc"), path("obc.icc"), true));
    QVERIFY(wrapper->isOBCPrinterProfile(path("obc.icc")));
    QVERIFY(wrapper->isCreatedByProduct(path("obc.icc")));
    QVERIFY(wrapper->isBWProfile(path("obc.icc")));
    // withAttributes() writes this mark with the value false, so the key is there and the answer
    // still has to be no.
    QVERIFY(!wrapper->isKestraProfile(path("obc.icc")));
}

void TestEngineProfiles::foreignProfileStaysRefusedWhileMuted()
{
    // Takes the place of the user for as long as it lives: message boxes are recorded and answered
    // instead of waiting on the screen. It has to exist before the first call that may open one.
    os::RecordingMessageBoxAnswerer answerer;
    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    QVERIFY(!wrapper->checkProfileForWorkflow(path("srgb.icc"), true, 5));
    // The second refusal falls into the time in which dialogs are muted. The result must be the
    // same, and the count of 1 afterwards shows that only the message was held back.
    QVERIFY(!wrapper->checkProfileForWorkflow(path("srgb.icc"), true, 5));
    QCOMPARE(answerer.requests().size(), 1);
    QCOMPARE(answerer.requests().first().text,
             QStringLiteral(
                 "This profile was not created by Corvane\nand cannot be modified or optimized further."));
    // The macro keeps processing events while it waits, so the dialogs can come back on by
    // themselves. The call after it must show a second message.
    QTRY_VERIFY_WITH_TIMEOUT(wrapper->profileErrorDialogsEnabled(), kPatientWaitMs);
    QVERIFY(!wrapper->checkProfileForWorkflow(path("srgb.icc"), true, 5));
    QCOMPARE(answerer.requests().size(), 2);
}

void TestEngineProfiles::workflowChecks_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("obc");
    QTest::addColumn<QString>("cxf");
    QTest::addColumn<int>("workflow");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("warning");
    const QString cxf = QStringLiteral("<cc:CxF/>");
    const QString cmyk = referenceProfile("CMYK-Profile.icc");
    // Workflow 8 is the OBC workflow and asks for the mark of an OBC profile. The second row
    // differs from this one in that mark alone, so the refusal can have no other cause.
    QTest::newRow("OBC profile in the OBC workflow") << cmyk << true << cxf << 8 << true << QString();
    QTest::newRow("plain profile in the OBC workflow")
        << cmyk << false << cxf << 8 << false
        << "This profile is not an OBC profile. Hence, cannot be used in this workflow.";
    // The demand for CxF data applies to printer profiles: this row is refused without it, while
    // the monitor profile in the last row passes the same workflow without it.
    QTest::newRow("printer profile without CxF")
        << cmyk << false << QString() << 5 << false
        << "This profile lacks CxF data\nand cannot be modified or optimized further.";
    QTest::newRow("own monitor profile") << path("srgb.icc") << false << QString() << 5 << true << QString();
}

void TestEngineProfiles::workflowChecks()
{
    QFETCH(QString, source);
    QFETCH(bool, obc);
    QFETCH(QString, cxf);
    QFETCH(int, workflow);
    QFETCH(QString, warning);
    // Every row rewrites the same file, and a failure to prepare it ends the row before the check
    // is made.
    QVERIFY(withAttributes(source, path("checked.icc"), obc, cxf));
    os::RecordingMessageBoxAnswerer answerer;
    // QTEST compares directly with the column of the given name, which is why `accepted` is not
    // fetched above.
    QTEST(QuarzelSDKWrapper::instance()->checkProfileForWorkflow(path("checked.icc"), true, workflow),
          "accepted");
    // An accepted profile must pass without any message, so the count is checked in both cases and
    // the wording just where there is one.
    QCOMPARE(answerer.requests().size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty()) {
        QCOMPARE(answerer.requests().first().text, warning);
        QCOMPARE(answerer.requests().first().caption, Customization::instance()->applicationName());
    }
}

void TestEngineProfiles::whitePoint()
{
    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    const QString file = path("white.icc");
    // The CxF text and the attributes are put in first so that the end of the function can show
    // that setting the white point kept the profile acceptable.
    QVERIFY(withAttributes(path("srgb.icc"), file, false, QStringLiteral("<cc:CxF>kept</cc:CxF>")));
    // A version 4 media white is the D50 PCS illuminant, L*a*b* 100, 0, 0.
    KcCT::LabColorValue white;
    QVERIFY(wrapper->getProfileWhitePoint(file, white));
    QVERIFY(qAbs(white.L() - 100.0) < 0.01 && qAbs(white.a()) < 0.05 && qAbs(white.b()) < 0.05);

    const KcCT::LabColorValue paper(95.0, 1.5, -4.0);
    QVERIFY(wrapper->setProfileWhitePoint(file, paper));
    KcCT::LabColorValue read;
    QVERIFY(wrapper->getProfileWhitePoint(file, read));
    // The tag holds the XYZ of the white under the ICC D50 illuminant, as
    // lcms2 converts it.
    cmsCIEXYZ expected{};
    const cmsCIELab lab{95.0, 1.5, -4.0};
    // Computes the expected tag by a route that does not touch the wrapper. For L* 95, Y is ((95 +
    // 16) / 116)^3, about 0.876.
    cmsLab2XYZ(cmsD50_XYZ(), &expected, &lab);
    // The file is opened with lcms2, so a conversion that the wrapper got wrong the same way in
    // both directions would still show up.
    cmsHPROFILE lcms = cmsOpenProfileFromFile(file.toLocal8Bit().constData(), "r");
    QVERIFY(lcms);
    const auto* wtpt = static_cast<const cmsCIEXYZ*>(cmsReadTag(lcms, cmsSigMediaWhitePointTag));
    QVERIFY(wtpt);
    // The tag stores each number in steps of 1/65536, about 0.000015, so a tolerance of 0.0001
    // allows for the rounding and little more.
    QVERIFY(qAbs(wtpt->X - expected.X) < 1e-4 && qAbs(wtpt->Y - expected.Y) < 1e-4 &&
            qAbs(wtpt->Z - expected.Z) < 1e-4);
    // The value behind `wtpt` belongs to the open profile, so closing has to wait until the
    // comparison is done.
    cmsCloseProfile(lcms);
    // Reading back goes through the colour values' D50 white computed from
    // the CIE tables, a few hundredths of a unit from the ICC one.
    QVERIFY(qAbs(read.L() - 95.0) < 0.05 && qAbs(read.a() - 1.5) < 0.05 && qAbs(read.b() + 4.0) < 0.05);
    QVERIFY(wrapper->isCreatedByProduct(file));
    // The rewritten file still passes the check for the workflow, which means that the attributes
    // survived the change of the tag.
    QVERIFY(wrapper->checkProfileForWorkflow(file, false, 5));

    QVERIFY(!wrapper->getProfileWhitePoint(path("none.icc"), read));
    QVERIFY(!wrapper->setProfileWhitePoint(path("none.icc"), paper));
    // Setting a white point on a file that does not exist must fail without creating one.
    QVERIFY(!QFile::exists(path("none.icc")));
}

void TestEngineProfiles::displayProfileFacts()
{
    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    // Filled with one value beforehand. A size of 3 after the call shows that the list is
    // replaced; appending would give 4.
    QList<double> lumi = {1.0};
    QVERIFY(wrapper->readLuminanceTag(path("display.icc"), lumi));
    QCOMPARE(lumi.size(), 3);
    // The tag holds XYZ and the middle value, Y, is the luminance in candelas per square metre.
    QVERIFY(qAbs(lumi[1] - 160.0) < 1e-3);
    QVERIFY(wrapper->hasLuminanceTag(path("display.icc")));
    QVERIFY(wrapper->hasChromaticAdaptationTag(path("display.icc")));
    QVERIFY(!wrapper->hasLuminanceTag(path("srgb.icc")));

    // The Bradford matrix from D65 to D50 as ICC.1:2010 Annex E prints it.
    QList<double> chad;
    QVERIFY(wrapper->readChromaticAdaptationMatrix(path("display.icc"), chad));
    QCOMPARE(chad.size(), 9);
    // The nine values are a 3 by 3 matrix in one list, so its diagonal sits at 0, 4 and 8.
    QVERIFY(qAbs(chad[0] - 1.0479) < 5e-4 && qAbs(chad[4] - 0.9904) < 5e-4 && qAbs(chad[8] - 0.7519) < 5e-4);

    double ratio = -1.0;
    QVERIFY(wrapper->getContrastRatio(path("display.icc"), ratio));
    // The quotient is about 992.97, and the tolerance of 0.05 leaves room for rounding in the
    // stored values.
    QVERIFY(qAbs(ratio - 65536.0 / 66.0) < 0.05);
    ratio = -1.0;
    QVERIFY(!wrapper->getContrastRatio(path("srgb.icc"), ratio));
    // A profile without the needed data gives false and leaves the caller's number alone. The same
    // holds for the list in the next check, which keeps its three values.
    QCOMPARE(ratio, -1.0);
    QVERIFY(!wrapper->readLuminanceTag(path("srgb.icc"), lumi));
    QCOMPARE(lumi.size(), 3);
}

void TestEngineProfiles::displayList_data()
{
    QTest::addColumn<quint64>("secondCrtc");
    QTest::addColumn<bool>("cloneLogged");
    // The first display has crtc 1. A second one with crtc 2 is an output of its own, and one with
    // crtc 1 again shows the same picture, which is the clone mode that gets logged.
    QTest::newRow("two outputs") << quint64(2) << false;
    QTest::newRow("clone mode") << quint64(1) << true;
}

void TestEngineProfiles::displayList()
{
    QFETCH(quint64, secondCrtc);
    QFETCH(bool, cloneLogged);
    // The three records cover the naming: one with output and model, one with neither, one with an
    // output but no model.
    os::DisplayList::setSimulatedDisplays({display(0, "DP-1", "U2720Q", 1),
                                           display(1, QString(), QString(), secondCrtc),
                                           display(2, "HDMI-1", QString(), 3)});
    const QList<DisplayInfo> displays = QuarzelSDKWrapper::instance()->getDisplayList();
    QCOMPARE(displays.size(), 3);
    // The model is shown to the user where there is one, and the output name goes into the device
    // name.
    QCOMPARE(displays[0].displayName, QStringLiteral("U2720Q"));
    QCOMPARE(displays[0].deviceName, QStringLiteral("DP-1"));
    QVERIFY(displays[0].primary);
    // Both names of a nameless display count, then the next one continues.
    QCOMPARE(displays[1].displayName, QStringLiteral("Display 1"));
    QCOMPARE(displays[1].deviceName, QStringLiteral("Display 2"));
    // The counter was used twice for the nameless display, so the third one, which lacks only its
    // model, becomes number 3 although its id is 2.
    QCOMPARE(displays[2].displayName, QStringLiteral("Display 3"));
    QCOMPARE(displays[2].displayId, 2);
    QCOMPARE(displays[2].refreshRate, 60);
    // The number is absolute, not a difference. That works because the row without clone mode runs
    // first; with the rows exchanged it would find the line of the other one.
    const bool logged = logLines(Customization::displayLogFileName())
                            .filter(QStringLiteral("PR_CLONE_MODE_ERROR while getting display list: 105"))
                            .size() == (cloneLogged ? 1 : 0);
    QVERIFY(logged);

    // An empty list simulates a machine without any display, which must give an empty result and a
    // count of 0.
    os::DisplayList::setSimulatedDisplays({});
    QVERIFY(QuarzelSDKWrapper::instance()->getDisplayList().isEmpty());
    QCOMPARE(QuarzelSDKWrapper::instance()->displayCount(), 0);
}

void TestEngineProfiles::beforeProfileCache()
{
    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    const QString cache = QuarzelSDKWrapper::cachedBeforeProfilePath();
    QVERIFY(!cache.isEmpty());
    // Both monitors exist, but only the first gets a profile. The second one is there to be the
    // case without.
    os::DisplayList::setSimulatedDisplays({display(0, "DP-1", "U2720Q", 1), display(1, "DP-2", "U2720Q", 2)});
    QVERIFY(os::DisplayProfiles::install(0, path("display.icc")));
    wrapper->cacheBeforeProfile(0);
    QVERIFY(QFile::exists(cache));
    wrapper->cacheBeforeProfile(1);
    // Display 1 has no profile to keep, so the copy from display 0 has to go. Otherwise it would
    // later pass for the earlier profile of display 1.
    QVERIFY(!QFile::exists(cache));
    // Fills the cache once more, since the removal below would prove nothing on a cache that is
    // already empty.
    wrapper->cacheBeforeProfile(0);
    wrapper->removeCachedBeforeProfile();
    QVERIFY(!QFile::exists(cache));
}

void TestEngineProfiles::screenColoursUseTheMonitorsProfile()
{
    os::DisplayList::setSimulatedDisplays({display(0, "DP-1", "U2720Q", 1), display(1, "DP-2", "U2720Q", 2)});
    QString installed;
    // install() reports where it put the profile, and that path, not the source in the temporary
    // folder, is what the lookup for display 0 must return.
    QVERIFY(os::DisplayProfiles::install(0, path("display.icc"), &installed));
    QCOMPARE(KcCT::ReferenceProfiles::displayProfilePath(0), installed);
    // A monitor without a profile of its own falls back to an sRGB profile, never to another monitor's.
    const QString fallback = KcCT::ReferenceProfiles::displayProfilePath(1);
    QVERIFY(fallback != installed);
    // Display 7 is not in the list. It gets no path at all, unlike the known monitor without a
    // profile, which gets the fallback.
    QVERIFY(KcCT::ReferenceProfiles::displayProfilePath(7).isEmpty());
}

// Uses two colours of the same lightness, one far too saturated for either profile and one
// neutral, and asks the same checker without a profile, with a monitor profile and with a printer
// profile.
void TestEngineProfiles::gamutChecker()
{
    const double saturated[3] = {50.0, 120.0, 0.0};
    const double grey[3] = {50.0, 0.0, 0.0};
    int status = 0;
    KcColorRef outside = KcColorCreate(saturated, 3, kKcColorSpaceLab, nullptr, &status);
    KcColorRef inside = KcColorCreate(grey, 3, kKcColorSpaceLab, nullptr, &status);
    // Counts the notices in the main log as they stand at the call; the check below works with the
    // difference.
    const auto notices = [] {
        return logLines(Customization::mainLogFileName())
            .filter(QStringLiteral("GamutChecker::isOutOfGamut(): No active profile."))
            .size();
    };
    GamutChecker checker;
    const int before = notices();
    QVERIFY(!checker.setActiveProfile(path("none.icc")));
    // Without an active profile no colour counts as out of gamut, not even the saturated one, and
    // each question leaves a notice. Two questions make two lines.
    QVERIFY(!checker.isOutOfGamut(outside));
    QVERIFY(!checker.isOutOfGamut(inside));
    QCOMPARE(notices(), before + 2);

    QVERIFY(checker.setActiveProfile(path("srgb.icc")));
    QVERIFY(checker.isOutOfGamut(outside));
    QVERIFY(!checker.isOutOfGamut(inside));
    // The profile is replaced on the same checker, so the answers that follow must come from the
    // new one.
    QVERIFY(checker.setActiveProfile(referenceProfile("CMYK-Profile.icc")));
    QVERIFY(checker.isOutOfGamut(outside));
    QVERIFY(!checker.isOutOfGamut(inside));
    KcColorRelease(outside);
    KcColorRelease(inside);
}

void TestEngineProfiles::profileObject()
{
    // An object that was not opened must answer every question with false instead of reaching for
    // a profile it does not have.
    Profile never;
    int space = -1;
    QVERIFY(!never.colorSpace(space));
    QVERIFY(!never.readCxf());

    const QString file = path("object.icc");
    const QString cxf =
        QStringLiteral("<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\">x</cc:CxF>");
    QVERIFY(withAttributes(referenceProfile("CMYK-Profile.icc"), file, true, cxf));
    Profile profile;
    QVERIFY(profile.open(file));
    // Opening again closes first; the CxF document is still read afterwards.
    QVERIFY(profile.open(file));
    QVERIFY(profile.colorSpace(space));
    QCOMPARE(space, 9);
    // The short name is given in capitals to show that the value is compared without regard to
    // case.
    QVERIFY(profile.hasMetaDataValue(QStringLiteral("CreatorApp"),
                                     Customization::instance()->productShortName().toUpper()));
    QVERIFY(profile.hasMetaDataValue(QStringLiteral("CreatorType"), QStringLiteral("obcprinter")));
    QVERIFY(!profile.hasMetaDataValue(QStringLiteral("IsKestraProfile"), QStringLiteral("True")));
    QVERIFY(profile.readCxf());
    QCOMPARE(profile.cxfDocument(), cxf);
    // Closing gives up the engine's profile, but the CxF document read before stays with the
    // object, so readCxf() still succeeds afterwards.
    profile.close();
    QVERIFY(!profile.profileRef());
    QVERIFY(profile.readCxf());

    Profile foreign;
    QVERIFY(foreign.open(path("srgb.icc")));
    // The profile opens well and simply carries no CxF data, which is a different reason for false
    // than the missing profile above.
    QVERIFY(!foreign.readCxf());
    // Text that is no XML document is refused as CxF data.
    Profile broken;
    // The element is not closed. Writing such text works, and the refusal comes when it is read.
    QVERIFY(withAttributes(path("srgb.icc"), path("broken.icc"), false, QStringLiteral("<cc:CxF>x")));
    QVERIFY(broken.open(path("broken.icc")));
    QVERIFY(!broken.readCxf());
    // A failed open does not fall back on the profile that was open before: the object is then
    // without one, as the next line shows.
    QVERIFY(!foreign.open(path("none.icc")));
    QVERIFY(!foreign.colorSpace(space));
}

void TestEngineProfiles::profileFileNames_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("saved");
    // Names that already end in .icc or .icm stay as they are, capitals included. Other names get
    // .icm added behind whatever they end in, so Paper.txt becomes Paper.txt.icm and the old
    // ending is not replaced.
    QTest::newRow("upper-case .ICC") << "/p/Paper.ICC"
                                     << "/p/Paper.ICC";
    QTest::newRow(".icm") << "/p/Paper.icm"
                          << "/p/Paper.icm";
    QTest::newRow(".txt") << "/p/Paper.txt"
                          << "/p/Paper.txt.icm";
    QTest::newRow("no suffix") << "/p/Paper"
                               << "/p/Paper.icm";
}

void TestEngineProfiles::profileFileNames()
{
    QFETCH(QString, given);
    QTEST(Profile::profileFileName(given), "saved");
}

void TestEngineProfiles::systemFolder()
{
    const QString folder = Profile::systemColorDirectory();
    // The folder follows XDG_DATA_HOME, which initTestCase() set, so the copies below do not touch
    // the user's own profiles.
    QVERIFY(folder.startsWith(home.filePath("data")));
    // The closing slash is part of the contract: file names are added to the folder directly, as
    // the copies below do.
    QVERIFY(folder.endsWith(QLatin1Char('/')));
    QVERIFY(QFile::copy(path("srgb.icc"), folder + "Mine.ICM"));
    QVERIFY(QFile::copy(path("srgb.icc"), folder + "Mine.txt"));
    QVERIFY(Profile::existsInSystemFolder("Mine.ICM"));
    // This file does exist in the folder. It is turned down for its suffix, while Other.icc has
    // the right suffix and does not exist.
    QVERIFY(!Profile::existsInSystemFolder("Mine.txt"));
    QVERIFY(!Profile::existsInSystemFolder("Other.icc"));
    // All three levels are missing, so the call has to create the parents too.
    QVERIFY(Profile::makePath(home.filePath("a/b/c")));
    QVERIFY(QFileInfo(home.filePath("a/b/c")).isDir());
}

void TestEngineProfiles::imageTransforms()
{
    QImage image(4, 3, QImage::Format_RGB888);
    image.fill(QColor(200, 40, 30));
    // The colour space is saved into the PNG as an embedded profile, and the transform needs that
    // as its source. The picture without one further down is refused for this reason.
    image.setColorSpace(QColorSpace::SRgb);
    QVERIFY(image.save(path("photo.png")));
    // The format has 16 bits per channel, which the PNG keeps. The transform refuses that depth,
    // whatever the content.
    QImage deep(4, 3, QImage::Format_RGBA64);
    deep.fill(Qt::blue);
    deep.setColorSpace(QColorSpace::SRgb);
    QVERIFY(deep.save(path("deep.png")));

    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    const QPixmap shown =
        wrapper->transformImageToPixmap(path("photo.png"), path("shown.png"), path("display.icc"));
    QCOMPARE(shown.size(), QSize(4, 3));
    QVERIFY(wrapper->extractProfileFromImage(path("shown.png"), path("embedded.icc")));
    // The profile taken from the output is a monitor profile, in line with the display profile the
    // picture was converted to.
    QCOMPARE(wrapper->getProfileClassAndColorSpace(path("embedded.icc")), 1);

    const auto errors = [] {
        return logLines(Customization::displayLogFileName()).filter(QStringLiteral("ERROR")).size();
    };
    const int before = errors();
    QVERIFY(wrapper->transformImageToPixmap(path("deep.png"), path("deep-out.png"), path("display.icc"))
                .isNull());
    // One failure writes two lines, first the reason and then the parameters of the call. The
    // checks below depend on that order: the reason is the last but one, the parameters come last.
    QCOMPARE(errors(), before + 2);
    const QStringList lines = logLines(Customization::displayLogFileName());
    QVERIFY(lines[lines.size() - 2].endsWith(
        QStringLiteral("The image selected is 16-bit which is currently not supported.")));
    QVERIFY(lines.last().endsWith(QStringLiteral("Transform image failure params: Image [%1] To profile [%2]")
                                      .arg(path("deep.png"), path("display.icc"))));

    QImage plain(2, 2, QImage::Format_RGB888);
    plain.fill(Qt::green);
    QVERIFY(plain.save(path("plain.png")));
    QVERIFY(wrapper->transformImage(path("plain.png"), path("plain-out.png"), path("display.icc")).isEmpty());
    // The reason must appear once in the whole log, so another case that transforms a picture
    // without a profile ahead of this one would upset the count.
    QVERIFY(logLines(Customization::displayLogFileName())
                .filter(QStringLiteral("The image selected does not have an embedded profile."))
                .size() == 1);
    // Without an embedded profile there is nothing to extract, and the call reports that instead
    // of passing.
    QVERIFY(!wrapper->extractProfileFromImage(path("plain.png"), path("none-embedded.icc")));
}

// A picture too large for a page is refused before the engine transforms it: no output is written
// and the log says why, while the same kind of picture of a page's size is shown.
void TestEngineProfiles::previewOfAnImageTooLarge()
{
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
    cmsHPROFILE grey = cmsCreateGrayProfile(cmsD50_xyY(), gamma);
    cmsFreeToneCurve(gamma);
    cmsUInt32Number bytes = 0;
    // The first call has no buffer and only reports the size needed. The second one then fills an
    // array of exactly that size.
    cmsSaveProfileToMem(grey, nullptr, &bytes);
    QByteArray icc(int(bytes), '\0');
    cmsSaveProfileToMem(grey, icc.data(), &bytes);
    cmsCloseProfile(grey);
    // One byte per pixel makes 51,200,000 bytes. The small picture takes its 512,000 from the
    // start of the same buffer, so the two differ in their dimensions and in nothing else.
    const QByteArray pixels(8000 * 6400, char(128));
    QVERIFY(enginetest::writeTiff(path("small.tif"), 800, 640, 1, 8, pixels, icc, false, 16,
                                  COMPRESSION_ADOBE_DEFLATE));
    // An even grey compresses to very little, so the file is small on disk and the size that
    // counts is that of the decoded picture.
    QVERIFY(enginetest::writeTiff(path("large.tif"), 8000, 6400, 1, 8, pixels, icc, false, 16,
                                  COMPRESSION_ADOBE_DEFLATE));

    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    // The small picture goes first and succeeds. That rules out the grey profile and the TIFF
    // format as reasons for the refusal of the large one.
    QCOMPARE(
        wrapper->transformImageToPixmap(path("small.tif"), path("small-out.tif"), path("display.icc")).size(),
        QSize(800, 640));
    QVERIFY(wrapper->transformImageToPixmap(path("large.tif"), path("large-out.tif"), path("display.icc"))
                .isNull());
    QVERIFY(!QFile::exists(path("large-out.tif")));
    const QStringList lines = logLines(Customization::displayLogFileName());
    QVERIFY2(lines.last().contains(
                 QStringLiteral("The image selected %1 cannot be read: ").arg(path("large.tif"))),
             qPrintable(lines.last()));
}

void TestEngineProfiles::extraColors()
{
    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    QList<KcCT::LabColorValue> colours = {KcCT::LabColorValue(1, 2, 3)};
    // A plain CMYK profile has no colours beyond its four inks. The answer is false and the list
    // keeps the one entry it came with.
    QVERIFY(!wrapper->profileExtraColors(referenceProfile("CMYK-Profile.icc"), colours));
    QCOMPARE(colours.size(), 1);

    // A six-colour profile whose colorant table names orange and green.
    cmsHPROFILE six =
        cmsOpenProfileFromFile(referenceProfile("CMYK_2-Profile.icc").toLocal8Bit().constData(), "r");
    QVERIFY(six);
    cmsNAMEDCOLORLIST* table = cmsAllocNamedColorList(nullptr, 6, 0, "", "");
    // The first four rows are the process inks and the last two the extra ones, so the expected
    // result is rows 4 and 5 in this order.
    const double labs[6][3] = {{55, -37, -50}, {48, 74, -3}, {89, -5, 93},
                               {16, 0, 0},     {65, 55, 80}, {50, -70, 20}};
    for (int i = 0; i < 6; ++i) {
        const cmsCIELab lab{labs[i][0], labs[i][1], labs[i][2]};
        cmsUInt16Number pcs[3];
        // The table stores L*a*b* in 16-bit numbers. A step is about 0.0015 in L* and 0.004 in a*
        // and b*, which is why the results are compared with a tolerance of 0.01.
        cmsFloat2LabEncoded(pcs, &lab);
        // The names are just the digits 0 to 5, so nothing in them tells an extra colour from a
        // process ink.
        cmsAppendNamedColor(table, QByteArray::number(i).constData(), pcs, nullptr);
    }
    cmsWriteTag(six, cmsSigColorantTableTag, table);
    // lcms2 keeps its own copy of a written tag, so the list can be freed before the profile is
    // saved. The change is made in memory and goes to six.icc; the reference profile stays as it
    // was.
    cmsFreeNamedColorList(table);
    QVERIFY(save(six, path("six.icc")));

    colours.clear();
    QVERIFY(wrapper->profileExtraColors(path("six.icc"), colours));
    QCOMPARE(colours.size(), 2);
    QVERIFY(qAbs(colours[0].L() - 65) < 0.01 && qAbs(colours[0].a() - 55) < 0.01 &&
            qAbs(colours[0].b() - 80) < 0.01);
    QVERIFY(qAbs(colours[1].L() - 50) < 0.01 && qAbs(colours[1].a() + 70) < 0.01 &&
            qAbs(colours[1].b() - 20) < 0.01);
}

void TestEngineProfiles::imageColours()
{
    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    KcCT::PatchList_t patches;
    const auto ignored = [] {
        return logLines(Customization::mainLogFileName())
            .filter(QStringLiteral("Attempted to extract 0 colors from image. Ignored."))
            .size();
    };
    const int before = ignored();
    // Asking for no colours is refused with a notice in the log, and the list stays empty.
    QVERIFY(!wrapper->extractColorsFromImage(patches, path("photo.png"), 0));
    QVERIFY(patches.isEmpty());
    QCOMPARE(ignored(), before + 1);

    QVERIFY(wrapper->extractColorsFromImage(patches, path("photo.png"), 5));
    // photo.png is a single flat colour of 4 by 3 pixels, and still the five colours asked for
    // give five patches.
    QCOMPARE(patches.size(), 5);
    for (const KcCT::Patch& patch : patches) {
        KcCT::ColorValue* target = nullptr;
        QVERIFY(patch.targetColor(kKcColorSpaceLab, target));
        // Each patch carries its L*a*b* target and no other, so no device values of the picture
        // are kept beside it.
        QCOMPARE(patch.targets().count(), 1);
    }
    // A picture that cannot be read must not cost the caller the patches already collected.
    QVERIFY(!wrapper->extractColorsFromImage(patches, path("none.png"), 2));
    QCOMPARE(patches.size(), 5);
}

void TestEngineProfiles::profileDescription_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("description");
    QTest::newRow("reference CMYK printer")
        << referenceProfile("CMYK-Profile.icc") << QStringLiteral("Tintorra reference CMYK printer");
    QTest::newRow("reference six-colour printer")
        << referenceProfile("CMYK_2-Profile.icc") << QStringLiteral("Tintorra reference CMYK+2 printer");
    // A description beyond ASCII comes back as it was written.
    const QString wide = QStringLiteral("\u00c9cran \u2013 bureau \u6771\u4eac");
    cmsHPROFILE named = cmsCreate_sRGBProfile();
    cmsMLU* mlu = cmsMLUalloc(nullptr, 1);
    cmsMLUsetWide(mlu, "en", "US", wide.toStdWString().c_str());
    cmsWriteTag(named, cmsSigProfileDescriptionTag, mlu);
    // As with other tags, lcms2 has copied the text by now, so the original may be freed ahead of
    // the save.
    cmsMLUfree(mlu);
    QVERIFY(save(named, path("named.icc")));
    QTest::newRow("description beyond ASCII") << path("named.icc") << wide;
    cmsHPROFILE unnamed = cmsCreate_sRGBProfile();
    // Writing a null pointer removes the tag. What is left is a valid profile without a
    // description, a different case from the text file and the missing file below.
    cmsWriteTag(unnamed, cmsSigProfileDescriptionTag, nullptr);
    QVERIFY(save(unnamed, path("unnamed.icc")));
    QTest::newRow("no description tag") << path("unnamed.icc") << QString();
    QFile text(path("notes.icc"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    // The suffix says profile but the content does not, so the answer has to come from reading the
    // file and not from its name.
    text.write("not a profile\n");
    text.close();
    QTest::newRow("not a profile") << path("notes.icc") << QString();
    QTest::newRow("missing file") << path("missing.icc") << QString();
}

void TestEngineProfiles::profileDescription()
{
    QFETCH(QString, file);
    QFETCH(QString, description);
    // A file that is no profile is refused without a word to the user.
    os::RecordingMessageBoxAnswerer answerer;
    // The last three rows all expect an empty string, so a caller cannot tell from the result
    // alone whether the tag, the profile or the file was missing.
    QCOMPARE(QuarzelSDKWrapper::instance()->profileDescription(file), description);
    QCOMPARE(answerer.requests().size(), 0);
}

// Qt Test needs the application object that this macro creates, here with widget support for the
// pixmaps and message boxes used above.
QTEST_MAIN(TestEngineProfiles)
#include "tst_engine_profiles.moc"
