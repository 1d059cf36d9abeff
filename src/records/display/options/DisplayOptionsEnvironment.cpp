/*
 * Keeps one borrowed pointer to the installed environment and falls back to a built-in object when
 * there is none.
 */
#include "records/display/options/DisplayOptionsEnvironment.h"

namespace {
const DisplayOptionsEnvironment* gInstalled = nullptr;
} // namespace

DisplayOptionsEnvironment::~DisplayOptionsEnvironment()
{
    // Without this, current() would hand out a destroyed environment; destroying one that is not
    // installed changes nothing.
    if (gInstalled == this)
        gInstalled = nullptr;
}

DisplayOptionsEnvironment::DisplayControls DisplayOptionsEnvironment::displayControls(const QString&) const
{
    return {};
}

const DisplayOptionsEnvironment* DisplayOptionsEnvironment::current()
{
    static const DisplayOptionsEnvironment builtIn;
    return gInstalled ? gInstalled : &builtIn;
}

void DisplayOptionsEnvironment::setCurrent(const DisplayOptionsEnvironment* environment)
{
    gInstalled = environment;
}
