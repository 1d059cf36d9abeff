/*
 * Registers inside a static's initialiser, so later calls do nothing.
 */
#include "analysis/PatchMetaType.h"

void registerPatchMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<KcCT::Patch>("KcCT::Patch");
        qRegisterMetaType<KcCT::Patch*>("KcCT::Patch*");
        return true;
    }();
    Q_UNUSED(registered);
}
