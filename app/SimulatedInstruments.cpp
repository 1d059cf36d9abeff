#include "SimulatedInstruments.h"

#include "InstrumentPanel.h"
#include "PanelLauncher.h"
#include "PrintedChartSheets.h"
#include "shell/MainFrame.h"

InstrumentPanel* openSimulatedInstruments(MainFrame& mainFrame)
{
    InstrumentPanel* panel = PanelLauncher::openBeside(&mainFrame);
    if (panel)
        new PrintedChartSheets(mainFrame, panel->actions());
    return panel;
}
