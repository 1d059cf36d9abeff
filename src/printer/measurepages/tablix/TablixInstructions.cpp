/*
 * Builds the instruction panel from its generated form and passes the form's picture widget and
 * its image to PicturePanel.
 */
#include "printer/measurepages/tablix/TablixInstructions.h"

#include "ui_TablixInstructionWidget.h"

TablixInstructions::TablixInstructions(QWidget* parent)
    : PicturePanel(parent), m_form(new Ui::TablixInstructionWidget)
{
    m_form->setupUi(this);
    install(m_form->TablixMeasureReflWidget, QStringLiteral(":/deviceimages/TablixMeasure_sm.png"));
}

TablixInstructions::~TablixInstructions()
{
    delete m_form;
}
