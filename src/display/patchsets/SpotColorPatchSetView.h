#pragma once

#include "display/patchsets/DropPatchSetView.h"

#include <memory>

class SpotColorPatchSetModel;

namespace Ui {
class SpotColorPatchSetForm;
}

// The spot-colour group: colours dropped from the colour manager and the colours of CxF3 files add to
// the group; the page shows their grid, or a drop hint while there are none.
class SpotColorPatchSetView : public DropPatchSetView
{
    Q_OBJECT

public:
    SpotColorPatchSetView(SpotColorPatchSetModel* model, QWidget* parent = nullptr);
    ~SpotColorPatchSetView() override;

    // Has the group read the file's colours; a file it cannot read is named in a message.
    void loadSpotFile(const QString& path);

public slots:
    void on__spotDropAreaWidget_filesDropped(QStringList& flist);
    void on__spotDropAreaWidget_colorsDropped(KcColorVec_t& clist);

private slots:
    void on__loadSpotBtn_clicked();

private:
    std::unique_ptr<Ui::SpotColorPatchSetForm> m_form;
    SpotColorPatchSetModel* m_model;
    QString m_lastSpotFolder;
};
