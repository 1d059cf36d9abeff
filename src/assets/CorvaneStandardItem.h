#pragma once

#include "workflow/WorkflowTypes.h"

#include <QStandardItem>

// The item of both asset trees: never editable in place by a double click,
// always with a tooltip. A saved-workflow item also carries the workflow type
// and the chart colour space of its folder.
class CorvaneStandardItem : public QStandardItem
{
public:
    static constexpr int ColorSpaceRole = Qt::UserRole + 2;
    static constexpr int WorkflowTypeRole = Qt::UserRole + 3;

    // A file item.
    CorvaneStandardItem(const QIcon& icon, const QString& text, const QString& toolTip);
    // A group item, without tooltip.
    CorvaneStandardItem(const QString& text, bool enabled);
    // A saved-workflow item.
    CorvaneStandardItem(const QIcon& icon, eWorkflowType type, int colorSpace, const QString& text,
                        const QString& toolTip);
    ~CorvaneStandardItem() override;
};
