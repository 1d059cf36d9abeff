#include "os/PrintDialogs.h"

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
    QMutexLocker locker(&answererLock);
    return installedAnswerer();
}

} // namespace

bool PrintDialogs::runPrintDialog(QPrinter& printer, QWidget* parent, int minPage, int maxPage)
{
    if (const Answerer answerer = currentAnswerer())
        return answerer(Print, printer);
    QPrintDialog dialog(&printer, parent);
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

PrintDialogs::Answerer PrintDialogs::setAnswerer(Answerer answerer)
{
    QMutexLocker locker(&answererLock);
    Answerer previous = installedAnswerer();
    installedAnswerer() = std::move(answerer);
    return previous;
}

} // namespace os
