// Display colour matching of the calibration thread through the engine.
#include "CalibrateThread.h"

#include "CalException.h"
#include "DisplayColorSpace.h"
#include "DisplayController.h"
#include "Logger.h"

#include "KcColor.h"
#include "KcDisplayMatching.h"

namespace calibrane {

namespace {

Logger* log()
{
    return Logger::instance();
}

// Uses QString's default of six significant digits, so 123.45678 is logged as 123.457.
QString general(double value)
{
    return QString::number(value, 'g');
}

// Shifts the controller's illuminant index 0 to 3 up by one, because 0 stands for a custom white
// in the table that reportColorspaceParameters() prints from. Index 2 becomes 3, which that table
// names D65. An index outside the range is passed on as -1.
int illuminantToEngine(int illuminant)
{
    return illuminant >= 0 && illuminant <= 3 ? illuminant + 1 : -1;
}

// Turns a non-zero engine status into a CalException with the status filled into the text's place
// marker. It must be called inside a try block that handles CalException, as buildParameters() and
// reportColorspaceParameters() do.
void check(int status, const QString& text)
{
    if (status != 0) {
        throw CalException(text.arg(status));
    }
}

// One new engine colour per patch, from its target or its measurement; the
// caller releases them.
bool engineColours(QList<CVAL::CalibrationPatch>& patches, bool targets, QVector<KcColorRef>& out)
{
    for (CVAL::CalibrationPatch& patch : patches) {
        // Both branches are cast to the common base so that the conditional has one reference
        // type, whichever colour is picked.
        const CVAL::ColorValue& value = targets
                                            ? static_cast<const CVAL::ColorValue&>(*patch.targetColor())
                                            : static_cast<const CVAL::ColorValue&>(*patch.measuredColor());
        int status = 0;
        // The colour is appended before the status is looked at, so out holds everything created
        // up to and including a failed call. The caller therefore has to release out after a false
        // return as well.
        out.append(KcColorCreate(value.coordinates().data(), int(value.coordinates().size()),
                                 value.colorSpace(), nullptr, &status));
        if (status != 0) {
            log()->error(CAL_LOCATION, QString("KcColorCreate() failed. Error = %1.").arg(status));
            return false;
        }
    }
    return true;
}

void releaseAll(const QVector<KcColorRef>& colours)
{
    for (KcColorRef colour : colours) {
        KcColorRelease(colour);
    }
}

} // namespace

// Clearing both pointers keeps a second call from releasing the same objects again. The matching
// object, which was created from the parameters, goes first.
void CalibrateThread::releaseMatching()
{
    KcDisplayMatchingObjectRefRelease(m_matching);
    KcDisplayMatchingParamsRelease(m_params);
    m_matching = nullptr;
    m_params = nullptr;
}

// Drops the objects of an earlier run, fills new parameters and creates the matching object from
// them. It has to succeed before getNextTargets(), setPatches(), buildColorTransform(),
// getTables() or getMatrix() is called, since they all work on m_matching. After a failure
// m_params may still be held; the next releaseMatching() frees it.
bool CalibrateThread::initColorMatching()
{
    releaseMatching();
    if (!buildParameters()) {
        return false;
    }
    int status = 0;
    m_matching = KcDisplayMatchingObjectRefCreate(m_params, &status);
    if (status != 0) {
        log()->error(CAL_LOCATION,
                     QString("KcDisplayMatchingObjectRefCreate() failed. Error = %1.").arg(status));
        return false;
    }
    return true;
}

// Describes the colour space to the engine in one of two ways: by an engine constant for a space
// without primaries of its own, or by three chromaticities from the controller. Failures are
// thrown, so the caller must be ready to catch CalException.
void CalibrateThread::setPrimaries(int id)
{
    int status = 0;
    if (!DisplayColorSpace::hasOwnPrimaries(id)) {
        KcDisplayMatchingParamsSetRGBColorSpace(m_params, DisplayColorSpace::engineSpace(id), &status);
        check(status, "KcDisplayMatchingParamsSetRGBColorSpace() failed. Error = %1.");
        return;
    }
    CVAL::xyColorValue red, green, blue;
    // All three primaries are fetched before the first one is set, so a missing one stops the
    // build before the engine has been given a partial set.
    if (!m_controller->redPrimary(red) || !m_controller->greenPrimary(green) ||
        !m_controller->bluePrimary(blue)) {
        throw CalException(QString("Need to set primaries for colorspace %1.").arg(id));
    }
    KcDisplayMatchingParamsSetRedChromaticity(m_params, red, &status);
    if (status != 0) {
        throw CalException(QString("Failed to set red chromaticity for colorspace %1.").arg(id));
    }
    KcDisplayMatchingParamsSetGreenChromaticity(m_params, green, &status);
    if (status != 0) {
        throw CalException(QString("Failed to set green chromaticity for colorspace %1.").arg(id));
    }
    KcDisplayMatchingParamsSetBlueChromaticity(m_params, blue, &status);
    if (status != 0) {
        throw CalException(QString("Failed to set blue chromaticity for colorspace %1.").arg(id));
    }
}

// Maps the controller's white point type to an engine call: 0 and 1 pass explicit x and y values,
// 2 picks a standard illuminant and 3 keeps the monitor's native white. Failures are thrown as
// CalException.
void CalibrateThread::setWhitePoint()
{
    int status = 0;
    switch (m_controller->whitePointType()) {
    case 0:
    case 1: {
        CVAL::xyColorValue white;
        m_controller->whitePoint(white);
        KcDisplayMatchingParamsSetWhiteChromaticity(m_params, white, &status);
        break;
    }
    case 2:
        KcDisplayMatchingParamsSetWhiteChromaticityToStandard(
            m_params, illuminantToEngine(m_controller->whitePointIlluminant()), &status);
        break;
    case 3:
        KcDisplayMatchingParamsSetWhiteChromaticityToNative(m_params, 1, &status);
        break;
    default:
        // An unknown type gets a local status, so it leaves through the same throw as an engine
        // failure and is reported as error code 11.
        status = 11;
    }
    if (status != 0) {
        throw CalException(QString("Failed to set white point. Error Code: %1").arg(status));
    }
}

// Collects the controller's settings into a new m_params: table sizes, primaries, gamma, white
// point, black point and optional matrix limits. Exceptions from the helpers end here; they are
// logged and become a false return, so none reaches the thread's caller.
bool CalibrateThread::buildParameters()
{
    try {
        const int id = m_controller->colorSpace();
        // A colour space of -1 means that none is selected. This is tested before the parameters
        // are created, so m_params stays null in that case.
        if (id == -1) {
            throw CalException("Cannot initialize color matching: no color space.");
        }
        int status = 0;
        m_params = KcDisplayMatchingParamsCreate(&status);
        check(status, "KcDisplayMatchingParamsCreate() failed. Error = %1.");
        // Index 0 is the table before the matrix and index 1 the one after it. getTables() asks
        // the controller for the same sizes again, so they must not change between this call and
        // the reading of the tables.
        KcDisplayMatchingParamsSetNumberOfPreLutSteps(m_params, m_controller->lutSize(0), &status);
        KcDisplayMatchingParamsSetNumberOfPostLutSteps(m_params, m_controller->lutSize(1), &status);
        setPrimaries(id);
        if (m_controller->isGammaSrgb()) {
            KcDisplayMatchingParamsSetSRGBGamma(m_params, &status);
            check(status, "KcDisplayMatchingParamsSetSRGBGamma() failed. Error = %1.");
        } else {
            double gamma = 0.0;
            // A missing gamma value ends the build with false and without a log entry from this
            // method, unlike the thrown failures.
            if (!m_controller->gamma(gamma)) {
                return false;
            }
            KcDisplayMatchingParamsSetGamma(m_params, gamma, &status);
            check(status, "KcDisplayMatchingParamsSetGamma() failed. Error = %1.");
        }
        setWhitePoint();
        // Black is either the darkest neutral the monitor can reach or is derived from a requested
        // contrast ratio; exactly one of the two is set.
        if (m_controller->isContrastRatioNative()) {
            KcDisplayMatchingParamsSetBlackPointToMinimumNeutral(m_params, &status);
            check(status, "KcDisplayMatchingParamsSetBlackPointToMinimumNeutral() failed. Error = %1.");
        } else {
            KcDisplayMatchingParamsSetContrastRatio(m_params, m_controller->contrastRatio(), &status);
            check(status, "KcDisplayMatchingParamsSetContrastRatio() failed. Error = %1.");
        }
        // The report reads the values back from m_params, so it must follow the setters for
        // primaries and white point. A value that cannot be read back fails the whole build, not
        // just the log output.
        if (!reportColorspaceParameters()) {
            throw CalException("reportColorspaceParameters() failed.");
        }
        // The limits bound the diagonal and the other matrix coefficients separately. Without
        // coefficient scaling none of the four is set.
        if (m_controller->useCoefficientScaling()) {
            KcDisplayMatchingParamsSetMinimumMatrixDiagonalValue(
                m_params, m_controller->minDiagonalMatrixCoefficient(), &status);
            check(status, "KcDisplayMatchingParamsSetMinimumMatrixDiagonalValue() failed.");
            KcDisplayMatchingParamsSetMaximumMatrixDiagonalValue(
                m_params, m_controller->maxDiagonalMatrixCoefficient(), &status);
            check(status, "KcDisplayMatchingParamsSetMaximumMatrixDiagonalValue() failed.");
            KcDisplayMatchingParamsSetMinimumMatrixNonDiagonalValue(
                m_params, m_controller->minMatrixCoefficient(), &status);
            check(status, "KcDisplayMatchingParamsSetMinimumMatrixNonDiagonalValue() failed.");
            KcDisplayMatchingParamsSetMaximumMatrixNonDiagonalValue(
                m_params, m_controller->maxMatrixCoefficient(), &status);
            check(status, "KcDisplayMatchingParamsSetMaximumMatrixNonDiagonalValue() failed.");
        }
        return true;
    } catch (const CalException& e) {
        log()->error(CAL_LOCATION, e.message());
        return false;
    }
}

// Logs the primaries and white point as the engine holds them, not as the controller supplied
// them. It catches its own exceptions and returns false, which buildParameters() turns into a
// failure.
bool CalibrateThread::reportColorspaceParameters()
{
    bool reported = true;
    log()->message("Calibrate to colorspace -----------------------------------------");
    try {
        using Getter = KcColorRef (*)(KcDisplayMatchingParamsRef, int*);
        const std::pair<const char*, Getter> getters[] = {
            {"    red: x=%1, y=%2", KcDisplayMatchingParamsGetRedChromaticity},
            {"  green: x=%1, y=%2", KcDisplayMatchingParamsGetGreenChromaticity},
            {"   blue: x=%1, y=%2", KcDisplayMatchingParamsGetBlueChromaticity},
            {"  white: x=%1, y=%2", KcDisplayMatchingParamsGetWhiteChromaticity}};
        const char* const names[] = {"Red", "Green", "Blue", "White"};
        for (int i = 0; i < 4; ++i) {
            int status = 0;
            KcColorRef colour = getters[i].second(m_params, &status);
            // The text is filled in two stages. Here %1 becomes the colour name and %2 becomes a
            // new %1, which check() then replaces with the status. For red the intermediate text
            // is "KcDisplayMatchingParamsGetRedChromaticity failed, error = %1."
            check(
                status,
                QString("KcDisplayMatchingParamsGet%1Chromaticity failed, error = %2.").arg(names[i], "%1"));
            CVAL::xyColorValue xy;
            xy = colour;
            KcColorRelease(colour);
            log()->message(QString(getters[i].first).arg(general(xy.x()), general(xy.y())));
        }
        int status = 0;
        const int type = KcDisplayMatchingParamsGetWhiteChromaticityIlluminantType(m_params, &status);
        check(status, "KcDisplayMatchingParamsGetWhiteChromaticityIlluminantType failed, error = %1.");
        const bool native = KcDisplayMatchingParamsGetWhiteChromaticityToNative(m_params, &status);
        check(status, "KcDisplayMatchingParamsGetWhiteChromaticityToNative failed, error = %1.");
        const char* const types[] = {"    Custom whitepoint", "    D50 whitepoint", "    D55 whitepoint",
                                     "    D65 whitepoint", "    D75 whitepoint"};
        // Native white takes precedence over the illuminant type. The range test guards the index
        // into the five names: 3 prints D65, while 7 prints the text for other white points.
        log()->message(native                   ? "    Native whitepoint"
                       : type >= 0 && type <= 4 ? types[type]
                                                : "    Other whitepoint");
    } catch (const CalException& e) {
        log()->error(CAL_LOCATION, e.message());
        reported = false;
    }
    // The closing rule stands outside the try block, so the log section is closed after a failure
    // too.
    log()->message(QString(65, '-'));
    return reported;
}

// Asks the engine for the next batch of colours to measure and appends one patch for each. Patches
// already in the list are kept, and a batch of zero targets still returns true, so the caller has
// to look at the list to see whether anything was added.
bool CalibrateThread::getNextTargets(QList<CVAL::CalibrationPatch>& patches)
{
    int count = 0;
    int status = 0;
    KcColorRef* targets = KcDisplayMatchingObjectGetNextTarget(m_matching, &count, &status);
    if (status != 0) {
        log()->error(CAL_LOCATION,
                     QString("KcDisplayMatchingObjectGetNextTarget() failed. Error = %1.").arg(status));
        return false;
    }
    for (int i = 0; i < count; ++i) {
        CVAL::CalibrationPatch patch;
        patch.setTargetColor(targets[i]);
        patches.append(patch);
    }
    // The chart is released only after the loop, because the patches take their target colours
    // from its entries.
    KcReleaseChart(targets, count);
    return true;
}

// Hands measured patches back to the engine as two parallel arrays, where entry i of both belongs
// to patch i. The patches must already carry their measurements.
bool CalibrateThread::setPatches(QList<CVAL::CalibrationPatch> patches)
{
    QVector<KcColorRef> targets, measurements;
    bool handed = false;
    // If the targets fail, the measurements are not attempted and their array stays empty. Both
    // paths run on to the releases below, which also cover a partly filled array.
    if (!engineColours(patches, true, targets) || !engineColours(patches, false, measurements)) {
        log()->error(CAL_LOCATION, "Error extracting KcColorRefs from patches.");
    } else {
        const int status = KcDisplayMatchingObjectSetPatches(m_matching, targets.data(), measurements.data(),
                                                             patches.size());
        if (status != 0) {
            log()->error(CAL_LOCATION,
                         QString("KcDisplayMatchingObjectSetPatches() failed. Error = %1.").arg(status));
        }
        handed = status == 0;
    }
    releaseAll(targets);
    releaseAll(measurements);
    return handed;
}

// Has the engine compute the transforms from the patches given through setPatches(). getTables()
// and getMatrix() read the outcome, so they belong after a successful call.
bool CalibrateThread::buildColorTransform()
{
    log()->message("Build color transform...");
    const int status = KcDisplayMatchingObjectBuildMatchingTransforms(m_matching);
    if (status != 0) {
        log()->error(
            CAL_LOCATION,
            QString("KcDisplayMatchingObjectBuildMatchingTransforms() failed. Error = %1.").arg(status));
        return false;
    }
    return true;
}

// Reads the three tables before or after the matrix as fractions and scales them to 16 bits. The
// output vectors are cleared only once the engine has delivered, so after a false return they
// still hold their former contents.
bool CalibrateThread::getTables(bool pre, std::vector<unsigned short>& red,
                                std::vector<unsigned short>& green, std::vector<unsigned short>& blue)
{
    const int n = m_controller->lutSize(pre ? 0 : 1);
    if (n < 2) {
        log()->error(CAL_LOCATION, QString("Table size %1 is too small.").arg(n));
        return false;
    }
    std::vector<double> tables[3];
    // The engine writes into these buffers through raw pointers, so they need their full length of
    // n entries before the call.
    for (auto& table : tables) {
        table.assign(std::size_t(n), 0.0);
    }
    const int status = (pre ? KcDisplayMatchingGetPreLuts : KcDisplayMatchingGetPostLuts)(
        m_matching, tables[0].data(), tables[1].data(), tables[2].data(), n);
    if (status != 0) {
        log()->error(CAL_LOCATION, QString(pre ? "KcDisplayMatchingGetPreLuts() failed. Error = %1."
                                               : "KcDisplayMatchingGetPostLuts() failed. Error = %1.")
                                       .arg(status));
        return false;
    }
    log()->message(Logger::EngineData,
                   pre ? "\nPre LUTs ---------------------------------"
                       : "\nPost LUTs ---------------------------------",
                   tables[0], tables[1], tables[2]);
    std::vector<unsigned short>* out[3] = {&red, &green, &blue};
    for (int c = 0; c < 3; ++c) {
        out[c]->clear();
        for (double value : tables[c]) {
            // Clamping must come before the cast, because converting a double outside the range of
            // unsigned short is undefined. The fraction is cut off, not rounded: 0.5 gives 32767.5
            // and is stored as 32767, while 1.2 is clamped and stored as 65535.
            out[c]->push_back(static_cast<unsigned short>(std::clamp(value, 0.0, 1.0) * 65535.0));
        }
    }
    return true;
}

bool CalibrateThread::getMatrix(std::vector<double>& matrix)
{
    // Nine entries must exist before the engine writes through the pointer. Unlike in getTables(),
    // the caller's former contents are lost even if the call fails.
    matrix.assign(9, 0.0);
    const int status = KcDisplayMatchingGetMatrix(m_matching, matrix.data());
    if (status != 0) {
        log()->error(CAL_LOCATION, QString("KcDisplayMatchingGetMatrix() failed. Error = %1.").arg(status));
        return false;
    }
    return true;
}

} // namespace calibrane
