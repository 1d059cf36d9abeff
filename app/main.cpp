/*
 * Runs the program and opens the simulated instruments through its onShown hook.
 */
#include "SimulatedInstruments.h"
#include "shell/Program.h"

int main(int argc, char** argv)
{
    Program::Options options;
    options.onShown = [](MainFrame& mainFrame) { openSimulatedInstruments(mainFrame); };
    return Program::run(argc, argv, options);
}
