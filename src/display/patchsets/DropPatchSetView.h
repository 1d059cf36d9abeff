#pragma once

#include "display/patchsets/GenericPatchSetView.h"

#include "KcTypes.h"

#include <QStringList>
#include <QVector>

class DropAreaWidget;

// A group shown as a grid that takes what is dropped on it: the spot-colour view takes engine
// colours and CxF3 files, the image view takes pictures.
class DropPatchSetView : public QWidget
{
    Q_OBJECT

public:
    DropPatchSetView(BasePatchSetModel* model, QWidget* parent = nullptr);

    GenericPatchSetView* grid() const { return m_grid; }
    DropAreaWidget* dropArea() const { return m_dropArea; }

public slots:
    void onUpdateView();

protected slots:
    virtual void onFilesDropped(QStringList& files) = 0;
    virtual void onColorsDropped(QVector<KcColorRef>& colors);

private:
    DropAreaWidget* m_dropArea;
    GenericPatchSetView* m_grid;
};
