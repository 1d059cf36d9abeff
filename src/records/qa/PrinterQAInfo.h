#pragma once

#include "colour/Patch.h"

#include <QMap>
#include <QObject>
#include <QString>

// What a print QA workflow has chosen and measured: the control wedge, its
// patches, the reference measurement file and that reference's patches.
class PrinterQAInfo : public QObject
{
public:
    PrinterQAInfo();
    ~PrinterQAInfo() override;

    void clear();

    int controlWedgeType() const { return m_controlWedgeType; }
    void setControlWedgeType(int type) { m_controlWedgeType = type; }
    KcCT::PatchList_t controlWedgePatches() const { return m_controlWedgePatches; }
    void setControlWedgePatches(const KcCT::PatchList_t& patches) { m_controlWedgePatches = patches; }
    const QString& referenceFileName() const { return m_referenceFileName; }
    void setReferenceFileName(const QString& name) { m_referenceFileName = name; }
    KcCT::PatchList_t referencePatches() const { return m_referencePatches; }
    void setReferencePatches(const KcCT::PatchList_t& patches) { m_referencePatches = patches; }
    void clearReferencePatches() { m_referencePatches.clear(); }

    // "ControlWedgeType" (the wedge's untranslated name) and "ReferenceFileName".
    QMap<QString, QString> attributes() const;
    bool readAttributes(const QMap<QString, QString>& attributes);
    // The names the file layer knows these by.
    QMap<QString, QString> toAttributeMap() const { return attributes(); }
    bool fromAttributeMap(const QMap<QString, QString>& map) { return readAttributes(map); }

private:
    int m_controlWedgeType = -1;
    KcCT::PatchList_t m_controlWedgePatches;
    QString m_referenceFileName;
    KcCT::PatchList_t m_referencePatches;
};
