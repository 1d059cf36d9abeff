/*
 * Holds the process-wide entry object for the colour engine and the lookups that turn engine
 * numbers into names. The first instance() call runs the constructor, which fills two static maps
 * and installs the black curve presets; until then colorSpaceName gives an empty string and
 * profileVersion gives 0, whereas statusName reads a constant table and works at once. The wrapper
 * also names the temporary copy of the display's profile and deletes it when destroyed.
 */
#include "engine/QuarzelSDKWrapper.h"
#include "engine/EngineBlackCurvePresets.h"

#include "os/KnownFolders.h"

#include <QDir>
#include <QFile>

#include <iterator>

namespace {

// Indexed by status code.
const char* const kStatusNames[] = {
    "PR_SUCCESS",
    "PR_FAILURE",
    "PR_INVALID_PROFILE_HANDLE",
    "PR_ERROR_OPEN_PROFILE",
    "PR_ERROR_GET_BLACKGEN",
    "PR_ERROR_GET_INK_LIMIT",
    "PR_ERROR_GET_COLORANT_DATA",
    "PR_ERROR_GET_MEASURED_DATA",
    "PR_ERROR_MARSHALLING_DATA",
    "PR_ERROR_EXTRA_COLOR",
    "PR_ERROR_INITIALIZING_STRING",
    "PR_WHITEPOINT_ERROR",
    "PR_CXF_MARSHAL_ERROR",
    "PR_INVALID_TARGET_TYPE",
    nullptr, // 14 has no name
    "PR_WRONG_ILLUMINANT",
    "PR_SPECTRAL_PARAMS_MISMATCH",
    "PR_NUM_COORDS_MISMATCH",
    "PR_COLOR_COORDS_MISMATCH",
    "PR_COLORSPACE_NOTSUPPORTED",
    "PR_WRONG_NUM_SPECTRALS",
    "PR_INVALID_HANDLE",
    "PR_INVALID_PREFERENCE",
    "PR_MATH_ERROR",
    "PR_SERIAL_ERROR",
    "PR_COLOR_CALCULATION_ERROR",
    "PR_MEM_ALLOC_ERROR",
    "PR_BAD_PARAMETER",
    "PR_INVALID_PTR",
    "PR_INVALID_VERSION",
    "PR_ICC_ERROR",
    "PR_NOT_VALID_ICC",
    "PR_ICC_MISS_TAG",
    "PR_OBJECT_NOT_INITIALIZED",
    "PR_SYSTEM_ERROR",
    "PR_FILE_ERROR",
    "PR_FILE_OPEN_ERROR",
    "PR_FILE_CREATE_ERROR",
    "PR_FILE_READ_ERROR",
    "PR_FILE_WRITE_ERROR",
    "PR_FILE_NOT_OPEN",
    "PR_FILE_DATA_ERROR",
    "PR_FILE_EOF_ERROR",
    "PR_FILE_BOF_ERROR",
    "PR_FILE_PARSE_ERROR",
    "PR_NOT_IMPLEMENTED",
    "PR_BAD_VALUE",
    "PR_OBJECT_ALREADY_INITIALIZED",
    "PR_OUT_OF_RANGE",
    "PR_WRONG_NUM_COMP",
    "PR_NOT_PRESENT",
    "PR_FILE_LOCKED",
    "PR_ABORTED",
    "PR_NOT_TIFF_FILE",
    "PR_INVALID_CMYK_TABLE",
    "PR_CMYK_TABEL_NOT_LOADED",
    "PR_READ_CMYK_TABLE_ERROR",
    "PR_OPEN_CMYK_TABLE_ERROR",
    "PR_INVALID_FILE_FORMAT",
    "PR_DISK_FULL",
    "PR_SOURCE_FOLDER_EMPTY",
    "PR_SOURCE_FOLDER_FULL",
    "PR_DESTINATION_FOLDER_FULL",
    "PR_FILE_NAME_ERROR",
    "PR_COR_SET_ERROR",
    "PR_SINGULAR",
    "PR_MAX_MEMORY",
    "PR_COLORSYNC_ERROR",
    "PR_COLORSPACE_MISMATCH",
    "PR_UNSUPPORTED_LAYOUT_WITH_DATA",
    "PR_UNSUPPORTED_INPUT_TARGET_TYPE",
    "PR_ERROR_SAVE_IMAGE",
    "PR_ERROR_READING_IMAGE",
    "PR_NO_DISPLAYS_FOUND",
    "PR_DISPLAY_NAME_ERROR",
    "PR_ERROR_INSTALL_PROFILE",
    "PR_ERROR_GETTING_DISPLAY_PROFILE",
    "PR_CHART_NOT_INITIALIZED",
    "PR_TARGET_OVEREXPOSED",
    "PR_TARGET_INVALID_DATA",
    "PR_ERROR_GET_LUTS",
    "PR_ERROR_SET_LUTS",
    "PR_ERROR_SET_LINEAR_LUTS",
    "PR_ICC_EXPECTED_TEXT_TAG",
    "PR_ERROR_MARSHALLING_DISPLAY_PARAMS",
    "PR_INVALID_GAMMA",
    "PR_CXF_MARSHAL_DATA_SIZE_MISMATCH",
    "PR_HANDLE_NOT_VALID",
    "PR_ID_NOT_FOUND",
    "PR_PRINT_PROFILE_PARAMS_REQUIRED",
    "PR_DUPLICATE_ID",
    "PR_WRONG_BLACK_TYPE",
    "PR_HANDLE_CREATE_ERROR",
    "PR_HANDLE_LOOKUP_ERROR",
    "PR_CXF_NO_DATA",
    "PR_TYPE_MISMATCH",
    "PR_CXF_EXCEPTION",
    "PR_UNEXPECTED_EXCEPTION",
    "PR_INVALID_SCANDOR_TARGET",
    "PR_IMAGE_PROFILE_ERROR",
    "PR_NO_COLORSPEC_IN_COLORGROUP",
    "PR_UNDEFINED_CALIBRATION_STANDARD",
    "PR_BUFFER_TOO_SMALL",
    "PR_BAD_HEADER_DATA",
    "PR_CLONE_MODE_ERROR",
    "PR_ERROR_GET_TAG",
    "PR_ERROR_READ_TAG",
    "PR_NOT_LINK_PROFILE",
    "PR_UNSUPPORTED_PCS_TYPE",
    "PR_AMBIGUOUS_PROFILE_NAME",
    "PR_NO_COLORGROUP_FOR_COLORSPEC",
    "PR_COLORSPEC_ID_NOT_FOUND",
    "PR_COLORGROUP_ID_NOT_FOUND",
    "PR_PROFILE_NOT_VALID",
    "PR_PROFILE_BLACK_POINT_ERROR",
    "PR_ERROR_CREATING_MEMORY_PROFILE",
    "PR_ERROR_CREATING_TRANSFORM",
    "PR_BAD_TRANSFORM",
    "PR_BAD_TRANSFORM_APPLY",
    "PR_BAD_COLOR_ENCODING",
    "PR_BAD_LUT",
    "PR_BAD_LUT_TYPE",
    "PR_COLOR_NOT_FOUND",
    "PR_ERROR_GET_DISPLAY_LUTS",
    "PR_ERROR_SET_DISPLAY_LUTS",
    "PR_UNSUPPORTED_PLATFORM",
};

} // namespace

// Set by instance() and cleared by the destructor, so a call after deletion builds a new wrapper.
QuarzelSDKWrapper* QuarzelSDKWrapper::instance_ = nullptr;
// Filled by the constructor and not cleared on destruction; a second wrapper inserts the same keys
// again, which replaces the entries rather than duplicating them.
QMap<int, QString> QuarzelSDKWrapper::colorSpaceNames_;
QMap<int, int> QuarzelSDKWrapper::profileVersions_;

QuarzelSDKWrapper* QuarzelSDKWrapper::instance()
{
    if (!instance_) {
        // The pointer is assigned only after the constructor returns, so nothing the constructor
        // runs may call instance(): it would still see null and construct another wrapper.
        instance_ = new QuarzelSDKWrapper();
    }
    return instance_;
}

QuarzelSDKWrapper::QuarzelSDKWrapper()
{
    initColorSpaceNames();
    // Only versions 2 and 4 have an entry; profileVersion(3), for one, finds no key and returns 0.
    profileVersions_.insert(2, 2);
    profileVersions_.insert(4, 4);
    // The settings record's default black curves come from the engine once it is reachable.
    EngineBlackCurvePresets::install();
}

QuarzelSDKWrapper::~QuarzelSDKWrapper()
{
    removeCachedBeforeProfile();
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

QString QuarzelSDKWrapper::statusName(int status)
{
    // The index is the code itself, so both bounds are checked before the table is read, and the
    // null slot at 14 keeps the later names in place: 14 gives "Unknown Error", 15 gives
    // "PR_WRONG_ILLUMINANT". A name inserted in the middle would shift every code after it.
    if (status < 0 || status >= int(std::size(kStatusNames)) || !kStatusNames[status]) {
        return QStringLiteral("Unknown Error");
    }
    return QString::fromLatin1(kStatusNames[status]);
}

// tr() runs here once, so the translator has to be installed before the first instance() call, and
// a later language change leaves these names as they are.
void QuarzelSDKWrapper::initColorSpaceNames()
{
    colorSpaceNames_.insert(0, tr("XYZ"));
    colorSpaceNames_.insert(1, tr("L*a*b*"));
    colorSpaceNames_.insert(2, tr("Luv"));
    colorSpaceNames_.insert(3, tr("Ycb"));
    colorSpaceNames_.insert(4, tr("Yxy"));
    colorSpaceNames_.insert(5, tr("RGB"));
    colorSpaceNames_.insert(6, tr("Grayscale"));
    colorSpaceNames_.insert(7, tr("HSV"));
    colorSpaceNames_.insert(8, tr("HLS"));
    colorSpaceNames_.insert(9, tr("CMYK"));
    colorSpaceNames_.insert(10, tr("CMY"));
    colorSpaceNames_.insert(12, tr("Spectral"));
    colorSpaceNames_.insert(13, tr("CMYK+1"));
    colorSpaceNames_.insert(14, tr("CMYK+2"));
    colorSpaceNames_.insert(15, tr("CMYK+3"));
    colorSpaceNames_.insert(16, tr("CMYK+4"));
    colorSpaceNames_.insert(17, tr("LCH"));
    // Doubles as the fallback of colorSpaceName, so this key must stay; ids without an entry, such
    // as 11 or 18, show this text.
    colorSpaceNames_.insert(29, tr("-Unknown-"));
}

const QMap<int, QString>& QuarzelSDKWrapper::colorSpaceNames()
{
    return colorSpaceNames_;
}

QString QuarzelSDKWrapper::colorSpaceName(int colorSpace)
{
    return colorSpaceNames_.value(colorSpace, colorSpaceNames_.value(29));
}

int QuarzelSDKWrapper::profileVersion(int iccVersion)
{
    return profileVersions_.value(iccVersion, 0);
}

QString QuarzelSDKWrapper::cachedBeforeProfilePath()
{
    // A fixed name is safe only in a folder no one else can write to, so the
    // copy lives in the process's private temporary folder, never directly
    // in the shared one.
    const QString folder = os::KnownFolders::processTempPath();
    // An empty folder must give an empty path: joining anyway would name a file directly under the
    // root. removeCachedBeforeProfile relies on this to know there is nothing to delete.
    return folder.isEmpty() ? QString() : folder + QDir::separator() + QStringLiteral("beforeProfile.icm");
}

void QuarzelSDKWrapper::removeCachedBeforeProfile()
{
    const QString path = cachedBeforeProfilePath();
    if (!path.isEmpty()) {
        // The result is ignored because the copy may not have been made; the destructor calls this
        // whether or not a display was measured.
        QFile::remove(path);
    }
}

void QuarzelSDKWrapper::onEnableProfileErrorDialogs()
{
    // Only switches the boxes on, so a repeated call changes nothing.
    profileErrorDialogsEnabled_ = true;
}
