#pragma once

#include "KcCxf3.h"

#include <QByteArray>
#include <QString>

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

    KcStreamHandle document() const { return document_; }
    LogStream* logStream() const { return log_; }
    void setFilePath(const QString& path) { filePath_ = path; }
    QString filePath() const { return filePath_; }
    void setFileText(const QString& text) { fileText_ = text; }
    QString fileText() const { return fileText_; }

private:
    void logError(const QString& text) const;
    bool parse(const QByteArray& utf8, int& status);

    KcStreamHandle document_ = nullptr;
    LogStream* log_;
    QString filePath_;
    QString fileText_;
};
