#pragma once

// Registers the pictures of the scanner pages, which live in this static
// library, once per process.
void initScannerPageResources();
