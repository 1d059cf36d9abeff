#include "display/calibration/DisplayTechnologyInfo.h"

#include "display/calibration/DisplayTechnologyTables.h"

DisplayTechnologyInfo::DisplayTechnologyInfo(const QString& key, const QString& type,
                                             const QString& internalKey, const QString& technologyName,
                                             const QString& matrixName)
    : m_key(key), m_type(type), m_internalKey(internalKey), m_technologyName(technologyName),
      m_matrixName(matrixName), m_genericType(genericCmfIndex(matrixName))
{
}

void DisplayTechnologyInfo::setMatrixName(const QString& matrixName)
{
    m_matrixName = matrixName;
    m_genericType = genericCmfIndex(matrixName);
    if (m_genericType != 0) {
        m_technologyName = displayTechnologyNames().value(m_genericType);
    }
}

int DisplayTechnologyInfo::indexOfMatrix(const QList<DisplayTechnologyInfo>& list, const QString& text)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].matrixName().contains(text, Qt::CaseInsensitive)) {
            return i;
        }
    }
    return -1;
}
