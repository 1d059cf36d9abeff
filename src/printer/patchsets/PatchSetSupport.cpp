#include "printer/patchsets/PatchSetSupport.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "workflow/WorkFlow.h"

#include <QCursor>
#include <QGuiApplication>

Logger* patchSetLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

void showPatchSetCritical(const QString& text)
{
    if (WorkFlow::hasInstance())
        WorkFlow::getInstance()->showCritical(text);
    else
        patchSetLog()->error(TINTORRA_LOG_LOCATION, text);
}

int engineColorSpace(int chartColorSpace)
{
    switch (chartColorSpace) {
    case 0:
        return 5;
    case 1:
        return 9;
    case 2:
    case 3:
    case 4:
    case 5:
        return 11 + chartColorSpace;
    default:
        return 29;
    }
}

WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}
