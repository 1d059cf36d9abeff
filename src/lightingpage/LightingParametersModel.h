#pragma once

#include "colour/SpectralColorValue.h"
#include "colour/ViewingIlluminant.h"
#include "workflow/WorkflowTypes.h"

#include <QMap>
#include <QObject>
#include <QStringList>

class CxfWrapper;
class LightingInfo;

namespace KcCT {
class MeasuredColorValue;
}

// Edits the shared viewing light of the printer workflows: a standard
// illuminant, a daylight temperature, a measured spectrum or a saved ambient
// measurement; reads spectra from text files and lights from lighting files
// (".lxf") and profiles, and writes lighting files.
class LightingParametersModel : public QObject
{
    Q_OBJECT

public:
    LightingParametersModel(CxfWrapper* cxfWrapper, LightingInfo* lightingInfo, QObject* parent = nullptr);
    ~LightingParametersModel() override;

    const LightingInfo& lightingInfo() const { return *m_lightingInfo; }
    const QMap<int, KcCT::ViewingIlluminant>& standardIlluminants() const { return m_standardIlluminants; }
    int illuminantSource() const;
    int cieIlluminant() const;
    double colorTemperature() const;
    bool isCustomSpectrum() const;
    bool hasMeasuredSpectrum() const { return !m_measuredSpectrum.coordinates().isEmpty(); }
    QStringList savedMeasurementNames() const;
    bool hasSeveralSavedMeasurements() const { return savedMeasurementNames().size() >= 2; }
    QString currentSavedMeasurementName() const;

    void setCieIlluminant(int type);
    void setColorTemperature(double kelvin);
    void useMeasuredSpectrum();
    void onDone(const KcCT::MeasuredColorValue& measurement);
    void selectSavedMeasurement(const QString& name);
    void removeSavedMeasurement(const QString& name);
    void onIlluminantSaveAsFilename(const QString& path);
    bool readMeasurementFromAscii(const QString& path, KcCT::MeasuredColorValue& out);
    bool saveToFile(const QString& path);
    bool loadFromFile(const QString& path);
    Q_INVOKABLE bool updateFromProfile(const QString& path);
    // The main window loads a profile's light by this name.
    Q_INVOKABLE bool loadFromProfile(const QString& path) { return updateFromProfile(path); }
    bool updateFromCxf(const QString& text);
    // Why the last load refused its file (what the file holds), for the page to tell the user;
    // empty when it did not.
    const QString& loadRefusal() const { return m_loadRefusal; }

    // A light's name as one file-name component: no folder separators, no
    // control or reserved characters, no leading dots; empty when nothing of
    // it is left.
    static QString safeFileNameComponent(const QString& name);
    // The saved ambient measurement's file of that name; empty for a name that
    // is not a safe file-name component.
    static QString savedMeasurementPath(const QString& name);

signals:
    void sgUpdateView();
    void sgAnimateUpdate(eWorkflowStep step);

private:
    void setSpectrumLight(const KcCT::SpectralColorValue& spectrum, const QString& name);
    void saveNamedSpectrum();

    CxfWrapper* m_cxfWrapper;
    LightingInfo* m_lightingInfo;
    QMap<int, KcCT::ViewingIlluminant> m_standardIlluminants;
    KcCT::SpectralColorValue m_measuredSpectrum;
    QString m_loadRefusal;
};
