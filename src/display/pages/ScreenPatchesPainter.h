#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class QColor;

// Paints the patch the instrument measures into a full-screen page, with an optional status text
// beneath it in the painter's default pen and font. The page holds one, without a parent and never
// shown, and paints through it from its own paint event. Nothing is painted until the page enables it,
// so a page shown before its first patch keeps its own background.
class ScreenPatchesPainter : public QWidget
{
    Q_OBJECT

public:
    explicit ScreenPatchesPainter(QWidget* parent = nullptr);

    void setPaintingEnabled(bool enabled);
    bool paintingEnabled() const { return m_paintingEnabled; }
    // Shows the text under the patch; clearing hides it and keeps it for a later showing.
    void setText(const QString& text);
    void clearText();
    QString text() const { return m_text; }
    bool showsText() const { return m_showText; }

    // From the target's paint event: fills the target with the colour, or on centred half a patch of half
    // its width and height in its middle on black. The screen number is accepted and not used.
    void paintPatch(QWidget* target, const QColor& color, int screen, bool centredHalf);

    // The patch's rectangle in a target of that rectangle.
    static QRect patchRect(const QRect& target, bool centredHalf);
    // Where the text stands in the patch: bottom-centred in it, its lowest fifth left free.
    static QRect textRect(const QRect& patch);

protected:
    // Called first in every paint, before anything is painted.
    virtual void beforePaint(QWidget* target);

private:
    QString m_text;
    bool m_paintingEnabled = false;
    bool m_showText = false;
};
