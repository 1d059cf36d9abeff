#pragma once

class Logger;

// The program's main log, where the detail table and the data sets report.
Logger* analysisLog();
