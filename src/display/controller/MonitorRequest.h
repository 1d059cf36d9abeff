#pragma once

#include "base/Exception.h"

// A monitor request of several steps: a step that fails throws the program's
// exception with its message, and the request writes that message to the
// display log and answers false instead of letting it out.
void requireStep(bool done, const char* message);
void logRequestFailure(const Exception& failure);

template <class Steps> bool runLoggedRequest(Steps steps)
{
    try {
        steps();
        return true;
    } catch (const Exception& failure) {
        logRequestFailure(failure);
        return false;
    }
}
