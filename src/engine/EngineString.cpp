/*
 * Holds one text and converts it to the engine's forms when asked. Each accessor frees its
 * previous result before making a new one, and a change of text drops all three forms, so a
 * pointer obtained earlier must not be kept across either.
 */
#include "engine/EngineString.h"

#include "KcUniString.h"

#include <cstring>
#include <string>

EngineString::EngineString(const QString& text) : text_(text) {}

EngineString::EngineString(KcUniStringRef handle)
{
    setFromUniString(handle);
}

EngineString::EngineString(const KcUniChar* utf16) : text_(utf16 ? QString::fromUtf16(utf16) : QString()) {}

EngineString::EngineString(const EngineString& other) : text_(other.text_) {}

EngineString& EngineString::operator=(const EngineString& other)
{
    if (this != &other) {
        releaseCaches();
        text_ = other.text_;
    }
    return *this;
}

EngineString::~EngineString()
{
    releaseCaches();
}

EngineString& EngineString::operator=(const QString& text)
{
    setText(text);
    return *this;
}

void EngineString::setText(const QString& text)
{
    releaseCaches();
    text_ = text;
    // Makes the handle at once from the new text; the UTF-8 and UTF-16 copies wait until they are
    // asked for.
    uniString();
}

void EngineString::setFromUniString(KcUniStringRef handle)
{
    releaseCaches();
    const wchar_t* wide = handle ? KcUniStringToWide(handle) : nullptr;
    text_ = wide ? QString::fromWCharArray(wide) : QString();
}

KcUniStringRef EngineString::uniString()
{
    KcUniStringRelease(handle_);
    handle_ = createUniString();
    return handle_;
}

KcUniStringRef EngineString::createUniString() const
{
    // The temporary wide string lives until the call returns. The cached handle is not touched.
    return KcUniStringCreateFromWide(text_.toStdWString().c_str());
}

const char* EngineString::utf8()
{
    delete[] utf8_;
    const QByteArray bytes = text_.toUtf8();
    utf8_ = new char[std::size_t(bytes.size()) + 1];
    // QByteArray keeps a NUL after its data, so the extra byte copied is the terminator: "é" takes
    // 2 bytes plus 1.
    std::memcpy(utf8_, bytes.constData(), std::size_t(bytes.size()) + 1);
    return utf8_;
}

const KcUniChar* EngineString::wide()
{
    delete[] utf16_;
    // Counts UTF-16 units, not characters: one outside the basic plane takes two.
    const std::size_t units = std::size_t(text_.size());
    utf16_ = new KcUniChar[units + 1];
    std::memcpy(utf16_, text_.utf16(), (units + 1) * sizeof(KcUniChar));
    return utf16_;
}

bool EngineString::endsWith(const QString& suffix) const
{
    return text_.endsWith(suffix, Qt::CaseInsensitive);
}

bool EngineString::equals(const QString& other) const
{
    return text_.compare(other, Qt::CaseInsensitive) == 0;
}

void EngineString::releaseCaches()
{
    KcUniStringRelease(handle_);
    // Nulled because the accessors and the destructor release whatever these members hold.
    handle_ = nullptr;
    delete[] utf8_;
    utf8_ = nullptr;
    delete[] utf16_;
    utf16_ = nullptr;
}
