#pragma once

#include <QString>

class QTranslator;

// The tray's translation for the system language, from the Translations folder beside the program.
namespace TrayTranslation {

// "zh_TW" for Chinese of Taiwan, Hong Kong and Macao, "zh_CN" for other Chinese, else the name.
QString suffixForLocale(const QString& localeName);
// Loads "TintorraTray_<suffix>"; false when nothing was found, with a line on the standard output
// unless the locale is C or English, whose texts are the tray's own.
bool load(QTranslator& translator, const QString& localeName, const QString& folder);

} // namespace TrayTranslation
