#pragma once

#include <QList>
#include <QSplitter>

class QPropertyAnimation;

// Splitter whose first pane size (in pixels) is the property `ratio`, so that it can be animated.
class KcSplitter : public QSplitter
{
    Q_OBJECT
    Q_PROPERTY(double ratio READ ratio WRITE setRatio DESIGNABLE true STORED true)

public:
    explicit KcSplitter(QWidget* parent = nullptr);
    ~KcSplitter() override;

    double ratio() const { return m_ratio; }
    void setRatio(double ratio);

    // Slides the first pane to sizes[0]; the second pane takes the rest.
    virtual void animateToSizes(const QList<int>& sizes);

private:
    double m_ratio = 0.0;
    QPropertyAnimation* m_animation = nullptr;
};
