#pragma once

#include "devicelinkpage/LinkProfileChoiceView.h"

class ModelFactory;
class QWidget;

// The device-link record of the page-model factory and the pages made over it.
namespace DeviceLinkPageSet {

// Registers the shared link record with the factory.
void registerModels();
// The preferences page over the factory's link record with a model of its own; null without the record.
QWidget* makePreferencesPage(QWidget* parent, ModelFactory* models);
// The page choosing the link's profiles for a step; null without the link record.
QWidget* makeChoicePage(LinkProfileChoiceView::Choice choice, eWorkflowStep step, QWidget* parent,
                        ModelFactory* models);
// The link profile step's page over the factory's chart and link record; null without them.
QWidget* makeProfilePage(QWidget* parent, ModelFactory* models);

} // namespace DeviceLinkPageSet
