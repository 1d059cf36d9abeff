#pragma once

namespace os {

// The switch of automated test runs: on when TINTORRA_AUTOMATION is "1".
class Automation
{
public:
    static bool isEnabled();
};

} // namespace os
