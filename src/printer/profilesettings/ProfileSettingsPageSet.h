#pragma once

class ModelFactory;
class QWidget;

// Makes the profile-settings step: registers its page model with the
// page-model factory and makes the one page with its model.
class ProfileSettingsPageSet
{
public:
    static void registerModels();
    // Null when the factory lacks one of the printer records.
    static QWidget* page(QWidget* parent, ModelFactory* models);
};
