/*
 * Holds one scanned target image and turns it into patch colours for the current scanner workflow.
 * A file is checked and decoded first, then four crop points are found or set, and extractPatches
 * samples the colour field between them and the gray ramp below it before handing the colours
 * over. The crop points are kept as top left, top right, bottom left, bottom right, and the grid,
 * ramp and rectangle code index them in that order. Changing them discards the ramp corners, the
 * drawn quads and the workflow's scanned colours. Objects without a file name have no pixmap, and
 * the image methods return early for them.
 */
#include "scanner/TargetImage.h"

#include "KcUniString.h"
#include "QuarzelDigitalCamera.h"
#include "colour/PatchVec.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/CheckedImageReader.h"
#include "scanner/CropMarkPatterns.h"
#include "scanner/CropPointSorter.h"
#include "scanner/ImagePatchesColorExtractor.h"
#include "scanner/ImageProcessor.h"
#include "scanner/ScannerLog.h"
#include "scanner/ScannerProfileWorkflow.h"
#include "scanner/ScannerTemporaryFolder.h"
#include "widgets/OverrideCursor.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include <cmath>

using namespace KcCT;

namespace {

constexpr double kPi = 3.141592653589793;
// In degrees; an error of exactly 2.0 is already refused.
constexpr double kRightAngleTolerance = 2.0;
// In image pixels, applied to x and y alike.
constexpr double kMarkOffset = 5.2;
// Largest difference allowed between two channels of one colour that should be neutral.
constexpr int kNeutralSpread = 50;
constexpr int kBlackTolerance = 50;
constexpr int kFieldRows = 12;
constexpr int kFieldColumns = 22;
constexpr int kRampSteps = 24;
constexpr int kRgbTargets = 2;

// Keeps an engine string alive for a scope and releases it once, in the destructor. Pass ref to
// the engine, and let the object outlive the calls that use it.
struct EngineText
{
    explicit EngineText(const QString& text) : ref(KcUniStringCreateFromUtf8(text.toUtf8().constData())) {}
    ~EngineText() { KcUniStringRelease(ref); }
    KcUniStringRef ref;
};

double distance(const QPoint& a, const QPoint& b)
{
    return std::hypot(double(a.x() - b.x()), double(a.y() - b.y()));
}

} // namespace

// An empty name leaves m_pixmap null. A refused file instead gets an empty pixmap and a reader
// without a path, so both pointers are set, and m_refusal tells load why the scan was not opened.
TargetImage::TargetImage(const QString& fileName)
    : m_transmissiveSuffix(tr(" (transmissive)")), m_reflectiveSuffix(tr(" (reflective)")),
      m_fileName(fileName), m_workingFile(fileName)
{
    if (!fileName.isEmpty())
        m_refusal = readScreenCopy(fileName);
    if (!m_refusal.isEmpty()) {
        m_pixmap = std::make_unique<QPixmap>();
        m_imageReader = std::make_unique<ImageProcessor>(QString());
        scannerLog()->error(TINTORRA_LOG_LOCATION, m_refusal);
        return;
    }
    m_imageReader = std::make_unique<ImageProcessor>(m_workingFile);
}

// Returns an empty string when the file passed its check, else the text to show. m_pixmap is
// replaced only after the check, so a refused file leaves the earlier picture in place. A file
// that passes but does not decode is not reported here; load finds it by its null pixmap.
QString TargetImage::readScreenCopy(const QString& path)
{
    // Nothing decodes the file before it has passed its check, and then only its format's reader.
    const os::CheckedImageReader file(path, ImageProcessor::kMaximumPixels);
    const os::ImageFileCheck& check = file.check();
    if (check.failure() == os::ImageFileCheck::Failure::TooLarge)
        return sizeRefusal(path, check.declaredSize());
    if (!check.passed())
        return unreadable(path, check.refusal());
    QString ignored;
    m_pixmap = std::make_unique<QPixmap>(QPixmap::fromImage(file.read(ignored)));
    return {};
}

QString TargetImage::sizeRefusal(const QString& fileName, const QSize& declared)
{
    return tr("The scan \"%1\" declares %2 x %3 pixels, more than a scan of a target needs (at most %4 "
              "million pixels), and is not opened.\n\nPlease scan the target at the recommended resolution "
              "and try again.")
        .arg(QFileInfo(fileName).fileName())
        .arg(declared.width())
        .arg(declared.height())
        .arg(ImageProcessor::kMaximumPixels / 1'000'000);
}

QString TargetImage::unreadable(const QString& fileName, const QString& reason)
{
    // The image library quotes the path after its reason and names its own source after " @ ".
    QString shown = reason.section(QStringLiteral(" @ "), 0, 0).section(QStringLiteral(" `"), 0, 0);
    // Trailing dots go because the sentence built below adds its own. A reason such as "Bad
    // header. `scan.tif' @ reader" is cut to "Bad header." by the two sections and ends as "Bad
    // header".
    while (shown.endsWith(QLatin1Char('.')))
        shown.chop(1);
    const QString said = tr("The scan \"%1\" cannot be read").arg(QFileInfo(fileName).fileName()) +
                         (shown.isEmpty() ? QString() : QStringLiteral(": ") + shown);
    // No other format helps a scan that is not there.
    if (!QFileInfo::exists(fileName))
        return said + tr(".\n\nPlease choose the scan where it was saved and try again.");
    return said + tr(".\n\nPlease save your scan as uncompressed TIFF and try again.");
}

TargetImage::~TargetImage() = default;

// The caller owns the returned image. On failure the result is null, the half-made image is
// destroyed and error holds the text.
TargetImage* TargetImage::load(const QString& fileName, int typeId, QString& error)
{
    std::unique_ptr<TargetImage> image(create(fileName, typeId));
    if (!image) {
        error = QStringLiteral("Failed to create target image\n\n%1.").arg(fileName);
        return nullptr;
    }
    // Tested before the pixmap: a refused file has an empty pixmap too, and the general message
    // below would hide the specific reason.
    if (!image->m_refusal.isEmpty()) {
        error = image->m_refusal;
        return nullptr;
    }
    if (!image->m_pixmap->isNull() && image->m_imageReader->hasImage())
        return image.release();
    error = unreadable(fileName, image->m_imageReader->errorText());
    scannerLog()->error(TINTORRA_LOG_LOCATION, error);
    return nullptr;
}

// Asks the registered prototypes, so no image has to be loaded; an unknown type gives an empty
// string.
QString TargetImage::targetNameForType(int typeId)
{
    for (const TargetImage* prototype : allTargets())
        if (prototype->targetType() == typeId)
            return prototype->targetName();
    return {};
}

QString TargetImage::standardNameForType(int typeId)
{
    for (const TargetImage* prototype : allTargets())
        if (prototype->targetType() == typeId)
            return prototype->standardName();
    return {};
}

bool TargetImage::isCompressed() const
{
    return m_pixmap && m_imageReader && m_imageReader->isCompressed();
}

bool TargetImage::resolution(double& x, double& y) const
{
    return m_pixmap && m_imageReader && m_imageReader->getResolution(x, y);
}

bool TargetImage::rotate(double degrees)
{
    if (!m_refusal.isEmpty())
        return false;
    ImageProcessor rotating(m_workingFile);
    if (!rotating.rotateImage(degrees))
        return false;
    const QString folder = scannerTemporaryFolder();
    const QString path =
        folder + QDir::separator() + QStringLiteral("Rotated_") + QFileInfo(m_workingFile).fileName();
    if (folder.isEmpty() || !rotating.writeImage(path) || !readScreenCopy(path).isEmpty())
        return false;
    m_workingFile = path;
    // The full-area setting lives in the reader, which is replaced here, so it has to be carried
    // over.
    const bool fullArea = m_imageReader->isFullAreaGrid();
    m_imageReader = std::make_unique<ImageProcessor>(m_workingFile);
    m_imageReader->setFullAreaGrid(fullArea);
    return true;
}

// Looks for one crop mark per corner and sets the crop points only when all four were found. The
// old points are cleared first, so a failed run leaves none. The remaining corners are still
// searched after a failure, which puts every missing mark in the log.
bool TargetImage::autoCrop()
{
    if (!m_pixmap)
        return false;
    clearCropPoints();
    static const char* const kNames[4] = {"top left", "top right", "bottom left", "bottom right"};
    static const char* const kLabels[4] = {"Top Left", "Top Right", "Bottom Left", "Bottom Right"};
    // For each mark, the getter of the corner that faces the middle of the target: the top left
    // mark gives its bottom right corner. The order must match the name and direction tables.
    static KcPoint (*const kInner[4])(KcCoordinatesRef,
                                      int*) = {KcCoordinatesGetBottomRight, KcCoordinatesGetBottomLeft,
                                               KcCoordinatesGetTopRight, KcCoordinatesGetTopLeft};
    // Signs that move the point away from the middle of the target. For the top left mark, an
    // inner corner at (3.0, 40.0) becomes (-2.2, 34.8), is held at (0.0, 34.8) and is stored as
    // (0, 34).
    static const double kOutward[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    const EngineText image(m_workingFile);
    bool found = true;
    QList<QPoint> points;
    for (int corner = 0; corner < 4; ++corner) {
        const EngineText pattern(CropMarkPatterns::patternImagePath(targetType(), corner));
        int error = 0;
        KcCoordinatesRef mark = KcPatternRecognitionAutoCropping(image.ref, pattern.ref, &error);
        if (error != 0) {
            scannerLog()->error(TINTORRA_LOG_LOCATION,
                                QStringLiteral("Failed to get %1 crop point. Error code: %2")
                                    .arg(QLatin1String(kNames[corner]))
                                    .arg(error));
            found = false;
        } else {
            const KcPoint inner = kInner[corner](mark, &error);
            scannerLog()->info(
                QStringLiteral("%1 %2 %3").arg(QLatin1String(kLabels[corner])).arg(inner.x).arg(inner.y));
            // A mark at the image's edge would put its crop point outside: the
            // point is held at the border instead.
            const double x =
                std::clamp(inner.x + kOutward[corner][0] * kMarkOffset, 0.0, double(m_pixmap->width()));
            const double y =
                std::clamp(inner.y + kOutward[corner][1] * kMarkOffset, 0.0, double(m_pixmap->height()));
            points.append(QPoint(int(x), int(y)));
        }
        KcCoordinatesRelease(mark);
    }
    if (found)
        found = setCropPoints(points);
    else
        scannerLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Autocrop failed on image. Target=%1, File=%2.").arg(targetName(), m_fileName));
    // Sent after success and failure alike, so a listener has to look at the crop points for the
    // outcome.
    emit sgAutoCropComplete();
    return found;
}

// Everything derived from the crop points goes with them, including the colours in the workflow,
// which were sampled at the old positions.
void TargetImage::clearCropPoints()
{
    m_cropPoints.clear();
    m_grayRampCorners.clear();
    m_patchQuads.clear();
    m_grayRampQuads.clear();
    if (ScannerProfileWorkflow* wf = ScannerProfileWorkflow::current())
        wf->clearTargetColors();
}

// The old points are gone even when the new ones are refused. The result is true only when sorting
// left exactly four.
bool TargetImage::setCropPoints(const QList<QPoint>& points)
{
    clearCropPoints();
    QList<QPoint> sorted;
    if (sortCropPoints(points, sorted))
        m_cropPoints = sorted;
    return hasFourCropPoints();
}

bool TargetImage::sortCropPoints(const QList<QPoint>& in, QList<QPoint>& out) const
{
    if (!m_pixmap)
        return false;
    if (in.isEmpty()) {
        scannerLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Could not sort crop points: no input points."));
        return false;
    }
    // The sorter is a shared instance, so it is cleared on the way out in both cases; points left
    // in it would mix with those of the next call.
    CropPointSorter* sorter = CropPointSorter::getInstance();
    bool accepted = true;
    for (const QPoint& p : in) {
        if (!sorter->addPoint(p.x(), p.y(), 0, 0, m_pixmap->width(), m_pixmap->height())) {
            scannerLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("Error adding track points. point x [%1] y [%2]").arg(p.x()).arg(p.y()));
            accepted = false;
            break;
        }
    }
    if (accepted)
        out = sorter->sortedPoints();
    sorter->clear();
    return accepted;
}

double TargetImage::cornerAngleError(double a, double b, double c)
{
    return std::abs(90.0 - (std::asin(a / c) * 180.0 / kPi + std::asin(b / c) * 180.0 / kPi));
}

bool TargetImage::isRectangular(const QList<QPoint>& points) const
{
    if (!m_pixmap || points.size() != 4)
        return false;
    const double top = distance(points[1], points[0]);
    const double left = distance(points[2], points[0]);
    const double right = distance(points[3], points[1]);
    const double bottom = distance(points[3], points[2]);
    // Top right to bottom left. It splits the shape into two triangles, so the angles tested are
    // those at the top left and the bottom right. Four identical points give 0 / 0, which is NaN
    // and fails as well.
    const double diagonal = distance(points[1], points[2]);
    // NaN (a leg longer than the diagonal) fails both comparisons.
    return cornerAngleError(left, top, diagonal) < kRightAngleTolerance &&
           cornerAngleError(right, bottom, diagonal) < kRightAngleTolerance;
}

// Lets the engine search the whole image, given as a rectangle of width by height, for the target.
// Points are appended to out, which is not emptied first.
void TargetImage::targetRecognition(QList<QPoint>& out, const QString& path, double width, double height,
                                    int& status) const
{
    const KcPoint bottomRight{width, height}, bottomLeft{0, height}, topRight{width, 0}, topLeft{0, 0};
    KcCoordinatesRef whole = KcCoordinatesCreate(&bottomRight, &bottomLeft, &topRight, &topLeft);
    const EngineText image(path);
    int error = 0;
    KcCoordinatesRef found = KcTargetRecognitionAutoCropping(image.ref, whole, &error);
    if (error != 0 || !found) {
        scannerLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Failed to get Crop Mark Coordinates Reference. Error code: %1").arg(error));
    } else {
        // This order runs round the target, with bottom right before bottom left, unlike the
        // stored crop points.
        for (auto get : {KcCoordinatesGetTopLeft, KcCoordinatesGetTopRight, KcCoordinatesGetBottomRight,
                         KcCoordinatesGetBottomLeft}) {
            int ignored = 0;
            const KcPoint p = get(found, &ignored);
            out.append(QPoint(int(p.x), int(p.y)));
        }
    }
    KcCoordinatesRelease(found);
    KcCoordinatesRelease(whole);
    status = recognitionStatus(error);
}

// Codes without a case of their own all become -1, so the exact code is found only in the log.
int TargetImage::recognitionStatus(int libraryCode)
{
    switch (libraryCode) {
    case 0:
        return 0;
    case 14:
        return 11;
    case 79:
        return 9;
    case 80:
        return 10;
    default:
        return -1;
    }
}

QList<QPoint> TargetImage::toPoints(const QList<QPointF>& points)
{
    QList<QPoint> out;
    out.reserve(points.size());
    // Rounds to the nearest pixel, so 10.6 becomes 11.
    for (const QPointF& p : points)
        out.append(p.toPoint());
    return out;
}

// The rectangle test comes first, so a skewed set of points never reaches the grid. The user is
// warned here, and callers need only return.
bool TargetImage::checkedPatchGrid(QList<QPoint>& quads)
{
    if (hasRectangularCropPoints() && patchGrid(quads))
        return true;
    if (ScannerProfileWorkflow* wf = ScannerProfileWorkflow::current())
        wf->showWarning(tr("The crop points are not valid. Please try again."));
    return false;
}

void TargetImage::setDrawnQuads(const QList<QPoint>& patchQuads, const QList<QPoint>& rampQuads)
{
    m_patchQuads = patchQuads;
    m_grayRampQuads = rampQuads;
}

// The patches are built in a local list, so a failure leaves the workflow's list alone. They must
// be stored before the default reference is loaded, because the model pairs a reference with the
// patches the workflow holds at that moment.
bool TargetImage::handOverPatches(const QList<QColor>& colors)
{
    ScannerProfileWorkflow* wf = ScannerProfileWorkflow::current();
    PatchList_t patches;
    PatchVec vec(patches);
    if (!wf || !vec.setTargetsFromColors(colors, kRgbTargets))
        return false;
    wf->setPatches(patches);
    wf->referenceModel()->setTargetType(targetType());
    wf->loadDefaultReference(targetType());
    return true;
}

bool TargetImage::patchGrid(QList<QPoint>& quads)
{
    if (!m_pixmap || !hasFourCropPoints())
        return false;
    quads = toPoints(ImagePatchesColorExtractor::instance()->samplingAreaCorners(
        kFieldRows, kFieldColumns, m_cropPoints[0], m_cropPoints[1], m_cropPoints[2], m_cropPoints[3],
        false));
    return true;
}

// The ramp is taken as an upright strip that starts at the lower crop points and is wider by the
// margin on both sides. With lower corners (100, 900) and (1200, 900), margin 10 and height 80, it
// runs from (90, 900) to (1210, 980). The corner order is that of the crop points.
bool TargetImage::computeGrayRampCorners()
{
    if (!m_pixmap || !hasFourCropPoints())
        return false;
    const QPoint bl = m_cropPoints[2];
    const QPoint br = m_cropPoints[3];
    const int m = grayRampMargin();
    const int h = grayRampHeight();
    m_grayRampCorners = {QPoint(bl.x() - m, bl.y()), QPoint(br.x() + m, br.y()),
                         QPoint(bl.x() - m, bl.y() + h), QPoint(br.x() + m, br.y() + h)};
    return true;
}

bool TargetImage::grayRampGrid(QList<QPoint>& quads)
{
    // The ramp corners are computed on first need and kept until clearCropPoints empties them.
    if (!m_pixmap || (m_grayRampCorners.isEmpty() && !computeGrayRampCorners()))
        return false;
    quads = toPoints(ImagePatchesColorExtractor::instance()->samplingAreaCorners(
        1, kRampSteps, m_grayRampCorners[0], m_grayRampCorners[1], m_grayRampCorners[2], m_grayRampCorners[3],
        false));
    return true;
}

// Takes columns before rows, while the extractor takes rows before columns. An empty list means
// failure. The pixels come from m_imageReader, so after a rotation it is the rotated copy that is
// sampled.
QList<QColor> TargetImage::imageColorExtraction(QList<QPoint>& corners, int columns, int rows)
{
    if (!m_pixmap)
        return {};
    Logger* log = scannerLog();
    if (m_fileName.isEmpty()) {
        log->error(TINTORRA_LOG_LOCATION,
                   QStringLiteral("Image Color Extraction failed because the could not find TIFF file path"));
        return {};
    }
    if (corners.size() != 4) {
        log->error(TINTORRA_LOG_LOCATION,
                   QStringLiteral(
                       "Error [imageColorExtraction] crop points number incorrect. Expected %1 but Got %2")
                       .arg(QStringLiteral("4"))
                       .arg(corners.size()));
        return {};
    }
    for (const QPoint& p : corners)
        log->error(TINTORRA_LOG_LOCATION,
                   QStringLiteral("CROP MARK before extract x: %1 y : %2").arg(p.x()).arg(p.y()));
    const QList<QColor> colors = ImagePatchesColorExtractor::instance()->extractColors(
        rows, columns, corners[0], corners[1], corners[2], corners[3], *m_imageReader);
    log->info(QStringLiteral("*************************COLORS EXTRACTED (R, G, B)*************************"));
    for (int i = 0; i < colors.size(); ++i)
        log->info(QStringLiteral("(%1) %2 %3 %4")
                      .arg(i)
                      .arg(colors[i].red())
                      .arg(colors[i].green())
                      .arg(colors[i].blue()));
    log->info(QString(75, QLatin1Char('*')));
    return colors;
}

// Runs in a fixed order: field grid, field colours, ramp grid, ramp colours, ramp check,
// hand-over. The field has 264 colours, or 240 for the types that drop unmatched patches, and the
// 24 ramp colours follow, giving 288 or 264 patches.
bool TargetImage::extractPatches()
{
    if (!m_pixmap || !ScannerProfileWorkflow::current())
        return false;
    OverrideCursor wait(Qt::WaitCursor);
    QList<QPoint> quads;
    if (!checkedPatchGrid(quads))
        return false;
    // Quads hold four points per patch and colours one entry, so both lists lose the same patches
    // and stay in step.
    removeUnmatchedQuads(quads, 4);
    QList<QPoint> corners = m_cropPoints;
    QList<QColor> colors = imageColorExtraction(corners, kFieldColumns, kFieldRows);
    if (colors.isEmpty()) {
        scannerLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("There was an Error extracting color patches from image."));
        return false;
    }
    removeUnmatchedColors(colors, 1);
    QList<QPoint> rampQuads;
    if (!grayRampGrid(rampQuads)) {
        ScannerProfileWorkflow::current()->showWarning(tr("Could not find the gray ramp."));
        return false;
    }
    QList<QPoint> rampCorners = m_grayRampCorners;
    const QList<QColor> grays = imageColorExtraction(rampCorners, kRampSteps, 1);
    // No warning is shown here; the reason stays in m_grayRampStatus.
    if (!checkGrayRamp(grays))
        return false;
    if (!handOverPatches(colors + grays))
        return false;
    // Stored last, so an extraction that failed earlier does not leave quads that look like a
    // result.
    setDrawnQuads(quads, rampQuads);
    return true;
}

// Mean of the three channel differences, from 0 to 255: (255, 250, 245) against white gives (0 + 5
// + 10) / 3 = 5.
double TargetImage::colorDistance(const QColor& a, const QColor& b)
{
    return (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue())) /
           3.0;
}

// The channel spread is tested as well because the mean can hide a tint: (255, 190, 255) is only
// 21.7 from white, but its channels differ by 65, so it is refused.
bool TargetImage::isNearColor(const QColor& c, const QColor& reference, int tolerance)
{
    return colorDistance(c, reference) <= tolerance && std::abs(c.red() - c.green()) <= kNeutralSpread &&
           std::abs(c.red() - c.blue()) <= kNeutralSpread && std::abs(c.green() - c.blue()) <= kNeutralSpread;
}

// Expects white at the left end and black at the right. The light end uses the target's own
// tolerance, the dark end the fixed one. m_grayRampStatus is written only when the check fails.
bool TargetImage::checkGrayRamp(const QList<QColor>& grays)
{
    if (!ScannerProfileWorkflow::current() || grays.size() != kRampSteps)
        return false;
    const QColor first = grays.first();
    const QColor last = grays.last();
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const int t = grayRampTolerance();
    if (isNearColor(first, white, t) && isNearColor(last, black, kBlackTolerance))
        return true;
    const double contrast = colorDistance(first, last);
    if (isNearColor(first, black, t) && isNearColor(last, white, kBlackTolerance))
        m_grayRampStatus = kReversed;
    else if (contrast >= 25.0 && contrast <= 190.0)
        m_grayRampStatus = kLowContrast;
    else
        m_grayRampStatus = kUpsideDown;
    return false;
}

// These types lose the patches right at extraction. Others keep the full field, and
// ScannerReferenceModel may shorten it once a reference with 264 entries arrives.
bool TargetImage::removesUnmatched() const
{
    const int type = targetType();
    return type == 0 || type == 1 || (type >= 4 && type <= 6);
}

// Erases columns 19 to 21 of the first 8 rows, 24 patches in all, from a list stored row by row.
template <class List> void TargetImage::removeUnmatched(List& list, int entriesPerPatch) const
{
    int removed = 0;
    for (int r = 0; r < 8; ++r) {
        for (int c = 19; c < 22; ++c) {
            // Earlier erasures have moved the rest forward, so their count is subtracted. With
            // four entries per patch, column 19 of row 0 is at 76, column 20 at 80 - 4 = 76 again,
            // and column 19 of row 1 at 164 - 12 = 152.
            const int index = entriesPerPatch * (r * kFieldColumns + c) - removed;
            if (index < 0 || index + entriesPerPatch > list.size())
                continue;
            list.erase(list.begin() + index, list.begin() + index + entriesPerPatch);
            removed += entriesPerPatch;
        }
    }
}

// Does not ask removesUnmatched, unlike the two methods below: reduceScanTo264 calls it for types
// that are not in that list.
void TargetImage::removeUnmatchedPatches(PatchList_t& patches, int entriesPerPatch) const
{
    removeUnmatched(patches, entriesPerPatch);
}

void TargetImage::removeUnmatchedColors(QList<QColor>& colors, int entriesPerPatch) const
{
    if (removesUnmatched())
        removeUnmatched(colors, entriesPerPatch);
}

void TargetImage::removeUnmatchedQuads(QList<QPoint>& quads, int entriesPerPatch) const
{
    if (removesUnmatched())
        removeUnmatched(quads, entriesPerPatch);
}
