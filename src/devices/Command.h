#pragma once

#include "devices/Receipt.h"

#include <QString>

namespace CorvaneDevice {

class Command : public Type
{
public:
    using Type::Type;
    explicit Command(const std::string& name)
        : Type(KcDeviceCommandCreate(KcConstStringCreateWithCString(name.c_str())), true)
    {
    }

    std::string name() const { return text(KcDeviceCommandGetCommandName(own())); }
    std::string devicePath() const { return text(KcDeviceCommandGetDevicePath(own())); }

    Receipt receipt() const
    {
        KcReceiptRef receipt = KcDeviceCommandGetReceipt(own());
        if (!receipt)
            CORVANE_DEVICE_THROW("NULL value");
        return Receipt(receipt, false);
    }

    std::string argumentForKey(const std::string& key) const
    {
        return text(KcDeviceCommandGetArgument(own(), constant(key)));
    }

    float floatAttributeForKey(const std::string& key) const
    {
        KcStringRef value = KcDeviceCommandGetArgument(own(), constant(key));
        return value ? static_cast<float>(KcStringGetDoubleValue(value)) : 0.0f;
    }

    void setArgumentForKey(const std::string& value, const std::string& key)
    {
        KcDeviceCommandSetArgument(own(), constant(key), constant(value));
    }

    // Formatted in the C locale whatever the user's locale: the unit reads a decimal point.
    void setFloatArgumentForKey(float value, const std::string& key)
    {
        setArgumentForKey(QString::asprintf("%f", double(value)).left(1024).toStdString(), key);
    }

    void setIntArgumentForKey(int value, const std::string& key)
    {
        setArgumentForKey(std::to_string(value), key);
    }

private:
    KcDeviceCommandRef own() const { return static_cast<KcDeviceCommandRef>(checkedHandle()); }
};

} // namespace CorvaneDevice
