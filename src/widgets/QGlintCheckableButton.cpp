/*
 * Paints a checkable button wholly from resource pictures: m_useLockIcon picks the well, hovering
 * picks the knob and the checked state places it.
 */
#include "widgets/QGlintCheckableButton.h"

#include <QPainter>

namespace {
QString switchImage(const char* name)
{
    return QStringLiteral(":/Nqg2style/glintcheckablebutton/") + QLatin1String(name);
}
} // namespace

QGlintCheckableButton::QGlintCheckableButton(QWidget* parent) : QPushButton(parent)
{
    setCheckable(true);
    // Makes Qt repaint when the mouse enters or leaves, which the choice by underMouse() in
    // paintEvent() depends on.
    setAttribute(Qt::WA_Hover);
}

void QGlintCheckableButton::setUseLockIcon(bool use)
{
    m_useLockIcon = use;
    update();
}

// The base class's painting is not called, so a text or icon set on the button does not appear.
void QGlintCheckableButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(0, 0,
                       QPixmap(switchImage(m_useLockIcon ? "Lock-state-well-35x16.png" : "Switch-well.png")));
    const QPixmap knob(
        switchImage(underMouse() ? "Lock-state-button-pushed-14x14.png" : "Lock-state-button-14x14.png"));
    painter.drawPixmap(isChecked() ? 19 : 3, 1, knob);
}
