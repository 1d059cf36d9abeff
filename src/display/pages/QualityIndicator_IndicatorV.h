#pragma once

#include <QPixmap>
#include <QWidget>

// One vertical level bar: a scale with a thumb drawn at a level between -1
// (bottom) and 1 (top).
class QualityIndicator_IndicatorV : public QWidget
{
    Q_OBJECT

public:
    explicit QualityIndicator_IndicatorV(QWidget* parent = nullptr);

    double level() const { return m_level; }
    bool isThumbShown() const { return m_showThumb; }
    int thumbTop() const;

public slots:
    void setQualityLevel(double xLevel);
    void clearIndicator();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_registered;
    QPixmap m_background;
    QPixmap m_thumb;
    bool m_showThumb = false;
    double m_level = 0.0;
};
