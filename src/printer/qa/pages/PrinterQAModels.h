#pragma once

class ModelFactory;
class ReferenceQASettingsModel;

// The print QA tool's one reference settings model over the page-model factory's chart definition
// and QA record, shared by the QA pages.
class PrinterQAModels
{
public:
    // Registers the print QA record with the page-model factory.
    static void registerModels();
    // Made on the first call and owned by the factory; null without the factory's records.
    static ReferenceQASettingsModel* referenceSettings(ModelFactory* models);
};
