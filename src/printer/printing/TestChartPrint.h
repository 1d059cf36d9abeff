#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class CPrintCMYKImage;
class CPrintImage;
class QPrinter;
class QWidget;

// Puts a laid-out chart's page files on paper, by the chart colour space: RGB pages through
// the toolkit's printer at the physical size each file records, centred on the sheet; CMYK
// pages as the program's own PostScript sent raw to a PostScript queue. Charts with extra
// inks, and charts without a colour space, are not printed.
class TestChartPrint
{
public:
    TestChartPrint();
    ~TestChartPrint();
    TestChartPrint(const TestChartPrint&) = delete;
    TestChartPrint& operator=(const TestChartPrint&) = delete;

    // Page files in list order; colorSpace is a TestChartColorSpace value; a non-empty printer
    // name preselects that printer; without one, the queues the program holds itself are offered
    // before the system's dialog. Failures are logged or shown; true when the pages went to the
    // printer, false when nothing was printed or the user cancelled.
    bool print(const QStringList& imageFiles, int colorSpace, bool landscape, const QString& printerName);
    // The page-setup dialog of the route; answers 0.
    int pageSetup(int colorSpace, bool landscape, const QString& printerName, QWidget* parent);

    bool printRGB(const QStringList& imageFiles, bool landscape, const QString& printerName);
    bool printCMYK(const QStringList& imageFiles, bool landscape, const QString& printerName);

    // The CMYK printer object, through the print-job interface and as itself (for its spool mode).
    CPrintImage* cmykPrinter() const;
    CPrintCMYKImage* cmykImage() const { return m_cmyk.get(); }
    // A derived edition puts its own CMYK printer in place.
    void setCmykImage(std::unique_ptr<CPrintCMYKImage> printer);

    // The one printer every RGB print and page setup shares while any TestChartPrint exists,
    // so that one dialog's choices are the next one's starting values; null when none exists.
    static QPrinter* sharedPrinter();

private:
    std::unique_ptr<CPrintCMYKImage> m_cmyk;
};
