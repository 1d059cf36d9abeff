/*
 * Adds red, green and blue indicators and a small grid of target and current white point values to
 * the shared pre-calibration page. The model drives both through signals: text signals go straight
 * into the grid's labels, while indicator values pass through a slot to the instruction window.
 * The grid starts hidden, appears when the model first reports on the "Next" button and is hidden
 * again when the page is left. The measuring loop itself runs in the base class.
 */
#include "display/precal/DisplayWhitePointView.h"

#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/precal/DisplayWhitePointModel.h"
#include "services/Customization.h"

#include <QGridLayout>
#include <QLabel>

// The base constructor makes the instruction window, so the body can already add the grid to it.
DisplayWhitePointView::DisplayWhitePointView(DisplayWhitePointModel* model, std::string controllerName,
                                             QWidget* parent)
    : PreCalPageView(model, tr("White Point Adjustment"), std::move(controllerName), parent),
      m_valueGrid(makeValueGrid(model))
{
    indicatorWindow()->addWidget(m_valueGrid);
    m_valueGrid->hide();
    indicatorWindow()->showRGBIndicator(true);
    connect(model, &DisplayWhitePointModel::sgUpdateRGBIndicators, this,
            &DisplayWhitePointView::onUpdateRGBIndicators);
}

QWidget* DisplayWhitePointView::makeValueGrid(DisplayWhitePointModel* model)
{
    auto* grid = new QWidget;
    QPalette palette = grid->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    grid->setPalette(palette);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    // The labels are made without a parent; adding them to the layout, which is already installed
    // on grid, makes grid their owner.
    const auto value = [] {
        auto* label = new QLabel;
        label->setStyleSheet(QStringLiteral("color: white;"));
        return label;
    };
    auto* targetLbl = value();
    targetLbl->setText(tr("Target:"));
    auto* currentLbl = value();
    currentLbl->setText(tr("Current:"));
    QLabel* targetCCT = value();
    m_currentCCT = value();
    QLabel* targetX = value();
    QLabel* targetY = value();
    QLabel* currentX = value();
    QLabel* currentY = value();
    // The instruction window is 300 wide: the outer spacers give way first.
    layout->addItem(new QSpacerItem(0, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum), 0, 0, 2, 1);
    layout->addWidget(targetLbl, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(targetCCT, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    layout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 3, 2, 1);
    layout->addWidget(targetX, 0, 4);
    layout->addWidget(targetY, 0, 5);
    layout->addItem(new QSpacerItem(0, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum), 0, 6, 2, 1);
    layout->addWidget(currentLbl, 1, 1, Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(m_currentCCT, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(currentX, 1, 4);
    layout->addWidget(currentY, 1, 5);
    // Each label is the receiver of its own connection, so Qt drops the connections when the page
    // is deleted, while the model may live on for the next page. Until the first signal the value
    // labels are empty.
    connect(model, &DisplayWhitePointModel::sgUpdateTargetCCT, targetCCT, &QLabel::setText);
    connect(model, &DisplayWhitePointModel::sgUpdateCurrentCCT, m_currentCCT, &QLabel::setText);
    connect(model, &DisplayWhitePointModel::sgUpdateTargetX, targetX, &QLabel::setText);
    connect(model, &DisplayWhitePointModel::sgUpdateCurrentX, currentX, &QLabel::setText);
    connect(model, &DisplayWhitePointModel::sgUpdateTargetY, targetY, &QLabel::setText);
    connect(model, &DisplayWhitePointModel::sgUpdateCurrentY, currentY, &QLabel::setText);
    return grid;
}

void DisplayWhitePointView::onUpdateRGBIndicators(double redIndicator, double greenIndicator,
                                                  double blueIndicator)
{
    indicatorWindow()->setRGBIndicators(redIndicator, greenIndicator, blueIndicator);
}

// The base slot comes first and swaps the waiting notice for the instructions. The grid is shown
// for false as well as for true; only the "Next" button depends on the value.
void DisplayWhitePointView::onEnableNextButton(bool enable)
{
    PreCalPageView::onEnableNextButton(enable);
    m_valueGrid->show();
    indicatorWindow()->update();
}

QString DisplayWhitePointView::currentCCTText() const
{
    return m_currentCCT->text();
}

QString DisplayWhitePointView::instructionText() const
{
    return tr("Adjust your display's Red, Green and Blue controls until the orange lines are placed in the "
              "middle "
              "of the green areas. If your display cannot be adjusted, %1 will automatically match the "
              "target "
              "white point when building the profile.  When you are finished making adjustments (or if your "
              "display does not have RGB controls), press \"Next\" to continue.")
        .arg(Customization::instance()->applicationName());
}

// The base class's showPage() does not touch the grid, so without this the old values would stand
// beside the waiting notice on the next visit.
void DisplayWhitePointView::hidePage()
{
    m_valueGrid->hide();
    PreCalPageView::hidePage();
}
