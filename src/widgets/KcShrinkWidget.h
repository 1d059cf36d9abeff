#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

// Container of a page section that can be collapsed to zero height and expanded back to the largest size it
// has had. It may paint a picture over its whole area behind its children (a callout that points at the
// control the section belongs to); the picture is off until its owner turns it on.
class KcShrinkWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KcShrinkWidget(QWidget* parent = nullptr);

    void expand();
    void collapse();

    void setBackgroundImage(const QString& resource);
    void setShowBackgroundImage(bool show);
    QString backgroundImage() const { return m_backgroundImage; }
    bool showsBackgroundImage() const { return m_showBackgroundImage; }

public slots:
    void onHide();
    void onShow();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint m_lastPosition;
    int m_largestWidth = 0;
    int m_largestHeight = 0;
    QString m_backgroundImage;
    QPixmap m_backgroundPixmap;
    bool m_showBackgroundImage = false;
};
