#pragma once

#include "colour/Patch.h"

#include <QObject>
#include <QPoint>
#include <QString>

// The reference file of the scanned target: loads it (decompressing ".mrf"
// files first), reads it with the IT8 and VJX reference readers, checks that
// it describes the kind of target loaded and pairs its colours with the scan.
// GUI thread only; the workflow and target image are the current scanner
// workflow's.
class ScannerReferenceModel : public QObject
{
    Q_OBJECT

public:
    int targetType() const { return m_targetType; }
    void setTargetType(int type) { m_targetType = type; }
    const QString& referenceFilePath() const { return m_referenceFilePath; }
    const QString& referenceDate() const { return m_referenceDate; }
    bool isReferenceLoaded() const { return m_referenceLoaded; }

    // True when the file was accepted and paired with the scan. A refused or
    // unpaired file leaves the model and the scan as they were.
    bool loadReferenceFile(const QString& path, QString& errorText);
    bool readReferenceFile(const QString& path, QString& errorText);
    // Writes the decompressed copy into the process's private folder.
    bool decompressReferenceFile(const QString& path, QString& decompressedPath, QString& errorText);
    // The 288-patch scan (12 x 22 field, then 24 grey) as a 264-patch one.
    void reduceScanTo264();
    // VJX placement: rows of 29 scanned patches, reference rows and columns
    // counted from 0 as the readers give them.
    static bool pairByRowAndColumn(const KcCT::PatchList_t& scan, const KcCT::PatchList_t& reference,
                                   KcCT::PatchList_t& placed);
    void clear();
    bool thirdCropPoint(QPoint& out) const;
    bool fourthCropPoint(QPoint& out) const;

private:
    bool accept(const QString& path, int referenceType, const QString& date, KcCT::PatchList_t reference,
                QString& errorText);
    bool cropPoint(int index, QPoint& out) const;

    int m_targetType = -1;
    QString m_referenceFilePath;
    QString m_referenceDate;
    bool m_referenceLoaded = false;
};
