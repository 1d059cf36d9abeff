// The device library's coder between values and byte arrays, for tests.
#pragma once

#include "CorvaneDevice.h"

#include <QByteArray>

inline QByteArray encoded(KcTypeRef root)
{
    KcDataRef data = KcCoderCopyEncodedDataWithRootObject(root);
    QByteArray bytes(static_cast<const char*>(KcDataGetBytes(data)), int(KcDataGetLength(data)));
    KcRelease(data);
    return bytes;
}

// The caller owns the answer; null for bytes that are no value.
inline KcTypeRef decoded(const QByteArray& bytes)
{
    KcDataRef data = KcDataCreate(bytes.constData(), size_t(bytes.size()));
    KcTypeRef root = KcCoderCopyDecodedObjectFromData(data);
    KcRelease(data);
    return root;
}
