/*
 * Turns a link record into text attributes and carries them through an engine name-value map into
 * a CxF document, then takes the same road backwards on load. Each direction creates its own map
 * and releases it before judging the outcome. Failures come back as false plus a translated
 * sentence, which the helpers drop when the caller passes no error string.
 */
#include "profiling/devicelink/LinkSettingsFile.h"

#include "cxf/CxfIO.h"
#include "engine/QuarzelUtilities.h"
#include "logging/ColorToolsLogger.h"
#include "profiling/devicelink/LinkProfileInfo.h"

#include "workflow/WorkflowNames.h"

#include "KcMap.h"

#include <QCoreApplication>
#include <QMap>

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("LinkSettingsFile", text);
}

} // namespace

bool LinkSettingsFile::save(const LinkProfileInfo& info, const QString& path, QString* error)
{
    QMap<QString, QString> attributes;
    info.settingsToMap(attributes);
    info.profilesToMap(attributes);
    int status = 0;
    KcNameValueMapRef map = KcNameValueMapCreate(&status);
    if (!map) {
        setError(error, tr("The engine could not hold the settings (error %1).").arg(status));
        return false;
    }
    QuarzelUtilities::qmapToNameValueMap(map, attributes);
    CxfIO file(KcCT::ColorToolsLogger::stream(0));
    // The write is skipped when the attributes could not be added, so a document without settings
    // does not reach the path.
    const bool written = file.addCustomAttributes(map) && file.write(path);
    KcNameValueMapRelease(map);
    if (!written)
        setError(error, tr("The device-link settings could not be written to %1.").arg(path));
    return written;
}

bool LinkSettingsFile::load(const QString& path, LinkProfileInfo& info, QString* error)
{
    CxfIO file(KcCT::ColorToolsLogger::stream(0));
    if (!file.readFile(path)) {
        setError(error, tr("%1 could not be read as a settings file.").arg(path));
        return false;
    }
    int status = 0;
    KcNameValueMapRef map = KcNameValueMapCreate(&status);
    const bool read = map && file.getCustomAttributes(map);
    // A failed map creation or attribute read leaves this map empty, so the workflow check below
    // turns those failures away too.
    const QMap<QString, QString> attributes =
        read ? QuarzelUtilities::nameValueMapToQMap(map) : QMap<QString, QString>();
    if (map)
        KcNameValueMapRelease(map);
    // The workflow type is written but not read back by the record: it tells a link's settings from
    // the attributes of any other CxF3 file.
    if (attributes.value(QStringLiteral("WorkflowType")) !=
        WorkflowNames::typeName(eWorkflowType::DeviceLinkProfile)) {
        setError(error, tr("%1 holds no device-link settings.").arg(path));
        return false;
    }
    // Both readers fill a copy that starts from the caller's values; the record is replaced in one
    // assignment at the end.
    LinkProfileInfo loaded = info;
    loaded.settingsFromMap(attributes);
    loaded.profilesFromMap(attributes);
    info = loaded;
    return true;
}
