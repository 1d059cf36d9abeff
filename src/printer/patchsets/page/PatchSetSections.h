#pragma once

#include "workflow/WorkflowTypes.h"

#include <QList>
#include <QStringList>

class QWidget;

namespace Ui {
class PatchSetForm;
}

// Which sections of the patch-set page each printer workflow type leaves out, as data: the page shows
// every section, then hides what the type's row names.
namespace PatchSetSections {

// The widgets a change to the workflow type hides, by object name.
QStringList hiddenBy(eWorkflowType type);
// What showing the page hides in the optimization workflow, whose chart comes from a profile.
QList<QWidget*> hiddenOnOptimizationShow(Ui::PatchSetForm& form);
// The optimization's section headers and totals, which the compact layout replaces by radio buttons.
QList<QWidget*> shownUnlessCompact(Ui::PatchSetForm& form);

} // namespace PatchSetSections
