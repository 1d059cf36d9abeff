#include "services/ProductChoice.h"

#include <QCoreApplication>
#include <QSettings>

const QString ProductChoice::option = QStringLiteral("--product");
const QString ProductChoice::settingsKey = QStringLiteral("Start/Product");

namespace {

// The edition's own store: the key must be found before any customization names a store.
const QString kEditionOrganization = QStringLiteral("Corvane");
const QString kEditionApplication = QStringLiteral("Tintorra");

bool productNamed(const QString& word, Customization::Product& product)
{
    for (Customization::Product known : {Customization::Product::Edition, Customization::Product::Base}) {
        if (word.compare(ProductChoice::word(known), Qt::CaseInsensitive) == 0) {
            product = known;
            return true;
        }
    }
    return false;
}

QString knownWords()
{
    return ProductChoice::word(Customization::Product::Base) + QStringLiteral(" or ") +
           ProductChoice::word(Customization::Product::Edition);
}

} // namespace

QString ProductChoice::word(Customization::Product product)
{
    return product == Customization::Product::Base ? QStringLiteral("base") : QStringLiteral("tintorra");
}

ProductChoice::Outcome ProductChoice::choose(const QStringList& arguments, const QString& stored)
{
    Outcome outcome;
    const QString withValue = option + QLatin1Char('=');
    for (int i = 0; i < arguments.size(); ++i) {
        QString named;
        if (arguments[i] == option) {
            if (i + 1 == arguments.size() || arguments[i + 1].startsWith(QLatin1Char('-'))) {
                outcome.error = QCoreApplication::translate("ProductChoice", "%1 needs a product: %2.")
                                    .arg(option, knownWords());
                return outcome;
            }
            named = arguments[i + 1];
        } else if (arguments[i].startsWith(withValue)) {
            named = arguments[i].mid(withValue.size());
        } else {
            continue;
        }
        if (!productNamed(named, outcome.product))
            outcome.error =
                QCoreApplication::translate("ProductChoice", "Unknown product \"%1\" after %2: use %3.")
                    .arg(named, option, knownWords());
        return outcome;
    }
    if (!stored.isEmpty() && !productNamed(stored, outcome.product))
        outcome.notice = QCoreApplication::translate(
                             "ProductChoice", "The setting %1 names the unknown product \"%2\" (use %3); "
                                              "starting %4.")
                             .arg(settingsKey, stored, knownWords(), word(Customization::Product::Edition));
    return outcome;
}

ProductChoice::Outcome ProductChoice::forThisStart(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return choose(arguments, storedValue());
}

QString ProductChoice::storedValue()
{
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, kEditionOrganization,
                          kEditionApplication);
    return store.value(settingsKey).toString().trimmed();
}
