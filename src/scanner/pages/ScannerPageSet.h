#pragma once

class QWidget;

// The four pages of the scanner workflow, one of each per process, named for
// the main window's wiring table.
namespace ScannerPageSet {

QWidget* makeLoadTargetPage(QWidget* parent);
QWidget* makeReferencePage(QWidget* parent);
QWidget* makeCropPage(QWidget* parent);
QWidget* makeProfilePage(QWidget* parent);

} // namespace ScannerPageSet
