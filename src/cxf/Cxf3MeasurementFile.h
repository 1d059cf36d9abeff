#pragma once

#include "cxf/CxfIO.h"

#include <QString>

// A CxF3 file of a measured chart, version 1.0: written by other
// applications of the engine and only read here, so it names no
// per-condition groups.
class Cxf3MeasurementFile : public CxfIO
{
public:
    explicit Cxf3MeasurementFile(LogStream* log);

    // The group under which the file keeps the data of a measurement
    // condition and base name; false when the file has no such group.
    virtual bool conditionObjectTypeName(int condition, const QString& baseName, QString& name) const;
    // The same name, or an empty text.
    QString conditionObjectTypeName(int condition, const QString& baseName) const;

    QString name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

private:
    QString name_;
};

// A new measurement file over the CxF data embedded in the profile, owned by
// the caller; version receives 2 for a version 1.0 file and 3 for 1.1. Null,
// after logging the engine's error, when the data cannot be opened or is of
// neither version.
Cxf3MeasurementFile* openMeasurementFileFromProfile(const QString& profilePath, int& version);
