#pragma once

class Logger;

// The log of the scanner and camera workflows; its name follows the
// customization's application name at each call.
Logger* scannerLog();
