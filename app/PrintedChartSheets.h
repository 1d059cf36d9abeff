#pragma once

#include "os/PrintWatch.h"

#include <QObject>

class MainFrame;
class PanelActions;

// Every chart the program prints or saves as page files becomes the sheet under the simulated
// instruments: whatever the print watch hears of (a job that went to its queue or spool file, pages
// saved as TIFF, PDF or EPS, a session's pages), the chart's pages as the chart generator drew them
// are printed by the world's printer model and laid on the panel's table. A chart that cannot become
// a sheet is refused in the panel's log; the program's print or save is not touched.
// While it lives, the simulated world's two print queues are offered beside the system's, so that a
// chart can be printed on a machine without a print server.
class PrintedChartSheets : public QObject
{
    Q_OBJECT

public:
    PrintedChartSheets(MainFrame& mainFrame, PanelActions& actions);
    ~PrintedChartSheets() override;

    // The queue that takes CMYK charts as PostScript, and the one that takes RGB charts: their own
    // names, which never change with the language, and the names the user reads.
    static QString cmykQueueId();
    static QString rgbQueueId();
    static QString cmykQueueName();
    static QString rgbQueueName();

private:
    void layPrintedChart(const QString& title);

    MainFrame& m_mainFrame;
    PanelActions& m_actions;
};
