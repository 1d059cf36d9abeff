/*
 * Puts the model's display name, profile file and grid on screen and passes the user's choices
 * back to the model. Showing the page rebuilds the grid, settles the grid type and only then
 * draws, so the preview reads its size after the list and the record agree. Later changes come by
 * two routes: the model's signals refresh the page or the step colour, and picks in the form's
 * widgets reach the on_ slots, which setupUi connects by object name.
 */
#include "display/uniformity/steps/DisplayUniformitySelectView.h"

#include "display/uniformity/steps/DisplayUniformitySelectModel.h"
#include "ui_DisplayUniformitySelectForm.h"

#include "services/Customization.h"
#include "widgets/ColorChart.h"
#include "widgets/ColorChartView.h"

#include <QGraphicsRectItem>

namespace {

const QRectF kSceneRect(0, 0, 10000, 10000);
// Wider than the scene because the 5 x 5 preview needs it: its last square starts at 4 * 2166 +
// 100 = 8764 and ends at 10430, still inside 11000.
const QRectF kFitRect(0, 0, 11000, 11000);

} // namespace

DisplayUniformitySelectView::DisplayUniformitySelectView(DisplayUniformitySelectModel* model, QWidget* parent)
    : QWidget(parent), m_model(model), m_ui(std::make_unique<Ui::DisplayUniformitySelectForm>()),
      m_chart(new ColorChart(this)), m_chartView(new ColorChartView)
{
    m_ui->setupUi(this);
    m_ui->lblDisplaySelectIcon->setPixmap(QPixmap(Customization::instance()->workflowButtonImageFolder() +
                                                  QStringLiteral("PhotoButtonDisplayHover.png")));
    m_chart->setSceneRect(kSceneRect);
    m_chartView->setObjectName(QStringLiteral("_colorChartView"));
    m_chartView->setInteractive(true);
    m_chartView->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setScene(m_chart);
    m_chartView->setMinimumSize(40, 40);
    m_ui->reflectionContainerWidget->setWidget(m_chartView);
    connect(m_model, &DisplayUniformitySelectModel::sgUpdateView, this,
            &DisplayUniformitySelectView::onUpdateView);
    connect(m_model, &DisplayUniformitySelectModel::sgWorkflowChanged, this,
            &DisplayUniformitySelectView::onWorkflowChanged);
}

// Defined here, where the generated form class is complete; the header only forward-declares it,
// and unique_ptr needs the full type to delete it.
DisplayUniformitySelectView::~DisplayUniformitySelectView() = default;

void DisplayUniformitySelectView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model->rebuildGrid();
    m_model->setSetName(m_model->displayName());
    fillGridChoices();
    onUpdateView();
    m_ui->multipleDisplayWidget->show();
    fitPreview();
}

void DisplayUniformitySelectView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitPreview();
}

void DisplayUniformitySelectView::fillGridChoices()
{
    m_ui->cbGridType->clear();
    QMap<int, QString> choices;
    if (!Customization::instance()->uniformityCorrectionGrids(choices))
        return;
    for (auto choice = choices.constBegin(); choice != choices.constEnd(); ++choice)
        m_ui->cbGridType->addItem(choice.value(), choice.key());
    // Rows carry the grid type as item data, so the lookup does not depend on row order; -1 means
    // the record's type is not on offer.
    int chosen = m_ui->cbGridType->findData(m_model->gridType());
    if (chosen < 0) {
        // A fresh record has chosen no grid yet, though the preview draws its 3 x 3 one: the list
        // shows that grid and the record takes it, so what is measured is what the page shows.
        chosen = qMax(0, m_ui->cbGridType->findData(m_model->gridSize() == 5 ? 2 : 1));
        m_model->setGridType(m_ui->cbGridType->itemData(chosen).toInt());
    }
    // Setting the index from code does not emit activated, so on_cbGridType_activated runs for the
    // user's picks and not for this line.
    m_ui->cbGridType->setCurrentIndex(chosen);
}

void DisplayUniformitySelectView::onUpdateView()
{
    m_ui->displayProfileLabel->setText(m_model->profileFileName());
    m_ui->displayNameTitleLabel->setText(m_model->shownName());
    drawPreview();
}

// Plain white squares, one per cell of the grid to be measured.
void DisplayUniformitySelectView::drawPreview()
{
    m_chart->clear();
    const int n = m_model->gridSize();
    // For n = 3 a side is 10000 / 4 = 2500 and the squares start at 100, 3100 and 6100; cell 5
    // falls in column 5 % 3 = 2, row 5 / 3 = 1.
    const int side = 10000 / (n + 1);
    for (int i = 0; i < n * n; ++i) {
        const int x = (i % n) * (side + 500) + 100;
        const int y = (i / n) * (side + 500) + 100;
        m_chart->addRect(x, y, side, side, QPen(Qt::lightGray), QBrush(Qt::white));
    }
    fitPreview();
    update();
}

void DisplayUniformitySelectView::fitPreview()
{
    m_chartView->fitInView(kFitRect, Qt::KeepAspectRatio);
}

void DisplayUniformitySelectView::on_multipleDisplayWidget_displaySelected(DisplayInfo di)
{
    m_model->selectDisplay(di.displayName, di.displayId);
    emit sgWorkflowStepSetGreen(eWorkflowStep::DisplayUniformity, true);
}

void DisplayUniformitySelectView::onWorkflowChanged(eWorkflowType)
{
    // Whatever the new workflow is, the measurement step loses its green mark.
    emit sgWorkflowStepSetGreen(eWorkflowStep::DisplayUniformityMeasurement, false);
}

void DisplayUniformitySelectView::on_cbGridType_activated(int index)
{
    m_model->setGridType(m_ui->cbGridType->itemData(index).toInt());
    drawPreview();
}
