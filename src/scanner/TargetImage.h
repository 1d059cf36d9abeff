#pragma once

#include "colour/Patch.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>

class ImageProcessor;
class QPixmap;
class QSize;

// One scanned or photographed reference target: the image, the four crop
// points (top-left, top-right, bottom-left, bottom-right) that frame its patch
// field, and the operations that find and check them, rotate the image and
// extract one RGB colour per patch for the scanner workflow. The base class
// lays out the IT8 targets: a 12 x 22 field between four crop marks and a
// 24-step grey ramp below it. GUI thread only.
class TargetImage : public QObject
{
    Q_OBJECT

public:
    // The grey-ramp finding of the last check.
    enum GrayRampStatus
    {
        kUpsideDown = 0,
        kReversed = 1,
        kNoFinding = 2,
        kLowContrast = 3
    };

    explicit TargetImage(const QString& fileName);
    ~TargetImage() override;

    // A new image of the kind, or null (logged) for an unknown type id.
    static TargetImage* create(const QString& fileName, int typeId);
    // A scan of the kind that both the pages and the pixel reader can read,
    // or null with the reason, worded for the user. Owned by the caller.
    static TargetImage* load(const QString& fileName, int typeId, QString& error);
    // One prototype per kind, in the order of the load page's list.
    static const QList<TargetImage*>& allTargets();
    static QString targetNameForType(int typeId);
    static QString standardNameForType(int typeId);

    virtual int targetType() const = 0;
    virtual const QString& targetName() const = 0;
    virtual const QString& standardName() const = 0;
    virtual int recommendedResolution() const = 0;
    virtual int engineTargetType(int patchCount) const = 0;
    virtual int auxiliaryValue() const = 0;
    virtual int grayRampMargin() const = 0;
    virtual int grayRampHeight() const = 0;
    virtual int grayRampTolerance() const = 0;
    virtual bool isCompressed() const;
    virtual bool resolution(double& x, double& y) const;
    virtual bool rotate(double degrees);
    // Finds the crop marks; true when all four were found and give four crop
    // points inside the image.
    virtual bool autoCrop();
    // Lays the grids over the crop points, extracts and checks the colours
    // and hands the patches to the current scanner workflow.
    virtual bool extractPatches();
    virtual bool patchGrid(QList<QPoint>& quads);
    virtual bool grayRampGrid(QList<QPoint>& quads);
    virtual QList<QColor> imageColorExtraction(QList<QPoint>& corners, int columns, int rows);

    const QPixmap* pixmap() const { return m_pixmap.get(); }
    const QString& fileName() const { return m_fileName; }
    const QString& workingFile() const { return m_workingFile; }
    const QList<QPoint>& cropPoints() const { return m_cropPoints; }
    const QList<QPoint>& grayRampCorners() const { return m_grayRampCorners; }
    // The sampling outlines of the last successful extraction, four points a
    // patch, for the pages to draw.
    const QList<QPoint>& patchQuads() const { return m_patchQuads; }
    const QList<QPoint>& grayRampQuads() const { return m_grayRampQuads; }
    int grayRampStatus() const { return m_grayRampStatus; }
    void setGrayRampStatus(int status) { m_grayRampStatus = status; }

    bool hasFourCropPoints() const { return m_cropPoints.size() == 4; }
    // Also empties the current scanner workflow's patches: patches never
    // outlive the crop points they came from.
    void clearCropPoints();
    // Answers whether four crop points are held afterwards.
    bool setCropPoints(const QList<QPoint>& points);
    bool sortCropPoints(const QList<QPoint>& in, QList<QPoint>& out) const;
    bool isRectangular(const QList<QPoint>& points) const;
    bool hasRectangularCropPoints() const { return isRectangular(m_cropPoints); }
    static double cornerAngleError(double a, double b, double c);
    void targetRecognition(QList<QPoint>& out, const QString& path, double width, double height,
                           int& status) const;
    static int recognitionStatus(int libraryCode);

    bool computeGrayRampCorners();
    bool checkGrayRamp(const QList<QColor>& grays);
    static bool isNearColor(const QColor& c, const QColor& reference, int tolerance);
    static double colorDistance(const QColor& a, const QColor& b);
    void removeUnmatchedPatches(KcCT::PatchList_t& patches, int entriesPerPatch) const;
    void removeUnmatchedColors(QList<QColor>& colors, int entriesPerPatch) const;
    void removeUnmatchedQuads(QList<QPoint>& quads, int entriesPerPatch) const;

signals:
    void sgAutoCropComplete();

protected:
    ImageProcessor* imageReader() const { return m_imageReader.get(); }
    // Hands the colours to the scanner workflow as its new patch list and
    // loads the kind's reference; false when no patch list can be made.
    bool handOverPatches(const QList<QColor>& colors);
    void setDrawnQuads(const QList<QPoint>& patchQuads, const QList<QPoint>& rampQuads);
    // The field's outlines when the crop points form a near rectangle; warns
    // and answers false otherwise.
    bool checkedPatchGrid(QList<QPoint>& quads);
    static QList<QPoint> toPoints(const QList<QPointF>& points);

    const QString m_transmissiveSuffix;
    const QString m_reflectiveSuffix;

private:
    // Reads the copy of the file for the screen into the pixmap (null when the reader fails) once the
    // file has shown itself a scan of a scan's size; why it is not opened otherwise, for the user.
    QString readScreenCopy(const QString& path);
    // Why the file is not opened when it declares more pixels than a scan needs.
    static QString sizeRefusal(const QString& fileName, const QSize& declared);
    // The user's message for a scan that cannot be read, and the reason when one is known; a scan that is
    // not there is not advised to be saved in another format.
    static QString unreadable(const QString& fileName, const QString& reason);
    template <class List> void removeUnmatched(List& list, int entriesPerPatch) const;
    bool removesUnmatched() const;

    std::unique_ptr<QPixmap> m_pixmap;
    const QString m_fileName;
    QString m_refusal;
    QString m_workingFile;
    QList<QPoint> m_cropPoints;
    std::unique_ptr<ImageProcessor> m_imageReader;
    QList<QPoint> m_grayRampCorners;
    int m_grayRampStatus = kNoFinding;
    QList<QPoint> m_patchQuads;
    QList<QPoint> m_grayRampQuads;
};
