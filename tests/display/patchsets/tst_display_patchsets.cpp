#include "display/patchsets/BasePatchSetModel.h"
#include "display/patchsets/DisplayStandardPatchSetModel.h"
#include "display/patchsets/GenericPatchSetView.h"
#include "display/patchsets/ImagePatchSetModel.h"
#include "display/patchsets/SpotColorPatchSetModel.h"
#include "support/TemporaryHome.h"

#include "assets/ProfilesDirectory.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/RgbColorValue.h"
#include "cxf/CxfWrapper.h"

#include "KcTypes.h"

#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

KcCT::PatchList_t rgbPatches(int count)
{
    KcCT::PatchList_t patches;
    for (int i = 0; i < count; ++i) {
        KcCT::Patch patch;
        patch.addTargetColor(KcCT::RgbColorValue(i, 128, 255 - i));
        patches.append(patch);
    }
    return patches;
}

bool labOfPatch(const KcCT::Patch& patch, KcCT::LabColorValue& lab)
{
    KcCT::MeasuredColorValue* measured = nullptr;
    KcCT::ColorValue* value = nullptr;
    if (!patch.measuredColor(int(KcCT::kIlluminationEmissive), measured) || !measured ||
        !measured->getColorValue(kKcColorSpaceLab, value) || !value) {
        return false;
    }
    lab = *static_cast<KcCT::LabColorValue*>(value);
    return true;
}

} // namespace

class TestDisplayPatchSets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    }

    void groupSignals()
    {
        BasePatchSetModel model;
        QSignalSpy changed(&model, &BasePatchSetModel::sgPatchesChanged);
        model.setPatches({}, QStringLiteral("Empty"));
        QCOMPARE(changed.count(), 1);
        model.setPatches(rgbPatches(3), QStringLiteral("Three"));
        QCOMPARE(model.patches().size(), 3);
        QCOMPARE(model.patchSetName(), QStringLiteral("Three"));
        model.setTargetColorProfilePath(QStringLiteral("/some/display.icc"));
        QCOMPARE(changed.count(), 2);
        model.clearPatches(false);
        QCOMPARE(changed.count(), 2);
        QVERIFY(model.patchSetName().isEmpty());
        model.clearPatches(true);
        QCOMPARE(changed.count(), 3);
    }

    void gridGeometry_data()
    {
        QTest::addColumn<int>("patches");
        QTest::addColumn<int>("perRow");
        QTest::addColumn<int>("cell");
        QTest::newRow("none") << 0 << 1 << 10000;
        QTest::newRow("one") << 1 << 2 << 5000;
        QTest::newRow("24") << 24 << 5 << 2000;
        QTest::newRow("25") << 25 << 6 << 1666;
        QTest::newRow("75") << 75 << 9 << 1111;
    }

    void gridGeometry()
    {
        QFETCH(int, patches);
        QFETCH(int, perRow);
        QFETCH(int, cell);
        QCOMPARE(BasePatchSetView::swatchesPerRow(patches), perRow);
        QCOMPARE(BasePatchSetView::cellSize(patches), cell);
        BasePatchSetModel model;
        GenericPatchSetView view(&model);
        model.setPatches(rgbPatches(patches), QString());
        const QList<QGraphicsItem*> items = view.scene()->items(Qt::AscendingOrder);
        QCOMPARE(items.size(), patches);
        if (patches > perRow) {
            // The swatch after a full row starts the next one at the left.
            QCOMPARE(items.at(perRow)->pos(), QPointF(0, cell));
        }
    }

    void builtInChartNeedsADisplayProfile()
    {
        DisplayStandardPatchSetModel model;
        bool needsReference = true;
        QVERIFY(!model.loadStandardPatchSet(5, needsReference));
        QVERIFY(!needsReference);
        QVERIFY(model.patches().isEmpty());
        QVERIFY(!model.loadStandardPatchSet(6, needsReference));
        QVERIFY(needsReference);
        QCOMPARE(model.standardPatchSetType(), 6);
    }

    // The neutral patches are flat spectra: whatever the illuminant, Y is the reflectance and the
    // CIE lightness is L* = 116 (Y/Yn)^(1/3) - 16 with no chroma.
    void builtInChart()
    {
        DisplayStandardPatchSetModel model;
        model.setTargetColorProfilePath(ProfilesDirectory::getInstance()->srgbProfilePath());
        QSignalSpy changed(&model, &BasePatchSetModel::sgPatchesChanged);
        bool needsReference = true;
        QVERIFY(model.loadStandardPatchSet(4, needsReference));
        QVERIFY(!needsReference);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.patchSetName(), QStringLiteral("Referix\u00AE 24 Patch"));
        QCOMPARE(model.patches().size(), 24);
        const QList<QPair<int, double>> neutrals{{19, 0.58}, {20, 0.36}, {21, 0.19}, {22, 0.09}};
        for (const auto& neutral : neutrals) {
            KcCT::LabColorValue lab;
            QVERIFY(labOfPatch(model.patches().at(neutral.first), lab));
            const double expected = 116.0 * std::cbrt(neutral.second) - 16.0;
            QVERIFY2(qAbs(lab.L() - expected) < 0.3, qPrintable(QString::number(lab.L())));
            QVERIFY(qAbs(lab.a()) < 0.5 && qAbs(lab.b()) < 0.5);
        }
        for (const KcCT::Patch& patch : model.patches()) {
            KcCT::ColorValue* target = nullptr;
            QVERIFY(patch.targetColor(kKcColorSpaceRGB, target));
        }
        model.resetStandard();
        QCOMPARE(model.standardPatchSetType(), 4);
        QVERIFY(model.patches().isEmpty());
        QCOMPARE(changed.count(), 1);
    }

    // Twenty colours of a picture: the group is named after the file's name up to its first dot.
    void imageGroup()
    {
        QImage picture(1000, 500, QImage::Format_RGB32);
        QPainter painter(&picture);
        const QList<QColor> bands{Qt::red,  Qt::darkGreen, Qt::blue, Qt::yellow,
                                  Qt::cyan, Qt::white,     Qt::black};
        for (int i = 0; i < bands.size(); ++i) {
            painter.fillRect(i * 1000 / bands.size(), 0, 1000 / bands.size() + 1, 500, bands.at(i));
        }
        painter.end();
        const QString path = QDir(m_home.path()).filePath(QStringLiteral("beach.holiday.jpg"));
        QVERIFY(picture.save(path));

        ImagePatchSetModel model;
        model.setTargetColorProfilePath(ProfilesDirectory::getInstance()->srgbProfilePath());
        QStringList order;
        connect(&model, &ImagePatchSetModel::sgPatchesExtractedFromImage, this,
                [&order](bool ok, const QString&) { order << (ok ? "extracted" : "failed"); });
        connect(&model, &BasePatchSetModel::sgPatchesChanged, this, [&order] { order << "changed"; });
        model.extractPatchesFromImage(path, 0);
        QVERIFY(order.isEmpty());
        model.extractPatchesFromImage(path, 20);
        QCOMPARE(order, (QStringList{"extracted", "changed"}));
        QCOMPARE(model.patchSetName(), QStringLiteral("beach"));
        QCOMPARE(model.patches().size(), 20);
        for (const KcCT::Patch& patch : model.patches()) {
            KcCT::ColorValue* value = nullptr;
            QVERIFY(patch.targetColor(kKcColorSpaceLab, value));
            QVERIFY(patch.targetColor(kKcColorSpaceRGB, value));
        }
        // A picture that does not open keeps the group as it was.
        model.extractPatchesFromImage(path + QStringLiteral(".missing"), 20);
        QCOMPARE(order.last(), QStringLiteral("failed"));
        QCOMPARE(model.patchSetName(), QStringLiteral("beach"));
        QCOMPARE(model.patches().size(), 20);
    }

    void spotDropsAccumulate()
    {
        SpotColorPatchSetModel model(CxfWrapper::instance());
        model.setTargetColorProfilePath(ProfilesDirectory::getInstance()->srgbProfilePath());
        const double labs[3][3] = {{50, 20, -30}, {70, -10, 40}, {30, 5, 5}};
        for (int drop = 0; drop < 2; ++drop) {
            QVector<KcColorRef> colors;
            for (const auto& lab : labs) {
                int status = 0;
                colors.append(KcColorCreate(lab, 3, kKcColorSpaceLab, nullptr, &status));
            }
            QVERIFY(model.loadSpotColors(colors));
            for (KcColorRef color : colors) {
                KcColorRelease(color);
            }
        }
        QCOMPARE(model.patches().size(), 6);
        QCOMPARE(model.patchSetName(), QStringLiteral("Spot Colors"));
        QSignalSpy changed(&model, &BasePatchSetModel::sgPatchesChanged);
        model.clearPatches(false);
        QVERIFY(model.patches().isEmpty());
        QCOMPARE(changed.count(), 0);
    }

private:
    TemporaryHome m_home;
};

QTEST_MAIN(TestDisplayPatchSets)
#include "tst_display_patchsets.moc"
