#pragma once

#include "workflow/WorkflowTypes.h"

#include <QObject>

class DisplayUniformityInfo;

// The uniformity workflow's first step: which display is checked and on which grid, applied to the
// shared uniformity record.
class DisplayUniformitySelectModel : public QObject
{
    Q_OBJECT

public:
    explicit DisplayUniformitySelectModel(DisplayUniformityInfo* record, QObject* parent = nullptr);

    void selectDisplay(const QString& name, int index);
    void rebuildGrid();
    void setGridType(int type);
    QString profileFileName() const;
    int gridSize() const;
    int gridType() const;
    QString displayName() const;
    void setSetName(const QString& name);
    QString shownName() const;

signals:
    void sgUpdateView();
    void sgWorkflowChanged(eWorkflowType workflow);

private:
    DisplayUniformityInfo* m_record;
};
