#include "display/patchsets/SpotColorPatchSetView.h"

#include "display/patchsets/SpotColorPatchSetModel.h"

#include <QApplication>

SpotColorPatchSetView::SpotColorPatchSetView(SpotColorPatchSetModel* model, QWidget* parent)
    : DropPatchSetView(model, parent), m_model(model)
{
}

void SpotColorPatchSetView::onFilesDropped(QStringList& files)
{
    for (const QString& path : files) {
        if (!path.endsWith(QStringLiteral(".cxf"), Qt::CaseInsensitive)) {
            continue;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (!m_model->loadSpotFile(path)) {
            BasePatchSetView::showError(tr("Unable to load spot colors from %1").arg(path));
            continue;
        }
        QApplication::restoreOverrideCursor();
    }
}

void SpotColorPatchSetView::onColorsDropped(QVector<KcColorRef>& colors)
{
    if (!m_model->loadSpotColors(colors)) {
        BasePatchSetView::showError(tr("Unable to load the dropped spot colors"));
    }
    DropPatchSetView::onColorsDropped(colors);
}
