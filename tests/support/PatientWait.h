#pragma once

// How long a test waits for what comes in a moment on an idle machine. A machine whose cores are shared
// with many builds may take many times longer; the wait is spent in full only when the thing never comes.
constexpr int kPatientWaitMs = 60000;
