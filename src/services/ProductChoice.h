#pragma once

#include "services/Customization.h"

#include <QString>
#include <QStringList>

// Which product a start of the program runs as. The command line decides first ("--product base",
// "--product tintorra", or the same with "="), then the key "Start/Product" of this edition's
// settings store, then the default, this edition. The choice is made before the application object
// and the customization exist, so everything the customization names (the settings store, the
// workspace, the logs, the single-instance lock) follows it.
class ProductChoice
{
public:
    struct Outcome
    {
        Customization::Product product = Customization::Product::Edition;
        // The command line names no known product: the program does not start.
        QString error;
        // The stored key names no known product: the edition starts, and the user is told why.
        QString notice;
    };

    static const QString option;
    static const QString settingsKey;

    // `arguments` without the program's own name; `stored` the stored key's value (empty: not set).
    static Outcome choose(const QStringList& arguments, const QString& stored);
    // The choice for this start: the process's command line and the stored key.
    static Outcome forThisStart(int argc, char** argv);
    // The stored key's value in this edition's settings store; empty when it is not set.
    static QString storedValue();
    // The word that names the product on the command line and in the settings store.
    static QString word(Customization::Product product);
};
