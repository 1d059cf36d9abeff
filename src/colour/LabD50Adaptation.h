#pragma once

#include "KcColorSpaceDefinition.h"
#include "KcIlluminant.h"
#include "Quarzel.h"

#include <QString>

namespace KcCT {

class LabColorValue;
class ViewingIlluminant;

// The D50 Lab definition (2° observer) and the engine form of a viewing light,
// made together for chromatic adaptation and released together. Each failure
// is logged with the caller's prefix.
class LabD50Adaptation
{
public:
    LabD50Adaptation(const ViewingIlluminant& illuminant, const QString& caller);
    ~LabD50Adaptation();
    LabD50Adaptation(const LabD50Adaptation&) = delete;
    LabD50Adaptation& operator=(const LabD50Adaptation&) = delete;

    bool isReady() const { return m_ready; }
    KcColorSpaceDefinitionRef definition() const { return m_definition; }
    // Adapts one engine colour from the light to D50 Lab by an adaptation method.
    bool adapt(KcColorRef source, int adaptation, LabColorValue& out) const;

private:
    QString m_caller;
    KcColorSpaceDefinitionRef m_definition = nullptr;
    KcIlluminantRef m_light = nullptr;
    bool m_ready = false;
};

} // namespace KcCT
