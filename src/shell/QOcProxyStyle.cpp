/*
 * Answers a few style hints itself and passes the rest to the wrapped style.
 */
#include "shell/QOcProxyStyle.h"

QOcProxyStyle::QOcProxyStyle() : QProxyStyle(nullptr) {}

int QOcProxyStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_Menu_SubMenuPopupDelay:
    case SH_ComboBox_Popup:
    case SH_Menu_SloppySubMenus:
    case SH_UnderlineShortcut:
        // Zero is a delay in milliseconds for the submenu hint and false for the others.
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}
