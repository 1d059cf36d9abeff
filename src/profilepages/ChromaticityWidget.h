#pragma once

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QWidget>

class QLabel;
class QRadioButton;
class QStackedWidget;
class ReflectionContainerWidget;

// The CIE 1931 xy or CIE 1976 u'v' chromaticity diagram as a picture with
// a target white point, an optional achieved white point and an optional
// triangle of primaries, a legend and the luminance and white-point lines
// below, the luminance line broken into more lines where the widget is too
// narrow for it. Both pictures are rendered into labels whenever the data or
// the size change while the widget is shown, and let go when it is hidden;
// nothing is painted in a paint handler.
class ChromaticityWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChromaticityWidget(QWidget* parent = nullptr);

    void setWhitePoint(double x, double y, const QColor& colour);
    void setAchievedWhitePoint(double x, double y, const QColor& colour);
    void setPrimaries(double x1, double y1, double x2, double y2, double x3, double y3);
    void setLuminance(double illuminance, double luminance);
    void setLuminance(double luminance);
    void setNativeLuminance();
    void updateWhitePointLabel();
    void refresh();
    void hideLabels();
    void showLuminanceLabel();
    void showWhitePointLabel();
    void hideSelectorAndLuminance();
    void setLabelsVisible(bool visible);
    bool isUPrimeVPrime() const;
    void setUvBackgroundGradient();

    // Where a chromaticity falls in a picture scaled to size.
    static QPoint xyToPixel(double x, double y, QSize size);
    static QPointF uvToPixel(double u, double v, QSize size);

    QPixmap xyPicture() const;
    QPixmap uvPicture() const;
    QString luminanceText() const;
    QString whitePointText() const;

signals:
    void sgShoeSoleViewChanged(bool isUPrimeVPrime);

public slots:
    virtual void on_btnXYZ_toggled(bool isXYZ);
    virtual void on_btnUPrimeVPrime_toggled(bool isUprimeVprime);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    void setLuminanceLine(const QString& line);
    void arrangeLuminanceLine();
    QPixmap renderXy() const;
    QPixmap renderUv() const;
    void releasePictures();

    double m_targetX = -1.0;
    double m_targetY = -1.0;
    double m_targetU = -1.0;
    double m_targetV = -1.0;
    QColor m_targetColour;
    double m_achievedX = -1.0;
    double m_achievedY = -1.0;
    double m_achievedU = -1.0;
    double m_achievedV = -1.0;
    QColor m_achievedColour;
    bool m_achievedSet = false;
    bool m_primariesSet = false;
    QPointF m_primaries[3];

    QStackedWidget* m_stackedWidget = nullptr;
    QWidget* m_pageXy = nullptr;
    QWidget* m_pageUv = nullptr;
    ReflectionContainerWidget* m_imageXy = nullptr;
    ReflectionContainerWidget* m_imageUv = nullptr;
    QWidget* m_legendWidget = nullptr;
    QRadioButton* m_btnXYZ = nullptr;
    QRadioButton* m_btnUPrimeVPrime = nullptr;
    QWidget* m_lumLabelWidget = nullptr;
    QLabel* m_lblLuminance = nullptr;
    // The luminance text as it reads on one line; the label shows it on as many lines as it needs.
    QString m_luminanceLine;
    QWidget* m_wpLabelWidget = nullptr;
    QLabel* m_lblWhitePoint = nullptr;
    QLabel* m_xyPictureLabel = nullptr;
    QLabel* m_uvPictureLabel = nullptr;
};
