#pragma once

class DisplayModelFactory;
class QWidget;

// The display QA steps' pages over the display model factory: the models they need are registered
// with the factory, each page is made over its model and keeps it.
namespace DisplayQAPages {

void registerModels();
QWidget* makeTrendsPage(DisplayModelFactory* models, QWidget* parent);

} // namespace DisplayQAPages
