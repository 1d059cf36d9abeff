#pragma once

class ModelFactory;
class PrinterWorkflowFilesModel;
class QWidget;

// Makes the profile-settings step: registers its page model with the
// page-model factory and makes the one page with its model.
class ProfileSettingsPageSet
{
public:
    static void registerModels();
    // Null when the factory lacks one of the printer records.
    static QWidget* page(QWidget* parent, ModelFactory* models);
    // The printer workflows' files over the factory's records, made once per factory; null when the
    // factory lacks a record they need.
    static PrinterWorkflowFilesModel* workflowFiles(ModelFactory* models);
};
