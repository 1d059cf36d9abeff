/*
 * Shows one level bar per colour gain, with an up arrow, a down arrow and a check mark beside it.
 * A new level goes through setLevel, which updates the bar and turns the level into a sign;
 * emitSigns then sends that sign out as visibility signals connected to the labels. The labels'
 * own hidden flags are the only record of the sign, and shownSign reads them back. Hiding the
 * widget through its own hide() also clears the bars.
 */
#include "display/pages/QualityIndicatorRGB.h"

#include "display/pages/QualityIndicator_IndicatorV.h"
#include "display/pages/QualityLevel.h"
#include "services/Customization.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace {

QLabel* colouredLabel(const QString& text, Qt::GlobalColor colour)
{
    auto* label = new QLabel(text);
    // The palette is copied, changed and set back, because a label hands out its palette as const.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

QualityIndicatorRGB::QualityIndicatorRGB(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->addWidget(colouredLabel(tr("Quality Indicator"), Qt::gray), 0, 2, 1, 5, Qt::AlignHCenter);
    auto* picture = new QLabel;
    // The customization's own picture where it has one, else the one built in.
    QPixmap rgb(Customization::instance()->imageFolder() + QStringLiteral("RGB.png"));
    picture->setPixmap(rgb.isNull() ? QPixmap(QStringLiteral(":/precal/RGB.png")) : rgb);
    grid->addWidget(picture, 1, 0);
    const QString captions[3] = {QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B")};
    const Qt::GlobalColor colours[3] = {Qt::red, Qt::green, Qt::blue};
    for (int c = 0; c < 3; ++c) {
        ChannelWidgets& channel = m_channels[std::size_t(c)];
        channel.bar = new QualityIndicator_IndicatorV;
        channel.up = QualityLevel::signLabel(QStringLiteral(":/Arrow1_UP.png"));
        channel.down = QualityLevel::signLabel(QStringLiteral(":/Arrow1_Down.png"));
        channel.ok = QualityLevel::signLabel(QStringLiteral(":/OK2.png"));
        channel.ok->setMargin(3);
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        // Each channel takes two columns after the picture: signs in columns 1, 3 and 5, bars in
        // 2, 4 and 6.
        const int column = 1 + 2 * c;
        grid->addWidget(channel.down, 1, column);
        // The bar spans rows 1 to 3, alongside the down arrow, the check mark and the up arrow.
        grid->addWidget(channel.bar, 1, column + 1, 3, 1);
        // The first line starts at column 0 and spans two columns, so it also runs below the
        // picture; the others cover just their sign column.
        grid->addWidget(line, 2, c == 0 ? 0 : column, 1, c == 0 ? 2 : 1);
        grid->addWidget(channel.ok, 2, column);
        // The line and the check mark share a grid cell, so the mark is raised to stay in front.
        channel.ok->raise();
        grid->addWidget(channel.up, 3, column);
        grid->addWidget(colouredLabel(captions[c], colours[c]), 5, column + 1, Qt::AlignHCenter);
        connect(this, &QualityIndicatorRGB::clearIndicator, channel.bar,
                &QualityIndicator_IndicatorV::clearIndicator);
    }
    // These connections have to exist before the first emitSigns call below, or the signals would
    // reach no label.
    connect(this, &QualityIndicatorRGB::rUpVisible, m_channels[0].up, &QLabel::setVisible);
    connect(this, &QualityIndicatorRGB::rDownVisible, m_channels[0].down, &QLabel::setVisible);
    connect(this, &QualityIndicatorRGB::rOkVisible, m_channels[0].ok, &QLabel::setVisible);
    connect(this, &QualityIndicatorRGB::gUpVisible, m_channels[1].up, &QLabel::setVisible);
    connect(this, &QualityIndicatorRGB::gDownVisible, m_channels[1].down, &QLabel::setVisible);
    connect(this, &QualityIndicatorRGB::gOkVisible, m_channels[1].ok, &QLabel::setVisible);
    connect(this, &QualityIndicatorRGB::bUpVisible, m_channels[2].up, &QLabel::setVisible);
    connect(this, &QualityIndicatorRGB::bDownVisible, m_channels[2].down, &QLabel::setVisible);
    connect(this, &QualityIndicatorRGB::bOkVisible, m_channels[2].ok, &QLabel::setVisible);
    // Hides all nine signs explicitly; Qt would otherwise show the child labels together with the
    // widget.
    for (Channel channel : {Red, Green, Blue}) {
        emitSigns(channel, false, false, false);
    }
}

void QualityIndicatorRGB::setLevel(Channel channel, double level)
{
    QualityIndicator_IndicatorV* bar = m_channels[channel].bar;
    // An unchanged level skips the repaint, but the signs below are sent either way.
    if (level != bar->level()) {
        bar->setQualityLevel(level);
        repaint();
    }
    // A level of 0.01 lies inside the dead band of 0.02 and gives the check mark. The three
    // comparisons test one value, so at most one sign is switched on and the others are switched
    // off.
    const QualityLevel::Sign sign = QualityLevel::signFor(level, QualityLevel::kRgbDeadBand);
    emitSigns(channel, sign == QualityLevel::Sign::TurnUp, sign == QualityLevel::Sign::TurnDown,
              sign == QualityLevel::Sign::Ok);
}

void QualityIndicatorRGB::emitSigns(Channel channel, bool up, bool down, bool ok)
{
    // Every channel has three signals of its own, so the channel picks the set. All three are sent
    // each time, which also removes the sign shown before.
    switch (channel) {
    case Red:
        emit rUpVisible(up);
        emit rDownVisible(down);
        emit rOkVisible(ok);
        break;
    case Green:
        emit gUpVisible(up);
        emit gDownVisible(down);
        emit gOkVisible(ok);
        break;
    case Blue:
        emit bUpVisible(up);
        emit bDownVisible(down);
        emit bOkVisible(ok);
        break;
    }
}

QualityIndicatorRGB::Sign QualityIndicatorRGB::shownSign(Channel channel) const
{
    const ChannelWidgets& widgets = m_channels[channel];
    // isHidden() reads the label's own flag, so the answer holds even while the whole indicator is
    // off screen, where isVisible() would be false.
    if (!widgets.up->isHidden()) {
        return Sign::Up;
    }
    if (!widgets.down->isHidden()) {
        return Sign::Down;
    }
    return widgets.ok->isHidden() ? Sign::None : Sign::Ok;
}

void QualityIndicatorRGB::hide()
{
    // QWidget::hide is not virtual, so a call through a plain QWidget pointer does not come here
    // and leaves the bars uncleared.
    emit clearIndicator();
    QWidget::hide();
}
