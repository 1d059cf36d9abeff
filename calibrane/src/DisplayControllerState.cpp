// The calibration targets, run state and calibration files of a controller.
#include "DisplayController.h"

#include "CalException.h"
#include "CalibrationReader.h"
#include "CalibrationState.h"
#include "CalibrationText.h"
#include "CalibrationWriter.h"
#include "DisplayColorSpace.h"

#include <QFileInfo>

#include <memory>

namespace calibrane {

namespace {

Logger* log()
{
    return Logger::instance();
}

// The spaces are built on first use and shared by all controllers. The map holds raw pointers, so
// removing an entry does not free its object; clearColorSpaceRegistry does both.
QMap<int, DisplayColorSpace*>& registry()
{
    static QMap<int, DisplayColorSpace*> spaces;
    return spaces;
}

CVAL::xyColorValue xy(double x, double y)
{
    CVAL::xyColorValue value;
    value.setValue(x, y);
    return value;
}

} // namespace

// While this flag is true, the factory below returns a controller without calling openDisplay. It
// is returned by reference so that callers can both read and set it, and it holds for the whole
// process.
bool& DisplayController::fakeOpen()
{
    static bool fake = false;
    return fake;
}

// Returns either a controller that has passed the opening step or null. A controller whose display
// fails to open is destroyed here, so the caller never has to clean up after a failure.
DisplayController* DisplayController::factory(const QString& manufacturerId, int index)
{
    log()->message(QString("DisplayController::factory('%1', index=%2)").arg(manufacturerId).arg(index));
    DisplayController* controller = factory(manufacturerId);
    // The flag is tested first, so the short circuit skips openDisplay entirely when it is set.
    if (controller && (fakeOpen() || controller->openDisplay(index))) {
        return controller;
    }
    destroy(controller);
    return nullptr;
}

// Looks up the luminance a colour space starts with, independent of the calibration state of any
// controller. For an unknown id the output argument is left untouched.
bool DisplayController::standardLuminance(ZevedOreibrator::eDisplayColorSpace id, double& luminance)
{
    // The ids 0 to 7 are filled in together, so an empty map is a sufficient sign that nothing has
    // been built yet. An id of 8 is therefore refused below.
    if (registry().isEmpty()) {
        for (int i = 0; i <= 7; ++i) {
            registry().insert(i, new DisplayColorSpace(i));
        }
    }
    if (!registry().contains(id)) {
        log()->error(CAL_LOCATION, QString("Unsupported colorspace %1.").arg(int(id)));
        return false;
    }
    luminance = registry().value(id)->luminance();
    return true;
}

void DisplayController::clearColorSpaceRegistry()
{
    // qDeleteAll frees the objects but leaves their pointers in the map. Without the clear that
    // follows, standardLuminance would find a map that is not empty and read freed objects. After
    // both steps the next lookup builds the spaces again.
    qDeleteAll(registry());
    registry().clear();
}

bool DisplayController::scrambleCalibrationText(QString& text)
{
    return CalibrationText::scramble(text);
}

bool DisplayController::unscrambleCalibrationText(QString& text)
{
    return CalibrationText::unscramble(text);
}

bool DisplayController::createCalibrationState()
{
    // An earlier state is destroyed by the assignment, so calling this again starts over instead
    // of keeping the previous targets.
    m_state = std::make_unique<CalibrationState>();
    return true;
}

void DisplayController::deleteCalibrationState()
{
    m_state.reset();
}

// Gives null both when there is no state and when the state has no colour space yet, so one test
// covers both cases.
DisplayColorSpace* DisplayController::space()
{
    return m_state ? m_state->colorSpace() : nullptr;
}

// Call this before dereferencing space(). The location is passed in so that the log entry names
// the calling method instead of this helper.
bool DisplayController::colorSpaceGuard(const char* location)
{
    if (!space()) {
        log()->error(location, "Display color space must set first.");
        return false;
    }
    return true;
}

bool DisplayController::setColorSpace(ZevedOreibrator::eDisplayColorSpace id)
{
    if (!m_state) {
        log()->error(CAL_LOCATION, "No calibration state.");
        return false;
    }
    // Success is judged by whether the state holds a colour space afterwards, which is why the
    // guard supplies the result.
    m_state->setColorSpace(id);
    return colorSpaceGuard(CAL_LOCATION);
}

// A missing colour space is a normal answer here and gives CS_UNKNOWN without a log entry, unlike
// the getters that go through colorSpaceGuard.
ZevedOreibrator::eDisplayColorSpace DisplayController::colorSpace()
{
    return space() ? static_cast<ZevedOreibrator::eDisplayColorSpace>(space()->id())
                   : ZevedOreibrator::CS_UNKNOWN;
}

bool DisplayController::colorSpaceName(QString& name)
{
    if (!space()) {
        return false;
    }
    name = space()->name();
    return true;
}

// Contrast, colour matrix and lookup tables belong to the state itself, so they need only a state
// and can be set before a colour space is chosen. Without a state the setter returns false and
// logs nothing.
bool DisplayController::stateSetContrast(double contrast)
{
    return m_state && m_state->setContrast(contrast);
}

bool DisplayController::stateContrast(double& contrast)
{
    if (!m_state) {
        log()->error(CAL_LOCATION, "No calibration state.");
        return false;
    }
    contrast = static_cast<unsigned short>(m_state->contrast());
    return true;
}

// Brightness is kept in the colour space, so setColorSpace has to come first. The guard stands on
// the left of && so that space() is not dereferenced when it is null.
bool DisplayController::stateSetBrightness(double brightness)
{
    return colorSpaceGuard(CAL_LOCATION) && space()->setBrightness(brightness);
}

bool DisplayController::stateBrightness(double& brightness)
{
    if (!colorSpaceGuard(CAL_LOCATION)) {
        return false;
    }
    brightness = space()->brightness();
    return true;
}

bool DisplayController::stateSetColorMatrix(std::vector<double>& matrix)
{
    return m_state && m_state->setColorMatrix(matrix);
}

bool DisplayController::stateColorMatrix(std::vector<double>& matrix)
{
    return m_state && m_state->colorMatrix(matrix);
}

bool DisplayController::stateSetLut(int which, Lut_t& lut)
{
    return m_state && m_state->setLut(which, lut);
}

bool DisplayController::stateLut(int which, Lut_t& lut)
{
    return m_state && m_state->lut(which, lut);
}

bool DisplayController::setLuminance(double luminance)
{
    return colorSpaceGuard(CAL_LOCATION) && space()->setLuminance(luminance);
}

bool DisplayController::luminance(double& luminance)
{
    if (!colorSpaceGuard(CAL_LOCATION)) {
        return false;
    }
    luminance = space()->luminance();
    return true;
}

bool DisplayController::setNativeLuminance()
{
    return colorSpaceGuard(CAL_LOCATION) && space()->setNativeLuminance();
}

// False means either that the luminance is not native or that no colour space is set; only the log
// tells the two apart. The other yes or no queries below work the same way.
bool DisplayController::isNativeLuminance()
{
    return colorSpaceGuard(CAL_LOCATION) && space()->isNativeLuminance();
}

bool DisplayController::whitePointName(QString& name)
{
    return colorSpaceGuard(CAL_LOCATION) && space()->whitePointName(name);
}

// Returns -1 when no colour space is set, so callers have to test for it before using the value as
// a type.
int DisplayController::whitePointType()
{
    return colorSpaceGuard(CAL_LOCATION) ? space()->whitePointType() : -1;
}

bool DisplayController::setWhitePoint(double kelvin)
{
    if (!colorSpaceGuard(CAL_LOCATION)) {
        return false;
    }
    // The temperature is turned into a chromaticity first, and only x and y are passed on; the Y
    // part is dropped. If the conversion fails, the white point already set stays as it was.
    CVAL::YxyColorValue white;
    if (!white.fromTemperature(kelvin, false)) {
        return false;
    }
    return space()->setWhitePoint(xy(white.x(), white.y()));
}

bool DisplayController::setWhitePoint(double x, double y)
{
    return colorSpaceGuard(CAL_LOCATION) && space()->setWhitePoint(xy(x, y));
}

bool DisplayController::whitePoint(CVAL::xyColorValue& value)
{
    if (!colorSpaceGuard(CAL_LOCATION)) {
        return false;
    }
    space()->whitePoint(value);
    return true;
}

bool DisplayController::setWhitePointIlluminant(ZevedOreibrator::eCIEIlluminant illuminant)
{
    return colorSpaceGuard(CAL_LOCATION) && space()->setWhitePointIlluminant(int(illuminant));
}

// A result of -1 can mean that no colour space is set, but a colour space can also report -1
// itself, in which case its white point is given by chromaticity.
int DisplayController::whitePointIlluminant()
{
    return colorSpaceGuard(CAL_LOCATION) ? space()->illuminant() : -1;
}

bool DisplayController::setWhitePointNative()
{
    return colorSpaceGuard(CAL_LOCATION) && space()->setWhitePointNative();
}

bool DisplayController::isWhitePointNative()
{
    return colorSpaceGuard(CAL_LOCATION) && space()->isWhitePointNative();
}

bool DisplayController::setGamma(double gamma)
{
    return colorSpaceGuard(CAL_LOCATION) && space()->setGamma(gamma);
}

bool DisplayController::gamma(double& gamma)
{
    if (!colorSpaceGuard(CAL_LOCATION)) {
        return false;
    }
    gamma = space()->gamma();
    return true;
}

bool DisplayController::setGammaSrgb()
{
    return colorSpaceGuard(CAL_LOCATION) && space()->setGammaSrgb();
}

bool DisplayController::isGammaSrgb()
{
    return colorSpaceGuard(CAL_LOCATION) && space()->isGammaSrgb();
}

bool DisplayController::setRedPrimary(double x, double y)
{
    return colorSpaceGuard(CAL_LOCATION) && space()->setRedPrimary(xy(x, y));
}

bool DisplayController::setGreenPrimary(double x, double y)
{
    return colorSpaceGuard(CAL_LOCATION) && space()->setGreenPrimary(xy(x, y));
}

bool DisplayController::setBluePrimary(double x, double y)
{
    return colorSpaceGuard(CAL_LOCATION) && space()->setBluePrimary(xy(x, y));
}

bool DisplayController::redPrimary(CVAL::xyColorValue& value)
{
    if (!colorSpaceGuard(CAL_LOCATION)) {
        return false;
    }
    space()->redPrimary(value);
    return true;
}

bool DisplayController::greenPrimary(CVAL::xyColorValue& value)
{
    if (!colorSpaceGuard(CAL_LOCATION)) {
        return false;
    }
    space()->greenPrimary(value);
    return true;
}

bool DisplayController::bluePrimary(CVAL::xyColorValue& value)
{
    if (!colorSpaceGuard(CAL_LOCATION)) {
        return false;
    }
    space()->bluePrimary(value);
    return true;
}

bool DisplayController::readCalibrationHeader(const QString& fileName, QString& variant, QString& schema,
                                              QString& identifier)
{
    return CalibrationReader::readCalibrationHeader(fileName, variant, schema, identifier);
}

QString DisplayController::stateFilePath(const QString& profileFileName) const
{
    // The added ".xml" is there for completeBaseName to remove, which protects the name's own
    // ending: "foo.icm" becomes "foo.icm.xml", then "foo.icm", then "foo.icm.xml" again. Without
    // it the result would be "foo.xml", and "foo.icm" and "foo.icc" would share one file. Any
    // directory in the name is dropped, and the calibration path is joined without a separator.
    return m_state->calibrationPath() + QFileInfo(profileFileName.trimmed() + ".xml").completeBaseName() +
           ".xml";
}

// Needs a state from createCalibrationState, which supplies both the data and the target path.
// Failures raised as CalException are logged and turned into false; other exceptions pass through
// to the caller.
bool DisplayController::stateSave(const QString& profileFileName, const QString& identifier)
{
    try {
        if (profileFileName.isEmpty()) {
            throw CalException("Profile filename is empty.");
        }
        // Name and identifier are stored before the writer is created, so that the writer gets a
        // state that already carries them. They stay in the state even if saving fails.
        m_state->setProfileName(profileFileName);
        m_state->setDisplayIdentifier(identifier);
        std::unique_ptr<CalibrationWriter> writer(CalibrationWriter::factory(m_state.get(), "1.0"));
        return writer->save(stateFilePath(profileFileName));
    } catch (const CalException& e) {
        log()->error(CAL_LOCATION, e.message());
        return false;
    }
}

bool DisplayController::stateLoad(const QString& profileFileName, const QString& identifier)
{
    try {
        if (profileFileName.isEmpty()) {
            throw CalException("Profile filename is empty.");
        }
        // The path is built by the same method as in stateSave, so the same profile name leads
        // back to the file written there.
        std::unique_ptr<CalibrationReader> reader(
            CalibrationReader::factory(stateFilePath(profileFileName), identifier));
        return reader->load(m_state.get());
    } catch (const CalException& e) {
        log()->error(CAL_LOCATION, e.message());
        return false;
    }
}

// Reads a calibration file as text without touching the controller's state, so it also works
// before createCalibrationState. The file name is used as given, not mapped into the calibration
// path, and the identifier is passed on empty.
bool DisplayController::stateView(const QString& fileName, QString& text)
{
    try {
        if (fileName.isEmpty()) {
            throw CalException("Filename is empty.");
        }
        std::unique_ptr<CalibrationReader> reader(CalibrationReader::factory(fileName, QString()));
        return reader->open(text);
    } catch (const CalException& e) {
        log()->error(CAL_LOCATION, e.message());
        return false;
    }
}

} // namespace calibrane
