#pragma once

#include <QLocale>

namespace os {

// The user's locale as the system reports it. Tests inject another locale to
// check the choices made for regions and languages.
class SystemLocale
{
public:
    static QLocale system();
    static void setOverride(const QLocale& locale);
    static void clearOverride();
};

} // namespace os
