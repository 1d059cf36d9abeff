#pragma once

// Registers the icons of the asset panes. They live in this static library,
// which nothing references by symbol, so the panes register them by hand
// before their first use; later calls do nothing.
void initAssetResources();
