/*
 * Loads the reference colours of a scanned target and pairs them with the patches of the current
 * scanner workflow. A chosen file is decompressed when its suffix is mrf, then read by the CGATS
 * reader, and ends in accept, the one place that marks a reference as loaded. The workflow owns
 * the patches and the target image, so the methods that need them look it up at each use. The scan
 * must be in place first, because a reference is checked against the loaded image and paired with
 * its patches.
 */
#include "scanner/ScannerReferenceModel.h"

#include "cgats/CGATSFile.h"
#include "cgats/CGATSOptionsInfo.h"
#include "cgats/CGATSVersion.h"
#include "colour/MeasuredColorValue.h"
#include "logging/Logger.h"
#include "os/CheckedFileWriter.h"
#include "scanner/GzipText.h"
#include "scanner/ScannerLog.h"
#include "scanner/ScannerProfileWorkflow.h"
#include "scanner/ScannerTemporaryFolder.h"
#include "scanner/TargetImage.h"
#include "widgets/OverrideCursor.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

using namespace KcCT;

namespace {

// Scanned VJX patches per row. It turns a row and a column into a list index: row 2, column 3 is
// entry 2 * 29 + 3 = 61.
constexpr int kVjxRowLength = 29;

bool isVjx(int type)
{
    return type >= 13 && type <= 15;
}

// The IT8 kinds whose 264-entry references describe a 288-patch scan.
bool reducesTo264(int type)
{
    switch (type) {
    case 2:
    case 3:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
        return true;
    default:
        return false;
    }
}

// The two looser pairs work one way only: a reference of type 9 fits a loaded target of type 8,
// but a reference of type 8 is refused for a loaded type 9.
bool typesAgree(int referenceType, int loadedType)
{
    return referenceType == loadedType || (referenceType == 9 && loadedType == 8) ||
           (referenceType == 12 && loadedType == 11);
}

} // namespace

bool ScannerReferenceModel::loadReferenceFile(const QString& path, QString& errorText)
{
    scannerLog()->info(QStringLiteral("loading reference file for scanner %1").arg(path));
    QString readPath = path;
    if (QFileInfo(path).suffix() == QLatin1String("mrf") &&
        !decompressReferenceFile(path, readPath, errorText)) {
        // Replaces the text set by the decompression, because this one names the chosen file.
        errorText = tr("Failed to decompress the reference file: %1").arg(path);
        return false;
    }
    if (readPath == path)
        return readReferenceFile(path, errorText);
    // The model remembers the file the user chose, not its private copy.
    const bool read = readReferenceFile(readPath, errorText);
    if (read)
        m_referenceFilePath = path;
    return read;
}

bool ScannerReferenceModel::decompressReferenceFile(const QString& path, QString& decompressedPath,
                                                    QString& errorText)
{
    QString text;
    if (!readGzipTextFile(path, text) || text.isEmpty()) {
        errorText = tr("Failed to decompress the reference file.");
        return false;
    }
    const QString folder = scannerTemporaryFolder();
    // baseName stops at the first dot, so chart.v2.mrf is saved as chart.tmp.
    const QString copy = QDir(folder).filePath(QFileInfo(path).baseName() + QStringLiteral(".tmp"));
    if (folder.isEmpty() || !os::CheckedFileWriter::writeFile(copy, text.toUtf8())) {
        errorText = tr("Decompressed the file successfully but failed to save the contents.");
        return false;
    }
    decompressedPath = copy;
    return true;
}

bool ScannerReferenceModel::readReferenceFile(const QString& path, QString& errorText)
{
    if (!QFileInfo::exists(path)) {
        errorText = tr("Error finding reference file: \n\n%1").arg(path);
        return false;
    }
    CGATSOptionsInfo options;
    std::unique_ptr<CGATSFile> reader(openCgatsFileForReading(path, options));
    if (!reader) {
        errorText = tr("Error opening reference file: \n\n%1.").arg(path);
        return false;
    }
    OverrideCursor wait(Qt::WaitCursor);
    PatchList_t reference;
    QString readPath = path;
    int status = reader->loadReference(readPath, reference);
    // Lines that end in bare carriage returns need a converted copy, which goes to the private
    // folder. path keeps naming the original, and that is what accept records.
    if (status == CGATSFile::kCarriageReturnsOnly) {
        readPath = upgradeCgatsLineEndings(path, scannerTemporaryFolder());
        if (readPath.isEmpty() || !QFileInfo::exists(readPath))
            return false;
    }
    // Any status but loaded gets one more read, from the converted copy or from the same file. The
    // list is emptied first so that entries of the failed read cannot shift the pairing by
    // position.
    if (status != CGATSFile::kLoaded) {
        reference.clear();
        status = reader->loadReference(readPath, reference);
        if (status != CGATSFile::kLoaded) {
            errorText = tr("Error reading from reference file: \n\n%1").arg(path);
            return false;
        }
    }
    return accept(path, cgatsTargetTypeOfReferenceKind(reader->referenceKind()),
                  reader->referenceDescription(), reference, errorText);
}

// The type is checked before anything changes; the scan is reduced and paired
// on copies, which replace the workflow's patches only when pairing succeeds.
bool ScannerReferenceModel::accept(const QString& path, int referenceType, const QString& date,
                                   PatchList_t reference, QString& errorText)
{
    ScannerProfileWorkflow* wf = ScannerProfileWorkflow::current();
    const TargetImage* image = wf ? wf->targetImage() : nullptr;
    // Without a workflow or an image this is -1, and the message below shows that number.
    const int loadedType = image ? image->targetType() : -1;
    if (!image || !typesAgree(referenceType, loadedType)) {
        errorText = tr("Target type of the reference must agree with the target type that is loaded.\n\n"
                       "Reference target type: %1\n   Loaded target type: %2")
                        .arg(referenceType)
                        .arg(loadedType);
        return false;
    }
    // Taken before the reduction and the VJX placement, which both replace the workflow's patches,
    // so that a failed pairing can undo them.
    const PatchList_t before = wf->patches();
    if (reducesTo264(referenceType) && reference.size() == 264 && before.size() == 288)
        reduceScanTo264();
    if (isVjx(referenceType)) {
        PatchList_t placed;
        // placed holds scan patches in reference order with the reference colours added. reference
        // takes that list, while the one given to the workflow loses its measurements, so
        // setReferenceColors gets two lists of the same length and order.
        if (pairByRowAndColumn(wf->patches(), reference, placed)) {
            reference = placed;
            for (Patch& patch : placed)
                patch.clearMeasurements();
            wf->setPatches(placed);
        }
    }
    if (!wf->setReferenceColors(reference)) {
        wf->setPatches(before);
        // A failed pairing is reported by the false result alone, without a text.
        errorText.clear();
        return false;
    }
    m_referenceFilePath = path;
    m_targetType = referenceType;
    m_referenceDate = date;
    m_referenceLoaded = true;
    return true;
}

// The 24 greys are split off first, so the removal works on the 12 x 22 field alone: 264 - 24 =
// 240 field patches, plus 24 greys, gives 264.
void ScannerReferenceModel::reduceScanTo264()
{
    ScannerProfileWorkflow* wf = ScannerProfileWorkflow::current();
    if (!wf || !wf->targetImage() || wf->patches().size() != 288)
        return;
    PatchList_t first = wf->patches().mid(0, 264);
    const PatchList_t gray = wf->patches().mid(264, 24);
    wf->targetImage()->removeUnmatchedPatches(first, 1);
    wf->setPatches(first + gray);
}

// Works on a copy of the scan and fills placed only on success. Entries outside the grid or
// without a colour are skipped and do not count as a failure, so placed can be shorter than
// reference.
bool ScannerReferenceModel::pairByRowAndColumn(const PatchList_t& scan, const PatchList_t& reference,
                                               PatchList_t& placed)
{
    if (scan.size() < reference.size())
        return false;
    PatchList_t copy = scan;
    PatchList_t out;
    for (const Patch& entry : reference) {
        const int row = entry.location().row();
        const int column = entry.location().column();
        const int index = row * kVjxRowLength + column;
        MeasuredColorValue* measurement = nullptr;
        // The column limit matters even when the index is in range: column 29 of one row would
        // land on column 0 of the next.
        if (row < 0 || column < 0 || column >= kVjxRowLength || index >= copy.size() ||
            !entry.measuredColor(0u, measurement))
            continue;
        Patch& target = copy[index];
        auto* copied = new MeasuredColorValue(*measurement);
        // The patch owns the copied colour only once it has accepted it; a refused one is deleted
        // here.
        if (!target.addMeasuredColor(copied)) {
            delete copied;
            return false;
        }
        target.location().setRow(row);
        target.location().setColumn(column);
        out.append(target);
    }
    placed = out;
    return true;
}

// Resets the model only; the workflow's patches are not touched.
void ScannerReferenceModel::clear()
{
    m_targetType = -1;
    m_referenceFilePath.clear();
    m_referenceDate.clear();
    m_referenceLoaded = false;
}

// Crop points are ordered top left, top right, bottom left, bottom right, so 2 and 3 are the lower
// corners. The four-point test keeps at() in range for 0 to 3, and out is untouched on failure.
bool ScannerReferenceModel::cropPoint(int index, QPoint& out) const
{
    const ScannerProfileWorkflow* wf = ScannerProfileWorkflow::current();
    if (!wf || !wf->targetImage() || !wf->targetImage()->hasFourCropPoints())
        return false;
    out = wf->targetImage()->cropPoints().at(index);
    return true;
}

bool ScannerReferenceModel::thirdCropPoint(QPoint& out) const
{
    return cropPoint(2, out);
}

bool ScannerReferenceModel::fourthCropPoint(QPoint& out) const
{
    return cropPoint(3, out);
}
