#pragma once

#include "KcCxf3.h"
#include "colour/Patch.h"

#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Imports the colours of any CxF3 file, files of other programs included:
// finds the object types holding L*a*b*, spectral or device values, reads
// device targets into a patch list and measurements into the same patches.
// Every failure is one error line in the main log file.
class CxfFile
{
public:
    CxfFile() = default;
    virtual ~CxfFile();
    CxfFile(const CxfFile&) = delete;
    CxfFile& operator=(const CxfFile&) = delete;

    virtual bool open(const QString& path);
    virtual bool read();
    virtual bool close();
    virtual bool isOpen();
    virtual bool isRead() { return read_; }

    // Parses CxF text held in memory, so no file needs to be written first.
    bool openText(const QString& text);

    bool getObjectTypes(QStringList& names);
    // Each group once, named by the first wanted space it holds.
    bool findLabOrSpectralObjectTypes(const QList<int>& colorSpaces, QStringList& names);
    // Device targets (RGB, CMYK, 5 to 8 colours) of a group into a fresh list.
    bool getTargetColors(const QString& objectType, int colorSpace, KcCT::PatchList_t& patches);
    // Lab or spectral measurements of a group; an empty list gets one patch
    // per colour, a filled one must hold exactly as many patches and is left
    // as it was when the counts differ. A condition of -1 is read from the
    // file's measurement specification.
    bool getMeasuredColors(const QString& objectType, KcCT::PatchList_t& patches, int condition);
    bool getMeasurementID(const QString& objectType, QString& id);
    bool getDeviceIllumination(const QString& id, int& value);
    bool getDeviceFilterType(const QString& id, int& value);
    QString getCalibrationStandard(const QString& objectType);
    // The standard of the first object type whose declared standard is
    // known; without one the user declares it. False when cancelled.
    bool chooseCalibrationStandard(const QString& prompt, int& standard);

    KcStreamHandle document() const { return document_; }
    // The objects of the file read that were left out whole or in part, each
    // named with the reason; each is also a line in the main log file.
    const QStringList& skippedObjects() const { return skipped_; }

private:
    bool readColors(const QString& objectType, int colorSpace, KcColorRef*& colors, int& count);
    bool openDocument();
    int conditionOf(const QString& objectType);
    bool takeDocument(const QByteArray& utf8);

    KcStreamHandle document_ = nullptr;
    bool read_ = false;
    QFile file_;
    QString path_;
    QStringList skipped_;
};

// The calibration standard a CxF text names: the first standard, in code
// order, whose short name the text contains regardless of case; 0 for none.
int calibrationStandardFromName(const QString& text);
// Declares the standard of the patches' spectra, then converts them to the
// target standard.
bool declareAndConvertCalibration(KcCT::PatchList_t& patches, int declared, int target);
// A short display name of an engine colour space, for log lines.
QString colorSpaceLabel(int colorSpace);
