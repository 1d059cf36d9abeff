#pragma once

#include <QByteArray>
#include <QString>

namespace calibrane {

// The scrambling of a calibration file's body: byte i goes through one of
// three substitution tables, table i mod 3. The scrambled bytes are kept as
// base64 text, so that every byte survives the trip through a text file.
namespace CalibrationText {

QByteArray scrambled(const QByteArray& bytes);
QByteArray unscrambled(const QByteArray& bytes);
// Text to base64 of its scrambled UTF-8 bytes, and back; false when the
// text is not such base64.
bool scramble(QString& text);
bool unscramble(QString& text);

} // namespace CalibrationText

} // namespace calibrane
