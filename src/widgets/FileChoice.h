#pragma once

#include <QString>

class QWidget;

// The open and save file dialogs of the pages, run through the modal answerer so that a test or an
// automated run answers them. An empty result means the user cancelled.
namespace FileChoice {

// selectedFilter, when given, receives the filter the user chose.
QString openFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter,
                 QString* selectedFilter = nullptr);
// The chosen name with the suffix of the chosen filter added (see withSuffix); selectedFilter, when
// given, receives the filter the user chose.
QString saveFile(QWidget* parent, const QString& title, const QString& path, const QString& filter,
                 QString* selectedFilter = nullptr);
// path with the first suffix of filter added when filter is one filter that names its kind of file
// ("Measurement Files (*.mxf)", "*.ps") and path ends in none of its suffixes: a name typed without
// its suffix would otherwise be missing from every later open dialog of that kind. An empty path, or
// a filter of several filters or of any file, leaves path as it is.
QString withSuffix(const QString& path, const QString& filter);

} // namespace FileChoice
