#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

// Video-card tables of a display and the installation of display profiles.
// A table holds 768 entries: red 0-255, green 256-511, blue 512-767.
class DisplayProfileUtil
{
    Q_DECLARE_TR_FUNCTIONS(DisplayProfileUtil)

public:
    static constexpr int kTableEntries = 768;

    static bool setLinearLuts(int displayIndex);
    // Refuses a table of fewer than 768 entries; a longer one is passed whole.
    static bool setLuts(int displayIndex, const QVector<quint16>& table);
    // The profile's video-card table; the out table changes only on success.
    static bool extractLutData(const QString& profilePath, QVector<quint16>& table);
    // The table the monitor loads into its own tables.
    static bool extractDisplayLuts(const QString& profilePath, QVector<quint16>& table);
    // Whether this product made the profile (its "CreatorApp").
    static bool isOwnProfile(const QString& profilePath);
    // A display whose profile is not one of ours (or that has none, or
    // whose profile failed to restore) gets back the table it had when this
    // program first changed it, so a calibration of another tool survives.
    static void keepForeignCalibration(const QString& profilePath, bool restored);
    // Loads the table of a profile this product made; any other profile
    // leaves the video card as it is and counts as done.
    static bool setLutsFromProfile(const QString& profilePath, int displayIndex);
    static bool installDisplayProfile(const QString& profilePath, int displayIndex, QString& errorText);
};
