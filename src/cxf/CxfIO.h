#pragma once

#include "KcCxf3.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class LogStream;

// Base of the suite's CxF3 files: owns one engine CxF3 document for its whole
// life, moves CxF text between disk, memory and the engine, and reports every
// failure as a false result with one error line on the owner's log stream.
class CxfIO
{
public:
    explicit CxfIO(LogStream* log);
    virtual ~CxfIO();
    CxfIO(const CxfIO&) = delete;
    CxfIO& operator=(const CxfIO&) = delete;

    // The file path when set, else the stored text; false without either.
    virtual bool read();
    virtual bool readFileBytes(const QString& path, QByteArray& bytes);
    virtual bool readFile(const QString& path);
    virtual bool readString(const QString& text);
    virtual bool write();
    virtual bool write(const QString& path);

    // The document as text; empty, after logging, when the engine refuses.
    QString writeToString();

    // Names of the groups that hold one of the colour spaces, in document
    // order; each group is named once, by the first wanted space it holds.
    bool getObjectTypesForColorSpaces(const QList<int>& colorSpaces, QStringList& objectTypes);
    // All colours of one group, which must start in the expected space; the
    // caller releases them with KcReleaseChart. An optional group that is
    // absent answers true with nothing logged.
    bool getColorObjects(const QString& objectType, int colorSpace, KcColorRef*& colors, int& count,
                         bool optional = false);
    // Fills the caller's engine map with the document's attributes.
    bool getCustomAttributes(KcNameValueMapRef map);
    // Fills display parameters the caller made from the document, the
    // document's attributes becoming their custom attributes.
    bool getDisplayParameters(KcProfileParamsRef params);
    bool addColors(const KcColorRef* colors, int count, const QString& objectType, KcProfileParamsRef params);
    bool addProfileParams(KcProfileParamsRef params);
    bool addCustomAttributes(KcNameValueMapRef map);
    bool getObjectTypes(QStringList& objectTypes);

    KcStreamHandle document() const { return document_; }
    LogStream* logStream() const { return log_; }
    void setFilePath(const QString& path) { filePath_ = path; }
    QString filePath() const { return filePath_; }
    void setFileText(const QString& text) { fileText_ = text; }
    QString fileText() const { return fileText_; }

private:
    void logError(const QString& text) const;
    bool requireDocument(const QString& text) const;
    bool parse(const QByteArray& utf8, int& status);

    KcStreamHandle document_ = nullptr;
    LogStream* log_;
    QString filePath_;
    QString fileText_;
};

// Small helpers the CxF file kinds share.
namespace CxfHelpers {

bool containsColorSpace(const int* ids, int count, int id);
// Channels of a device colour space: RGB 3, CMYK 4, CMYK+1 to +4 5 to 8;
// -1 for any other.
int channelCountOfColorSpace(int id);
QList<double> toDoubleList(const double* values, int count);
// The document's colour-group names, in document order; false with the
// engine's status when it cannot tell them.
bool groupNames(KcStreamHandle document, QStringList& names, int& status);
// The first of the wanted colour spaces that the group holds; -1 for none.
int firstColorSpaceOf(KcStreamHandle document, const QString& group, const QList<int>& wanted);

} // namespace CxfHelpers
