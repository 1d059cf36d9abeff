/*
 * Runs a two-page widget, hint or grid, from the state of one patch-set model. attachForm() must
 * come before the first show or update, because the page stack and remove button are null until
 * then. After that sgPatchesChanged drives the widget: the grid, connected in its own constructor,
 * redraws, and onPatchesChanged() picks page and button state from the model's list.
 */
#include "display/patchsets/DropPatchSetView.h"

#include "display/patchsets/BasePatchSetModel.h"
#include "widgets/NativeMessageBox.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QStackedWidget>

namespace {

DropPatchSetView::FileChooser& fileChooser()
{
    // One chooser is shared by all views and starts empty; the static is built on first use.
    static DropPatchSetView::FileChooser chooser;
    return chooser;
}

} // namespace

DropPatchSetView::DropPatchSetView(BasePatchSetModel* model, QWidget* parent)
    : QWidget(parent), m_model(model), m_grid(new GenericPatchSetView(model, this))
{
}

void DropPatchSetView::setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

void DropPatchSetView::attachForm(DropAreaWidget* dropArea, QStackedWidget* pages,
                                  QAbstractButton* removeButton, QBoxLayout* gridLayout)
{
    m_dropArea = dropArea;
    m_pages = pages;
    m_removeButton = removeButton;
    gridLayout->addWidget(m_grid);
    m_pages->setCurrentIndex(kHintPage);
    connect(m_model, &BasePatchSetModel::sgPatchesChanged, this, &DropPatchSetView::onPatchesChanged);
    connect(m_removeButton, &QAbstractButton::clicked, this, [this] { m_model->clearPatches(true); });
    updateRemoveButton();
}

void DropPatchSetView::onUpdateView()
{
    m_grid->onUpdateView();
    onPatchesChanged();
}

void DropPatchSetView::onPatchesChanged()
{
    m_pages->setCurrentIndex(m_model->patches().isEmpty() ? kHintPage : kDisplayPage);
    updateRemoveButton();
}

void DropPatchSetView::updateRemoveButton()
{
    m_removeButton->setEnabled(!m_model->patches().isEmpty());
}

void DropPatchSetView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateRemoveButton();
}

QString DropPatchSetView::chooseFile(const QString& caption, const QString& folder, const QString& filter)
{
    // An empty std::function tests false, so the standard dialog opens; that returns an empty
    // string on cancel, which callers have to accept.
    if (fileChooser())
        return fileChooser()(this, caption, folder, filter);
    return QFileDialog::getOpenFileName(this, caption, folder, filter);
}

QString DropPatchSetView::folderOf(const QString& path)
{
    // A file /a/b/c.png gives /a/b, with links resolved; a folder that does not exist gives an
    // empty string.
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteDir().canonicalPath();
}

void DropPatchSetView::showFailure(const QString& text)
{
    NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(nullptr), tr("Error"), text,
                                            QMessageBox::Ok, QMessageBox::NoButton);
}

void DropPatchSetView::releaseColors(KcColorVec_t& colors)
{
    // The handles are released before clear(), which would drop the values needed to do it.
    for (KcColorRef color : colors)
        KcColorRelease(color);
    colors.clear();
}
