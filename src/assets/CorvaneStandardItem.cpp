/*
 * Builds the tree items for files, groups and saved workflows, with in-place editing switched off
 * in each.
 */
#include "assets/CorvaneStandardItem.h"

CorvaneStandardItem::CorvaneStandardItem(const QIcon& icon, const QString& text, const QString& toolTip)
    : QStandardItem(icon, text)
{
    setEditable(false);
    setToolTip(toolTip);
}

CorvaneStandardItem::CorvaneStandardItem(const QString& text, bool enabled) : QStandardItem(text)
{
    setEditable(false);
    setEnabled(enabled);
    setToolTip(QString());
}

CorvaneStandardItem::CorvaneStandardItem(const QIcon& icon, eWorkflowType type, int colorSpace,
                                         const QString& text, const QString& toolTip)
    : CorvaneStandardItem(icon, text, toolTip)
{
    // The file constructor has already run here; the type is stored as a plain integer, which
    // readers must convert back.
    setData(toInt(type), WorkflowTypeRole);
    setData(colorSpace, ColorSpaceRole);
}

CorvaneStandardItem::~CorvaneStandardItem() = default;
