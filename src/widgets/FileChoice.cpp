#include "widgets/FileChoice.h"

#include "widgets/ModalAnswerer.h"

#include <QFileDialog>

namespace {

QString run(QFileDialog& dialog, QString* selectedFilter)
{
    const int answer = ModalAnswerer::current().runModal(&dialog, [&dialog] { return dialog.exec(); });
    if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().first();
}

} // namespace

QString FileChoice::openFile(QWidget* parent, const QString& title, const QString& folder,
                             const QString& filter, QString* selectedFilter)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return run(dialog, selectedFilter);
}

QString FileChoice::saveFile(QWidget* parent, const QString& title, const QString& path,
                             const QString& filter, QString* selectedFilter)
{
    QFileDialog dialog(parent, title, path, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return run(dialog, selectedFilter);
}
