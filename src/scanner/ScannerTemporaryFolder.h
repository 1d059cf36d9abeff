#pragma once

#include <QString>

// The process's private folder (mode 0700) for decompressed references and
// rotated images; removed when the process ends.
QString scannerTemporaryFolder();
