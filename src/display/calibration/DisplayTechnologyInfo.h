#pragma once

#include <QList>
#include <QString>

// One display technology and its colorimeter calibration matrix, as the
// display pages list them. The first three texts name the technology's
// entry in the technology list (key, type, internal key); callers that only
// show a matrix leave them empty.
class DisplayTechnologyInfo
{
public:
    DisplayTechnologyInfo(const QString& key, const QString& type, const QString& internalKey,
                          const QString& technologyName, const QString& matrixName);

    const QString& name() const { return m_technologyName; }
    const QString& key() const { return m_key; }
    const QString& type() const { return m_type; }
    const QString& internalKey() const { return m_internalKey; }
    const QString& matrixName() const { return m_matrixName; }
    int genericType() const { return m_genericType; }

    // A generic matrix ("Generic Type N", "__Generic CMF__") also names
    // its technology; any other keeps the technology name it had.
    void setMatrixName(const QString& matrixName);

    // The first descriptor whose matrix name contains the text, ignoring
    // case; -1 when none does.
    static int indexOfMatrix(const QList<DisplayTechnologyInfo>& list, const QString& text);

private:
    QString m_key;
    QString m_type;
    QString m_internalKey;
    QString m_technologyName;
    QString m_matrixName;
    int m_genericType = 0;
};
