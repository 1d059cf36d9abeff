/*
 * Shows how to scan a chart as a picture in its form, chosen again at each resize and scaled from
 * the full source, so repeated resizing does not wear it down.
 */
#include "printer/measurepages/oculan/OculanInstructions.h"

#include "printer/measurepages/MeasurePagesResources.h"
#include "printer/measurepages/ScaledPicture.h"
#include "printer/measurepages/oculan/OculanPictures.h"
#include "ui_OculanInstructionWidget.h"

#include <QLabel>

OculanInstructions::OculanInstructions(QWidget* parent)
    : QWidget(parent), m_form(new Ui::OculanInstructionWidget), m_picture(new QLabel(this))
{
    initMeasurePagesResources();
    m_form->setupUi(this);
    // Centres the picture where the label is larger than it.
    m_picture->setAlignment(Qt::AlignCenter);
    m_form->OculanMeasureReflWidget->setWidget(m_picture);
}

OculanInstructions::~OculanInstructions()
{
    delete m_form;
}

void OculanInstructions::updateImage()
{
    // The first path is the second generation's picture, the second the general one.
    m_source = OculanPictures::choose(QStringLiteral(":/deviceimages/OculanGen2/Oculan_ChartMeasure_sm.png"),
                                      QStringLiteral(":/deviceimages/ScannerRefMeasure_sm.png"));
    m_shown = ScaledPicture::show(m_source, m_form->OculanMeasureReflWidget, m_picture);
}

void OculanInstructions::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateImage();
}
