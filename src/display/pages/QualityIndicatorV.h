#pragma once

#include <QWidget>

class QLabel;
class QualityIndicator_IndicatorV;

// One level bar with the arrow that says which way to turn the control and
// a check mark inside the dead band of 0.1; used for contrast and
// brightness, with the control's own pictures as captions.
class QualityIndicatorV : public QWidget
{
    Q_OBJECT

public:
    explicit QualityIndicatorV(QWidget* parent = nullptr);

    QualityIndicator_IndicatorV* bar() const { return m_bar; }
    bool isUpShown() const;
    bool isDownShown() const;
    bool isOkShown() const;

signals:
    void clearIndicator();
    void upVisible(bool visible);
    void downVisible(bool visible);
    void okVisible(bool visible);
    void setUpperPixmap(const QPixmap& pixmap);
    void setLowerPixmap(const QPixmap& pixmap);

public slots:
    void setQualityLevel(double xLevel);
    void setIndicatorImages(const QString& xUpper, const QString& xLower);
    virtual void hide();

private:
    QualityIndicator_IndicatorV* m_bar;
    QLabel* m_up;
    QLabel* m_down;
    QLabel* m_ok;
};
