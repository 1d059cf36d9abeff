/*
 * Turns ambient readings and profile parameters into CxF3 text and back through the engine's C
 * interface. An ambient reading is written as one colour, with luminance and lux as custom
 * attributes beside it, and the reader puts them back into the measured value. Profile parameters
 * pass through one marshal and one unmarshal method, and a check of their kind on top keeps
 * display and printer settings apart. A parameter handle that is returned belongs to the caller,
 * whereas engine strings and streams are released within the method that obtained them. Failures
 * are logged and come back as false, an empty text or a null handle.
 */
#include "cxf/CxfWrapper.h"

#include "cxf/CxfText.h"

#include "KcColor.h"
#include "KcCxf3Marshal.h"
#include "KcDisplayParams.h"
#include "KcMap.h"
#include "KcProfile.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"

#include <memory>

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// The colour an ambient reading is stored as: its spectrum, else its Yxy
// value, else its XYZ value as Yxy (kept alive by held). A reading stored as
// Yxy keeps its luminance and illuminance attributes, also when it came as
// XYZ: a colorimeter's room reading must read back with the lux it was taken at.
KcColorRef ambientColor(const KcCT::MeasuredColorValue& measured, std::unique_ptr<KcCT::YxyColorValue>& held,
                        double& luminance, bool& hasYxy)
{
    KcCT::ColorValue* value = nullptr;
    hasYxy = false;
    // A spectrum wins over the other forms and leaves hasYxy false, so the caller writes no
    // luminance or lux for it.
    if (measured.getColorValue(12, value)) {
        return value->kcUpdate();
    }
    KcCT::YxyColorValue* yxy = nullptr;
    if (measured.getColorValue(4, value) && value->asYxy(yxy)) {
        hasYxy = true;
        // The luminance is taken from the stored colour itself, so the attribute and the colour
        // agree.
        luminance = yxy->Y();
        return value->kcUpdate();
    }
    KcCT::XYZColorValue* xyz = nullptr;
    // The converted value is made here and is not part of the reading. The caller's pointer has to
    // own it, because the returned handle is still used after this function ends.
    held = std::make_unique<KcCT::YxyColorValue>();
    if (measured.getColorValue(0, value) && value->asXYZ(xyz) && xyz->convertTo(*held)) {
        hasYxy = true;
        luminance = held->Y();
        return held->kcUpdate();
    }
    return nullptr;
}

} // namespace

bool CxfWrapper::serializeAmbientMeasurementToCxf(const KcCT::MeasuredColorValue& measured, QString& text)
{
    text.clear();
    // Declared outside the try block so that the release at the end is reached after a failure
    // too.
    KcProfileParamsRef params = nullptr;
    bool done = false;
    try {
        // Has to outlive the marshal call below, since the colour handle may come from this
        // object.
        std::unique_ptr<KcCT::YxyColorValue> held;
        double luminance = 0.0;
        bool hasYxy = false;
        KcColorRef color = ambientColor(measured, held, luminance, hasYxy);
        if (!color) {
            throw Exception(QStringLiteral("%1 -> Unknown ambient measurement type from : "
                                           "serializeAmbientMeasurementToCxf()")
                                .arg(TINTORRA_LOG_LOCATION));
        }
        int status = 0;
        params = KcProfileDisplayParamsCreate(&status);
        if (status != 0) {
            throw Exception(QStringLiteral("%1 -> Error creating custom attributes for cxf. Error code: %2")
                                .arg(TINTORRA_LOG_LOCATION)
                                .arg(status));
        }
        if (hasYxy) {
            QMap<QString, QString> attributes{{QStringLiteral("VekA_Luminance"), number(luminance)}};
            double lux = 0.0;
            // Lux is written when the reading has one. Without the attribute, the reader leaves
            // the lux of its measured value alone.
            if (measured.lux(lux)) {
                attributes.insert(QStringLiteral("Lux"), number(lux));
            }
            KcNameValueMapRef map = CxfMaps::toEngine(attributes);
            KcProfileDisplayParamsSetCustomAttributes(params, map, &status);
            KcNameValueMapRelease(map);
        }
        KcUniStringRef error = nullptr;
        // Cleared so that the check after the marshal call sees the result of that call and not
        // the one of setting the attributes.
        status = 0;
        KcUniStringRef result = KcAmbientDataMarshalToCxf3(1, &color, params, &error, &status);
        text = CxfText::fromEngine(result);
        // Both engine strings are copied into Qt strings before their release, as the exception
        // text still needs the reason.
        const QString reason = CxfText::fromEngine(error);
        CxfText::release({result, error});
        if (text.isEmpty() || status != 0) {
            throw Exception(
                QStringLiteral("%1 -> Error marshaling patch data to cxf. Error code: %2 and cxf3 "
                               "error : %3")
                    .arg(TINTORRA_LOG_LOCATION)
                    .arg(status)
                    .arg(reason));
        }
        done = true;
    } catch (const Exception& e) {
        mainLog()->info(QString::fromUtf8(e.what()));
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Unknown error from serializeAmbientMeasurementToCxf()"));
    }
    if (params) {
        KcProfileDisplayParamsRelease(params);
    }
    return done;
}

// Adds the stored colour to measured and then applies the attributes. The colour is already added
// when the attributes turn out to be unreadable, so a false answer does not mean that measured is
// unchanged. The luminance keeps the caller's value when the text carries none.
bool CxfWrapper::deSerializeAttributesFromCxf(const QString& text, KcCT::MeasuredColorValue& measured,
                                              double& luminance)
{
    int status = 0;
    KcStreamHandle document = KcCxf3OpenStream(&status);
    if (status != 0) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error unmarshaling ambient data: KcCxf3OpenStream() Error code: %1").arg(status));
        return false;
    }
    KcUniStringRef source = CxfText::toEngine(text);
    KcColorRef* colors = nullptr;
    int count = 0;
    KcProfileParamsRef params = nullptr;
    KcUniStringRef error = nullptr;
    KcAmbientDataUnmarshalFromCxf3(document, source, &colors, &count, &params, &error, &status);
    const QString reason = CxfText::fromEngine(error);
    CxfText::release({source, error});
    // All three are needed: the first element is read below, so an array without elements must
    // count as a failure even with status 0.
    bool read = colors && count > 0 && status == 0;
    if (!read) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error unmarshaling ambient data from cxf.\n  Error code: %1\n  CxF error: %2")
                .arg(status)
                .arg(reason));
    } else {
        // One reading is stored per text, so the first colour is taken and any further ones are
        // just released.
        read = measured.addColorValue(KcCT::ColorValue::colorValueFactory(colors[0]));
    }
    if (read && params) {
        KcNameValueMapRef map = KcProfileDisplayParamsGetCustomAttributes(params, &status);
        // A reading saved without attributes (a spectrum) has no map: nothing to read.
        if (status != 0) {
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Error unmarshaling custom attributes in ambient "
                                            "data from cxf. Error code: %1")
                                 .arg(status));
            read = false;
        } else if (map) {
            const QMap<QString, QString> attributes = CxfMaps::fromEngine(map);
            if (attributes.contains(QStringLiteral("VekA_Luminance"))) {
                // A text that is not a number gives 0.0 here.
                luminance = attributes.value(QStringLiteral("VekA_Luminance")).toDouble();
            }
            if (attributes.contains(QStringLiteral("Lux"))) {
                measured.setLux(attributes.value(QStringLiteral("Lux")).toDouble());
            }
        }
    }
    // The array and the parameters are released on the failure paths too, which is why the errors
    // above set read instead of returning.
    KcReleaseChart(colors, count);
    if (params) {
        KcProfileDisplayParamsRelease(params);
    }
    closeCxfStream(document);
    if (read) {
        mainLog()->info(QStringLiteral("Finished CxfWrapper::deSerializeAttributesFromCxf(QString cxfStr)"));
    }
    return read;
}

// Leaves the parameters with the caller, who still has to release them. An empty result means
// failure, and an empty text counts as one even when the status is 0.
QString CxfWrapper::marshalProfileParamsToCxf(KcProfileParamsRef params)
{
    KcUniStringRef error = nullptr;
    int status = 0;
    KcUniStringRef result = KcMarshalProfileParamsToCxf3(params, &error, &status);
    const QString text = CxfText::fromEngine(result);
    const QString reason = CxfText::fromEngine(error);
    CxfText::release({result, error});
    if (text.isEmpty() || status != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION, reason);
        return {};
    }
    return text;
}

KcProfileParamsRef CxfWrapper::unmarshalProfileParamsFromCxf(const QString& text)
{
    int status = 0;
    KcStreamHandle document = KcCxf3OpenStream(&status);
    KcUniStringRef source = CxfText::toEngine(text);
    KcUniStringRef error = nullptr;
    KcProfileParamsRef params = KcUnmarshalProfileParamsFromCxf3(document, source, &error, &status);
    const QString reason = CxfText::fromEngine(error);
    CxfText::release({source, error});
    // The parameters are the caller's and independent of the document,
    // which is closed here rather than left open with every call.
    closeCxfStream(document);
    if (!params || status != 0) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error in KcUnmarshalProfileParamsFromCxf3(): Error code: %1\n  CxF error: %2")
                .arg(status)
                .arg(reason.isEmpty() ? QStringLiteral("got nothing") : reason));
        return nullptr;
    }
    return params;
}

// Reports three outcomes. A handle means the kind matched; null with held set to a kind means the
// text holds the other sort of parameters; null with kNoKind means they could not be read or
// identified.
KcProfileParamsRef CxfWrapper::paramsOfKind(const QString& text, int kind, int& held)
{
    held = kNoKind;
    KcProfileParamsRef params = unmarshalProfileParamsFromCxf(text);
    if (!params) {
        return nullptr;
    }
    int status = 0;
    const int answered = KcProfileParamsGetKind(params, &status);
    if (status != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error in KcProfileParamsGetKind(): Error code: %1").arg(status));
    } else {
        held = answered;
    }
    if (held == kind) {
        return params;
    }
    // Nobody receives a handle of the wrong kind, so it is released here.
    KcProfileParamsRelease(params);
    return nullptr;
}

KcProfileParamsRef CxfWrapper::unmarshalProfileParamsOfKind(const QString& text, int kind, QString* refusal)
{
    int held = kNoKind;
    KcProfileParamsRef params = paramsOfKind(text, kind, held);
    // Parameters that could not be read or whose kind the engine cannot tell
    // are a failure already logged, not a file of the other kind.
    if (params || held == kNoKind) {
        return params;
    }
    const QString reason = held == KC_PROFILE_PARAMS_DISPLAY
                               ? tr("The file holds display profile settings, which cannot be used here.")
                               : tr("The file holds printer profile settings, which cannot be used here.");
    mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Profile parameters refused: %1").arg(reason));
    // The refusal is optional and is written for a wrong kind alone, so a caller can show it to
    // the user and treat a null handle without a refusal as a read failure.
    if (refusal) {
        *refusal = reason;
    }
    return nullptr;
}

// Takes no refusal text: a profile with display settings inside gives null just like a profile
// without CxF data. An empty text is not passed on to the engine.
KcProfileParamsRef CxfWrapper::printerParamsFromProfile(const QString& profilePath)
{
    const QString text = getCxfDataFromProfile(profilePath);
    int held = kNoKind;
    return text.isEmpty() ? nullptr : paramsOfKind(text, KC_PROFILE_PARAMS_PRINTER, held);
}

KcProfileParamsRef CxfWrapper::deSerializeDisplayProfileParamsFromCxf(const QString& text, QString* refusal)
{
    return unmarshalProfileParamsOfKind(text, KC_PROFILE_PARAMS_DISPLAY, refusal);
}

QString CxfWrapper::serializeDisplayProfileOptionsToCxf(DisplayProfileOptionsInfo& options,
                                                        const std::function<KcProfileParamsRef()>& build)
{
    const bool hardwareCalibrated = options.hardwareCalibrated();
    // The flag is off while build() runs, so parameters that depend on it are built as for a
    // display without hardware calibration. It is restored afterwards, and the caller gets the
    // record back with its old setting.
    options.setHardwareCalibrated(false);
    QString text;
    if (KcProfileParamsRef params = build()) {
        text = marshalProfileParamsToCxf(params);
        KcProfileDisplayParamsRelease(params);
    }
    options.setHardwareCalibrated(hardwareCalibrated);
    return text;
}

// An empty text from the profile gives null and leaves refusal untouched; otherwise the kind check
// of the text reader applies.
KcProfileParamsRef CxfWrapper::deSerializeDisplayProfileParamsFromProfile(const QString& profilePath,
                                                                          QString* refusal)
{
    const QString text = getCxfDataFromProfile(profilePath);
    return text.isEmpty() ? nullptr : deSerializeDisplayProfileParamsFromCxf(text, refusal);
}
