#pragma once

#include "os/RawPrintJob.h"

#include <QObject>

class MainFrame;
class PanelActions;

// Every chart the program prints or saves as page files becomes the sheet under the simulated
// instruments: once a job has gone to its queue or spool file, or the pages were saved, the chart's
// pages as the chart generator drew them are printed by the world's printer model and laid on the
// panel's table. A chart that cannot become a sheet is refused in the panel's log; the program's
// print or save is not touched.
class PrintedChartSheets : public QObject
{
    Q_OBJECT

public:
    PrintedChartSheets(MainFrame& mainFrame, PanelActions& actions);
    ~PrintedChartSheets() override;

private:
    void layPrintedChart(const QString& title);

    MainFrame& m_mainFrame;
    PanelActions& m_actions;
};
