#include "cxf/ProcessFileParams.h"

namespace quarzel::cxf {

ProcessFileParams::ProcessFileParams() : Object(kKind) {}

QString ProcessFileParams::groupName(const char* key) const
{
    if (!names_) {
        return {};
    }
    const std::u16string* value = names_->find(QString::fromLatin1(key).toStdU16String());
    return value ? QString::fromStdU16String(*value) : QString();
}

OBCGroups ProcessFileParams::obcGroups() const
{
    return {groupName("OBCGrayValuesObjectType"), groupName("GrayUVIncludeObjectType"),
            groupName("OBCGrayUVExcludeObjectType"), groupName("UVMeasurementsObjectType"),
            groupName("VisMeasurementsObjectType")};
}

} // namespace quarzel::cxf
