/*
 * Creates the folder on first use; an empty string means that creation failed.
 */
#include "scanner/ScannerTemporaryFolder.h"

#include <QTemporaryDir>

QString scannerTemporaryFolder()
{
    static QTemporaryDir folder;
    return folder.isValid() ? folder.path() : QString();
}
