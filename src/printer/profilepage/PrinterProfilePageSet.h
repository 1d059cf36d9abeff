#pragma once

class ModelFactory;
class QWidget;

// Makes the printer profile step: registers the shared printer records and
// the page model with the page-model factory, and makes the page with its
// model.
class PrinterProfilePageSet
{
public:
    static void registerModels();
    // The page with its model, which belongs to the page; null when the
    // factory lacks a record the model needs.
    static QWidget* makePage(QWidget* parent, ModelFactory* models);
};
