#pragma once

#include "colour/Patch.h"

#include <QString>
#include <QVector>

class Logger;
class PlusNColor;
class QColor;

// Small helpers the patch-set models share.
Logger* patchSetLog();
// A critical message through the current workflow object; logged when the
// program runs without one (headless use).
void showPatchSetCritical(const QString& text);
// The sRGB colour of an extra ink's L*a*b*, which its button shows; a failed conversion is logged and
// answers false, and the ink is then not to be stored.
bool extraInkSrgb(const PlusNColor& ink, QColor& colour);
// Each patch's first target, as a patch-set file keeps it: what tells edited rows from saved ones.
QVector<QVector<double>> patchTargets(const KcCT::PatchList_t& patches);

// The wait cursor for the lifetime of the object.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
