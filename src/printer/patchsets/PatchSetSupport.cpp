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

WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}
