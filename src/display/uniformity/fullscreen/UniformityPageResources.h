#pragma once

// Registers the positioning pictures of the full-screen uniformity pages. They live in this static
// library, which nothing references by symbol, so the page base registers them before first use;
// later calls do nothing.
void initUniformityPageResources();
