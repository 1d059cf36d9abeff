/*
 * Opens the panel and ties its printed chart sheets and workflow updates to the main window.
 */
#include "SimulatedInstruments.h"

#include "InstrumentPanel.h"
#include "PanelLauncher.h"
#include "PrintedChartSheets.h"
#include "shell/MainFrame.h"

InstrumentPanel* openSimulatedInstruments(MainFrame& mainFrame)
{
    InstrumentPanel* panel = PanelLauncher::openBeside(&mainFrame);
    if (!panel)
        return nullptr;
    // Parented to the panel's actions, which delete it.
    new PrintedChartSheets(mainFrame, panel->actions());
    QObject::connect(&mainFrame, &MainFrame::sgWorkflowChanged, panel, &InstrumentPanel::onWorkflowChanged);
    return panel;
}
