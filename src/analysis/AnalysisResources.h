#pragma once

// Makes the compiled-in patch lists of the statistics available; safe to call more than once.
void initAnalysisResources();
