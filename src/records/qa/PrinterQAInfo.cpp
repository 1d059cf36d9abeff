/*
 * Holds the state of a print QA run and turns two parts of it, reference file name and wedge type,
 * into text attributes and back. The patch lists are not among the attributes.
 */
#include "records/qa/PrinterQAInfo.h"

#include "records/qa/ControlWedgeTables.h"

namespace {
const QString kReferenceFileName = QStringLiteral("ReferenceFileName");
const QString kControlWedgeType = QStringLiteral("ControlWedgeType");
} // namespace

PrinterQAInfo::PrinterQAInfo()
{
    clear();
}

PrinterQAInfo::~PrinterQAInfo() = default;

void PrinterQAInfo::clear()
{
    m_controlWedgeType = -1;
    m_referenceFileName.clear();
    m_controlWedgePatches.clear();
    m_referencePatches.clear();
}

QMap<QString, QString> PrinterQAInfo::attributes() const
{
    return {{kReferenceFileName, m_referenceFileName},
            {kControlWedgeType, ControlWedgeTables::storedName(m_controlWedgeType)}};
}

bool PrinterQAInfo::readAttributes(const QMap<QString, QString>& attributes)
{
    // Unknown keys are ignored, and a key that is absent leaves its member as it was, so call
    // clear() first when old values must not survive.
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) {
        if (it.key() == kReferenceFileName)
            m_referenceFileName = it.value();
        else if (it.key() == kControlWedgeType)
            m_controlWedgeType = ControlWedgeTables::typeFromName(it.value());
    }
    return true;
}
