#pragma once

class ModelFactory;
class QWidget;

// The pages of the print QA steps over the one reference settings model: the wedge choice, the
// wedge's chart and the reference. Each page is joined to the model, the shared chart model and
// the measuring model as it is made; the model hears a dropped or measured wedge before any page.
class PrinterQAPageSet
{
public:
    // Null where the factory's records or the shared chart model are missing.
    static QWidget* makeWedgePage(QWidget* parent, ModelFactory* models);
    static QWidget* makeWedgeChartPage(QWidget* parent, ModelFactory* models);
    static QWidget* makeReferencePage(QWidget* parent, ModelFactory* models);
};
