/*
 * Builds two charts from one set of reference spectra: an sRGB chart for the screen, laid out once
 * in the constructor, and a chart in the device colours of a chosen profile. Choosing a profile
 * converts the spectra to L*a*b*, runs those through a transform into the profile's space, and
 * gathers the results in an Active object that is moved into place after the last check. The
 * L*a*b* patches are kept with it because the gamut test works on them. Saving and printing use
 * the print chart, which gets its patches only from an accepted profile.
 */
#include "printer/proof/ReferixProofModel.h"

#include "KcColor.h"
#include "KcColorSpaceDefinition.h"
#include "KcIlluminant.h"
#include "KcImage.h"
#include "KcProfile.h"
#include "KcStatus.h"
#include "KcTransform.h"
#include "KcUniString.h"
#include "assets/ProfilesDirectory.h"
#include "cxf/CxfWrapper.h"
#include "engine/EngineString.h"
#include "engine/GamutChecker.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/proof/ReferixProofChart.h"
#include "records/charts/TestChartEnums.h"
#include "services/Customization.h"
#include "services/Utilities.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

constexpr int kProofStep = 4;
constexpr int kAbsoluteColorimetric = 3;
constexpr int kFloatTransform = 2;
constexpr int kBradford = -1;
constexpr double kDarkPatchLightness = 35.0;

// Emptying the list after the release matters: the handles left in it would dangle, and a second
// call would release them again.
void releaseColors(QVector<KcColorRef>& colours)
{
    for (KcColorRef colour : qAsConst(colours))
        KcColorRelease(colour);
    colours.clear();
}

// A profile without a 'chad' tag keeps its colours at the connection white: no adaptation at all.
int readChromaticAdaptation(KcProfileRef profile, double matrix[9])
{
    int st = 0;
    KcProfileGetChromaticAdaptation(profile, matrix, &st);
    // A missing tag is answered with the identity matrix and success. Any other non-zero code goes
    // back unchanged, and both callers treat it as a failure.
    if (st == PR_ICC_MISS_TAG) {
        const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        std::copy(identity, identity + 9, matrix);
        return 0;
    }
    return st;
}

KcProfileRef openProfile(const QString& path, int* status)
{
    // The engine string lives until the function returns, so it outlasts the call that reads it.
    // The caller owns the returned profile and has to release it.
    EngineString name(path);
    return KcProfileFromPathCreate(name.uniString(), status);
}

} // namespace

// The reference spectra are compiled into a static library; the resource is named outside any namespace.
static void initReferenceResource()
{
    // The linker can drop a static library's resource registration when nothing refers to it; then
    // the ':/' path could not be opened.
    Q_INIT_RESOURCE(referix24);
}

// Owns its engine handles, so an early return in setActiveProfile releases a half-built set
// through the unique_ptr alone. Both colour lists follow the order of the reference patches: entry
// i of each is the same patch. The destructor releases the handles, so an object must not be
// copied.
struct ReferixProofModel::Active
{
    ~Active()
    {
        releaseColors(labColors);
        releaseColors(deviceColors);
        KcProfileRelease(profile);
    }

    KcProfileRef profile = nullptr;
    QVector<KcColorRef> labColors;
    QVector<KcColorRef> deviceColors;
    GamutChecker gamut;
};

// Both charts exist from the start, so screenChart() and printChart() give a valid pointer even
// when the reference cannot be read; the screen chart then simply gets no generator.
ReferixProofModel::ReferixProofModel(CxfWrapper* cxf, QObject* parent)
    : QObject(parent), m_cxf(cxf), m_screenChart(std::make_unique<ReferixProofChart>()),
      m_printChart(std::make_unique<ReferixProofChart>())
{
    QuarzelSDKWrapper::instance();
    if (loadReference() && convertReferenceToSrgb())
        m_screenChart->createGenerator(m_srgbColors.data(), m_srgbColors.size());
}

ReferixProofModel::~ReferixProofModel()
{
    // The stream is closed at the end of the destructor and nowhere else, which also covers a
    // reference that opened but could not be read.
    m_active.reset();
    releaseColors(m_srgbColors);
    releaseColors(m_referenceColors);
    if (m_referenceStream && m_cxf)
        m_cxf->closeCxfStream(m_referenceStream);
}

QString ReferixProofModel::referenceResource()
{
    initReferenceResource();
    return QStringLiteral(":/text/referix24_spectral.cxf");
}

bool ReferixProofModel::loadReference()
{
    const QString resource = referenceResource();
    // Without a wrapper the stream stays null and takes the same error path as a resource that
    // will not open.
    m_referenceStream = m_cxf ? m_cxf->openCxfStream(resource) : nullptr;
    if (!m_referenceStream) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error opening Referix Proof Color Chart resource: %1").arg(resource));
        return false;
    }
    m_referenceColors.clear();
    if (!m_cxf->readMeasurementColors(m_referenceStream, m_referenceColors)) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error reading Referix Proof Color Chart resource: %1").arg(resource));
        return false;
    }
    return true;
}

bool ReferixProofModel::convertReferenceToSrgb()
{
    KcColorSpaceDefinitionRef srgb = KcCreate_sRGB_ColorSpaceDefinition();
    bool converted = true;
    // Each conversion yields a colour of its own, so the two lists are released separately. After
    // a failure the colours made so far stay in m_srgbColors and are released with the model.
    for (KcColorRef reference : qAsConst(m_referenceColors)) {
        int st = 0;
        KcColorRef colour = KcConvertColorWithColorSpaceDefinition(reference, srgb, &st);
        if (st != 0) {
            KcColorRelease(colour);
            mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("sRGB convert failed."));
            converted = false;
            break;
        }
        // The screen shows only what sRGB holds: the target's most saturated patches are clipped.
        double rgb[3] = {};
        KcColorGetCoordinates(colour, rgb, &st);
        // Channels run from 0 to 255: a red of 271.4 becomes 255 and a blue of -12.5 becomes 0,
        // while values within the range pass unchanged.
        for (double& channel : rgb)
            channel = qBound(0.0, channel, 255.0);
        KcColorSetCoordinates(colour, rgb, &st);
        m_srgbColors.append(colour);
    }
    KcColorSpaceDefinitionRelease(srgb);
    return converted;
}

bool ReferixProofModel::setActiveProfile(const QString& profilePath)
{
    const QString where = QStringLiteral("ReferixProofModel::setActiveProfile()");
    if (profilePath.isEmpty()) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("%1: Empty profilePath.").arg(where));
        return false;
    }
    if (!QFileInfo::exists(profilePath)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("%1: Profile '%2' does not exist.").arg(where, profilePath));
        return false;
    }
    // Nothing of the new profile is kept unless every step succeeds: a half-made proof would print
    // the previous profile's chart under the new profile's name.
    clearActiveProfile();
    auto next = std::make_unique<Active>();
    int st = 0;
    next->profile = openProfile(profilePath, &st);
    if (st != 0 || !next->profile) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("%1: Could not get profile from '%2'.").arg(where, profilePath));
        return false;
    }
    emit sgAnimateUpdate(eWorkflowStep(kProofStep));
    next->gamut.setActiveProfile(profilePath);
    auto chart = std::make_unique<ReferixProofChart>();
    // The order is fixed: the device colours are transformed from the L*a*b* patches, and the
    // chart is laid out from the device colours. The chain stops at the first step that fails.
    if (!initLabPatchesWithProfile(*next) || !createChartFromSpectralWithProfile(*next) ||
        !chart->createGenerator(next->deviceColors.data(), next->deviceColors.size()))
        return false;
    const int engineSpace = KcProfileGetColorSpace(next->profile, &st);
    if (st != 0) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("%1: Could not get color space from profile '%2'.").arg(where, profilePath));
        return false;
    }
    const int chartSpace = TestChartEnums::fromEngineColorSpace(engineSpace);
    if (chartSpace < 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("%1: Profile '%2' is for undefined color space %3.")
                             .arg(where, profilePath)
                             .arg(engineSpace));
        return false;
    }
    // Nothing below can refuse the profile any more, so the members change together.
    m_active = std::move(next);
    m_printChart = std::move(chart);
    // hasActiveProfile() tests this string while the methods here test m_active, so the two have
    // to be set and cleared together.
    m_activeProfilePath = QDir::toNativeSeparators(QFileInfo(profilePath).canonicalFilePath());
    m_chartColorSpace = TestChartColorSpace(chartSpace);
    // The user's choice outlives a change of profile. It must be applied after m_active is set,
    // because setOutOfGamutIndication stops at the flag when no profile is active.
    setOutOfGamutIndication(m_showOutOfGamut);
    return true;
}

// The print chart is replaced by an empty one rather than by null, which keeps printChart() valid.
// The screen chart keeps its sRGB patches, which depend on no profile, and loses only its marks.
// m_showOutOfGamut is left as it is for the next profile.
void ReferixProofModel::clearActiveProfile()
{
    m_active.reset();
    m_printChart = std::make_unique<ReferixProofChart>();
    m_activeProfilePath.clear();
    m_chartColorSpace = ColorSpaceNone;
    m_screenChart->setGamutWarning({});
}

bool ReferixProofModel::initLabPatchesWithProfile(Active& next) const
{
    const QString where = QStringLiteral("ReferixProofModel::initLabPatchesWithProfile()");
    int st = 0;
    KcIlluminantRef d50 = KcIlluminantCreateForStandard(kKcIlluminantD50, &st);
    if (st != 0) {
        KcIlluminantRelease(d50);
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("%1: Error %2 creating D50 illuminant.").arg(where).arg(st));
        return false;
    }
    double adaptation[9] = {};
    // A profile without the tag passes here, since the helper returns 0 for it; a tag that cannot
    // be read refuses the profile.
    const int cst = readChromaticAdaptation(next.profile, adaptation);
    if (cst != 0) {
        KcIlluminantRelease(d50);
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("getProfileChromaticAdaptation(): Error %1.").arg(cst));
        return false;
    }
    // The reference spectra seen under D50 are already at the profile connection white, so the
    // adaptation to the D50 L*a*b* definition leaves them as measured.
    KcColorSpaceDefinitionRef lab = KcCreateD502degLabColorSpaceDefinition();
    // In a const method data() on the member gives a pointer to const. The copy provides a
    // writable array but holds the same handles, which still belong to m_referenceColors and must
    // not be released here.
    QVector<KcColorRef> references = m_referenceColors;
    KcColorRef* colours = KcConvertColorsWithColorSpaceDefinitionAndChromaticAdaptation(
        references.data(), references.size(), d50, lab, kBradford, &st);
    KcColorSpaceDefinitionRelease(lab);
    KcIlluminantRelease(d50);
    if (st != 0 || !colours) {
        KcReleaseChart(colours, colours ? references.size() : 0);
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("%1: Error %2 converting the reference.").arg(where).arg(st));
        return false;
    }
    for (int i = 0; i < references.size(); ++i)
        next.labColors.append(colours[i]);
    // Only the array is freed: the colours it held now belong to next.labColors and are released
    // by Active's destructor.
    std::free(colours);
    return true;
}

bool ReferixProofModel::createChartFromSpectralWithProfile(Active& next) const
{
    int st = 0;
    KcProfileRef lab = openProfile(ProfilesDirectory::getInstance()->labProfilePath(), &st);
    if (st != 0 || !lab) {
        KcProfileRelease(lab);
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("createChartFromSpectralWithProfile(): Error %1 reading L*a*b* profile.").arg(st));
        return false;
    }
    KcTransformRef transform =
        KcTransformCreate(lab, next.profile, kFloatTransform, kAbsoluteColorimetric, &st);
    if (st != 0 || !transform) {
        KcTransformRelease(transform);
        KcProfileRelease(lab);
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("createChartFromSpectralWithProfile(): Error %1 creating transform object.")
                .arg(st));
        return false;
    }
    // The loop breaks on a failure instead of returning, so the transform and the L*a*b* profile
    // are released in one place below.
    for (KcColorRef colour : qAsConst(next.labColors)) {
        KcColorRef device = KcTransformDoTransform(transform, colour, &st);
        if (st != 0 || !device) {
            KcColorRelease(device);
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("createChartFromSpectralWithProfile(): Error %1 "
                                            "transforming L*a*b* color to output colorspace.")
                                 .arg(st));
            break;
        }
        next.deviceColors.append(device);
    }
    KcTransformRelease(transform);
    KcProfileRelease(lab);
    // The sizes tell whether the loop reached its end. With 24 patches and a failure at the tenth,
    // 9 device colours stand against 24 L*a*b* colours and the result is false.
    return next.deviceColors.size() == next.labColors.size();
}

bool ReferixProofModel::getProfileChromaticAdaptation(double matrix[9]) const
{
    if (!m_active) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("getProfileChromaticAdaptation(): No active profile."));
        return false;
    }
    const int st = readChromaticAdaptation(m_active->profile, matrix);
    if (st != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("getProfileChromaticAdaptation(): Error %1.").arg(st));
        return false;
    }
    return true;
}

void ReferixProofModel::setOutOfGamutIndication(bool show)
{
    // Stored even without a profile, so the choice takes effect when setActiveProfile calls this
    // method again.
    m_showOutOfGamut = show;
    if (!m_active)
        return;
    const QList<int> codes = show ? outOfGamutCodes() : QList<int>();
    m_screenChart->setGamutWarning(codes);
    m_printChart->setGamutWarning(codes);
}

QList<int> ReferixProofModel::outOfGamutCodes() const
{
    QList<int> codes;
    if (!m_active)
        return codes;
    // Patches in gamut add a 0 instead of being skipped, because position is the only link between
    // a code and its patch: {0, 2, 0} marks the second one.
    for (KcColorRef lab : qAsConst(m_active->labColors))
        codes.append(outOfGamutCode(lab));
    return codes;
}

int ReferixProofModel::outOfGamutCode(KcColorRef lab) const
{
    // The test takes the L*a*b* colour, since the device colours already lie within the printer's
    // range and could not show what was lost.
    if (!m_active || !m_active->gamut.isOutOfGamut(lab))
        return 0;
    double coordinates[3] = {};
    int st = 0;
    KcColorGetCoordinates(lab, coordinates, &st);
    if (st != 0)
        return 0;
    // The comparison is strict: L* 35.1 gives 1, while exactly 35.0 gives 2.
    return coordinates[0] > kDarkPatchLightness ? 1 : 2;
}

QPixmap ReferixProofModel::fitChartPixmap(int maxWidth, int maxHeight)
{
    const QSize fitted = Utilities::scaleToFit(maxWidth, maxHeight, int(m_screenChart->printablePaperWidth()),
                                               int(m_screenChart->printablePaperHeight()));
    return m_screenChart->renderPixmap(fitted.width(), fitted.height());
}

QPixmap ReferixProofModel::chartPixmap()
{
    return m_screenChart->renderPixmap();
}

QString ReferixProofModel::profileColorSpaceName() const
{
    if (!m_active)
        return {};
    int st = 0;
    const int space = KcProfileGetColorSpace(m_active->profile, &st);
    return st == 0 ? QuarzelSDKWrapper::colorSpaceName(space) : QString();
}

void ReferixProofModel::saveChartImage(const QString& imagePath, int imageFormat)
{
    if (m_printChart->saveBitmapFiles(imagePath, imageFormat) < 1)
        return;
    // The stored path is empty when no profile is active, and the file may have been moved since
    // it was chosen. Either way the image stays without an embedded profile.
    if (!QFileInfo::exists(m_activeProfilePath))
        return;
    EngineString image(imagePath);
    EngineString profile(m_activeProfilePath);
    // Input and output name the same file, so the profile is embedded in place.
    EngineString output(imagePath);
    int st = 0;
    KcImageEmbedProfile(image.uniString(), profile.uniString(), output.uniString(), &st);
    if (st != 0)
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to embed the profile: %1 into %2. Error Code: %3")
                             .arg(m_activeProfilePath, imagePath)
                             .arg(st));
}

// The image has to be written to imagePath first, which the view does by calling saveChartImage
// just before.
void ReferixProofModel::printTestChart(const QString& imagePath)
{
    const QString where = QStringLiteral("ReferixProofModel::printTestChart()");
    if (!m_active) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("%1: No active profile.").arg(where));
        return;
    }
    int st = 0;
    const int space = KcProfileGetColorSpace(m_active->profile, &st);
    if (st != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("%1: Error getting profile color space.").arg(where));
        return;
    }
    m_printChart->printChart(imagePath, space);
}
