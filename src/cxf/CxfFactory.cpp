#include "cxf/CxfFactory.h"

#include "logging/ColorToolsLogger.h"

namespace CxfFactory {

LogStream* colorLog()
{
    // The logger registers its channels when first made.
    KcCT::ColorToolsLogger::instance();
    return KcCT::ColorToolsLogger::stream(0);
}

} // namespace CxfFactory
