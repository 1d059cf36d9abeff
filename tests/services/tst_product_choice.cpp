// The product a start runs as: the command line first, then the stored key, then this edition; a
// product the command line names wrongly stops the start with a message, a wrong stored one starts
// the edition and says why. The chosen product is what the customization object is made as.
#include "ServicesTestEnvironment.h"

#include "services/BaseProductCustomization.h"
#include "services/ProductChoice.h"

#include <QSettings>
#include <QtTest>

using Product = Customization::Product;
// Makes Product known to Qt's meta-type system, so that it can be a column of test data and be
// fetched back by QFETCH.
Q_DECLARE_METATYPE(Product)

class TestProductChoice : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void storedKeyIsReadFromTheEditionsStore();
    void chosenProductIsWhatTheCustomizationIsMadeAs();

private:
    // Built with the test object, before any slot runs, so the settings stores opened below are
    // already those of the test environment.
    ServicesTestEnvironment m_environment;
};

void TestProductChoice::choice_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Product>("product");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("notice");
    const Product edition = Product::Edition;
    const Product base = Product::Base;
    QTest::newRow("nothing") << QStringList() << "" << edition << ""
                             << "";
    QTest::newRow("option and word") << QStringList{"--product", "base"} << "" << base << ""
                                     << "";
    QTest::newRow("option with =") << QStringList{"--product=base"} << "" << base << ""
                                   << "";
    // The word is matched without regard to letter case: "Base" chooses the same product as
    // "base".
    QTest::newRow("any letter case") << QStringList{"--product", "Base"} << "" << base << ""
                                     << "";
    // The option is found at any position; "-style fusion" before it and the file name after it
    // neither stop the search nor count as errors.
    QTest::newRow("among other arguments")
        << QStringList{"-style", "fusion", "--product", "base", "chart.tif"} << "" << base << ""
        << "";
    QTest::newRow("the edition by name") << QStringList{"--product", "tintorra"} << "" << edition << ""
                                         << "";
    QTest::newRow("stored") << QStringList() << "base" << base << ""
                            << "";
    QTest::newRow("command line over stored")
        << QStringList{"--product", "tintorra"} << "base" << edition << ""
        << "";
    // In the rows with an error the product column is only a filler, since choice() does not
    // compare it there.
    QTest::newRow("unknown word") << QStringList{"--product", "deluxe"} << "" << edition
                                  << "Unknown product \"deluxe\" after --product: use base or tintorra."
                                  << "";
    QTest::newRow("no word") << QStringList{"--product"} << "" << edition
                             << "--product needs a product: base or tintorra."
                             << "";
    // A word that itself starts with "--" is taken as the next option, so the message is the one
    // for a missing word and not one about an unknown product "--size".
    QTest::newRow("an option for a word") << QStringList{"--product", "--size", "800x600"} << "" << edition
                                          << "--product needs a product: base or tintorra."
                                          << "";
    // A wrong word on the command line does not fall back to the stored key, even a good one.
    // "palvix" is the name the base product shows, but the option takes only "base" for it.
    QTest::newRow("bad command line over a good stored key")
        << QStringList{"--product=palvix"} << "base" << edition
        << "Unknown product \"palvix\" after --product: use base or tintorra."
        << "";
    // A wrong stored key fills the notice and leaves the error empty, so this row does compare the
    // product.
    QTest::newRow("unknown stored") << QStringList() << "deluxe" << edition << ""
                                    << "The setting Start/Product names the unknown product \"deluxe\" (use "
                                       "base or tintorra); starting tintorra.";
}

void TestProductChoice::choice()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, stored);
    QFETCH(Product, product);
    QFETCH(QString, error);
    QFETCH(QString, notice);
    const ProductChoice::Outcome outcome = ProductChoice::choose(arguments, stored);
    QCOMPARE(outcome.error, error);
    QCOMPARE(outcome.notice, notice);
    if (error.isEmpty())
        QCOMPARE(outcome.product, product);
}

// The key lives in the edition's store, whichever product the names of the running program give.
void TestProductChoice::storedKeyIsReadFromTheEditionsStore()
{
    QCOMPARE(ProductChoice::storedValue(), QString());
    // Each temporary QSettings is destroyed at the end of its statement, which writes the value
    // out before storedValue() reads. The "x" is a decoy: reading the Palvix store would return
    // it.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Corvane", "Palvix")
        .setValue("Start/Product", "x");
    // The spaces around the word are deliberate: storedValue() has to return it trimmed.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Corvane", "Tintorra")
        .setValue("Start/Product", " base ");
    QCOMPARE(ProductChoice::storedValue(), QString("base"));
    // Only the program name is passed, in a null-ended array like the one main() gets, so the
    // stored "base" decides.
    char program[] = "tintorra";
    char* argv[] = {program, nullptr};
    QCOMPARE(ProductChoice::forThisStart(1, argv).product, Product::Base);
}

// The base product answers as the base class does, with the device library's instruments supported,
// and the choice holds only until the object is made.
void TestProductChoice::chosenProductIsWhatTheCustomizationIsMadeAs()
{
    // The choice has to come before the first instance(). Qt Test runs slots in the order of their
    // declaration, so this slot stays last: the object it makes lives on and would fix the product
    // for any slot after it.
    QVERIFY(Customization::chooseProduct(Product::Base));
    Customization* product = Customization::instance();
    QVERIFY(qobject_cast<BaseProductCustomization*>(product));
    QCOMPARE(product->applicationName(), QString("Palvix"));
    QCOMPARE(product->productShortName(), QString("Palvix"));
    QCOMPARE(product->startPageIndex(), -1);
    QVERIFY(!product->isTintorraEdition());
    QVERIFY(product->showsModeSwitch());
    QVERIFY(product->supportsTintorraInstrument() && product->supportsColorTavik() &&
            product->supportsOculan() && product->supportsVistrel3() && product->supportsTablix() &&
            product->supportsNqScandor());
    // With the object made, a new choice is refused and changes nothing: the product stays Base
    // and instance() returns the same object.
    QVERIFY(!Customization::chooseProduct(Product::Edition));
    QCOMPARE(Customization::chosenProduct(), Product::Base);
    QCOMPARE(Customization::instance(), product);
}

QTEST_GUILESS_MAIN(TestProductChoice)
#include "tst_product_choice.moc"
