/*
 * Feeds files and dropped colours to the spot-colour model and reports failures. Chosen and
 * dropped files both go through loadSpotFile(), while dropped colours go straight to the model. On
 * success nothing more is done here, since the model's sgPatchesChanged makes the base class
 * switch pages and the grid redraw.
 */
#include "display/patchsets/SpotColorPatchSetView.h"

#include "ui_SpotColorPatchSetForm.h"

#include "assets/WorkspaceUtilities.h"
#include "display/patchsets/SpotColorPatchSetModel.h"

#include <QApplication>
#include <QFileInfo>

SpotColorPatchSetView::SpotColorPatchSetView(SpotColorPatchSetModel* model, QWidget* parent)
    : DropPatchSetView(model, parent), m_form(std::make_unique<Ui::SpotColorPatchSetForm>()), m_model(model)
{
    // The form must exist before attachForm() is given its widgets.
    m_form->setupUi(this);
    grid()->setObjectName(QStringLiteral("_spotPatchView"));
    attachForm(m_form->_spotDropAreaWidget, m_form->_spotStackWidget, m_form->_removeSpotBtn,
               m_form->verticalLayout_16);
}

SpotColorPatchSetView::~SpotColorPatchSetView() = default;

void SpotColorPatchSetView::loadSpotFile(const QString& path)
{
    if (path.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool loaded = m_model->loadSpotFile(path);
    // The cursor is restored before the message box opens, so the user does not face it with a
    // wait cursor.
    QApplication::restoreOverrideCursor();
    if (!loaded)
        showFailure(tr("Unable to extract color(s) from file %1").arg(QFileInfo(path).fileName()));
}

// The drop area hands over one file per drop; every file goes to the group's reader.
void SpotColorPatchSetView::on__spotDropAreaWidget_filesDropped(QStringList& flist)
{
    if (!flist.isEmpty())
        loadSpotFile(flist.first());
}

void SpotColorPatchSetView::on__spotDropAreaWidget_colorsDropped(KcColorVec_t& clist)
{
    if (!m_model->loadSpotColors(clist))
        showFailure(tr("Unable to extract color(s)"));
    // The handles are released whether or not loading worked, and only after the model has read
    // them.
    releaseColors(clist);
}

void SpotColorPatchSetView::on__loadSpotBtn_clicked()
{
    if (m_lastSpotFolder.isEmpty())
        m_lastSpotFolder = WorkspaceUtilities::spotColorsPath();
    const QString path = chooseFile(tr("Select a CxF File"), m_lastSpotFolder, tr("CxF Library (*.cxf )"));
    // Cancelling empties the remembered folder, so the next click falls back to the workspace's
    // spot-colour folder; loadSpotFile() ignores the empty path.
    m_lastSpotFolder = folderOf(path);
    loadSpotFile(path);
}
