/*
 * Keeps no state of its own: each call reads or writes the hot folder list and the selection in
 * WorkflowSettings.
 */
#include "printer/profilepage/PrinterHotFolders.h"

#include "assets/StringsFactory.h"
#include "services/WorkflowSettings.h"

namespace PrinterHotFolders {

QStringList folders()
{
    return WorkflowSettings::instance()->hotFolders();
}

QString selected()
{
    return WorkflowSettings::instance()->lastHotFolderSelected();
}

bool isEnabled()
{
    return selected() != StringsFactory::instance()->none;
}

void select(const QString& folder)
{
    WorkflowSettings::instance()->setLastHotFolderSelected(folder);
}

void add(const QString& folder)
{
    select(folder);
    QStringList list = folders();
    list.append(folder);
    WorkflowSettings::instance()->setHotFolders(list);
}

void remove(const QString& folder)
{
    QStringList list = folders();
    // Adding a folder twice stores it twice, but one removal drops every equal entry. Removing "b"
    // from "a", "b", "b" leaves "a", which becomes selected.
    list.removeAll(folder);
    WorkflowSettings::instance()->setHotFolders(list);
    select(list.value(0, StringsFactory::instance()->none));
}

} // namespace PrinterHotFolders
