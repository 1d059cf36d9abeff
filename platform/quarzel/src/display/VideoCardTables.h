#pragma once

#include <QString>
#include <QVector>

namespace quarzel::display {

// The video-card tables of the displays and the tables profiles carry, as
// 768 16-bit entries: red 0-255, green 256-511, blue 512-767.
class VideoCardTables
{
public:
    static constexpr int kEntries = 768;

    // Throws core::Error 74 for a display that is not attached, 82 or 81
    // when the table cannot be loaded.
    static void loadLinear(int displayId);
    static void load(int displayId, const quint16* table, int count);

    // The profile's 'vcgt' table at 256 levels per channel; identity for a
    // profile without one.
    static QVector<quint16> fromProfile(const QString& profilePath);
    // The monitor's own table the profile carries; throws core::Error 32
    // when it has none.
    static QVector<quint16> internalFromProfile(const QString& profilePath);
};

} // namespace quarzel::display
