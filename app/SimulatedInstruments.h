#pragma once

class InstrumentPanel;
class MainFrame;

// The simulated instruments in the running program: their panel beside the main window and the
// printed charts laid under them; nothing while the simulation is off.
InstrumentPanel* openSimulatedInstruments(MainFrame& mainFrame);
