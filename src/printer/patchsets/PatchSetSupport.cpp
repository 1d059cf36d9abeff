/*
 * Helper routines the patch-set models call for messages, extra-ink colours, the wait cursor and
 * patch targets. Messages go to the main log file, or to the workflow object when one exists.
 */
#include "printer/patchsets/PatchSetSupport.h"

#include "colour/LabColorValue.h"
#include "colour/RgbColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/PlusNColor.h"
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

bool extraInkSrgb(const PlusNColor& ink, QColor& colour)
{
    KcCT::LabColorValue lab = ink.lab();
    KcCT::RgbColorValue rgb;
    if (!lab.convertToSrgb(rgb)) {
        patchSetLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("lab.convertToSrgb(rgb) failed."));
        return false;
    }
    colour = rgb.toQColor();
    return true;
}

WaitCursor::WaitCursor()
{
    // Qt keeps override cursors on a stack, so guards may nest: each construction pushes one
    // cursor and its destruction pops one.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

QVector<QVector<double>> patchTargets(const KcCT::PatchList_t& patches)
{
    QVector<QVector<double>> targets;
    targets.reserve(patches.size());
    // A patch without a target still adds an empty entry, so entry i belongs to patch i: three
    // patches, the second without a target, give values, empty, values.
    for (const KcCT::Patch& patch : patches) {
        KcCT::ColorValue* target = nullptr;
        targets << (patch.firstTargetColor(target) && target ? target->coordinates() : QVector<double>());
    }
    return targets;
}
