#pragma once

class TrayPlatform;

// The tray program's run once the application object exists: its translation, the checks that
// decide whether it may run, and its event loop. Answers the process exit code: 0 after the event
// loop, as a second tray or when the tray is switched off; 1 without a system tray; 2 when set-up
// failed.
namespace TrayMain {

int run(TrayPlatform& platform);

} // namespace TrayMain
