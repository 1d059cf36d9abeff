#include "OutsideJson.h"

#include <QJsonParseError>
#include <QSet>

#include <vector>

namespace corvane {

namespace {

// One object or array the scan is inside.
struct Level
{
    bool object = false;
    bool expectingKey = false;
    QSet<QString> keys;
};

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The escape after the backslash at json[at], appended to text; false when it is none.
bool appendEscape(const QByteArray& json, int& at, QString& text)
{
    if (at + 1 >= json.size())
        return false;
    const char kind = json[at + 1];
    static const QByteArray simple("\"\\/bfnrt");
    static const QByteArray meant("\"\\/\b\f\n\r\t");
    const int plain = simple.indexOf(kind);
    if (plain >= 0) {
        text += QLatin1Char(meant[plain]);
        at += 2;
        return true;
    }
    if (kind != 'u' || at + 6 > json.size())
        return false;
    ushort unit = 0;
    for (int i = at + 2; i < at + 6; ++i) {
        const int digit = hexDigit(json[i]);
        if (digit < 0)
            return false;
        unit = ushort(unit * 16 + digit);
    }
    text += QChar(unit);
    at += 6;
    return true;
}

// The string that starts with the quote at json[at], decoded; at ends past its closing quote.
bool readString(const QByteArray& json, int& at, QString& text)
{
    ++at;
    int run = at;
    while (at < json.size()) {
        const char c = json[at];
        if (c == '"' || c == '\\')
            text += QString::fromUtf8(json.constData() + run, at - run);
        if (c == '"') {
            ++at;
            return true;
        }
        if (c == '\\') {
            if (!appendEscape(json, at, text))
                return false;
            run = at;
            continue;
        }
        ++at;
    }
    return false;
}

} // namespace

// Follows only the structure: strings, the brackets and the separators that tell a key from a
// value. Where the text breaks that structure the scan stops; Qt's parser stops there too.
std::optional<QString> repeatedJsonKey(const QByteArray& json)
{
    std::vector<Level> levels;
    int at = 0;
    while (at < json.size()) {
        const char c = json[at];
        if (c == '{' || c == '[') {
            levels.push_back({c == '{', c == '{', {}});
        } else if (c == '}' || c == ']') {
            if (levels.empty() || levels.back().object != (c == '}'))
                return std::nullopt;
            levels.pop_back();
        } else if (c == ',' && !levels.empty() && levels.back().object) {
            levels.back().expectingKey = true;
        } else if (c == '"') {
            QString text;
            if (!readString(json, at, text))
                return std::nullopt;
            if (!levels.empty() && levels.back().expectingKey) {
                Level& level = levels.back();
                level.expectingKey = false;
                if (level.keys.contains(text))
                    return text;
                level.keys.insert(text);
            }
            continue;
        }
        ++at;
    }
    return std::nullopt;
}

QJsonDocument parseOutsideJson(const QByteArray& json, QString& error)
{
    if (const std::optional<QString> key = repeatedJsonKey(json)) {
        error = QStringLiteral("the key \"%1\" appears twice in one object").arg(*key);
        return {};
    }
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = parseError.errorString();
        return {};
    }
    return document;
}

} // namespace corvane
