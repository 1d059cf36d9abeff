#pragma once

#include <QMetaType>
#include <QString>

// One display technology type of the colorimeter: the calibration matrix it
// applies, by its display name and the instrument's internal key.
struct CalibrationMatrix
{
    QString name;
    QString internalKey;

    void setInternalKey(const QString& key)
    {
        internalKey = key;
        name = key;
    }
};

Q_DECLARE_METATYPE(CalibrationMatrix)
