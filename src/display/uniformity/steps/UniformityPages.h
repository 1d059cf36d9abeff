#pragma once

class DisplayModelFactory;
class QWidget;

// The uniformity workflow's step pages over the display records of the model factory; the
// Measurement step runs the program's display measuring sequence.
namespace UniformityPages {

QWidget* makeSelectPage(DisplayModelFactory* models, QWidget* parent);
QWidget* makeMeasurementPage(DisplayModelFactory* models, QWidget* parent);
QWidget* makeResultsPage(DisplayModelFactory* models, QWidget* parent);

} // namespace UniformityPages
