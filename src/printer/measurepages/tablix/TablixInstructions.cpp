#include "printer/measurepages/tablix/TablixInstructions.h"

#include "printer/measurepages/MeasurePagesResources.h"
#include "printer/measurepages/ScaledPicture.h"
#include "ui_TablixInstructionWidget.h"

#include <QLabel>

TablixInstructions::TablixInstructions(QWidget* parent)
    : QWidget(parent), m_form(new Ui::TablixInstructionWidget), m_picture(new QLabel(this))
{
    initMeasurePagesResources();
    m_form->setupUi(this);
    m_source.load(QStringLiteral(":/deviceimages/TablixMeasure_sm.png"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_form->TablixMeasureReflWidget->setWidget(m_picture);
}

TablixInstructions::~TablixInstructions()
{
    delete m_form;
}

void TablixInstructions::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_shown = ScaledPicture::show(m_source, m_form->TablixMeasureReflWidget, m_picture);
}
