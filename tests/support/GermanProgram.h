#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// The program's German translations, built beside the tests, installed for as long as this lives.
struct GermanProgram
{
    QTranslator translator;
    bool installed = false;

    // False when the translations cannot be loaded or installed.
    bool install()
    {
        installed = translator.load(QStringLiteral("Tintorra_de"),
                                    QStringLiteral(TINTORRA_BIN_DIR "/Translations")) &&
                    QCoreApplication::installTranslator(&translator);
        return installed;
    }
    GermanProgram() = default;
    ~GermanProgram()
    {
        if (installed)
            QCoreApplication::removeTranslator(&translator);
    }
    GermanProgram(const GermanProgram&) = delete;
    GermanProgram& operator=(const GermanProgram&) = delete;
};
