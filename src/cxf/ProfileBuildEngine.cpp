/*
 * Defines the virtual destructor through which implementations of the interface are destroyed.
 */
#include "cxf/ProfileBuildEngine.h"

ProfileBuildEngine::~ProfileBuildEngine() = default;
