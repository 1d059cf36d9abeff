// JSON text from outside the program (manifests, scenarios), parsed only once it is known to be
// safe for Qt's parser.
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <optional>

namespace corvane {

// The first key that one object of the text holds twice, as far as the text is well-formed.
std::optional<QString> repeatedJsonKey(const QByteArray& json);

// The document of the text; a null one with the reason in error when the text is no JSON or an
// object repeats a key (Qt 5's parser leaks the value a repeated key replaces).
QJsonDocument parseOutsideJson(const QByteArray& json, QString& error);

} // namespace corvane
