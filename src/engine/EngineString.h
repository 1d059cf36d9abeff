#pragma once

#include "KcTypes.h"

#include <QString>

// One piece of text on its way to or from the colour engine. It keeps the text
// and makes, on demand, an engine string handle, a UTF-8 copy and a UTF-16
// copy of it; each belongs to the object and is made from the current text or
// absent. Callers hand uniString() straight into one engine call and never
// release it.
class EngineString
{
public:
    EngineString() = default;
    explicit EngineString(const QString& text);
    // Reads the handle's text; the handle stays the caller's. Null gives "".
    explicit EngineString(KcUniStringRef handle);
    // The whole NUL-terminated UTF-16 text; null gives "".
    explicit EngineString(const KcUniChar* utf16);
    // Copies carry the text only and start without cached forms.
    EngineString(const EngineString& other);
    EngineString& operator=(const EngineString& other);
    ~EngineString();

    EngineString& operator=(const QString& text);
    void setText(const QString& text);
    void setFromUniString(KcUniStringRef handle);

    const QString& text() const { return text_; }

    // A fresh handle of the text, owned by this object and valid until the
    // next call, the next assignment or destruction; the previous one is
    // released.
    KcUniStringRef uniString();
    // A new handle the caller releases with KcUniStringRelease.
    KcUniStringRef createUniString() const;
    // NUL-terminated copies owned by this object, valid until the next call.
    const char* utf8();
    const KcUniChar* wide();

    // Both ignore case, as profile attribute values are compared.
    bool endsWith(const QString& suffix) const;
    bool equals(const QString& other) const;

private:
    void releaseCaches();

    QString text_;
    KcUniStringRef handle_ = nullptr;
    char* utf8_ = nullptr;
    KcUniChar* utf16_ = nullptr;
};
