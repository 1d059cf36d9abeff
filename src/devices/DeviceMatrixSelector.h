#pragma once

#include <QObject>
#include <QString>

class MatrixXMLParser;
struct DeviceProfileRecord;

// Names the colorimeter calibration matrix of a display: the user's stored
// choice first, then the display-technology list's entry for the display.
class DeviceMatrixSelector : public QObject
{
    Q_OBJECT

public:
    // Uses the process-wide display-technology list.
    explicit DeviceMatrixSelector(QObject* parent = nullptr);
    // Uses the given list, which must outlive the selector.
    explicit DeviceMatrixSelector(const MatrixXMLParser& technologyList, QObject* parent = nullptr);

    // The record's stored matrix when it has one; else the list's name for
    // the key (a display's hardware id); "Generic Type 9" when unlisted.
    virtual QString matrixName(const DeviceProfileRecord& record, const QString& key) const;

    // The display list asks under this name; the answer is matrixName's.
    QString technologyType(const DeviceProfileRecord& record, const QString& hardwareId) const
    {
        return matrixName(record, hardwareId);
    }

private:
    const MatrixXMLParser& m_technologyList;
};
