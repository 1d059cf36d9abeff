#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QualityIndicator_IndicatorV;

// Three level bars for the red, green and blue gains, each with its own
// arrows and a check mark inside the dead band of 0.02.
class QualityIndicatorRGB : public QWidget
{
    Q_OBJECT

public:
    enum Channel
    {
        Red,
        Green,
        Blue
    };
    enum class Sign
    {
        Up,
        Down,
        Ok,
        None
    };

    explicit QualityIndicatorRGB(QWidget* parent = nullptr);

    void setRQualityLevel(double level) { setLevel(Red, level); }
    void setGQualityLevel(double level) { setLevel(Green, level); }
    void setBQualityLevel(double level) { setLevel(Blue, level); }
    QualityIndicator_IndicatorV* bar(Channel channel) const { return m_channels[channel].bar; }
    // What the channel shows now.
    Sign shownSign(Channel channel) const;

signals:
    void rUpVisible(bool visible);
    void rDownVisible(bool visible);
    void gUpVisible(bool visible);
    void gDownVisible(bool visible);
    void bUpVisible(bool visible);
    void bDownVisible(bool visible);
    void rOkVisible(bool visible);
    void gOkVisible(bool visible);
    void bOkVisible(bool visible);
    void clearIndicator();

public slots:
    virtual void hide();

private:
    struct ChannelWidgets
    {
        QualityIndicator_IndicatorV* bar = nullptr;
        QLabel* up = nullptr;
        QLabel* down = nullptr;
        QLabel* ok = nullptr;
    };

    void setLevel(Channel channel, double level);
    void emitSigns(Channel channel, bool up, bool down, bool ok);

    std::array<ChannelWidgets, 3> m_channels;
};
