#pragma once

// Registers the pictures of the display pages and panels. They live in this
// static library, which nothing references by symbol, so the page and panel
// bases register them before first use; later calls do nothing.
void initDisplayPageResources();
