#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace os {

// The print and page-setup dialogs of the printing routes. Each is a real Qt dialog on the
// printer unless an answerer is installed, which then fills the printer (name, page range,
// output file) the way the user would and answers without anything being shown.
class PrintDialogs
{
public:
    enum Kind
    {
        Print = 0,
        PageSetup = 1
    };
    // True for an accepted dialog.
    using Answerer = std::function<bool(Kind kind, QPrinter& printer)>;

    // The print dialog offers pages minPage to maxPage when maxPage is at least minPage.
    static bool runPrintDialog(QPrinter& printer, QWidget* parent, int minPage, int maxPage);
    static bool runPageSetupDialog(QPrinter& printer, QWidget* parent);

    // Where a chart goes that no printer was chosen for: the queues the program holds itself (the
    // simulated world's), which the system's dialog cannot list, are offered first, with the system's
    // printers as the last choice. False when the user cancels; otherwise queue is the held queue
    // chosen, or empty for the system's printers. Nothing is asked while no held queue takes the chart
    // (CMYK or RGB), or while an answerer stands in for the user at the system's dialog.
    static bool chooseQueue(QWidget* parent, bool cmyk, QString& queue);

    // Installs the answerer (an empty one removes it) and returns the one installed before.
    static Answerer setAnswerer(Answerer answerer);
};

} // namespace os
