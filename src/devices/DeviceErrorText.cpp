// The user's messages for instrument error codes: the library's response codes 1-67, its own
// failures -1020 to -1024, and the program's own conditions -1, 9999 and 10001.
#include "devices/DeviceStatusControlBase.h"

#include <QCoreApplication>
#include <QHash>

namespace CorvaneDevice {

namespace {

// Maps a code to its untranslated source text. The values point at string literals, which live as
// long as the program, so the table owns no text and callers must not free any. It is built once,
// on the first call, and only read afterwards.
const QHash<int, const char*>& errorTexts()
{
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the plain literal;
    // the lookup happens in deviceErrorText. The literal is also the key to its translations, so
    // rewording an entry detaches it from them until the translation files are updated. Adjacent
    // literals, as under 27, join into one key, including the space at the end of each piece.
    // Codes must stay unique, because a later duplicate would replace the earlier text. Texts may
    // repeat: 5, 8 and 53 read the same, as do 48 and -1023, so a code cannot be recovered from
    // its message.
    static const QHash<int, const char*> texts{
        {1, QT_TRANSLATE_NOOP("QObject", "Device not connected")},
        {2, QT_TRANSLATE_NOOP("QObject", "Device not found")},
        {3, QT_TRANSLATE_NOOP("QObject", "Device not ready")},
        {4, QT_TRANSLATE_NOOP("QObject", "Device failed to change mode")},
        {5, QT_TRANSLATE_NOOP("QObject", "Device failed to calibrate. Please try again")},
        {6, QT_TRANSLATE_NOOP("QObject", "Device failed to measure")},
        {7, QT_TRANSLATE_NOOP("QObject", "Unsupported Device Mode")},
        {8, QT_TRANSLATE_NOOP("QObject", "Device failed to calibrate. Please try again")},
        {9, QT_TRANSLATE_NOOP("QObject", "Device: Invalid Argument")},
        {10, QT_TRANSLATE_NOOP("QObject", "Device: No data available")},
        {11, QT_TRANSLATE_NOOP("QObject",
                               "Device failed to calibrate. Please clean the white tile and try again")},
        {12, QT_TRANSLATE_NOOP("QObject", "Device not enabled")},
        {13, QT_TRANSLATE_NOOP("QObject", "Software cannot initiate measurement")},
        {14, QT_TRANSLATE_NOOP("QObject", "Unknown Device error")},
        {15, QT_TRANSLATE_NOOP("QObject", "Unknown Device command")},
        {16, QT_TRANSLATE_NOOP("QObject", "Wrong measure mode")},
        {17, QT_TRANSLATE_NOOP("QObject", "Corvane Device Services are not running. Restart your machine.")},
        {18, QT_TRANSLATE_NOOP("QObject", "Corvane Device Service already running")},
        {19, QT_TRANSLATE_NOOP("QObject", "No Chart not found. Please reload chart")},
        {20, QT_TRANSLATE_NOOP("QObject", "Prescan Error: Check test chart margins and scaling")},
        {21, QT_TRANSLATE_NOOP("QObject", "Trigger Measurement Error")},
        {22, QT_TRANSLATE_NOOP("QObject", "Device: Missing arguments")},
        {23, QT_TRANSLATE_NOOP("QObject", "Device not available")},
        {24, QT_TRANSLATE_NOOP("QObject", "No substrate white")},
        {25, QT_TRANSLATE_NOOP("QObject", "Error reading strip. Please rescan row")},
        {26, QT_TRANSLATE_NOOP("QObject", "Wrong Device type")},
        {27, QT_TRANSLATE_NOOP(
                 "QObject",
                 "Error: There was a problem calibrating. Please verify that the Oculan/Oculan2 device "
                 "is seated correctly in the Tablix cradle and that the calibration tile is clean.")},
        {28, QT_TRANSLATE_NOOP("QObject", "Device corrupted")},
        {29, QT_TRANSLATE_NOOP("QObject", "Device Communication error")},
        {30, QT_TRANSLATE_NOOP("QObject", "No measurement mode set")},
        {31, QT_TRANSLATE_NOOP("QObject", "Wrong Sensor Position")},
        {32, QT_TRANSLATE_NOOP("QObject", "Chart correlation failed")},
        {33, QT_TRANSLATE_NOOP("QObject", "No reference chart line")},
        {35, QT_TRANSLATE_NOOP("QObject", "No Nq connected")},
        {36, QT_TRANSLATE_NOOP("QObject", "Position not reached")},
        {37, QT_TRANSLATE_NOOP("QObject", "Illegal Position")},
        {38, QT_TRANSLATE_NOOP("QObject", "White base error")},
        {39, QT_TRANSLATE_NOOP("QObject", "Nq library error")},
        {40, QT_TRANSLATE_NOOP("QObject", "White calibration tile dirty")},
        {41, QT_TRANSLATE_NOOP("QObject", "Paper Jam: Clear paper and try again")},
        {42, QT_TRANSLATE_NOOP("QObject", "Index out of bounds")},
        {43, QT_TRANSLATE_NOOP("QObject", "Bar not found, marks not found, barcode not detected..")},
        {44, QT_TRANSLATE_NOOP("QObject", "Device: Calculation Failed")},
        {45, QT_TRANSLATE_NOOP("QObject", "Data not within tolerance limits")},
        {46, QT_TRANSLATE_NOOP("QObject", "Hardware Error: Disconnect and turn off the measurement device")},
        {47, QT_TRANSLATE_NOOP("QObject", "Device cannot calibrate on button press")},
        {48, QT_TRANSLATE_NOOP("QObject", "Measurement has been canceled")},
        {49, QT_TRANSLATE_NOOP("QObject", "Timeout error")},
        {50, QT_TRANSLATE_NOOP("QObject", "Driver busy error")},
        {51, QT_TRANSLATE_NOOP("QObject", "Invalid Device handle")},
        {52, QT_TRANSLATE_NOOP("QObject", "Invalid UTF8 encoding error")},
        {53, QT_TRANSLATE_NOOP("QObject", "Device failed to calibrate. Please try again")},
        {54, QT_TRANSLATE_NOOP("QObject", "The diffuser is in the wrong position")},
        {55, QT_TRANSLATE_NOOP("QObject", "Hardware Error. Incorrect checksum")},
        {56, QT_TRANSLATE_NOOP("QObject", "Hardware Error. Obsolete firmware")},
        {57, QT_TRANSLATE_NOOP("QObject", "Hardware Error. Matrix Generator error")},
        {58, QT_TRANSLATE_NOOP("QObject", "Hardware Error. Error processing EDR")},
        {59, QT_TRANSLATE_NOOP("QObject", "Hardware Error. Error accessing EEPROM")},
        {60, QT_TRANSLATE_NOOP("QObject", "Hardware Error. Device is locked")},
        {61, QT_TRANSLATE_NOOP("QObject", "Hardware Error. Invalid filter")},
        {62, QT_TRANSLATE_NOOP("QObject", "Hardware Error. USB connection error")},
        {63, QT_TRANSLATE_NOOP("QObject",
                               "Incomplete measurement has been detected. Please make sure you scan the "
                               "entire row before releasing the button on the device")},
        {64,
         QT_TRANSLATE_NOOP(
             "QObject", "Too many columns were detected during the measurement. Please scan the row again")},
        {65,
         QT_TRANSLATE_NOOP("QObject", "Hardware Error. A problem has been detected with the spectral sensor. "
                                      "Use NqDiagnostics to obtain more information.")},
        {66, QT_TRANSLATE_NOOP("QObject", "Incomplete measurement has been detected. Please rescan again")},
        {67,
         QT_TRANSLATE_NOOP("QObject", "Incomplete measurement has been detected. Please do not release the "
                                      "button on the Oculan before the end of the row.")},
        {9999, QT_TRANSLATE_NOOP("QObject", "This device does not support M0/M2 measurements")},
        {10001, QT_TRANSLATE_NOOP(
                    "QObject",
                    "Ensure that device is positioned correctly\n and increase the display's brightness.")},
        {-1, QT_TRANSLATE_NOOP("QObject", "Invalid test chart info")},
        {-1020, QT_TRANSLATE_NOOP("QObject",
                                  "Device is not available. Failure to find hardware in device instance")},
        {-1021, QT_TRANSLATE_NOOP("QObject",
                                  "Device is not available. Failed to create process for device instance")},
        {-1022, QT_TRANSLATE_NOOP("QObject", "Device is locked")},
        {-1023, QT_TRANSLATE_NOOP("QObject", "Measurement has been canceled")},
        {-1024, QT_TRANSLATE_NOOP("QObject", "Device Command timed out")},
    };
    return texts;
}

} // namespace

// Turns a code into the text shown to the user, in the language installed at the time of the call.
// Nothing translated is kept, so after a language change the next call gives the new wording,
// while a string returned earlier keeps the old one. The result may contain a line break, as for
// 10001, so whatever displays it needs room for two lines.
QString deviceErrorText(int code)
{
    // Zero means no error and gives an empty string, so a caller can test the result with
    // isEmpty(). Without this exit, 0 would miss the table and be shown as an unknown error.
    // Negative codes are not treated alike: -1 has its own entry about the test chart, so it does
    // not serve as a general failure value.
    if (code == 0)
        return QString();
    // The null default marks a code without an entry. For example, 6 finds "Device failed to
    // measure", while 34, which the table skips, gives null and falls through to the general
    // message below.
    const char* text = errorTexts().value(code, nullptr);
    // The context must be the same "QObject" that the table entries are marked with, since Qt
    // looks a translation up by context and source text together. When no installed translator
    // knows the text, translate returns the source text itself, so the user sees the English
    // wording rather than an empty message.
    return QCoreApplication::translate("QObject", text ? text : "An unknown device error has occurred");
}

} // namespace CorvaneDevice
