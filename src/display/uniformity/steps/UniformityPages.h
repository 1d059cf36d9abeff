#pragma once

class DisplayModelFactory;
class QWidget;

// The uniformity workflow's step pages over the display records of the model factory; the
// Measurement step runs the program's display measuring sequence. The models they need are
// registered with the factory, which sits below this folder; each page is made over its model and
// keeps it.
namespace UniformityPages {

void registerModels();

QWidget* makeSelectPage(DisplayModelFactory* models, QWidget* parent);
QWidget* makeMeasurementPage(DisplayModelFactory* models, QWidget* parent);
QWidget* makeResultsPage(DisplayModelFactory* models, QWidget* parent);

} // namespace UniformityPages
