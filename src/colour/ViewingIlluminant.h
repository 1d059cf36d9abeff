#pragma once

#include "colour/SpectralColorValue.h"

#include "KcIlluminant.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

namespace KcCT {

// One entry of an illuminant choice list; id -1 with the text "-" is a separator.
using IlluminantChoice = QPair<int, QString>;
using IlluminantChoices = QList<IlluminantChoice>;

// The light under which prints are viewed or to which a display's white is
// set: a CIE standard illuminant, a daylight temperature or a spectrum, with
// its curve from 380 to 730 nm in 10 nm steps.
class ViewingIlluminant
{
    Q_DECLARE_TR_FUNCTIONS(KcCT::ViewingIlluminant)

public:
    enum Source
    {
        None = -1,
        Standard = 0,
        Daylight = 1,
        Spectrum = 2
    };

    ViewingIlluminant();
    explicit ViewingIlluminant(int standardType);
    explicit ViewingIlluminant(const SpectralColorValue& spectrum);
    explicit ViewingIlluminant(double daylightTemperature);

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    int source() const { return m_source; }
    int standardType() const { return m_source == Standard ? m_standardType : -1; }
    double daylightTemperature() const { return m_source == Daylight ? m_daylightTemperature : -1.0; }
    const SpectralColorValue& spectrum() const { return m_spectrum; }

    // A new engine illuminant for this light; failures are logged with the
    // caller's text in front and answer null.
    KcIlluminantRef createEngineIlluminant(const QString& caller) const;

    static IlluminantChoices illuminantChoices(int workflowType);
    static IlluminantChoices illuminantChoices(int workflowType, bool withSaved, bool withFromMeasurement);
    static IlluminantChoices whitePointChoices(int workflowType, bool withSaved, bool withFromMeasurement);

    // Engine code of a chromatic-adaptation index: 0 Bradford 2, 1 CAT02 5,
    // 2 Sharp 3, 3 CMCCAT2000 4; -1 for any other.
    static int chromaticAdaptationToEngine(int index);
    // CIE illuminant numbers of the pages, the display options and the engine's
    // display parameters share 0 to 3.
    static int cieIlluminantToOptions(int number);
    static int optionsToCieIlluminant(int number);
    static int cieIlluminantToEngine(int number);
    static int engineToCieIlluminant(int number);
    static int whitePointKindToEngine(int kind);
    static int engineToWhitePointKind(int type);
    static QMap<int, int>& cieIlluminantMap();
    static const QMap<int, QString>& cieIlluminantNames();

private:
    void computeCurve();

    QString m_name;
    int m_standardType = -1;
    double m_daylightTemperature = -1.0;
    SpectralColorValue m_spectrum;
    int m_source = None;
};

} // namespace KcCT
