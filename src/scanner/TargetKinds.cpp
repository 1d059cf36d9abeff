/*
 * Keeps the constants of the target kinds in one table and turns a type id into the image object
 * that uses them. Kinds with the plain IT8 layout leave finding, gridding and extracting to the
 * base class, while the Referix and VJX layouts replace parts of that path. Both extractPatches()
 * versions here check the outlines, read one colour per cell, hand the colours to the current
 * scanner workflow, and only then store the outlines to draw.
 */
#include "scanner/TargetKinds.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "scanner/ImagePatchesColorExtractor.h"
#include "scanner/ImageProcessor.h"
#include "scanner/ScannerLog.h"
#include "scanner/ScannerProfileWorkflow.h"
#include "widgets/OverrideCursor.h"

#include <QCoreApplication>
#include <QPixmap>

#include <memory>
#include <vector>

namespace {

constexpr int kVjxRows = 22;
constexpr int kVjxColumns = 29;
constexpr int kVjxMarkInset = 13;

// The first value of a row must match the id used in create() and in the class templates. Display
// names are only marked for translation here; the constructor translates them. As an example of
// the engine columns, id 2 gives engine kind 7 for 264 patches and 10 for any other count, while
// id 4 gives 7 for both.
const TargetKind kKinds[] = {
    {0, QT_TRANSLATE_NOOP("TargetImage", "Corvane Referix 24"), "Referix 24 ", false, "", 300, 0, 0, 150, 45,
     120, 50},
    {1, QT_TRANSLATE_NOOP("TargetImage", "Corvane Referix SG"), "Referix SG ", false, "", 300, 1, 1, 150, 45,
     120, 50},
    {2, QT_TRANSLATE_NOOP("TargetImage", "Corvane Reflective"), "IT8.7/2", false, "", 200, 7, 10, 150, 45,
     120, 50},
    {3, QT_TRANSLATE_NOOP("TargetImage", "Corvane Transparency 4x5"), "IT8.7/1", true, "", 300, 7, 10, 150,
     50, 120, 75},
    {4, QT_TRANSLATE_NOOP("TargetImage", "Kodak Reflective"), "IT8.7/2", false, ", Q60", 200, 7, 7, 150, 50,
     120, 80},
    {5, QT_TRANSLATE_NOOP("TargetImage", "Kodak Transparency 4x5"), "IT8.7/1", true, ", Q60", 300, 7, 7, 150,
     50, 120, 80},
    {6, QT_TRANSLATE_NOOP("TargetImage", "Kodak Transparency 35mm"), "IT8.7/1", true, ", Q60E3", 800, 7, 7,
     100, 40, 85, 80},
    {7, QT_TRANSLATE_NOOP("TargetImage", "Harrowick Reflective"), "IT8.7/2", false, "", 200, 7, 10, 150, 45,
     120, 50},
    {8, QT_TRANSLATE_NOOP("TargetImage", "Harrowick Transparency 4x5"), "IT8.7/1", true, "", 300, 7, 10, 150,
     50, 120, 75},
    {9, QT_TRANSLATE_NOOP("TargetImage", "Harrowick Transparency 35mm"), "IT8.7/1", true, "", 800, 7, 10, 150,
     50, 120, 75},
    {10, QT_TRANSLATE_NOOP("TargetImage", "LaserSoft Reflective"), "IT8.7/2", false, "", 200, 7, 10, 150, 45,
     120, 50},
    {11, QT_TRANSLATE_NOOP("TargetImage", "LaserSoft Transparency 4x5"), "IT8.7/1", true, "", 300, 7, 10, 150,
     50, 120, 75},
    {12, QT_TRANSLATE_NOOP("TargetImage", "LaserSoft Transparency 35mm"), "IT8.7/1", true, "", 800, 7, 10,
     150, 50, 120, 75},
    {13, QT_TRANSLATE_NOOP("TargetImage", "Brellow VJX Reflective"), "VJX ", false, "", 200, 11, 11, 150, 45,
     120, 50},
    {14, QT_TRANSLATE_NOOP("TargetImage", "Brellow VJX 4x5 Transmissive"), "VJX 4x5", true, "", 300, 11, 11,
     150, 45, 120, 50},
    {15, QT_TRANSLATE_NOOP("TargetImage", "Brellow VJX 35mm Transmissive"), "VJX 35mm", true, "", 800, 11, 11,
     150, 45, 120, 50},
};

// The order of the load page's list.
constexpr int kListOrder[] = {0, 1, 2, 3, 4, 5, 6, 13, 14, 15, 7, 9, 8, 10, 12, 11};

// Shifts each corner along both image axes, inwards for a positive amount and outwards for a
// negative one. With 13, a top-left corner at (100, 100) goes to (113, 113) and a bottom-right one
// at (900, 700) to (887, 687).
QList<QPoint> moved(QList<QPoint> corners, int by)
{
    static const int kDirection[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (int i = 0; i < 4 && i < corners.size(); ++i)
        corners[i] += QPoint(kDirection[i][0] * by, kDirection[i][1] * by);
    return corners;
}

} // namespace

// The result points into the static table, so an image can hold a reference to it for its whole
// life.
const TargetKind* targetKind(int typeId)
{
    for (const TargetKind& kind : kKinds)
        if (kind.typeId == typeId)
            return &kind;
    return nullptr;
}

TargetImage* TargetImage::create(const QString& fileName, int typeId)
{
    const TargetKind* kind = targetKind(typeId);
    if (!kind) {
        scannerLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Unsupported target type: %1.").arg(typeId));
        return nullptr;
    }
    // Unknown ids have already left with null, so the default case stands for id 15 alone. A kind
    // added to the table needs its own case, or it would be made as the VJX 35mm kind.
    switch (typeId) {
    case 0:
        return new CorvaneReferix24Image(fileName);
    case 1:
        return new CorvaneReferixSGImage(fileName);
    case 2:
        return new CorvaneReflectiveImage(fileName);
    case 3:
        return new CorvaneTransmissiveImage(fileName);
    case 4:
        return new KodakReflectiveImage(fileName);
    case 5:
        return new KodakTransmissiveImage(fileName);
    case 6:
        return new Kodak35mmTransmissiveImage(fileName);
    case 7:
        return new HarrowickReflectiveImage(fileName);
    case 8:
        return new Harrowick4x5TransmissiveImage(fileName);
    case 9:
        return new Harrowick35mmTransmissiveImage(fileName);
    case 10:
        return new LaserSoftReflectiveImage(fileName);
    case 11:
        return new LaserSoft4x5TransmissiveImage(fileName);
    case 12:
        return new LaserSoft35mmTransmissiveImage(fileName);
    case 13:
        return new BrellowVJXReflectiveImage(fileName);
    case 14:
        return new BrellowVJXTransmissiveImage(fileName);
    default:
        return new BrellowVJX35mmTransmissiveImage(fileName);
    }
}

// Made once and kept for the life of the process; the holder frees them at its end.
const QList<TargetImage*>& TargetImage::allTargets()
{
    static std::vector<std::unique_ptr<TargetImage>> owned;
    static QList<TargetImage*> prototypes;
    if (prototypes.isEmpty()) {
        // Each id in the list has a table row, so create() gives no null here. Names are
        // translated as a prototype is made and keep the language in force at the first call.
        for (int typeId : kListOrder) {
            owned.emplace_back(create(QString(), typeId));
            prototypes.append(owned.back().get());
        }
    }
    return prototypes;
}

// The base is built first, so its suffixes are ready when the standard name is joined. For id 6
// that is IT8.7/1, the transmissive suffix, then the Q60E3 tail.
IT8TargetImage::IT8TargetImage(const QString& fileName, const TargetKind& kind)
    : TargetImage(fileName), m_kind(kind),
      m_name(QCoreApplication::translate("TargetImage", kind.displayName)),
      m_standardName(QLatin1String(kind.standardWord) +
                     (kind.transmissive ? m_transmissiveSuffix : m_reflectiveSuffix) +
                     QLatin1String(kind.standardTail))
{
}

ReferixTargetImage::ReferixTargetImage(const QString& fileName, const TargetKind& kind)
    : IT8TargetImage(fileName, kind)
{
    imageReader()->setFullAreaGrid(true);
}

bool ReferixTargetImage::autoCrop()
{
    if (!pixmap())
        return false;
    // Cleared before the search, so that a failed recognition does not leave the previous crop
    // points in place.
    clearCropPoints();
    QList<QPoint> points;
    int status = 0;
    targetRecognition(points, workingFile(), pixmap()->width(), pixmap()->height(), status);
    bool found = status == 0 && setCropPoints(points);
    if (status != 0)
        scannerLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Autocrop failed on image. Target=%1, File=%2.").arg(targetName(), fileName()));
    // Sent after success and failure alike, but not when there is no pixmap.
    emit sgAutoCropComplete();
    return found;
}

bool ReferixTargetImage::patchGrid(QList<QPoint>& quads)
{
    if (!pixmap() || !hasFourCropPoints())
        return false;
    const QList<QPoint>& c = cropPoints();
    quads = toPoints(ImagePatchesColorExtractor::instance()->samplingAreaCorners(rows(), columns(), c[0],
                                                                                 c[1], c[2], c[3], true));
    return true;
}

// The counts passed in are ignored because the kind fixes them: 6 columns by 4 rows for id 0, 14
// by 10 for id 1. The base takes columns first, samplingAreaCorners() rows first.
QList<QColor> ReferixTargetImage::imageColorExtraction(QList<QPoint>& corners, int, int)
{
    return TargetImage::imageColorExtraction(corners, columns(), rows());
}

bool ReferixTargetImage::extractPatches()
{
    if (!pixmap() || !ScannerProfileWorkflow::current())
        return false;
    OverrideCursor wait(Qt::WaitCursor);
    QList<QPoint> quads;
    if (!checkedPatchGrid(quads))
        return false;
    // A copy, because the extraction takes its corners by non-const reference and could change the
    // stored crop points.
    QList<QPoint> corners = cropPoints();
    const QList<QColor> colors = imageColorExtraction(corners, columns(), rows());
    // The list must hold one colour per cell, 24 for id 0 and 140 for id 1; otherwise nothing is
    // handed over.
    if (colors.size() != rows() * columns() || !handOverPatches(colors))
        return false;
    setDrawnQuads(quads, {});
    return true;
}

BrellowVJXReflectiveImage::BrellowVJXReflectiveImage(const QString& fileName)
    : BrellowVJXReflectiveImage(fileName, *targetKind(13))
{
}

BrellowVJXReflectiveImage::BrellowVJXReflectiveImage(const QString& fileName, const TargetKind& kind)
    : IT8TargetImage(fileName, kind)
{
}

// Row 0 keeps columns 0, 1, 14, 15, 27 and 28. Rows 2 to 18 lack the first and last column, except
// rows 10 and 11, which are full like row 1. In all, 540 of the 638 cells carry a patch. The
// arguments are not range-checked.
bool BrellowVJXReflectiveImage::hasPatch(int row, int column)
{
    switch (row) {
    case 0:
        return !((column >= 2 && column <= 13) || (column >= 16 && column <= 26));
    case 19:
        return column > 12;
    case 20:
        return !(column >= 1 && column <= 12);
    case 21:
        return !((column >= 2 && column <= 13) || (column >= 16 && column <= 23));
    default:
        return !(row >= 2 && row <= 18 && row != 10 && row != 11 &&
                 (column == 0 || column == kVjxColumns - 1));
    }
}

bool BrellowVJXReflectiveImage::patchGrid(QList<QPoint>& quads)
{
    if (!pixmap() || !hasFourCropPoints())
        return false;
    const QList<QPoint> c = moved(cropPoints(), kVjxMarkInset);
    const QList<QPoint> all = toPoints(ImagePatchesColorExtractor::instance()->samplingAreaCorners(
        kVjxRows, kVjxColumns, c[0], c[1], c[2], c[3], true));
    quads.clear();
    // Cells run row by row with four points each: cell 27 is row 0, column 27, and its outline
    // starts at point 108.
    for (int cell = 0; cell < kVjxRows * kVjxColumns; ++cell)
        if (hasPatch(cell / kVjxColumns, cell % kVjxColumns))
            quads += all.mid(4 * cell, 4);
    return true;
}

QList<QColor> BrellowVJXReflectiveImage::imageColorExtraction(QList<QPoint>& corners, int, int)
{
    if (corners.size() == 4)
        corners = moved(corners, -kVjxMarkInset);
    return TargetImage::imageColorExtraction(corners, kVjxColumns, kVjxRows);
}

bool BrellowVJXReflectiveImage::extractPatches()
{
    ScannerProfileWorkflow* wf = ScannerProfileWorkflow::current();
    if (!pixmap() || !wf)
        return false;
    OverrideCursor wait(Qt::WaitCursor);
    QList<QPoint> quads;
    if (!checkedPatchGrid(quads))
        return false;
    QList<QPoint> corners = cropPoints();
    const QList<QColor> colors = imageColorExtraction(corners, kVjxColumns, kVjxRows);
    if (colors.size() != kVjxRows * kVjxColumns)
        return false;
    // The first cell must be lighter than the last, and equal lightness is refused too. Testing
    // before the hand-over keeps a turned scan from replacing the workflow's patches.
    if (colors.first().lightness() <= colors.last().lightness()) {
        wf->showWarning(TargetImage::tr("Please rotate and rescan your target before you try again."));
        return false;
    }
    if (!handOverPatches(colors))
        return false;
    setDrawnQuads(quads, {});
    return true;
}
