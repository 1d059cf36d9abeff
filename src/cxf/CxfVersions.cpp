#include "cxf/CxfVersions.h"

#include "cxf/CxfText.h"

#include "KcCxf3.h"
#include "services/Customization.h"

namespace CxfVersions {

int cxfVersionFromAppInfo(const QString& creator, const QString& application, const QString& version)
{
    if (creator != kEngineCreator) {
        return 0;
    }
    if (application != Customization::instance()->applicationName() && application != kSiblingApplication) {
        return 2;
    }
    return version == kCurrentVersion ? 3 : 0;
}

bool readCxfVersionInfo(const QString& text, QString& creator, QString& application, QString& version)
{
    KcUniStringRef c = nullptr;
    KcUniStringRef a = nullptr;
    KcUniStringRef v = nullptr;
    int status = 0;
    const QByteArray utf8 = text.toUtf8();
    const bool found = KcCxf3GetFileVersionOnly(utf8.constData(), &c, &a, &v, &status) && status == 0;
    if (found) {
        creator = CxfText::fromEngine(c);
        application = CxfText::fromEngine(a);
        version = CxfText::fromEngine(v);
    }
    CxfText::release({c, a, v});
    return found;
}

int getCxfTextVersion(const QString& text)
{
    QString creator;
    QString application;
    QString version;
    if (!readCxfVersionInfo(text, creator, application, version)) {
        return 0;
    }
    return cxfVersionFromAppInfo(creator, application, version);
}

} // namespace CxfVersions
