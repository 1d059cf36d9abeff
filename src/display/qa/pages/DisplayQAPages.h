#pragma once

class DisplayModelFactory;
class QWidget;

// The display QA steps' pages over the display model factory: the models they need are registered
// with the factory, each page is made over its model and keeps it.
namespace DisplayQAPages {

void registerModels();
QWidget* makeTrendsPage(DisplayModelFactory* models, QWidget* parent);
// The reference step of the display and the projector QA.
QWidget* makeReferencePage(DisplayModelFactory* models, QWidget* parent);
// The measurement step of the display and the projector QA, over the program's measuring sequence.
QWidget* makeMeasurementPage(DisplayModelFactory* models, QWidget* parent);

} // namespace DisplayQAPages
