#include "devices/MatrixXMLParser.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/KnownFolders.h"
#include "services/Customization.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

namespace {

const QString kListFileName = QStringLiteral("displayTechTypes.xml");
const QString kFallbackName = QStringLiteral("Generic Type 9");

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

} // namespace

MatrixXMLParser* MatrixXMLParser::getInstance()
{
    static MatrixXMLParser* list = new MatrixXMLParser(listPath());
    return list;
}

QString MatrixXMLParser::listPath()
{
    const QString workspaceList = os::KnownFolders::workspaceRoot() + kListFileName;
    if (QFile::exists(workspaceList)) {
        return workspaceList;
    }
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + kListFileName;
}

MatrixXMLParser::MatrixXMLParser(const QString& path, QObject* parent) : QObject(parent)
{
    parseDisplayTechTypes(path);
}

QString MatrixXMLParser::displayNameForKey(const QString& key) const
{
    for (auto entry = m_entries.cbegin(); entry != m_entries.cend(); ++entry) {
        if (entry.key().compare(key, Qt::CaseInsensitive) == 0) {
            return entry.value();
        }
    }
    return kFallbackName;
}

void MatrixXMLParser::parseDisplayTechTypes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Failed to parse xml file %1").arg(path));
        return;
    }
    QXmlStreamReader reader(&file);
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement ||
            reader.name() != QLatin1String("Display")) {
            continue;
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        if (!attributes.hasAttribute(QLatin1String("Key")) ||
            !attributes.hasAttribute(QLatin1String("Type"))) {
            continue;
        }
        const QString key = attributes.value(QLatin1String("Key")).toString();
        const QString name =
            attributes.hasAttribute(QLatin1String("InternalKey"))
                ? attributes.value(QLatin1String("InternalKey")).toString()
                : QStringLiteral("Generic Type %1").arg(attributes.value(QLatin1String("Type")).toString());
        m_entries.insert(key, name);
        displayLog()->info(key + QLatin1Char(' ') + name);
    }
    if (reader.hasError()) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Error parsing xml: %1").arg(reader.errorString()));
    }
}
