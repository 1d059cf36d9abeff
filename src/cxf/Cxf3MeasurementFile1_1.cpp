#include "cxf/Cxf3MeasurementFile1_1.h"

#include "cxf/CxfNames.h"
#include "cxf/CxfText.h"
#include "cxf/CxfVersions.h"

#include "KcUniString.h"
#include "base/Exception.h"
#include "logging/LogLocation.h"
#include "services/Customization.h"

Cxf3MeasurementFile1_1::Cxf3MeasurementFile1_1(LogStream* log) : Cxf3MeasurementFile(log) {}

bool Cxf3MeasurementFile1_1::conditionObjectTypeName(int condition, const QString& baseName,
                                                     QString& name) const
{
    switch (condition) {
    case 0:
    case 1:
    case 2:
        name = CxfNames::kConditionPattern.arg(condition).arg(baseName);
        return true;
    case 3:
        name = QString(CxfNames::kCustomPattern).replace(QLatin1String("%2"), baseName);
        return true;
    case 4:
        name = QString(CxfNames::kAmbientPattern).replace(QLatin1String("%2"), baseName);
        return true;
    default:
        return false;
    }
}

void Cxf3MeasurementFile1_1::addCurrentVersionInfo()
{
    KcUniStringRef application = CxfText::toEngine(Customization::instance()->applicationName());
    KcUniStringRef version = CxfText::toEngine(CxfVersions::kCurrentVersion);
    int status = 0;
    KcCxf3SetAppVersion(document(), application, version, &status);
    CxfText::release({application, version});
    if (status != 0) {
        throw Exception(
            QStringLiteral("[%1] addCurrentVersionInfo(): KcCxf3SetAppVersion failed. Error = %2.")
                .arg(TINTORRA_LOG_LOCATION)
                .arg(status));
    }
}
