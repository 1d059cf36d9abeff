/*
 * Builds the trending page and wires it to its model in a loop: the combo box and the plot's
 * remove signal drive the model, which rereads the trend file and answers with sgUpdateView, and
 * onUpdateView passes the new map to the plot. The view keeps no trend data of its own. showEvent
 * starts that loop at each showing and also sets the plot's threshold from the stored settings.
 */
#include "display/qa/trends/DisplayQATrendsView.h"

#include "display/qa/trends/DisplayQATrendsModel.h"
#include "display/qa/trends/TrendingCurvePlot.h"

#include "services/Customization.h"
#include "widgets/ReflectionContainerWidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// Without a stored threshold the bands lie at one unit of colour difference.
constexpr double kDefaultThreshold = 1.0;

} // namespace

DisplayQATrendsView::DisplayQATrendsView(DisplayQATrendsModel* model, QWidget* parent)
    : QWidget(parent), m_model(model), m_plot(new TrendingCurvePlot(this)), m_displays(new QComboBox),
      m_reset(new QPushButton(tr("  Reset  ")))
{
    setObjectName(QStringLiteral("_displayQATrendsView"));
    setStyleSheet(QStringLiteral("setuppage"));
    setMouseTracking(true);
    m_plot->setupPlot();

    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("lblTrendingIcon"));
    icon->setMaximumSize(25, 25);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(Customization::instance()->workflowButtonImageFolder() +
                            QStringLiteral("Trending-icon-75x75.png")));
    auto* title = new QLabel(tr("Trending"));
    title->setObjectName(QStringLiteral("_titleLabel"));
    title->setStyleSheet(QStringLiteral("headline"));
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(icon);
    titleRow->addWidget(title, 1);

    m_displays->setObjectName(QStringLiteral("_displayNamesComboBox"));
    m_displays->setMinimumWidth(200);
    // The names are in display index order, so a combo box position is the index the model
    // expects. They are added before the connections are made, because the first item changes the
    // current index and would otherwise trigger a file read during construction.
    m_displays->addItems(m_model->displayNames());
    m_reset->setObjectName(QStringLiteral("_resetTrendDataButton"));
    m_reset->setToolTip(tr("Reset all trend data"));
    m_reset->setMinimumSize(28, 22);
    m_reset->setStyleSheet(QStringLiteral("minibutton"));
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("widget_5"));
    bar->setStyleSheet(QStringLiteral("minititlebar"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 2, 4, 2);
    barLayout->addStretch();
    barLayout->addWidget(m_displays);
    barLayout->addStretch();
    // The combo box and the button were created without a parent; adding them to this layout makes
    // them children of the bar, which then owns them.
    barLayout->addWidget(m_reset);
    barLayout->addSpacing(8);

    auto* reflection = new ReflectionContainerWidget;
    reflection->setObjectName(QStringLiteral("_reflectionContainerWidgetCurve"));
    reflection->setStyleSheet(QStringLiteral("diagram"));
    reflection->setWidget(m_plot);
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("widget"));
    frame->setStyleSheet(QStringLiteral("miniframe"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    frameLayout->addWidget(bar);
    frameLayout->addWidget(reflection, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addLayout(titleRow);
    layout->addWidget(frame, 1);

    connect(m_model, &DisplayQATrendsModel::sgUpdateView, this, &DisplayQATrendsView::onUpdateView);
    // qOverload picks the int form of the signal, whose value the model takes as display index.
    connect(m_displays, qOverload<int>(&QComboBox::currentIndexChanged), m_model,
            &DisplayQATrendsModel::onDisplayIndexChanged);
    connect(m_plot, &TrendingCurvePlot::sgRemoveDate, m_model, &DisplayQATrendsModel::onRemoveDate);
    connect(m_model, &DisplayQATrendsModel::enableResetButton, this,
            &DisplayQATrendsView::onEnableResetButton);
    // The slot's name also fits Qt's pattern for connecting slots by name, so a connectSlotsByName
    // call on this page would make one click run it twice.
    connect(m_reset, &QPushButton::clicked, this, &DisplayQATrendsView::on__resetTrendDataButton_clicked);
}

void DisplayQATrendsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Loads the trend even when the combo box already stands on the right display, a case in which
    // setCurrentIndex emits nothing. When the position does change, its signal runs
    // onDisplayIndexChanged once more with the same index.
    m_model->onViewShown();
    m_displays->setCurrentIndex(m_model->currentDisplayIndex());
    const Customization* product = Customization::instance();
    QSettings settings(product->organizationName(), product->applicationName());
    // Read at each showing, so a threshold changed meanwhile applies the next time the page
    // appears. A stored text that is not a number converts to 0, not to the default.
    m_plot->setThreshold(
        settings.value(QStringLiteral("DisplayQAAverageDeltaEThreshold"), kDefaultThreshold).toDouble());
}

void DisplayQATrendsView::onUpdateView()
{
    m_plot->setData(m_model->trendData());
}

void DisplayQATrendsView::on__resetTrendDataButton_clicked(bool)
{
    // The page is passed as parent for the question box. After a confirmed reset the emptied trend
    // comes back through sgUpdateView, so nothing is redrawn here.
    m_model->resetTrendData(this);
}

void DisplayQATrendsView::onEnableResetButton(bool enabled)
{
    m_reset->setEnabled(enabled);
}
