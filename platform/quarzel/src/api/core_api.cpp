// C entry points of the engine's shared services.
#include "KcStatus.h"
#include "core/Diagnostics.h"

extern "C" {

const char* KcGetLastErrorText(void)
{
    return quarzel::core::lastErrorText();
}

} // extern "C"
