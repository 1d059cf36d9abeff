// The wrapper's profile attributes, the profile check of the pages and the
// media white point.
#include "engine/EngineString.h"
#include "engine/EngineText.h"
#include "engine/QuarzelSDKWrapper.h"
#include "widgets/NativeMessageBox.h"

#include "KcColor.h"
#include "KcMap.h"
#include "KcProfile.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "colour/LabColorValue.h"
#include "colour/XYZColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/NativeMessageBox.h"
#include "services/Customization.h"

#include <QTimer>

namespace {

// The tag's four ASCII letters packed high byte first: 0x77 'w', 0x74 't', 0x70 'p', 0x74 't'.
// Both white point methods below pass it, so the one reads what the other writes.
constexpr uint32_t kMediaWhiteTag = 0x77747074; // 'wtpt'
constexpr int kSuppressDialogsMs = 2000;
// Lies inside the 5 to 9 range of checksColorSpace(), so this workflow faces the colour space test
// as well as the OBC test.
constexpr int kOBCWorkflow = 8;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// Both ends count: 4 and 128 pass, 3 and 129 do not. A kind in this range must carry CxF data to
// get through checkProfileForWorkflow().
bool isPrinterKind(int kind)
{
    return kind >= 4 && kind <= 128;
}

// Types 5, 9 and 13 are checked; 4, 10 and 12 are not, and for those checkProfileForWorkflow()
// ignores cmykExpected.
bool checksColorSpace(int workflowType)
{
    return (workflowType >= 5 && workflowType <= 9) || workflowType == 13;
}

} // namespace

// These strings are stored inside the profiles: the setters below write them and the tests look
// them up. With a changed spelling, profiles that carry the old one would fail the tests.
const QString QuarzelSDKWrapper::kCreatorAppKey = QStringLiteral("CreatorApp");
const QString QuarzelSDKWrapper::kCreatorTypeKey = QStringLiteral("CreatorType");
const QString QuarzelSDKWrapper::kBlackAndWhiteKey = QStringLiteral("IsBWProfile");
const QString QuarzelSDKWrapper::kClientPrinterKey = QStringLiteral("IsKestraProfile");
const QString QuarzelSDKWrapper::kOBCPrinterType = QStringLiteral("OBCPrinter");
const QString QuarzelSDKWrapper::kTrue = QStringLiteral("True");
// Written by the two flag setters but not compared in the tests, so a flag of "False" and a
// missing flag both read as not set.
const QString QuarzelSDKWrapper::kFalse = QStringLiteral("False");

// Adds to the caller's map without clearing it, and overwrites an entry with the same key. A
// profile that cannot be opened leaves the map as it was, so the tests built on this method answer
// false instead of reporting an error.
void QuarzelSDKWrapper::readProfileMetadata(const QString& profilePath, QMap<QString, QString>& metadata)
{
    EngineString path(profilePath);
    int status = 0;
    KcProfileRef profile = KcProfileFromPathCreate(path.uniString(), &status);
    if (!profile) {
        return;
    }
    KcNameValueMapRef map = KcProfileGetMetaDataMap(profile, &status);
    int count = 0;
    KcUniStringRef* names = map ? KcNameValueMapGetNames(map, &count, &status) : nullptr;
    for (int i = 0; names && i < count; ++i) {
        KcUniStringRef value = KcNameValueMapGetValue(map, names[i], &status);
        // A value that fails is left out and the loop goes on, so one bad entry does not hide the
        // others. Key and value become QStrings before the handle is released.
        if (status == 0 && value) {
            metadata.insert(fromEngineString(names[i]), fromEngineString(value));
        }
        KcUniStringRelease(value);
    }
    KcReleaseStringArray(names, count);
    KcProfileRelease(profile);
}

// The short name comes from the current Customization, so the answer depends on the running
// product: a profile that setCreatorApp() marked under another short name is not accepted.
bool QuarzelSDKWrapper::isCreatedByProduct(const QString& profilePath)
{
    QMap<QString, QString> metadata;
    readProfileMetadata(profilePath, metadata);
    return metadata.contains(kCreatorAppKey) &&
           EngineString(metadata.value(kCreatorAppKey)).equals(Customization::instance()->productShortName());
}

bool QuarzelSDKWrapper::isBWProfile(const QString& profilePath)
{
    QMap<QString, QString> metadata;
    readProfileMetadata(profilePath, metadata);
    return metadata.contains(kBlackAndWhiteKey) &&
           EngineString(metadata.value(kBlackAndWhiteKey)).equals(kTrue);
}

// value() yields an empty QString for an absent key, which differs from "True", so no separate
// contains() test is needed.
bool QuarzelSDKWrapper::isKestraProfile(const QString& profilePath)
{
    QMap<QString, QString> metadata;
    readProfileMetadata(profilePath, metadata);
    return metadata.value(kClientPrinterKey) == kTrue;
}

bool QuarzelSDKWrapper::isOBCPrinterProfile(const QString& profilePath)
{
    QMap<QString, QString> metadata;
    readProfileMetadata(profilePath, metadata);
    return metadata.value(kCreatorTypeKey) == kOBCPrinterType;
}

// A null map becomes status 1, which makes the setters that test *status skip their work. An error
// already in *status is not looked at here, so callers that chain attributes test it between
// calls.
void QuarzelSDKWrapper::addAttribute(KcNameValueMapRef map, const QString& key, const QString& value,
                                     int* status)
{
    if (!map) {
        *status = 1;
        return;
    }
    EngineString k(key);
    EngineString v(value);
    KcNameValueMapAddValue(map, k.uniString(), v.uniString(), status);
}

void QuarzelSDKWrapper::setCreatorApp(KcNameValueMapRef map, int* status)
{
    addAttribute(map, kCreatorAppKey, Customization::instance()->productShortName(), status);
}

// Writes both marks that checkProfileForWorkflow() asks of a profile for workflow 8. The type is
// added only if the creator went in, so the caller sees the status of the first failure.
void QuarzelSDKWrapper::setOBCPrinter(KcNameValueMapRef map, int* status)
{
    setCreatorApp(map, status);
    if (*status == 0) {
        addAttribute(map, kCreatorTypeKey, kOBCPrinterType, status);
    }
}

// Does nothing when *status already holds an error, so it can follow another setter on the same
// variable without losing that error. The caller must start with *status at 0.
void QuarzelSDKWrapper::setIsKestraProfile(KcNameValueMapRef map, bool isKestra, int* status)
{
    if (*status == 0) {
        addAttribute(map, kClientPrinterKey, isKestra ? kTrue : kFalse, status);
    }
}

void QuarzelSDKWrapper::setIsBWProfile(KcNameValueMapRef map, bool isBlackAndWhite, int* status)
{
    if (*status == 0) {
        addAttribute(map, kBlackAndWhiteKey, isBlackAndWhite ? kTrue : kFalse, status);
    }
}

void QuarzelSDKWrapper::setDeviceLinkProfileNames(KcNameValueMapRef map, const QString& source,
                                                  const QString& destination, int* status)
{
    addAttribute(map, QStringLiteral("DeviceLinkSourceProfileName"), source, status);
    if (*status == 0) {
        addAttribute(map, QStringLiteral("DeviceLinkDestinationProfileName"), destination, status);
    }
}

// Both handles are created here and therefore released here, whether or not the add succeeded.
// Unlike addAttribute(), it does not test the map for null.
void QuarzelSDKWrapper::addColorGroupName(KcNameValueMapRef map, const char* key, const QString& value,
                                          int* status)
{
    KcUniStringRef k = KcUniStringCreateFromMBCS(key);
    KcUniStringRef v = EngineString(value).createUniString();
    KcNameValueMapAddValue(map, k, v, status);
    KcUniStringRelease(k);
    KcUniStringRelease(v);
}

QString QuarzelSDKWrapper::profileDescription(const QString& profilePath)
{
    EngineString path(profilePath);
    int status = 0;
    KcProfileRef profile = KcProfileFromPathCreate(path.uniString(), &status);
    if (!profile) {
        return QString();
    }
    // The text is turned into a QString while the profile is still held; the status is judged only
    // after the release, so both outcomes free the profile.
    const QString description = fromEngineString(KcProfileGetDescription(profile, &status));
    KcProfileRelease(profile);
    return status == 0 ? description : QString();
}

// A path without a handle gives an invalid QDateTime. Otherwise the fields are taken as local
// time, the QDateTime default, to the whole second.
QDateTime QuarzelSDKWrapper::profileCreationTime(const QString& profilePath)
{
    EngineString path(profilePath);
    KcUniStringRef handle = path.uniString();
    if (!handle) {
        return QDateTime();
    }
    int status = 0;
    const KcDateTime t = KcProfileGetCreationTime(handle, &status);
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second, 0));
}

// Passing this as the context object ties the timer to the wrapper: if the wrapper is destroyed
// within the two seconds, the call is not made. The timer needs a running event loop to fire.
void QuarzelSDKWrapper::suppressProfileErrorDialogs()
{
    profileErrorDialogsEnabled_ = false;
    QTimer::singleShot(kSuppressDialogsMs, this, &QuarzelSDKWrapper::onEnableProfileErrorDialogs);
}

// Only informs the user; the callers return false themselves. A muted refusal leaves early and
// does not restart the timer: after a muting refusal at 0 ms, one at 1500 ms is silent and the
// timer still fires at 2000 ms.
void QuarzelSDKWrapper::refuseProfile(const QString& text, bool suppress)
{
    if (!profileErrorDialogsEnabled_) {
        return;
    }
    os::NativeMessageBox::warning(NativeMessageBox::parentFor(nullptr),
                                  Customization::instance()->applicationName(), text);
    if (suppress) {
        suppressProfileErrorDialogs();
    }
}

// Informs the user itself, so a caller only has to pass the false on. Its box does not mute later
// ones, but is held back while an earlier refusal mutes.
bool QuarzelSDKWrapper::profileHasCxfData(const QString& profilePath)
{
    EngineString path(profilePath);
    int status = 0;
    KcUniStringRef cxf = KcProfileGetCxfDataBuffer(path.uniString(), &status);
    KcUniStringRelease(cxf);
    if (status == 0 && cxf) {
        return true;
    }
    refuseProfile(tr("This profile lacks CxF data\nand cannot be modified or optimized further."), false);
    return false;
}

// While the boxes are muted after a refusal, a foreign or unfit profile is
// still refused, only silently: muting the box must not let the profile in.
bool QuarzelSDKWrapper::checkProfileForWorkflow(const QString& profilePath, bool cmykExpected,
                                                int workflowType)
{
    // A foreign profile is refused for every workflow and kind, so this test comes before those
    // that depend on them.
    if (!isCreatedByProduct(profilePath)) {
        refuseProfile(
            tr("This profile was not created by Corvane\nand cannot be modified or optimized further."),
            true);
        return false;
    }
    if (workflowType == kOBCWorkflow && !isOBCPrinterProfile(profilePath)) {
        refuseProfile(tr("This profile is not an OBC profile. Hence, cannot be used in this workflow."),
                      true);
        return false;
    }
    // The CxF test must stay above the edition test: it holds for every edition, while the two
    // editions named below leave before the colour space is compared.
    const int kind = getProfileClassAndColorSpace(profilePath);
    if (isPrinterKind(kind) && !profileHasCxfData(profilePath)) {
        return false;
    }
    const Customization* customization = Customization::instance();
    if (customization->isClientPrinterEdition() || customization->isTintorraEdition()) {
        return true;
    }
    // Kind 4 is taken as RGB and any other kind as CMYK. Workflow 8 with kind 4 is refused when
    // cmykExpected is true and accepted when it is false; workflow 10 accepts either.
    if (checksColorSpace(workflowType)) {
        if (kind == 4 && cmykExpected) {
            refuseProfile(tr("Profile's color space is RGB, but CMYK was expected."), false);
            return false;
        }
        if (kind != 4 && !cmykExpected) {
            refuseProfile(tr("Profile's color space is CMYK, but RGB was expected."), false);
            return false;
        }
    }
    return true;
}

// The caller's white is assigned only after every step has worked, so on false it is unchanged.
// Failures are thrown inside the method to reach the one release point below the handlers.
bool QuarzelSDKWrapper::getProfileWhitePoint(const QString& profilePath, KcCT::LabColorValue& white)
{
    const QString location = TINTORRA_LOG_LOCATION;
    EngineString path(profilePath);
    int status = 0;
    KcEditableICCProfileRef profile = nullptr;
    KcColorRef* colours = nullptr;
    int count = 0;
    bool ok = false;
    try {
        profile = KcEditableICCProfileFromPathCreate(path.uniString(), &status);
        if (!profile || status != 0) {
            throw Exception(QStringLiteral("%1 -> Error calling KcEditableICCProfileFromPathCreate() in "
                                           "QuarzelSDKWrapper::getProfileWhitePoint()")
                                .arg(location));
        }
        colours = KcEditableICCProfileGetXYZTagValues(profile, kMediaWhiteTag, &count, &status);
        // The count is tested too, because the next step reads colours[0]; further values of the
        // tag are ignored.
        if (!colours || status != 0 || count < 1) {
            throw Exception(QStringLiteral("%1 -> Error calling KcEditableICCProfileGetXYZTagValues() in "
                                           "QuarzelSDKWrapper::getProfileWhitePoint()")
                                .arg(location));
        }
        double xyz[3] = {};
        KcColorGetCoordinates(colours[0], xyz, &status);
        if (status != 0) {
            throw Exception(QStringLiteral("%1 -> Error calling KcColorGetCoordinates() in "
                                           "QuarzelSDKWrapper::getProfileWhitePoint()")
                                .arg(location));
        }
        KcCT::XYZColorValue value(xyz[0], xyz[1], xyz[2]);
        KcCT::LabColorValue lab;
        if (!value.convertTo(lab, 1, 0)) {
            throw Exception(QStringLiteral("%1 -> Error calling XYZColorValue::convertTo() in "
                                           "QuarzelSDKWrapper::getProfileWhitePoint()")
                                .arg(location));
        }
        white = lab;
        ok = true;
    } catch (const Exception& e) {
        mainLog()->info(QString::fromUtf8(e.what()));
    } catch (...) {
        mainLog()->error(location,
                         QStringLiteral("Unknown error in QuarzelSDKWrapper::getProfileWhitePoint()"));
    }
    // Reached after success and after either handler, since neither rethrows. A return inside the
    // try block would skip these releases.
    KcReleaseChart(colours, count);
    KcEditableICCProfileRelease(profile);
    return ok;
}

// The profile is edited in memory and saved over its own path as the last step, so a failure
// before that leaves the file unwritten. True means that the save itself reported status 0.
bool QuarzelSDKWrapper::setProfileWhitePoint(const QString& profilePath, const KcCT::LabColorValue& white)
{
    const QString location = TINTORRA_LOG_LOCATION;
    EngineString path(profilePath);
    int status = 0;
    KcEditableICCProfileRef profile = nullptr;
    bool ok = false;
    try {
        profile = KcEditableICCProfileFromPathCreate(path.uniString(), &status);
        if (!profile || status != 0) {
            throw Exception(QStringLiteral("%1 -> Error calling KcEditableICCProfileFromPathCreate() in "
                                           "QuarzelSDKWrapper::setProfileWhitePoint()")
                                .arg(location));
        }
        KcCT::LabColorValue lab(white);
        KcCT::XYZColorValue xyz;
        if (!lab.convertTo(xyz)) {
            throw Exception(QStringLiteral("%1 -> Error converting white point Lab to XYZ.").arg(location));
        }
        KcColorRef colour = xyz.kcUpdate();
        KcEditableICCProfileSetXYZTagValues(profile, kMediaWhiteTag, &colour, 1, &status);
        if (status != 0) {
            throw Exception(
                QStringLiteral("%1 -> KcEditableICCProfileSetXYZTagValues() failed.").arg(location));
        }
        KcEditableICCProfileSaveToPath(profile, path.uniString(), &status);
        if (status != 0) {
            throw Exception(QStringLiteral("%1 -> KcEditableICCProfileSaveToPath() failed.").arg(location));
        }
        ok = true;
    } catch (const Exception& e) {
        mainLog()->info(QString::fromUtf8(e.what()));
    } catch (...) {
        mainLog()->error(location, QStringLiteral("Unexpected error."));
    }
    KcEditableICCProfileRelease(profile);
    return ok;
}

// The profile is not opened: any path that yields a handle gives 2.7, and one that does not gives
// -1.0.
double QuarzelSDKWrapper::fixedProfileValue(const QString& profilePath)
{
    EngineString path(profilePath);
    return path.uniString() ? 2.7 : -1.0;
}
