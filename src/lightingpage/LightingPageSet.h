#pragma once

class LightingParametersModel;
class ModelFactory;
class QWidget;

// Makes the lighting step: registers its page model with the page-model
// factory and makes the page with its model.
class LightingPageSet
{
public:
    static void registerModels();
    // The one lighting page, made on the first call; null when the factory
    // lacks the lighting record.
    static QWidget* page(QWidget* parent, ModelFactory* models);
    // The lighting page's model, which other views read the standard illuminants from; null before
    // the page is made.
    static LightingParametersModel* model();
};
