#include "PanelLauncher.h"
#include "shell/MainFrame.h"
#include "shell/Program.h"

int main(int argc, char** argv)
{
    Program::Options options;
    // The simulated instruments get their panel beside the main window while the simulation is on.
    options.onShown = [](MainFrame& mainFrame) { PanelLauncher::openBeside(&mainFrame); };
    return Program::run(argc, argv, options);
}
