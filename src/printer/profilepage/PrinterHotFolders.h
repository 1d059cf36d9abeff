#pragma once

#include <QString>
#include <QStringList>

// The hot folders of the printer-side profile pages: one stored list and the folder last chosen, which
// every printer profile page shares.
namespace PrinterHotFolders {

QStringList folders();
// The folder last chosen; the translated "None" when there is none.
QString selected();
bool isEnabled();
void select(const QString& folder);
// Appends the folder and selects it.
void add(const QString& folder);
// Removes the folder and selects the first one left ("None" without any).
void remove(const QString& folder);

} // namespace PrinterHotFolders
