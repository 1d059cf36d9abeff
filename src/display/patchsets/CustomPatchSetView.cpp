/*
 * Checks a file in two stages under a wait cursor, so that an unreadable file and an unsuitable
 * one get different messages. The cursor set at the start is ended once on each path, by showError
 * on failure or directly on success.
 */
#include "display/patchsets/CustomPatchSetView.h"

#include "display/patchsets/CustomPatchSetModel.h"

#include <QApplication>
#include <QFile>

CustomPatchSetView::CustomPatchSetView(CustomPatchSetModel* model, QWidget* parent)
    : GenericPatchSetView(model, parent), m_customModel(model)
{
}

bool CustomPatchSetView::loadMeasurementFile(const QString& path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        showError(GenericPatchSetView::tr("Unable to open %1 file").arg(path));
        return false;
    }
    file.close();
    if (!path.endsWith(QLatin1String(".mxf"), Qt::CaseInsensitive) ||
        !m_customModel->loadMeasurementFile(path)) {
        showError(GenericPatchSetView::tr("Invalid measurement file"));
        return false;
    }
    QApplication::restoreOverrideCursor();
    return true;
}
