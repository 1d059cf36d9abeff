/*
 * Tests the text layer and the wrapper object that sit between Qt code and the colour engine. The
 * text tests send a QString through EngineString or the free helper functions, read it back and
 * compare it with the input. The handle tests watch reference counts and addresses to tell who
 * owns an engine string. The wrapper tests share one process-wide object, which one of them
 * deletes on purpose, so a test must fetch it through instance() and not rely on a pointer from an
 * earlier slot. Qt Test runs the slots in declaration order and feeds each data-driven slot from
 * its _data partner.
 */
#include "engine/EngineString.h"
#include "engine/EngineText.h"
#include "engine/QuarzelSDKWrapper.h"

#include "Quarzel.h"
#include "core/Handle.h"
#include "core/UniString.h"

#include <QtTest>

#include <memory>

namespace {

// Text with characters beyond the Basic Multilingual Plane, which UTF-16
// carries as surrogate pairs and UTF-8 as four-byte sequences.
const QString kNonBmp = QString::fromUtf8("Profil \U0001F3A8 \U0001D11E \u00E9");

// Reads the count from the object behind the handle at this moment. The result of objectOf() is
// dereferenced unchecked, so the handle must be non-null and still alive.
int referencesOf(KcUniStringRef s)
{
    return quarzel::core::objectOf(s)->referenceCount();
}

} // namespace

// Qt Test finds the private slots through the meta-object, so a new test needs a declaration here,
// and a data slot must carry its test's name plus _data.
class TestEngine : public QObject
{
    Q_OBJECT

private slots:
    void statusNames_data();
    void statusNames();
    void colourSpaceNames_data();
    void colourSpaceNames();
    void wrapperIsOneObject();
    void destructorRemovesCachedBeforeProfile();

    void engineStringFromHandle_data();
    void engineStringFromHandle();
    void uniStringReplacesItsHandle();
    void copiesStartWithoutCaches();
    void cachedCopiesFollowTheText();
    void comparisonsIgnoreCase_data();
    void comparisonsIgnoreCase();

    void textHelpersRoundTrip_data();
    void textHelpersRoundTrip();
    void utf8ArrayHasSpareNul();
    void nullInputsGiveEmptyText();
};

// Row name and expected text both come from the enumerator through the # operator, while the value
// comes from the header. STATUS_ROW(PR_SUCCESS) becomes newRow("PR_SUCCESS") << int(PR_SUCCESS) <<
// "PR_SUCCESS", so a renamed status stops the build instead of leaving an outdated string behind.
void TestEngine::statusNames_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("name");

    // Every name of the engine's header must print the same from the wrapper.
#define STATUS_ROW(name) QTest::newRow(#name) << int(name) << QStringLiteral(#name)
    STATUS_ROW(PR_SUCCESS);
    STATUS_ROW(PR_FAILURE);
    STATUS_ROW(PR_INVALID_PROFILE_HANDLE);
    STATUS_ROW(PR_ERROR_OPEN_PROFILE);
    STATUS_ROW(PR_ERROR_GET_BLACKGEN);
    STATUS_ROW(PR_ERROR_GET_INK_LIMIT);
    STATUS_ROW(PR_ERROR_GET_COLORANT_DATA);
    STATUS_ROW(PR_ERROR_GET_MEASURED_DATA);
    STATUS_ROW(PR_ERROR_MARSHALLING_DATA);
    STATUS_ROW(PR_ERROR_EXTRA_COLOR);
    STATUS_ROW(PR_ERROR_INITIALIZING_STRING);
    STATUS_ROW(PR_WHITEPOINT_ERROR);
    STATUS_ROW(PR_CXF_MARSHAL_ERROR);
    STATUS_ROW(PR_INVALID_TARGET_TYPE);
    STATUS_ROW(PR_WRONG_ILLUMINANT);
    STATUS_ROW(PR_SPECTRAL_PARAMS_MISMATCH);
    STATUS_ROW(PR_NUM_COORDS_MISMATCH);
    STATUS_ROW(PR_COLOR_COORDS_MISMATCH);
    STATUS_ROW(PR_COLORSPACE_NOTSUPPORTED);
    STATUS_ROW(PR_WRONG_NUM_SPECTRALS);
    STATUS_ROW(PR_INVALID_HANDLE);
    STATUS_ROW(PR_INVALID_PREFERENCE);
    STATUS_ROW(PR_MATH_ERROR);
    STATUS_ROW(PR_SERIAL_ERROR);
    STATUS_ROW(PR_COLOR_CALCULATION_ERROR);
    STATUS_ROW(PR_MEM_ALLOC_ERROR);
    STATUS_ROW(PR_BAD_PARAMETER);
    STATUS_ROW(PR_INVALID_PTR);
    STATUS_ROW(PR_INVALID_VERSION);
    STATUS_ROW(PR_ICC_ERROR);
    STATUS_ROW(PR_NOT_VALID_ICC);
    STATUS_ROW(PR_ICC_MISS_TAG);
    STATUS_ROW(PR_OBJECT_NOT_INITIALIZED);
    STATUS_ROW(PR_SYSTEM_ERROR);
    STATUS_ROW(PR_FILE_ERROR);
    STATUS_ROW(PR_FILE_OPEN_ERROR);
    STATUS_ROW(PR_FILE_CREATE_ERROR);
    STATUS_ROW(PR_FILE_READ_ERROR);
    STATUS_ROW(PR_FILE_WRITE_ERROR);
    STATUS_ROW(PR_FILE_NOT_OPEN);
    STATUS_ROW(PR_FILE_DATA_ERROR);
    STATUS_ROW(PR_FILE_EOF_ERROR);
    STATUS_ROW(PR_FILE_BOF_ERROR);
    STATUS_ROW(PR_FILE_PARSE_ERROR);
    STATUS_ROW(PR_NOT_IMPLEMENTED);
    STATUS_ROW(PR_BAD_VALUE);
    STATUS_ROW(PR_OBJECT_ALREADY_INITIALIZED);
    STATUS_ROW(PR_OUT_OF_RANGE);
    STATUS_ROW(PR_WRONG_NUM_COMP);
    STATUS_ROW(PR_NOT_PRESENT);
    STATUS_ROW(PR_FILE_LOCKED);
    STATUS_ROW(PR_ABORTED);
    STATUS_ROW(PR_NOT_TIFF_FILE);
    STATUS_ROW(PR_INVALID_CMYK_TABLE);
    STATUS_ROW(PR_CMYK_TABEL_NOT_LOADED);
    STATUS_ROW(PR_READ_CMYK_TABLE_ERROR);
    STATUS_ROW(PR_OPEN_CMYK_TABLE_ERROR);
    STATUS_ROW(PR_INVALID_FILE_FORMAT);
    STATUS_ROW(PR_DISK_FULL);
    STATUS_ROW(PR_SOURCE_FOLDER_EMPTY);
    STATUS_ROW(PR_SOURCE_FOLDER_FULL);
    STATUS_ROW(PR_DESTINATION_FOLDER_FULL);
    STATUS_ROW(PR_FILE_NAME_ERROR);
    STATUS_ROW(PR_COR_SET_ERROR);
    STATUS_ROW(PR_SINGULAR);
    STATUS_ROW(PR_MAX_MEMORY);
    STATUS_ROW(PR_COLORSYNC_ERROR);
    STATUS_ROW(PR_COLORSPACE_MISMATCH);
    STATUS_ROW(PR_UNSUPPORTED_LAYOUT_WITH_DATA);
    STATUS_ROW(PR_UNSUPPORTED_INPUT_TARGET_TYPE);
    STATUS_ROW(PR_ERROR_SAVE_IMAGE);
    STATUS_ROW(PR_ERROR_READING_IMAGE);
    STATUS_ROW(PR_NO_DISPLAYS_FOUND);
    STATUS_ROW(PR_DISPLAY_NAME_ERROR);
    STATUS_ROW(PR_ERROR_INSTALL_PROFILE);
    STATUS_ROW(PR_ERROR_GETTING_DISPLAY_PROFILE);
    STATUS_ROW(PR_CHART_NOT_INITIALIZED);
    STATUS_ROW(PR_TARGET_OVEREXPOSED);
    STATUS_ROW(PR_TARGET_INVALID_DATA);
    STATUS_ROW(PR_ERROR_GET_LUTS);
    STATUS_ROW(PR_ERROR_SET_LUTS);
    STATUS_ROW(PR_ERROR_SET_LINEAR_LUTS);
    STATUS_ROW(PR_ICC_EXPECTED_TEXT_TAG);
    STATUS_ROW(PR_ERROR_MARSHALLING_DISPLAY_PARAMS);
    STATUS_ROW(PR_INVALID_GAMMA);
    STATUS_ROW(PR_CXF_MARSHAL_DATA_SIZE_MISMATCH);
    STATUS_ROW(PR_HANDLE_NOT_VALID);
    STATUS_ROW(PR_ID_NOT_FOUND);
    STATUS_ROW(PR_PRINT_PROFILE_PARAMS_REQUIRED);
    STATUS_ROW(PR_DUPLICATE_ID);
    STATUS_ROW(PR_WRONG_BLACK_TYPE);
    STATUS_ROW(PR_HANDLE_CREATE_ERROR);
    STATUS_ROW(PR_HANDLE_LOOKUP_ERROR);
    STATUS_ROW(PR_CXF_NO_DATA);
    STATUS_ROW(PR_TYPE_MISMATCH);
    STATUS_ROW(PR_CXF_EXCEPTION);
    STATUS_ROW(PR_UNEXPECTED_EXCEPTION);
    STATUS_ROW(PR_INVALID_SCANDOR_TARGET);
    STATUS_ROW(PR_IMAGE_PROFILE_ERROR);
    STATUS_ROW(PR_NO_COLORSPEC_IN_COLORGROUP);
    STATUS_ROW(PR_UNDEFINED_CALIBRATION_STANDARD);
    STATUS_ROW(PR_BUFFER_TOO_SMALL);
    STATUS_ROW(PR_BAD_HEADER_DATA);
    STATUS_ROW(PR_CLONE_MODE_ERROR);
    STATUS_ROW(PR_ERROR_GET_TAG);
    STATUS_ROW(PR_ERROR_READ_TAG);
    STATUS_ROW(PR_NOT_LINK_PROFILE);
    STATUS_ROW(PR_UNSUPPORTED_PCS_TYPE);
    STATUS_ROW(PR_AMBIGUOUS_PROFILE_NAME);
    STATUS_ROW(PR_NO_COLORGROUP_FOR_COLORSPEC);
    STATUS_ROW(PR_COLORSPEC_ID_NOT_FOUND);
    STATUS_ROW(PR_COLORGROUP_ID_NOT_FOUND);
    STATUS_ROW(PR_PROFILE_NOT_VALID);
    STATUS_ROW(PR_PROFILE_BLACK_POINT_ERROR);
    STATUS_ROW(PR_ERROR_CREATING_MEMORY_PROFILE);
    STATUS_ROW(PR_ERROR_CREATING_TRANSFORM);
    STATUS_ROW(PR_BAD_TRANSFORM);
    STATUS_ROW(PR_BAD_TRANSFORM_APPLY);
    STATUS_ROW(PR_BAD_COLOR_ENCODING);
    STATUS_ROW(PR_BAD_LUT);
    STATUS_ROW(PR_BAD_LUT_TYPE);
    STATUS_ROW(PR_COLOR_NOT_FOUND);
    STATUS_ROW(PR_ERROR_GET_DISPLAY_LUTS);
    STATUS_ROW(PR_ERROR_SET_DISPLAY_LUTS);
    STATUS_ROW(PR_UNSUPPORTED_PLATFORM);
#undef STATUS_ROW
    // Numbers without a name must give the fallback text, not an empty string. The last row takes
    // its number from a KC_BUILD_ constant, which statusName() does not name either. The plain
    // literals fit the QString column because Qt Test converts const char* for it.
    QTest::newRow("14 is unnamed") << 14 << "Unknown Error";
    QTest::newRow("126") << 126 << "Unknown Error";
    QTest::newRow("-1") << -1 << "Unknown Error";
    QTest::newRow("build error 129") << int(KC_BUILD_NO_WHITE_PATCH) << "Unknown Error";
}

// QTEST fetches the expected value from the named column and compares as QCOMPARE does, so the
// expected column needs no QFETCH of its own.
void TestEngine::statusNames()
{
    QFETCH(int, status);
    QTEST(QuarzelSDKWrapper::statusName(status), "name");
}

void TestEngine::colourSpaceNames_data()
{
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<QString>("name");

    // The ids are the engine's colour-space numbers, written out so that a renumbering shows up
    // here. The names are display texts and need not match the row labels: id 1 reads "L*a*b*".
    QTest::newRow("XYZ") << 0 << "XYZ";
    QTest::newRow("Lab") << 1 << "L*a*b*";
    QTest::newRow("grey") << 6 << "Grayscale";
    QTest::newRow("spectral") << 12 << "Spectral";
    QTest::newRow("CMYK+4") << 16 << "CMYK+4";
    QTest::newRow("LCh") << 17 << "LCH";
    // One id lies between named ones (11, between 6 and 12) and one above them (21). Both give a
    // placeholder that differs from the one used for statuses.
    QTest::newRow("11 unnamed") << 11 << "-Unknown-";
    QTest::newRow("densities unnamed") << 21 << "-Unknown-";
}

void TestEngine::colourSpaceNames()
{
    QFETCH(int, colorSpace);
    // Called for its side effect: making the object fills the name maps. This lets the slot run
    // alone or after a test that deleted the object.
    QuarzelSDKWrapper::instance();
    QTEST(QuarzelSDKWrapper::colorSpaceName(colorSpace), "name");
}

void TestEngine::wrapperIsOneObject()
{
    QuarzelSDKWrapper* first = QuarzelSDKWrapper::instance();
    QCOMPARE(QuarzelSDKWrapper::instance(), first);
    // The number of named colour spaces is pinned here and again after the object has been
    // recreated, so adding a name means changing both places.
    QCOMPARE(QuarzelSDKWrapper::colorSpaceNames().size(), 18);
    QCOMPARE(QuarzelSDKWrapper::profileVersion(2), 2);
    QCOMPARE(QuarzelSDKWrapper::profileVersion(4), 4);
    // Versions 2 and 4 map to themselves; 3 stands for the unsupported ones and gives 0.
    QCOMPARE(QuarzelSDKWrapper::profileVersion(3), 0);

    // Switched off first, so that the final check proves the slot turned the flag on and did not
    // merely find it on.
    first->setProfileErrorDialogsEnabled(false);
    // The slot is looked up by its name as a string, so a rename compiles and fails at run time.
    // Sender and receiver share a thread, which makes the call direct and its effect visible on
    // the next line.
    QMetaObject::invokeMethod(first, "onEnableProfileErrorDialogs");
    QVERIFY(first->profileErrorDialogsEnabled());
}

// Plants a file at the cache path, deletes the wrapper and expects the file to be gone. The folder
// is checked before the file is created, since the path must be usable without any preparation by
// the caller.
void TestEngine::destructorRemovesCachedBeforeProfile()
{
    QFile cache(QuarzelSDKWrapper::cachedBeforeProfilePath());
    const QString folder = QFileInfo(cache.fileName()).absolutePath();
    QVERIFY(QFileInfo(folder).isDir());
    // The cache must sit in a folder of its own, not directly in the shared temporary folder.
    QVERIFY(QDir(folder) != QDir(QDir::tempPath()));
    // Masks out the read and write bits for other users and expects none left: mode 0700 passes,
    // 0755 fails on ReadOther.
    QCOMPARE(QFile(folder).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther), 0);
    // An empty file is enough, because the test looks at its existence and not its content. It is
    // closed before the destructor tries to remove it.
    QVERIFY(cache.open(QIODevice::WriteOnly));
    cache.close();

    // Pointers obtained earlier dangle from here on. The destructor also has to clear the stored
    // instance, or the next instance() would hand out the deleted object.
    delete QuarzelSDKWrapper::instance();
    QVERIFY(!cache.exists());
    // A later first call makes a fresh object with the maps filled again.
    QVERIFY(QuarzelSDKWrapper::instance());
    QCOMPARE(QuarzelSDKWrapper::colorSpaceNames().size(), 18);
    // Leaves no object behind; a later slot that needs one gets it from its own instance() call.
    delete QuarzelSDKWrapper::instance();
}

void TestEngine::engineStringFromHandle_data()
{
    QTest::addColumn<QString>("text");
    // A null QString serves as the empty case. QString compares null and empty as equal, so the
    // round trip may return either.
    QTest::newRow("empty") << QString();
    QTest::newRow("ascii") << QString("CreatorApp");
    QTest::newRow("non-BMP") << kNonBmp;
}

void TestEngine::engineStringFromHandle()
{
    QFETCH(QString, text);

    // This handle belongs to the test, which releases it at the end. The count of 1 checked below
    // shows that the constructor took no reference of its own.
    KcUniStringRef handle = toEngineString(text);
    EngineString fromHandle(handle);
    QCOMPARE(fromHandle.text(), text);
    // The handle is read, not adopted.
    QCOMPARE(referencesOf(handle), 1);

    // The handle from uniString() stays with the EngineString and is not released here. The input
    // handle is still alive at this point, so a different address proves a separate string object.
    KcUniStringRef made = fromHandle.uniString();
    QVERIFY(made);
    QVERIFY(made != handle);
    QCOMPARE(fromEngineString(made), text);
    // Unlike uniString(), createUniString() hands ownership to the caller, hence the matching
    // release.
    KcUniStringRef owned = fromHandle.createUniString();
    QCOMPARE(fromEngineString(owned), text);
    KcUniStringRelease(owned);
    KcUniStringRelease(handle);
}

// Each uniString() call makes a new handle and drops the one before it. A caller must therefore
// not hold an earlier result across a second call unless it has retained it.
void TestEngine::uniStringReplacesItsHandle()
{
    EngineString s(QStringLiteral("Location"));
    KcUniStringRef first = s.uniString();
    // Keep the first handle alive ourselves to see the object let go of it.
    quarzel::core::objectOf(first)->retain();
    // One reference is the object's, the other is the test's. The second uniString() call takes
    // the count from 2 to 1. Without the extra reference the first string could be freed and its
    // address reused, and the comparison of addresses would prove nothing.
    QCOMPARE(referencesOf(first), 2);
    KcUniStringRef second = s.uniString();
    QVERIFY(second != first);
    QCOMPARE(referencesOf(first), 1);
    QCOMPARE(fromEngineString(second), QStringLiteral("Location"));

    // A handle made after setText() must carry the new text. The old handle, now held by the test
    // alone, still holds "Location" and can be read back in.
    s.setText(QStringLiteral("Row"));
    QCOMPARE(fromEngineString(s.uniString()), QStringLiteral("Row"));
    s.setFromUniString(first);
    QCOMPARE(s.text(), QStringLiteral("Location"));
    KcUniStringRelease(first);
}

void TestEngine::copiesStartWithoutCaches()
{
    auto original = std::make_unique<EngineString>(QStringLiteral("Page"));
    // Fills the original's cache before the copying starts; without a cached handle there would be
    // nothing for a copy to share by mistake.
    KcUniStringRef handle = original->uniString();
    {
        // The copy must make its own handle. If the cached pointer were copied along, both
        // destructors would release the same string.
        EngineString copy(*original);
        QCOMPARE(copy.text(), QStringLiteral("Page"));
        QVERIFY(copy.uniString() != handle);
        // Default construction followed by assignment exercises operator=, which has to leave the
        // cache behind just as the copy constructor does.
        EngineString assigned;
        assigned = *original;
        QVERIFY(assigned.uniString() != handle);
    }
    // Destroying the copies left the original's handle alone.
    QCOMPARE(referencesOf(handle), 1);
    QCOMPARE(fromEngineString(handle), QStringLiteral("Page"));
}

void TestEngine::cachedCopiesFollowTheText()
{
    EngineString s(kNonBmp);
    // utf8() and wide() return pointers into buffers that the object keeps. Both are read up to
    // their terminator, so a missing NUL would show as a wrong comparison.
    QCOMPARE(QByteArray(s.utf8()), kNonBmp.toUtf8());
    QCOMPARE(QString::fromUtf16(s.wide()), kNonBmp);
    // The new text is shorter than the cached one, so a buffer that was not rebuilt would show the
    // old text. Index 3, right after "abc", must hold the terminator.
    s = QStringLiteral("abc");
    QCOMPARE(QByteArray(s.utf8()), QByteArray("abc"));
    const KcUniChar* wide = s.wide();
    QCOMPARE(wide[3], u'\0');
    QCOMPARE(QString::fromUtf16(wide), QStringLiteral("abc"));

    // utf16() points into the file-level constant, so the pointer stays valid through the
    // constructor call.
    EngineString fromUtf16(reinterpret_cast<const KcUniChar*>(kNonBmp.utf16()));
    QCOMPARE(fromUtf16.text(), kNonBmp);
    // The cast picks the character-pointer constructor; a bare nullptr would also fit the one
    // taking a handle.
    QCOMPARE(EngineString(static_cast<const KcUniChar*>(nullptr)).text(), QString());
}

void TestEngine::comparisonsIgnoreCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<bool>("endsWith");

    QTest::newRow("True/true") << "True"
                               << "true" << true << true;
    QTest::newRow("TRUE/tRuE") << "TRUE"
                               << "tRuE" << true << true;
    QTest::newRow("True/False") << "True"
                                << "False" << false << false;
    // A suffix match need not be an equality, which is why the two results have separate columns.
    QTest::newRow("icc suffix") << "display.icc"
                                << ".ICC" << false << true;
    QTest::newRow("icm is not icc") << "display.icm"
                                    << ".ICC" << false << false;
    // The argument has five characters and the text three. The answer must be false without
    // reading from a start position of 3 - 5 = -2.
    QTest::newRow("longer argument") << "icc"
                                     << "x.icc" << false << false;
}

void TestEngine::comparisonsIgnoreCase()
{
    QFETCH(QString, text);
    QFETCH(QString, argument);

    const EngineString s(text);
    QTEST(s.equals(argument), "equal");
    QTEST(s.endsWith(argument), "endsWith");
}

void TestEngine::textHelpersRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    // The path contains ü, which is one UTF-16 unit but two UTF-8 bytes, so a helper that mixes up
    // units and bytes changes its length.
    QTest::newRow("path") << QStringLiteral("/home/u/.local/share/icc/Büro Display.icc");
    QTest::newRow("non-BMP") << kNonBmp;
}

void TestEngine::textHelpersRoundTrip()
{
    QFETCH(QString, text);

    // The helper returns an array from new[], which the array form of unique_ptr frees with
    // delete[]. toStdWString() supplies the expected units for whatever width wchar_t has on the
    // platform.
    std::unique_ptr<wchar_t[]> wide(toNewWCharArray(text));
    QCOMPARE(fromWCharArray(wide.get()), text);
    QCOMPARE(std::wstring(wide.get()), text.toStdWString());

    KcUniStringRef s = toEngineStringFromPath(text);
    QVERIFY(s);
    QCOMPARE(fromEngineString(s), text);
    // The engine holds the UTF-16 units as they were, surrogate pairs included.
    KcUniChar* units = KcUniStringCopyCStringData(s);
    QCOMPARE(std::u16string(units), std::u16string(reinterpret_cast<const char16_t*>(text.utf16())));
    // The copied units are a separate buffer with its own release function; releasing the string
    // does not cover them.
    KcUniCStringRelease(units);
    KcUniStringRelease(s);

    std::unique_ptr<char[]> utf8(toUtf8CharArray(text));
    QCOMPARE(QByteArray(utf8.get()), text.toUtf8());
}

void TestEngine::utf8ArrayHasSpareNul()
{
    // The length is given explicitly so that bytes past the first NUL are compared as well. Three
    // letters need at least five bytes, and the empty text needs two.
    std::unique_ptr<char[]> abc(toUtf8CharArray(QStringLiteral("abc")));
    QCOMPARE(QByteArray(abc.get(), 5), QByteArray("abc\0\0", 5));
    std::unique_ptr<char[]> empty(toUtf8CharArray(QString()));
    QCOMPARE(QByteArray(empty.get(), 2), QByteArray("\0\0", 2));
    // A non-BMP character is one four-byte sequence, not two encoded halves.
    std::unique_ptr<char[]> clef(toUtf8CharArray(QString::fromUtf8("\U0001D11E")));
    // U+1D11E splits into the bit groups 000, 011101, 000100 and 011110, which gives F0 9D 84 9E.
    // Encoding each surrogate alone would give six bytes.
    QCOMPARE(QByteArray(clef.get()), QByteArray("\xF0\x9D\x84\x9E"));
}

void TestEngine::nullInputsGiveEmptyText()
{
    QCOMPARE(fromEngineString(nullptr), QString());
    QCOMPARE(fromWCharArray(nullptr), QString());
    // The cast selects the handle constructor. An object built from null is a normal empty string,
    // and uniString() still returns a real handle for it.
    QCOMPARE(EngineString(static_cast<KcUniStringRef>(nullptr)).text(), QString());
    EngineString empty(static_cast<KcUniStringRef>(nullptr));
    KcUniStringRef handle = empty.uniString();
    QVERIFY(handle);
    QCOMPARE(fromEngineString(handle), QString(""));
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
