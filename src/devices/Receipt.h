#pragma once

#include "deviceobjects/Type.h"

namespace CorvaneDevice {

class Receipt : public Type
{
public:
    using Type::Type;
    // A receipt from a text; the empty text makes one that matches no command.
    explicit Receipt(const std::string& text)
        : Type(KcReceiptCreate(KcConstStringCreateWithCString(text.c_str())), true)
    {
    }
};

} // namespace CorvaneDevice
