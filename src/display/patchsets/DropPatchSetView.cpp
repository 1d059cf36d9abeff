#include "display/patchsets/DropPatchSetView.h"

#include "printer/patchsets/DropAreaWidget.h"
#include <QVBoxLayout>

DropPatchSetView::DropPatchSetView(BasePatchSetModel* model, QWidget* parent)
    : QWidget(parent), m_dropArea(new DropAreaWidget(this)),
      m_grid(new GenericPatchSetView(model, m_dropArea))
{
    auto* dropLayout = new QVBoxLayout(m_dropArea);
    dropLayout->setContentsMargins(0, 0, 0, 0);
    dropLayout->addWidget(m_grid);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_dropArea);
    connect(m_dropArea, &DropAreaWidget::filesDropped, this, &DropPatchSetView::onFilesDropped);
    connect(m_dropArea, &DropAreaWidget::colorsDropped, this, &DropPatchSetView::onColorsDropped);
}

void DropPatchSetView::onUpdateView()
{
    m_grid->onUpdateView();
}

void DropPatchSetView::onColorsDropped(QVector<KcColorRef>& colors)
{
    for (KcColorRef color : colors) {
        KcColorRelease(color);
    }
    colors.clear();
}
