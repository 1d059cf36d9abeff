#pragma once

#include <QString>

class QWidget;

// The open and save file dialogs of the pages, run through the modal answerer so that a test or an
// automated run answers them. An empty result means the user cancelled.
namespace FileChoice {

// selectedFilter, when given, receives the filter the user chose.
QString openFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter,
                 QString* selectedFilter = nullptr);
// selectedFilter receives the filter the user chose.
QString saveFile(QWidget* parent, const QString& title, const QString& path, const QString& filter,
                 QString* selectedFilter);

} // namespace FileChoice
