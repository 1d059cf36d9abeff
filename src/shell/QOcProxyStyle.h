#pragma once

#include <QProxyStyle>

// Application-wide proxy of the platform's default style that switches off four style hints: submenus
// open at once and without sloppy tracking, combo boxes drop down a plain list, and mnemonic underlines
// are never drawn. Everything else is the platform style's.
class QOcProxyStyle : public QProxyStyle
{
public:
    QOcProxyStyle();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
