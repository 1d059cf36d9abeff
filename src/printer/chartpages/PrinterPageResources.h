#pragma once

// Registers the pictures of the printer patch-set and test chart pages, which a static library
// does not register by itself; safe to call more than once.
void initPrinterPageResources();
