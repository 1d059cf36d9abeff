/*
 * Turns body text into base64 of substituted bytes and back. scramble() takes the UTF-8 bytes,
 * maps each through the table for its position and encodes the result; unscramble() undoes these
 * steps in reverse order with inverted tables. The tables are built on first use and shared by
 * later calls.
 */
#include "CalibrationText.h"

#include <array>

namespace calibrane {

namespace CalibrationText {

namespace {

using Table = std::array<unsigned char, 256>;

// An affine map with an odd factor is a permutation of the byte values.
Table table(unsigned factor, unsigned offset)
{
    Table t{};
    for (unsigned i = 0; i < 256; ++i) {
        // Keeps the sum modulo 256: with factor 167 and offset 13, 2 gives 347, stored as 91.
        t[i] = static_cast<unsigned char>((factor * i + offset) & 0xFF);
    }
    return t;
}

const std::array<Table, 3>& tables()
{
    static const std::array<Table, 3> t{table(167, 13), table(91, 200), table(29, 77)};
    return t;
}

const std::array<Table, 3>& inverses()
{
    static const std::array<Table, 3> inverse = [] {
        std::array<Table, 3> result{};
        for (int k = 0; k < 3; ++k) {
            for (int i = 0; i < 256; ++i) {
                // Swaps index and value, so 91 in the first inverse leads back to 2. An even
                // factor would send two inputs to one slot and lose one of them.
                result[k][tables()[k][i]] = static_cast<unsigned char>(i);
            }
        }
        return result;
    }();
    return inverse;
}

QByteArray mapped(const QByteArray& bytes, const std::array<Table, 3>& through)
{
    QByteArray out(bytes.size(), '\0');
    for (int i = 0; i < bytes.size(); ++i) {
        // The cast to unsigned char keeps bytes above 127 from becoming negative indexes where
        // char is signed.
        out[i] = static_cast<char>(through[i % 3][static_cast<unsigned char>(bytes[i])]);
    }
    return out;
}

} // namespace

QByteArray scrambled(const QByteArray& bytes)
{
    return mapped(bytes, tables());
}

QByteArray unscrambled(const QByteArray& bytes)
{
    return mapped(bytes, inverses());
}

bool scramble(QString& text)
{
    text = QString::fromLatin1(scrambled(text.toUtf8()).toBase64());
    return true;
}

bool unscramble(QString& text)
{
    // Decoding aborts on characters outside base64, line breaks included, so surrounding
    // whitespace is trimmed first.
    const auto decoded =
        QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return false;
    }
    text = QString::fromUtf8(unscrambled(*decoded));
    return true;
}

} // namespace CalibrationText

} // namespace calibrane
