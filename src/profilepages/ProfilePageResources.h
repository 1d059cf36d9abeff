#pragma once

// Registers the pictures of the profile pages (diagrams, reticles, icons).
// They live in this static library, which nothing references by symbol, so
// the pages register them before their first use; later calls do nothing.
void initProfilePageResources();
