#pragma once

#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace os {
class RawPrintJob;
}

// The generic print job under the CMYK route: the print and page-setup dialogs, preselection
// of a printer by name, the printer settings kept between dialogs, and the document and page
// calls of the job. Its own page opens and closes an empty page; CPrintCMYKImage fills it.
class CPrintImage
{
public:
    CPrintImage();
    virtual ~CPrintImage();
    CPrintImage(const CPrintImage&) = delete;
    CPrintImage& operator=(const CPrintImage&) = delete;

    virtual void setDocumentName(const QString& name);
    virtual void setPageCount(int count);
    // 1 accepted, -1 cancelled, 0 failed.
    virtual int showPrintDialog(bool landscape, const QString& printerName);
    virtual int showPageSetupDialog(QWidget* owner, bool landscape, const QString& printerName);
    virtual void getPageRange(int& first, int& last) const;
    virtual bool startDocument();
    virtual bool printPage();
    virtual bool endDocument(bool abort);

    // An empty name changes nothing, the held printer's own name keeps its settings (they carry
    // the choices of earlier dialogs), any other name replaces them.
    void setPrinter(const QString& name);
    void freePrinterSettings();

    QString documentName() const { return m_documentName; }
    int pageCount() const { return m_pageCount; }
    QString printerName() const { return m_printerName; }
    // The settings kept between dialogs; null when none are held.
    QPrinter* printerSettings() const { return m_settings.get(); }
    // The job the last accepted print dialog opened; null before.
    os::RawPrintJob* device() const { return m_device.get(); }

protected:
    void setDevice(std::unique_ptr<os::RawPrintJob> device);
    bool pageError() const { return m_pageError; }
    void setPageError(bool on) { m_pageError = on; }
    bool documentStarted() const { return m_documentStarted; }
    void setDocumentStarted(bool on) { m_documentStarted = on; }

private:
    bool handOver();

    QString m_documentName = QStringLiteral("Untilted");
    std::unique_ptr<os::RawPrintJob> m_device;
    bool m_pageError = false;
    bool m_documentStarted = false;
    int m_pageCount = -1;
    int m_firstPage = 0;
    int m_lastPage = 0;
    std::unique_ptr<QPrinter> m_settings;
    QString m_printerName;
};

// New settings for a printer the system lists; false (and no settings) for any other name.
bool buildPrinterSettings(const QString& printerName, std::unique_ptr<QPrinter>& settings);
