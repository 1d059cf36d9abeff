/*
 * Classifies CxF text by the creator, application and version recorded in it. Files are first read
 * into text, the engine then extracts the three strings, and cxfVersionFromAppInfo turns them into
 * a code. The text route reports trouble as 0, whereas getCxfFileVersion shows a message and
 * throws.
 */
#include "cxf/CxfVersions.h"

#include "cxf/CxfText.h"

#include "KcCxf3.h"
#include "base/Exception.h"
#include "services/Customization.h"
#include "workflow/WorkFlow.h"

#include <QCoreApplication>
#include <QFile>

namespace CxfVersions {

// The macro has to expand to a string literal, because QStringLiteral adds a UTF-16 prefix to it
// at compile time.
const QString kCurrentVersion = QStringLiteral(TINTORRA_FILE_VERSION);

// The order of the tests matters: the version is compared only for this program or its sibling.
// With the right creator, an unknown application gives 2 whatever its version, while the sibling
// gives 3 on an exact version match and 0 otherwise.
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

// The three outputs are assigned only on success and keep their old values otherwise.
bool readCxfVersionInfo(const QString& text, QString& creator, QString& application, QString& version)
{
    KcUniStringRef c = nullptr;
    KcUniStringRef a = nullptr;
    KcUniStringRef v = nullptr;
    int status = 0;
    // Held in a variable so that the bytes outlive the engine call that reads them through a raw
    // pointer.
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

bool readCxfText(const QString& path, QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

bool readCxfFileVersionInfo(const QString& path, QString& creator, QString& application, QString& version)
{
    QString text;
    return readCxfText(path, text) && readCxfVersionInfo(text, creator, application, version);
}

// A returned 0 means the version information was read but not recognised; failures to open or to
// find it leave by the exception, after the user has seen the message.
int getCxfFileVersion(const QString& path)
{
    WorkFlow* workflow = WorkFlow::getInstance();
    QString text;
    QString creator;
    QString application;
    QString version;
    QString problem;
    if (!readCxfText(path, text)) {
        problem = QCoreApplication::translate("CxfVersions", "Could not open file: \n\n%1").arg(path);
    } else if (!readCxfVersionInfo(text, creator, application, version)) {
        problem = QCoreApplication::translate("CxfVersions", "Error reading CxF version information: \n\n%1")
                      .arg(path);
    }
    if (!problem.isEmpty()) {
        workflow->showCritical(problem);
        throw Exception(problem);
    }
    return cxfVersionFromAppInfo(creator, application, version);
}

} // namespace CxfVersions
