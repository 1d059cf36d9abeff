// The colour-target proof's model on the real engine and the suite's reference profiles: the screen
// chart in sRGB, the profile choice and its refusals, the out-of-gamut marks drawn on the chart, and
// the saved TIFF with the profile embedded, read back with libtiff and lcms2.
#include "KcColor.h"
#include "KcColorSpaceDefinition.h"

#include "colour/ReferenceProfiles.h"
#include "cxf/CxfWrapper.h"
#include "printer/proof/ReferixProofChart.h"
#include "printer/proof/ReferixProofModel.h"

#include <lcms2.h>
#include <tiffio.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The folder macro is joined to the literal at compile time, so it has to be a string literal
// itself. Names are taken as Latin-1.
QString profile(const char* name)
{
    return QStringLiteral(TINTORRA_BIN_DIR "/Profiles/") + QLatin1String(name);
}

// Where every patch of a chart lies on a picture of its page.
QVector<QRect> patchRects(ReferixProofChart& chart, const QImage& picture)
{
    // Patch places are measured in tenths of the paper width's unit. On a paper 20 units wide, an
    // 800-pixel picture gives 800 / 200 = 4, so a place at x = 10 starts at pixel 40. The one
    // scale also serves the heights, so the picture must keep the page's proportions.
    const double scale = picture.width() / (chart.absolutePaperWidth() * 10.0);
    QVector<QRect> rects;
    for (const TestChartWrapper::PatchPlace& place : chart.patchPlaces())
        rects.append(QRectF(place.rect.x() * scale, place.rect.y() * scale, place.rect.width() * scale,
                            place.rect.height() * scale)
                         .toRect());
    return rects;
}

// Whether each patch's top-left quarter, where the mark goes, differs between two pictures.
QList<bool> changedCorners(const QImage& before, const QImage& after, const QVector<QRect>& rects)
{
    // Answers in the order of the rects. Both pictures must have the same size and layout, as one
    // set of coordinates is used for the two.
    QList<bool> changed;
    for (const QRect& rect : rects) {
        bool differs = false;
        // Integer halves bound the search: a 40 by 40 patch at (100, 100) is compared from 100 to
        // 119 each way. One differing pixel settles a patch and ends both loops, so a mark outside
        // this quarter goes unnoticed here.
        for (int y = rect.top(); y < rect.top() + rect.height() / 2 && !differs; ++y) {
            for (int x = rect.left(); x < rect.left() + rect.width() / 2 && !differs; ++x)
                differs = before.pixel(x, y) != after.pixel(x, y);
        }
        changed.append(differs);
    }
    return changed;
}

// The reference patches as D50 L*a*b*, straight from the resource.
QVector<cmsCIELab> referenceLab()
{
    // The resource is read as spectra and each one converted to L*a*b*. The result keeps the order
    // of reading, which lets the screen test pair entry i with the i-th patch place.
    KcStreamHandle stream = CxfWrapper::instance()->openCxfStream(ReferixProofModel::referenceResource());
    QVector<KcColorRef> spectra;
    CxfWrapper::instance()->readMeasurementColors(stream, spectra);
    KcColorSpaceDefinitionRef lab = KcCreateD502degLabColorSpaceDefinition();
    QVector<cmsCIELab> out;
    for (KcColorRef spectrum : spectra) {
        int st = 0;
        KcColorRef colour = KcConvertColorWithColorSpaceDefinition(spectrum, lab, &st);
        double v[3] = {};
        KcColorGetCoordinates(colour, v, &st);
        out.append({v[0], v[1], v[2]});
        // Both the converted colour and the spectrum it came from are released in each round; the
        // numbers have been copied into v by then. The colour space definition is shared by all
        // rounds and so is released after the loop.
        KcColorRelease(colour);
        KcColorRelease(spectrum);
    }
    KcColorSpaceDefinitionRelease(lab);
    CxfWrapper::instance()->closeCxfStream(stream);
    return out;
}

// Returns a copy of the ICC tag and reports the photometric kind. An empty result means either a
// file that would not open or one without the tag; in the first case *photometric is left
// untouched, so callers that preset it to -1 can tell the two apart.
QByteArray embeddedProfile(const QString& path, int* photometric)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "r");
    if (!tiff)
        return {};
    // TIFFGetField takes untyped pointers, so the variables must have exactly the widths libtiff
    // writes: 32 bits for the profile's length and 16 bits for the photometric tag below.
    uint32_t size = 0;
    void* data = nullptr;
    QByteArray bytes;
    if (TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &size, &data) == 1)
        bytes = QByteArray(static_cast<const char*>(data), int(size));
    uint16_t kind = 0;
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &kind);
    *photometric = kind;
    // The profile data belongs to libtiff and goes away with the handle, so it was copied into the
    // byte array before this close.
    TIFFClose(tiff);
    return bytes;
}

} // namespace

// Each test drives one model from the outside: it chooses a profile, draws or saves a chart, and
// compares the result with values worked out separately by lcms2, libtiff or the profile file
// itself.
class TestPrinterProofModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registered so that a QSignalSpy can store the step carried by sgAnimateUpdate, which
        // profileChoice reads back.
        qRegisterMetaType<eWorkflowStep>();
        KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    }

    // Runs before every test and every data row, so no profile or mark setting carries over. The
    // new model is built before the previous one is destroyed.
    void init() { m_model = std::make_unique<ReferixProofModel>(CxfWrapper::instance()); }

    // The screen chart shows the 24 reference patches as lcms2's sRGB encoding of their colours.
    void screenChartIsSrgb()
    {
        QCOMPARE(m_model->patchCount(), 24);
        QVERIFY(!m_model->hasActiveProfile());
        // -1 is the chart colour space while no profile is active; a refused profile has to give
        // the same value.
        QCOMPARE(int(m_model->chartColorSpace()), -1);
        const QImage picture = m_model->fitChartPixmap(850, 1100).toImage();
        QVERIFY(!picture.isNull());
        const QVector<QRect> rects = patchRects(*m_model->screenChart(), picture);
        const QVector<cmsCIELab> labs = referenceLab();
        // The loop below indexes both lists with one counter, so they must be equally long.
        QCOMPARE(rects.size(), labs.size());
        cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        // TYPE_Lab_DBL reads three doubles, the layout of cmsCIELab, so a list entry can be passed
        // as it is. The output is 8 bits per channel, like the picture's pixels.
        cmsHTRANSFORM toSrgb =
            cmsCreateTransform(lab, TYPE_Lab_DBL, srgb, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0);
        for (int i = 0; i < labs.size(); ++i) {
            quint8 rgb[3] = {};
            cmsDoTransform(toSrgb, &labs[i], rgb, 1);
            // The centre of the patch is sampled, where rounding of the rectangle's edges cannot
            // reach a neighbour.
            const QRgb shown = picture.pixel(rects[i].center());
            // The largest difference of the three channels decides. Expected 120, 80, 60 and shown
            // 124, 79, 66 differ by 4, 1 and 6, so the patch just passes; a difference of 7 in one
            // channel would fail.
            const int worst = std::max({std::abs(qRed(shown) - rgb[0]), std::abs(qGreen(shown) - rgb[1]),
                                        std::abs(qBlue(shown) - rgb[2])});
            QVERIFY2(worst <= 6, qPrintable(QStringLiteral("patch %1 off by %2: %3 %4 %5 shown %6")
                                                .arg(i)
                                                .arg(worst)
                                                .arg(rgb[0])
                                                .arg(rgb[1])
                                                .arg(rgb[2])
                                                .arg(shown, 0, 16)));
        }
        cmsDeleteTransform(toSrgb);
        cmsCloseProfile(srgb);
        cmsCloseProfile(lab);
    }

    // An empty space name means that the name is not compared in that row. A refused row expects
    // colour space -1.
    void profileChoice_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("colorSpace");
        QTest::addColumn<QString>("spaceName");
        QTest::newRow("printer CMYK") << profile("cmykPreview.icc") << true << 1 << QStringLiteral("CMYK");
        QTest::newRow("RGB") << profile("sRGB-Profile.icc") << true << 0 << QStringLiteral("RGB");
        QTest::newRow("CMYK and one ink") << profile("CMYK_1-Profile.icc") << true << 2 << QString();
        QTest::newRow("L*a*b* is not a chart space")
            << profile("Lab-Profile.icm") << false << -1 << QString();
    }

    void profileChoice()
    {
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        QFETCH(int, colorSpace);
        QFETCH(QString, spaceName);
        QSignalSpy animate(m_model.get(), &ReferixProofModel::sgAnimateUpdate);
        QCOMPARE(m_model->setActiveProfile(path), accepted);
        QCOMPARE(int(m_model->chartColorSpace()), colorSpace);
        QCOMPARE(m_model->hasActiveProfile(), accepted);
        QCOMPARE(m_model->printChart()->hasChart(), accepted);
        // The signal is expected exactly once whether the profile is accepted or refused, with
        // step 4 as its argument.
        QCOMPARE(animate.size(), 1);
        QCOMPARE(int(animate.first().first().value<eWorkflowStep>()), 4);
        // The model keeps the canonical path, so the expected one is resolved in the same way,
        // without links or relative parts.
        if (accepted)
            QCOMPARE(m_model->activeProfilePath(), QFileInfo(path).canonicalFilePath());
        if (!spaceName.isEmpty())
            QCOMPARE(m_model->profileColorSpaceName(), spaceName);
        double matrix[9] = {};
        QCOMPARE(m_model->getProfileChromaticAdaptation(matrix), accepted);
    }

    // A path naming no file changes nothing; a file that cannot serve leaves no profile and no print
    // chart, so nothing of the previous profile is printed under its name.
    void refusedProfiles()
    {
        QVERIFY(m_model->setActiveProfile(profile("cmykPreview.icc")));
        // The address is kept to show that a missing file does not even replace the print chart
        // object.
        ReferixProofChart* previous = m_model->printChart();
        for (const QString& missing : {QString(), profile("no-such-profile.icc")}) {
            QVERIFY(!m_model->setActiveProfile(missing));
            QCOMPARE(m_model->printChart(), previous);
            QCOMPARE(m_model->activeProfilePath(), QFileInfo(profile("cmykPreview.icc")).canonicalFilePath());
            QCOMPARE(int(m_model->chartColorSpace()), 1);
        }
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("broken.icc"));
        QFile file(broken);
        // The write is tried only if the file opened, and the close below flushes it, so the model
        // finds the whole text on disk.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a profile") > 0);
        file.close();
        // Unlike the missing paths above, this file exists, so the refusal also drops the CMYK
        // profile that was active until now.
        QVERIFY(!m_model->setActiveProfile(broken));
        QVERIFY(!m_model->hasActiveProfile());
        QVERIFY(!m_model->printChart()->hasChart());
        QCOMPARE(int(m_model->chartColorSpace()), -1);
    }

    // The printer cannot reach the target's most saturated patches; they, and only they, carry a corner
    // mark on the screen chart while the indication is on.
    void outOfGamutPatchesCarryTheirMarks()
    {
        const QImage unmarked = m_model->fitChartPixmap(850, 1100).toImage();
        m_model->setOutOfGamutIndication(true);
        // Without a profile there is no gamut to judge against, so switching the indication on
        // leaves the picture as it was.
        QCOMPARE(m_model->chartPixmap().toImage(), unmarked);
        QVERIFY(m_model->setActiveProfile(profile("cmykPreview.icc")));
        m_model->setOutOfGamutIndication(false);
        const QImage plain = m_model->chartPixmap().toImage();
        // Choosing a profile does not alter the screen chart either. Any change seen further down
        // therefore comes from the indication.
        QCOMPARE(plain, unmarked);
        m_model->setOutOfGamutIndication(true);
        const QList<int> codes = m_model->outOfGamutCodes();
        QCOMPARE(codes.size(), 24);
        // At least one patch must be in gamut and, with the next check, at least one outside;
        // otherwise the comparison of marks would test a single case.
        QVERIFY(codes.contains(0));
        QVERIFY(codes.count(0) < codes.size());
        const QList<bool> marked = changedCorners(plain, m_model->chartPixmap().toImage(),
                                                  patchRects(*m_model->screenChart(), plain));
        // Compared in both directions: a missing mark on a code above 0 fails, and so does a mark
        // on a code of 0.
        for (int i = 0; i < codes.size(); ++i)
            QVERIFY2(marked[i] == (codes[i] > 0), qPrintable(QStringLiteral("patch %1").arg(i)));
        m_model->setOutOfGamutIndication(false);
        QCOMPARE(m_model->chartPixmap().toImage(), plain);
    }

    void outOfGamutCode_data()
    {
        QTest::addColumn<QVector<double>>("lab");
        QTest::addColumn<int>("code");
        QTest::newRow("neutral grey") << QVector<double>{50.0, 0.0, 0.0} << 0;
        // The two saturated rows differ only in L*, 35.01 against 35.0, which pins the boundary:
        // above 35 gives code 1, 35 itself gives code 2.
        QTest::newRow("light, beyond any ink") << QVector<double>{35.01, 100.0, -100.0} << 1;
        QTest::newRow("L* 35 exactly counts as dark") << QVector<double>{35.0, 100.0, -100.0} << 2;
    }

    void outOfGamutCode()
    {
        QFETCH(QVector<double>, lab);
        QFETCH(int, code);
        int st = 0;
        KcColorRef colour = KcColorCreate(lab.constData(), 3, 1, nullptr, &st);
        // With no active profile the code is 0 for every row, even for colours that get 1 or 2
        // once the profile is set.
        QCOMPARE(m_model->outOfGamutCode(colour), 0);
        QVERIFY(m_model->setActiveProfile(profile("cmykPreview.icc")));
        QCOMPARE(m_model->outOfGamutCode(colour), code);
        KcColorRelease(colour);
    }

    // The print chart saves in the profile's colours with the profile's own bytes in the ICC tag.
    void savedTiffEmbedsTheProfile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("photometric");
        QTest::addColumn<int>("signature");
        QTest::newRow("CMYK printer")
            << profile("cmykPreview.icc") << int(PHOTOMETRIC_SEPARATED) << int(cmsSigCmykData);
        QTest::newRow("RGB") << profile("sRGB-Profile.icc") << int(PHOTOMETRIC_RGB) << int(cmsSigRgbData);
    }

    void savedTiffEmbedsTheProfile()
    {
        QFETCH(QString, path);
        QFETCH(int, photometric);
        QFETCH(int, signature);
        QVERIFY(m_model->setActiveProfile(path));
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("proof.tif"));
        m_model->saveChartImage(image, 0);
        // Preset to a value that is no photometric kind, so an image that was not written fails
        // the next check instead of passing for one without a profile.
        int kind = -1;
        const QByteArray embedded = embeddedProfile(image, &kind);
        QCOMPARE(kind, photometric);
        QFile original(path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        // Compared byte for byte with the file on disk, so a profile that was rewritten on the way
        // would fail even if it described the same colours.
        QCOMPARE(embedded, original.readAll());
        // Opened from the bytes taken out of the TIFF, which shows that lcms2 accepts them as a
        // profile and that their colour space agrees with the photometric kind.
        cmsHPROFILE opened = cmsOpenProfileFromMem(embedded.constData(), cmsUInt32Number(embedded.size()));
        QVERIFY(opened);
        QCOMPARE(int(cmsGetColorSpace(opened)), signature);
        cmsCloseProfile(opened);
    }

    // A profile removed since it was chosen is not embedded; the image is still written.
    void removedProfileIsNotEmbedded()
    {
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("gone.icc"));
        // Works on a copy, because the file is deleted below and the other tests need the
        // original.
        QVERIFY(QFile::copy(profile("cmykPreview.icc"), copy));
        QVERIFY(m_model->setActiveProfile(copy));
        // The removal comes after the choice, so the model has an active profile whose file is
        // gone by the time it saves.
        QVERIFY(QFile::remove(copy));
        const QString image = dir.filePath(QStringLiteral("proof.tif"));
        m_model->saveChartImage(image, 0);
        int kind = -1;
        QVERIFY(embeddedProfile(image, &kind).isEmpty());
        // embeddedProfile also returns nothing for an image it cannot open. The separated kind
        // proves that the image was written, and still in the CMYK form of the chosen profile.
        QCOMPARE(kind, int(PHOTOMETRIC_SEPARATED));
    }

private:
    std::unique_ptr<ReferixProofModel> m_model;
};

QTEST_MAIN(TestPrinterProofModel)
#include "tst_printer_proof_model.moc"
