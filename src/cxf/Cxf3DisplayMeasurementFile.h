#pragma once

#include "cxf/Cxf3MeasurementFile.h"

#include <QMap>

class DisplayMeasurementInfo;

// The display measurement record with the display-profile parameters in one
// CxF3 document: per kind of display patches their RGB targets and emissive
// XYZ measurements, the flare measurements, the parameters and their custom
// attributes. The display measurement and patch-set pages save and load it
// as a file, the display profile page takes it as text.
class Cxf3DisplayMeasurementFile : public Cxf3MeasurementFile
{
public:
    explicit Cxf3DisplayMeasurementFile(LogStream* log);
    ~Cxf3DisplayMeasurementFile() override;

    // The record with the parameters as CxF text; measurements and flare
    // only when included.
    bool saveToString(const DisplayMeasurementInfo& record, KcProfileParamsRef params, QString& text,
                      bool includeMeasurements);
    // The same, the attributes joined to the parameters' custom attributes,
    // written whole to the path.
    bool saveWithAttributes(const DisplayMeasurementInfo& record, KcProfileParamsRef params,
                            const QMap<QString, QString>& attributes, const QString& path,
                            bool includeMeasurements);
    // Reads the document into the record and fills the caller's display
    // parameters; codes 19 and 39 also read measurements and flare. The
    // record changes only when the whole document was read.
    bool loadDisplayData(DisplayMeasurementInfo& record, KcProfileParamsRef params, int code,
                         QMap<QString, QString>& attributes);
    bool loadWithAttributes(const QString& path, DisplayMeasurementInfo& record, KcProfileParamsRef params,
                            QMap<QString, QString>& attributes, int code);

private:
    struct Group
    {
        QString name;
        QVector<KcColorRef> colors;
    };
    bool collectGroups(const DisplayMeasurementInfo& record, bool includeMeasurements, QList<Group>& groups);
    bool saveDisplayDataToCxf3(const QList<Group>& groups, KcProfileParamsRef params);
    bool addAttributesToParams(KcProfileParamsRef params, const QMap<QString, QString>& attributes);
};
