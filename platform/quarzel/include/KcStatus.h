/* Status numbers of the colour engine. Every call writes one of these into its
 * int* status argument (0 on success). The names are those callers print; where a
 * caller tests a number for another meaning, that meaning is the one the engine
 * uses and is noted beside the name. */
#ifndef KC_STATUS_H
#define KC_STATUS_H

#include "KcTypes.h"

typedef enum KcStatus
{
    PR_SUCCESS = 0, /* success */
    PR_FAILURE = 1,
    PR_INVALID_PROFILE_HANDLE = 2,
    PR_ERROR_OPEN_PROFILE = 3,
    PR_ERROR_GET_BLACKGEN = 4,
    PR_ERROR_GET_INK_LIMIT = 5,
    PR_ERROR_GET_COLORANT_DATA = 6,
    PR_ERROR_GET_MEASURED_DATA = 7,
    PR_ERROR_MARSHALLING_DATA = 8,
    PR_ERROR_EXTRA_COLOR = 9,
    PR_ERROR_INITIALIZING_STRING = 10,
    PR_WHITEPOINT_ERROR = 11,
    PR_CXF_MARSHAL_ERROR = 12,
    PR_INVALID_TARGET_TYPE = 13,
    PR_WRONG_ILLUMINANT = 15,
    PR_SPECTRAL_PARAMS_MISMATCH = 16,
    PR_NUM_COORDS_MISMATCH = 17, /* coordinate count does not fit the colour space */
    PR_COLOR_COORDS_MISMATCH = 18,
    PR_COLORSPACE_NOTSUPPORTED = 19, /* colour space not supported by the call */
    PR_WRONG_NUM_SPECTRALS = 20,
    PR_INVALID_HANDLE = 21, /* null handle or handle of the wrong kind */
    PR_INVALID_PREFERENCE = 22,
    PR_MATH_ERROR = 23,
    PR_SERIAL_ERROR = 24,
    PR_COLOR_CALCULATION_ERROR = 25,
    PR_MEM_ALLOC_ERROR = 26, /* out of memory */
    PR_BAD_PARAMETER = 27,   /* bad argument */
    PR_INVALID_PTR = 28,     /* null pointer argument */
    PR_INVALID_VERSION = 29,
    PR_ICC_ERROR = 30,
    PR_NOT_VALID_ICC = 31,
    PR_ICC_MISS_TAG = 32,
    PR_OBJECT_NOT_INITIALIZED = 33,
    PR_SYSTEM_ERROR = 34,
    PR_FILE_ERROR = 35,
    PR_FILE_OPEN_ERROR = 36,
    PR_FILE_CREATE_ERROR = 37,
    PR_FILE_READ_ERROR = 38,
    PR_FILE_WRITE_ERROR = 39,
    PR_FILE_NOT_OPEN = 40,
    PR_FILE_DATA_ERROR = 41,
    PR_FILE_EOF_ERROR = 42,
    PR_FILE_BOF_ERROR = 43,
    PR_FILE_PARSE_ERROR = 44,
    PR_NOT_IMPLEMENTED = 45,
    PR_BAD_VALUE = 46, /* engine meaning: image of 16 bits per channel refused by an image transform */
    PR_OBJECT_ALREADY_INITIALIZED = 47, /* never returned by the engine; callers use it for their own "no
                                           generator" and "bad black type" */
    PR_OUT_OF_RANGE = 48,
    PR_WRONG_NUM_COMP = 49,
    PR_NOT_PRESENT = 50,
    PR_FILE_LOCKED = 51,
    PR_ABORTED = 52,       /* never returned: a stopped job answers 53 */
    PR_NOT_TIFF_FILE = 53, /* engine meaning: job stopped through its progress control */
    PR_INVALID_CMYK_TABLE = 54,
    PR_CMYK_TABEL_NOT_LOADED = 55,
    PR_READ_CMYK_TABLE_ERROR = 56,
    PR_OPEN_CMYK_TABLE_ERROR = 57,
    PR_INVALID_FILE_FORMAT = 58,
    PR_DISK_FULL = 59,
    PR_SOURCE_FOLDER_EMPTY = 60,
    PR_SOURCE_FOLDER_FULL = 61,
    PR_DESTINATION_FOLDER_FULL = 62,
    PR_FILE_NAME_ERROR = 63,
    PR_COR_SET_ERROR = 64,
    PR_SINGULAR = 65,
    PR_MAX_MEMORY = 66,
    PR_COLORSYNC_ERROR = 67,
    PR_COLORSPACE_MISMATCH = 68,
    PR_UNSUPPORTED_LAYOUT_WITH_DATA = 69,
    PR_UNSUPPORTED_INPUT_TARGET_TYPE = 70,
    PR_ERROR_SAVE_IMAGE = 71,
    PR_ERROR_READING_IMAGE = 72,
    PR_NO_DISPLAYS_FOUND = 73,
    PR_DISPLAY_NAME_ERROR = 74,
    PR_ERROR_INSTALL_PROFILE = 75,
    PR_ERROR_GETTING_DISPLAY_PROFILE = 76,
    PR_CHART_NOT_INITIALIZED = 77,
    PR_TARGET_OVEREXPOSED = 78, /* never returned: an overexposed scanner target answers 79 */
    PR_TARGET_INVALID_DATA =
        79, /* engine meaning: scanner profile written but target overexposed; camera target data unusable */
    PR_ERROR_GET_LUTS = 80,
    PR_ERROR_SET_LUTS = 81,
    PR_ERROR_SET_LINEAR_LUTS = 82,
    PR_ICC_EXPECTED_TEXT_TAG = 83,
    PR_ERROR_MARSHALLING_DISPLAY_PARAMS = 84,
    PR_INVALID_GAMMA = 85,
    PR_CXF_MARSHAL_DATA_SIZE_MISMATCH = 86,
    PR_HANDLE_NOT_VALID = 87,
    PR_ID_NOT_FOUND = 88, /* key or name not found */
    PR_PRINT_PROFILE_PARAMS_REQUIRED = 89,
    PR_DUPLICATE_ID = 90,
    PR_WRONG_BLACK_TYPE = 91,
    PR_HANDLE_CREATE_ERROR = 92,
    PR_HANDLE_LOOKUP_ERROR = 93,
    PR_CXF_NO_DATA = 94,
    PR_TYPE_MISMATCH = 95,
    PR_CXF_EXCEPTION = 96,
    PR_UNEXPECTED_EXCEPTION = 97, /* unexpected failure inside the engine */
    PR_INVALID_SCANDOR_TARGET = 98,
    PR_IMAGE_PROFILE_ERROR = 99,
    PR_NO_COLORSPEC_IN_COLORGROUP = 100, /* engine meaning: image without an embedded profile */
    PR_UNDEFINED_CALIBRATION_STANDARD = 101,
    PR_BUFFER_TOO_SMALL = 102,
    PR_BAD_HEADER_DATA = 103,
    PR_CLONE_MODE_ERROR = 104, /* never returned: clone mode answers 105 */
    PR_ERROR_GET_TAG = 105,    /* engine meaning: display list valid, two outputs in clone mode */
    PR_ERROR_READ_TAG = 106,   /* tag could not be read */
    PR_NOT_LINK_PROFILE = 107,
    PR_UNSUPPORTED_PCS_TYPE = 108,
    PR_AMBIGUOUS_PROFILE_NAME = 109,
    PR_NO_COLORGROUP_FOR_COLORSPEC =
        110, /* engine meaning: display without an assigned profile, default path given (success) */
    PR_COLORSPEC_ID_NOT_FOUND = 111,
    PR_COLORGROUP_ID_NOT_FOUND = 112,
    PR_PROFILE_NOT_VALID = 113,
    PR_PROFILE_BLACK_POINT_ERROR = 114,
    PR_ERROR_CREATING_MEMORY_PROFILE = 115,
    PR_ERROR_CREATING_TRANSFORM = 116,
    PR_BAD_TRANSFORM = 117,
    PR_BAD_TRANSFORM_APPLY = 118,
    PR_BAD_COLOR_ENCODING = 119,
    PR_BAD_LUT = 120,
    PR_BAD_LUT_TYPE = 121,
    PR_COLOR_NOT_FOUND = 122,
    PR_ERROR_GET_DISPLAY_LUTS = 123,
    PR_ERROR_SET_DISPLAY_LUTS = 124,
    PR_UNSUPPORTED_PLATFORM = 125,

    /* Numbers beyond the printed name table. */
    KC_PATTERN_NOT_FOUND = 14,      /* camera: crop marks or target not found */
    KC_BUILD_PATCH_VARIATION = 127, /* identical patches vary too much */
    KC_BUILD_GAMUT_NOT_SUPPORTED = 128,
    KC_BUILD_NO_WHITE_PATCH = 129,
    KC_BUILD_WHITE_TOO_DARK = 130, /* white darker than other patches */
    KC_BUILD_WHITE_DARKER_THAN_BLACK = 131
} KcStatus;

KC_EXTERN_C_BEGIN

/* Text of the last refusal on the calling thread ("" when none); owned by the
 * engine and valid until the next failing call on this thread. */
KC_API const char* KcGetLastErrorText(void);

KC_EXTERN_C_END

#endif
