#pragma once

// Hooks for tests of the update check; the program never includes this.

class QNetworkAccessManager;

// The network the checks use from now on (not owned); null restores the
// library's own. Tests give one that answers from memory.
void duskletSetNetworkAccessManager(QNetworkAccessManager* manager);
// The time a check waits for its feed before giving up, 10 s unless set.
void duskletSetTimeoutMs(int milliseconds);
bool duskletIsChecking();
