#pragma once

#include <QLabel>

// Label that paints a lock picture under a centred text of its own; QLabel's own text and pixmap are not
// shown. Callers repaint after changing it.
class LockLabel : public QLabel
{
public:
    explicit LockLabel(QWidget* parent = nullptr);

    void setLocked(bool locked);
    void setLabelText(const QString& text);
    bool isLocked() const { return m_locked; }
    QString labelText() const { return m_labelText; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_labelText;
    bool m_locked = false;
};
