#pragma once

class ModelFactory;
class QWidget;

// Makes the optical-brightener step: registers its page model with the page-model factory and
// makes the page with its model and the measurement model.
class OBCPageSet
{
public:
    static void registerModels();
    // The one brightener page, made on the first call; null when the factory lacks its records.
    static QWidget* page(QWidget* parent, ModelFactory* models);
};
