#pragma once

#include <QString>

class QSettings;

// Saves a settings store and checks that it was saved. On a full or read-only
// disk the changes would otherwise vanish without a word: the user is told,
// once per file and run, so that a failing disk gives one clear message and
// not one for every value written.
class SettingsSaveCheck
{
public:
    // Saves at once; false, and the user told the first time for this file,
    // when the store could not be saved.
    static bool save(QSettings& settings);
    // Saves on the next turn of the store's event loop, once for all values
    // written before it, so that a run of writes costs one save.
    static void saveSoon(QSettings& settings);
    // The message shown for a file that could not be saved.
    static QString message(const QString& fileName);
};
