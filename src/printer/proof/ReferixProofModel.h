#pragma once

#include "KcCxf3.h"
#include "KcTypes.h"
#include "workflow/WorkflowTypes.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QVector>

#include <memory>

class CxfWrapper;
class GamutChecker;
class ReferixProofChart;

// The colour-target proof: the 24 reference spectra compiled into the program, laid out once in sRGB
// for the screen and, for the chosen printer profile, in the profile's device colours for printing or
// saving with the profile embedded. Patches the profile cannot reach can be marked on both charts.
class ReferixProofModel : public QObject
{
    Q_OBJECT
public:
    explicit ReferixProofModel(CxfWrapper* cxf, QObject* parent = nullptr);
    ~ReferixProofModel() override;

    static QString referenceResource();

    // Makes the profile active and lays the print chart out in its colours. A path that is empty or
    // names no file is refused and the previous profile stays; a file that cannot serve (unreadable,
    // or of a colour space the charts cannot print) leaves no profile active. False on either.
    bool setActiveProfile(const QString& profilePath);
    bool getProfileChromaticAdaptation(double matrix[9]) const;
    void setOutOfGamutIndication(bool show);
    // 0 in gamut, 1 out of gamut and lighter than L* 35, 2 out of gamut at L* 35 or darker.
    int outOfGamutCode(KcColorRef lab) const;
    // The out-of-gamut codes of the reference patches, in patch order.
    QList<int> outOfGamutCodes() const;

    // The screen chart as large as fits, keeping the paper's aspect ratio.
    QPixmap fitChartPixmap(int maxWidth, int maxHeight);
    QPixmap chartPixmap();
    QString profileColorSpaceName() const;
    // The print chart as an image of the format (0 TIFF) with the active profile embedded.
    void saveChartImage(const QString& imagePath, int imageFormat);
    void printTestChart(const QString& imagePath);

    TestChartColorSpace chartColorSpace() const { return m_chartColorSpace; }
    QString activeProfilePath() const { return m_activeProfilePath; }
    bool hasActiveProfile() const { return !m_activeProfilePath.isEmpty(); }
    int patchCount() const { return m_referenceColors.size(); }
    ReferixProofChart* screenChart() const { return m_screenChart.get(); }
    ReferixProofChart* printChart() const { return m_printChart.get(); }

signals:
    void sgAnimateUpdate(eWorkflowStep step);
    void sgWorkflowButtonPressed(eWorkflowStep step);

private:
    // What one profile brings; made whole before it replaces the active one.
    struct Active;

    bool loadReference();
    bool convertReferenceToSrgb();
    bool initLabPatchesWithProfile(Active& next) const;
    bool createChartFromSpectralWithProfile(Active& next) const;
    void clearActiveProfile();

    CxfWrapper* m_cxf;
    QVector<KcColorRef> m_referenceColors;
    QVector<KcColorRef> m_srgbColors;
    KcStreamHandle m_referenceStream = nullptr;
    std::unique_ptr<ReferixProofChart> m_screenChart;
    std::unique_ptr<Active> m_active;
    std::unique_ptr<ReferixProofChart> m_printChart;
    QString m_activeProfilePath;
    TestChartColorSpace m_chartColorSpace = ColorSpaceNone;
    bool m_showOutOfGamut = false;
};
