/*
 * Runs the print, page set-up and queue choice dialogs, or lets an installed answerer stand in for
 * them. The answerer is shared by the whole process behind a mutex. The first two calls pass it
 * the printer and return its verdict; chooseQueue() only checks that it is there.
 */
#include "os/PrintDialogs.h"

#include "os/PrinterList.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMutex>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace os {

namespace {

QMutex answererLock;

PrintDialogs::Answerer& installedAnswerer()
{
    static PrintDialogs::Answerer answerer;
    return answerer;
}

PrintDialogs::Answerer currentAnswerer()
{
    // Returns a copy, so the answerer is called with the lock released and may itself call
    // setAnswerer() without a deadlock.
    QMutexLocker locker(&answererLock);
    return installedAnswerer();
}

} // namespace

bool PrintDialogs::runPrintDialog(QPrinter& printer, QWidget* parent, int minPage, int maxPage)
{
    if (const Answerer answerer = currentAnswerer())
        return answerer(Print, printer);
    QPrintDialog dialog(&printer, parent);
    // A range such as 1 to 5 is applied; 0 to 0 or 5 to 1 leaves the dialog without limits.
    if (maxPage >= minPage && minPage > 0)
        dialog.setMinMax(minPage, maxPage);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    return dialog.exec() == QDialog::Accepted;
}

bool PrintDialogs::runPageSetupDialog(QPrinter& printer, QWidget* parent)
{
    if (const Answerer answerer = currentAnswerer())
        return answerer(PageSetup, printer);
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool PrintDialogs::chooseQueue(QWidget* parent, bool cmyk, QString& queue)
{
    queue.clear();
    QStringList held;
    for (const PrinterList::Printer& printer : PrinterList::heldQueues())
        if (printer.isCMYK == cmyk)
            held << PrinterList::shownName(printer.printerName);
    // With nothing to choose from, or nobody to ask, the empty queue stands, meaning a printer of
    // the system.
    if (held.isEmpty() || currentAnswerer())
        return true;
    const QString system = QCoreApplication::translate("os::PrintDialogs", "A printer of the system...");
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("os::PrintDialogs", "Print"));
    dialog.setLabelText(QCoreApplication::translate("os::PrintDialogs", "Print the chart on:"));
    dialog.setComboBoxItems(held << system);
    dialog.setComboBoxEditable(false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The box shows translated names, so the choice is turned back into the queue's own name.
    if (dialog.textValue() != system)
        queue = PrinterList::queueOfShownName(dialog.textValue());
    return true;
}

PrintDialogs::Answerer PrintDialogs::setAnswerer(Answerer answerer)
{
    QMutexLocker locker(&answererLock);
    Answerer previous = installedAnswerer();
    installedAnswerer() = std::move(answerer);
    return previous;
}

} // namespace os
