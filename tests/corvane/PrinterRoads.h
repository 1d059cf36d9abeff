#pragma once

#include <QString>

class MainFrame;

// The printer roads of the road walker, each to a profile in the hot folder:
// "printer": the colour-printer road, its charts printed to a CMYK PostScript queue of the system's
// spooler (a stand-in "lp" keeps the jobs);
// "colour-print", "bw-print", "bw-print-cmyk": the colour and black-and-white printer roads on a machine
// without a print server, their charts printed to the simulated world's queues (the black-and-white
// road to the RGB one, and to the CMYK one on its second road);
// "optimization": the colour road's profile made first, then optimized on the profile-optimization
// road, its chart printed to the simulated world's queue.
// "leave-reading": the colour road's first chart left while the operator reads it, by Home, by the step
// bar's first step and by closing the window.
// In every road the printed chart lies under the instruments and the operator slides the dial over it.
bool isPrinterRoad(const QString& road);
// Readies printing for the road before the program starts; false when it cannot.
bool preparePrinting(const QString& road, const QString& spoolFolder);
bool walkPrinterRoad(MainFrame& window, const QString& road);
// From the landing page, the optimization of that profile of the hot folder (its file name) to the
// optimized profile in its place.
bool optimizeProfile(MainFrame& window, const QString& source);
