#include "printer/profilepage/PrinterHotFolders.h"

#include "assets/FileUtilities.h"
#include "assets/StringsFactory.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "widgets/ModalAnswerer.h"
#include "widgets/NativeMessageBox.h"

#include <QApplication>
#include <QFileDialog>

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
    list.removeAll(folder);
    WorkflowSettings::instance()->setHotFolders(list);
    select(list.value(0, StringsFactory::instance()->none));
}

QString chooseWritable(QWidget* parent)
{
    QFileDialog dialog(parent, QApplication::translate("PrinterHotFolders", "Select Folder"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const int answer = ModalAnswerer::current().runModal(&dialog, [&dialog] { return dialog.exec(); });
    const QString folder = answer == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                               ? dialog.selectedFiles().first()
                               : QString();
    if (folder.isEmpty() || FileUtilities::instance()->isFolderWritable(folder))
        return folder;
    NativeMessageBox::showNativeWarning(
        QApplication::activeWindow(), Customization::instance()->applicationName(),
        QApplication::translate("PrinterHotFolders",
                                "The selected folder is not writable. Profile can not be saved to this folder."),
        QMessageBox::Ok, QMessageBox::Ok);
    return QString();
}

} // namespace PrinterHotFolders
