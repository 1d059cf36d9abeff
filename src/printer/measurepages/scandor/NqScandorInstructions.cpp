/*
 * Builds the panel from its generated form and hands the form's picture widget to PicturePanel;
 * setupUi() must run first because it creates that widget.
 */
#include "printer/measurepages/scandor/NqScandorInstructions.h"

#include "ui_NqScandorInstructionWidget.h"

NqScandorInstructions::NqScandorInstructions(QWidget* parent)
    : PicturePanel(parent), m_form(new Ui::NqScandorInstructionWidget)
{
    m_form->setupUi(this);
    install(m_form->NqScandorMeasureReflWidget, QStringLiteral(":/deviceimages/NqScandor_feed_sm.png"));
}

NqScandorInstructions::~NqScandorInstructions()
{
    delete m_form;
}
