/* The test-chart generator: lays a list of device colours out on pages for an
 * instrument, renders pages and writes them as TIFF, PDF or EPS files. Lengths
 * are centimetres unless said otherwise; pages are numbered from 1. */
#ifndef KC_TEST_CHART_H
#define KC_TEST_CHART_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

typedef struct _KcTestChartGenerator* KcTestChartGeneratorRef;
typedef struct _KcTestChartBitmap* KcTestChartBitmapRef;

/* Copies the colours (all of one device space); the layout is made on the
 * first query and again after any setter. */
KC_API KcTestChartGeneratorRef KcTestChartGeneratorCreate(KcColorRef* colours, int n, int* status);
KC_API void KcTestChartGeneratorRelease(KcTestChartGeneratorRef gen);

KC_API void KcTestChartGeneratorSetTestChartName(KcTestChartGeneratorRef gen, KcUniStringRef name,
                                                 int* status);
KC_API void KcTestChartGeneratorSetCopyrightString(KcTestChartGeneratorRef gen, KcUniStringRef text,
                                                   int* status);
/* The page line; "%d" takes the page, then the page count, "%.3lg" the
 * proof's size and "%s" its unit, each filled by the engine. */
KC_API void KcTestChartGeneratorSetInfoFormat(KcTestChartGeneratorRef gen, KcUniStringRef format,
                                              int* status);
/* 2 table compatible, 3 hand-held first generation, 4 second generation, 6 table
 * single scan, 7 table dual scan, 9 strip reader, 10 strip reader XL, 11/12 grey
 * chart, 13 dial instrument, 14 proof. */
KC_API void KcTestChartGeneratorSetInstrumentLayoutType(KcTestChartGeneratorRef gen, int type, int* status);
KC_API void KcTestChartGeneratorSetPaperOrientation(KcTestChartGeneratorRef gen, int orientation,
                                                    int* status);
KC_API int KcTestChartGeneratorGetPaperOrientation(KcTestChartGeneratorRef gen, int* status);
/* 0 custom, 1-25 the paper table; ids without a paper are refused. */
KC_API void KcTestChartGeneratorSetPaperFormat(KcTestChartGeneratorRef gen, int paper, int* status);
KC_API void KcTestChartGeneratorSetPageDimensions(KcTestChartGeneratorRef gen, double widthCm,
                                                  double heightCm, int* status);
KC_API void KcTestChartGeneratorSetPrintMargins(KcTestChartGeneratorRef gen, double top, double bottom,
                                                double left, double right, int* status);
KC_API void KcTestChartGeneratorGetPrintMargins(KcTestChartGeneratorRef gen, double* top, double* bottom,
                                                double* left, double* right, int* status);
KC_API void KcTestChartGeneratorSetDSCATightMargins(KcTestChartGeneratorRef gen, int on, int* status);
KC_API void KcTestChartGeneratorSetDSCABarcode(KcTestChartGeneratorRef gen, int on, int* status);
KC_API void KcTestChartGeneratorSetPatchWidthPercent(KcTestChartGeneratorRef gen, double percent,
                                                     int* status);
KC_API void KcTestChartGeneratorSetPatchHeightPercent(KcTestChartGeneratorRef gen, double percent,
                                                      int* status);
KC_API void KcChartGeneratorSetHeaderEdgePercent(KcTestChartGeneratorRef gen, int percent, int* status);
KC_API int KcChartGeneratorGetHeaderEdgePercent(KcTestChartGeneratorRef gen, int* status);
KC_API void KcChartGenerationSetNChannelsColorValues(KcTestChartGeneratorRef gen, KcUniStringRef* names,
                                                     KcColorRef* labColours, int N, int* status);
/* codes 0 in gamut, 1 near the edge, 2 out of gamut, one per patch, or null. */
KC_API void KcChartGeneratorSetGamutWarning(KcTestChartGeneratorRef gen, const int* codes, int count,
                                            int* status);
/* TIFF pages: 0 uncompressed (the default), 1 LZW. */
KC_API void KcTestChartGeneratorSetTiffCompression(KcTestChartGeneratorRef gen, int compression, int* status);

KC_API int KcTestChartGeneratorGetNumberOfPages(KcTestChartGeneratorRef gen, int* status);
KC_API int KcTestChartGeneratorGetPatchCount(KcTestChartGeneratorRef gen, int* status);
/* Where patch k (from 0, in colour order) lies: its page (from 1), row and
 * column (from 0) and its rectangle in millimetres from the paper's top-left
 * corner (x, y, width, height), as the saved pages paint it. */
KC_API void KcTestChartGeneratorGetPatchPlace(KcTestChartGeneratorRef gen, int k, int* page, int* row,
                                              int* column, double rectMm[4], int* status);
KC_API int KcTestChartGeneratorGetStripCount(KcTestChartGeneratorRef gen, int* status);
KC_API int KcTestChartGeneratorGetNumberPatchRows(KcTestChartGeneratorRef gen, int* status);
KC_API int KcTestChartGeneratorGetMaximumNumberPatchRows(KcTestChartGeneratorRef gen, int* status);
KC_API int KcTestChartGeneratorGetNumberPatchColumns(KcTestChartGeneratorRef gen, int* status);
/* 0 inch, 1 metric, from the paper. */
KC_API int KcTestChartGeneratorGetDimensionsUnit(KcTestChartGeneratorRef gen, int* status);
KC_API double KcTestChartGeneratorGetPrintablePaperHeight(KcTestChartGeneratorRef gen, int* status);
KC_API double KcTestChartGeneratorGetPrintablePaperWidth(KcTestChartGeneratorRef gen, int* status);
KC_API double KcTestChartGeneratorGetAbsolutePaperHeight(KcTestChartGeneratorRef gen, int* status);
KC_API double KcTestChartGeneratorGetAbsolutePaperWidth(KcTestChartGeneratorRef gen, int* status);
KC_API double KcTestChartGeneratorGetPatchHeightAbsolute(KcTestChartGeneratorRef gen, int* status);
KC_API double KcTestChartGeneratorGetPatchWidthAbsolute(KcTestChartGeneratorRef gen, int* status);
KC_API double KcTestChartGeneratorGetMinimalPatchWidth(KcTestChartGeneratorRef gen, int* status);
KC_API double KcTestChartGeneratorGetMinimalPatchHeight(KcTestChartGeneratorRef gen, int* status);
KC_API double KcTestChartGeneratorGetMaximumPatchWidth(KcTestChartGeneratorRef gen, int* status);
KC_API double KcTestChartGeneratorGetMaximumPatchHeight(KcTestChartGeneratorRef gen, int* status);
KC_API double KcTestChartGeneratorGetPatchHeightPercent(KcTestChartGeneratorRef gen, int* status);
KC_API double KcTestChartGeneratorGetPatchWidthPercent(KcTestChartGeneratorRef gen, int* status);
KC_API double KcTestChartGeneratorGetHeaderEdgeAbsolute(KcTestChartGeneratorRef gen, int* status);
KC_API double KcTestChartGeneratorGetMinimumHeaderEdgeSize(KcTestChartGeneratorRef gen, int* status);
KC_API double KcTestChartGeneratorGetMaximumHeaderEdgeSize(KcTestChartGeneratorRef gen, int* status);

/* A new page bitmap (ARGB32) of widthPx x heightPx. */
KC_API KcTestChartBitmapRef KcTestChartHBITMAPCreate(KcTestChartGeneratorRef gen, int page, int widthPx,
                                                     int heightPx, int* status);
KC_API void KcTestChartHBITMAPRelease(KcTestChartBitmapRef bmp);
KC_API const unsigned char* KcTestChartBitmapGetPixels(KcTestChartBitmapRef bmp, int* width, int* height,
                                                       int* stride, int* status);

/* format 0 TIFF, 1 PDF, 2 EPS; one page at the path, n >= 2 pages as
 * <base>_<i>_<n><ext>; each file is written whole or not at all. Answers the
 * number of files written. */
KC_API int KcTestChartSaveBitmapFilesAs(KcTestChartGeneratorRef gen, KcUniStringRef basePath, int format,
                                        int* status);

/* A new map of the strip-reader layout (millimetres, C-locale decimals). */
KC_API KcNameValueMapRef KcChartGenerationGetScandorTestChartInfo(KcTestChartGeneratorRef gen, int* status);

KC_EXTERN_C_END

#endif
