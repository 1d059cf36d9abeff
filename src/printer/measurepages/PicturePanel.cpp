/*
 * Keeps an unscaled source picture and fits it anew into the container on each resize, so that
 * repeated resizing costs no sharpness.
 */
#include "printer/measurepages/PicturePanel.h"

#include "devices/FixedPictures.h"
#include "printer/measurepages/MeasurePagesResources.h"
#include "printer/measurepages/ScaledPicture.h"
#include "widgets/ReflectionContainerWidget.h"

#include <QLabel>

PicturePanel::PicturePanel(QWidget* parent) : QWidget(parent), m_picture(new QLabel(this))
{
    initMeasurePagesResources();
    m_picture->setAlignment(Qt::AlignCenter);
}

void PicturePanel::install(ReflectionContainerWidget* container, const QString& picture)
{
    m_container = container;
    m_source = FixedPictures::pixmap(picture);
    m_container->setWidget(m_picture);
}

void PicturePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Before install there is no container, and a resize leaves the picture alone.
    if (m_container)
        m_shown = ScaledPicture::show(m_source, m_container, m_picture);
}
