#pragma once

class DisplayModelFactory;
class QWidget;

// The display steps before measuring: the Settings, Profile Settings and Patch Set pages, each made
// over its model from the display model factory; the page keeps its model.
namespace DisplayOptionPages {

// Registers the settings and profile settings models with the display model factory.
void registerModels();

QWidget* makeSettingsPage(DisplayModelFactory* models, QWidget* parent);
QWidget* makeProfileSettingsPage(DisplayModelFactory* models, QWidget* parent);
QWidget* makePatchSetPage(DisplayModelFactory* models, QWidget* parent);

} // namespace DisplayOptionPages
