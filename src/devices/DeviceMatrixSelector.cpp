/*
 * Resolves a matrix name in two steps: a non-empty calibrationMatrix in the record is returned
 * unchanged and the key is ignored; otherwise the technology list is asked for the key's display
 * name.
 */
#include "devices/DeviceMatrixSelector.h"

#include "devices/DeviceProfileRecord.h"
#include "devices/MatrixXMLParser.h"

DeviceMatrixSelector::DeviceMatrixSelector(QObject* parent)
    : DeviceMatrixSelector(*MatrixXMLParser::getInstance(), parent)
{
}

DeviceMatrixSelector::DeviceMatrixSelector(const MatrixXMLParser& technologyList, QObject* parent)
    : QObject(parent), m_technologyList(technologyList)
{
}

QString DeviceMatrixSelector::matrixName(const DeviceProfileRecord& record, const QString& key) const
{
    if (!record.calibrationMatrix.isEmpty()) {
        return record.calibrationMatrix;
    }
    return m_technologyList.displayNameForKey(key);
}
