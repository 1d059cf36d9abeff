#pragma once

#include "os/MessageBoxRequest.h"

namespace os {

// Answers message boxes in place of the user. Installed process-wide with
// NativeMessageBox::setAnswerer so that tests and automated runs never block
// on a modal box.
class MessageBoxAnswerer
{
public:
    virtual ~MessageBoxAnswerer() = default;
    virtual QMessageBox::StandardButton answer(const MessageBoxRequest& request) = 0;
};

} // namespace os
