// The exported constant texts live in static storage and are constant-initialised, so they can be
// read while other libraries' static objects are being built.
#include "Objects.h"

#define KC_CONSTANT(name, text)                                                                              \
    static __KcString name##Storage{text};                                                                   \
    extern "C" const KcStringRef name = &name##Storage;
#include "CorvaneConstants.inc"
#undef KC_CONSTANT
