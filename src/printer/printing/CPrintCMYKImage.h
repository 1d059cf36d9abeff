#pragma once

#include "printer/printing/CPrintImage.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

class CTiffImage;
class QTemporaryDir;
namespace os {
class CheckedFileWriter;
}

// Prints CMYK chart pages so that nothing alters their ink values: each TIFF page becomes a
// PostScript page file (CTiffImage), whose bytes go to the printer as pass-through records of
// at most 4096 data bytes. Only PostScript queues take them; others are refused with a message.
class CPrintCMYKImage : public CPrintImage
{
public:
    // Pass-through escapes: what the PostScript-centric and the plain pass-through call.
    static constexpr int postScriptPassthrough = 4115;
    static constexpr int passthrough = 19;
    static constexpr int maxRecordData = 4096;

    CPrintCMYKImage();
    ~CPrintCMYKImage() override;

    virtual bool setPrologue(const char* text, int length);
    virtual bool setPostScriptFile(const QString& path);
    virtual bool loadTiffFile(const QString& path);
    virtual bool loadTiffData(const void* bytes, int size);
    virtual bool setEpilogue(const char* text, int length);
    // Every record's data also go to the copy; spool only: nothing is submitted, and the
    // complete job is kept at the path instead.
    virtual void setSpoolCopy(const QString& path, bool spoolOnly);
    virtual bool writePostScriptPage(CTiffImage& image);
    // record: a 16-bit little-endian byte count, then the bytes.
    virtual bool sendChunk(int escape, const QByteArray& record);

    int showPrintDialog(bool landscape, const QString& printerName) override;
    bool startDocument() override;
    bool printPage() override;
    bool endDocument(bool abort) override;

    QString postScriptFile() const { return m_postScriptFile; }
    bool isSpoolOnly() const { return m_spoolOnly; }

    // A record of one piece of data; at most 4096 bytes.
    static QByteArray passthroughRecord(const char* data, int count);
    // "Error: CMYK Images can only be printed on PostScript devices."
    static QString postScriptOnlyMessage();

private:
    bool loadTiff(CTiffImage& image, int openStatus);
    bool sendText(int escape, const QByteArray& text);
    bool sendFile(int escape, QFile& file);
    void removeOwnedPostScriptFile();

    QString m_postScriptFile;
    QString m_spoolCopyPath;
    std::unique_ptr<os::CheckedFileWriter> m_spoolCopy;
    bool m_spoolOnly = false;
    bool m_ownsPostScriptFile = false;
    QByteArray m_prologue;
    QByteArray m_epilogue;
    std::unique_ptr<QTemporaryDir> m_pageFolder;
};

// Whether the job's printer takes PostScript as it is, and through which escape.
bool queryPostScriptSupport(const os::RawPrintJob* device, int* escape);
// An information box with the text and OK, over the active window.
void showPrintErrorMessage(const QString& text);
