#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// Paints the patch the instrument measures over the page, with an optional
// status text beneath it. Painting can be switched off so that a page shows
// its own background while it waits.
class ScreenPatchesPainter : public QWidget
{
    Q_OBJECT

public:
    explicit ScreenPatchesPainter(QWidget* parent = nullptr);

    void setPaintingEnabled(bool enabled);
    bool paintingEnabled() const { return m_enabled; }
    void setColor(const QColor& color);
    QColor color() const { return m_color; }
    // A half-size patch is centred on the page; the full size fills it.
    void setHalfSize(bool halfSize);
    void setText(const QString& text);
    void clearText();
    QString text() const { return m_text; }
    // The rectangle the patch covers inside a page of that size.
    static QRect patchRect(const QSize& size, bool halfSize);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color = Qt::black;
    QString m_text;
    bool m_enabled = false;
    bool m_halfSize = false;
};
