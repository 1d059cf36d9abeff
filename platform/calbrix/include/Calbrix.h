/*
 * Calbrix: the colorimeter library of the older display colorimeters. One instrument is open at a
 * time per process; the calls answer 0 on success or an error number:
 *   1 no instrument of the selected kind at that path   2 the instrument is already open
 *   3 nothing is open                                   4 too dark to read
 *   5 no ambient diffuser                               6 calibration index outside the list
 *   7 integration time outside 0.2 to 5.0 seconds       8 the instrument was unplugged
 */
#ifndef CALBRIX_H
#define CALBRIX_H

#if defined(CALBRIX_BUILDING)
#define CALBRIX_EXPORT __attribute__((visibility("default")))
#else
#define CALBRIX_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The function number of ambient light measurement. */
enum
{
    kCalbrixFunctionAmbient = 4
};

/* Calibrations of every instrument: 0 "CRT", 1 "LCD", 2 "White LED", 3 "Wide Gamut", 4 "Projector". */
CALBRIX_EXPORT int calbrixSetVendorProduct(int vendorId, int productId);
CALBRIX_EXPORT void calbrixCloseCalibrator(void);
/* Opens the instrument of the selected kind at that device path; null opens the first one. */
CALBRIX_EXPORT int calbrixOpenUSBChromaPW(const char* devicePath);
CALBRIX_EXPORT int calbrixGetDevicePath(char* buffer, int size);
CALBRIX_EXPORT unsigned long calbrixGetCalibratorSerialNumber(void);
CALBRIX_EXPORT int calbrixGetCustomerSerialNumber(char* buffer, int size);
CALBRIX_EXPORT int calbrixSupportsFunction(int function);
/* Units 1: luminance in cd/m2. */
CALBRIX_EXPORT int calbrixAutoMeasureYxy(short units, double* Y, double* x, double* y);
CALBRIX_EXPORT int calbrixMeasureAmbient(short units, double* lux, double* x, double* y);
CALBRIX_EXPORT int calbrixSelectCalibration(int index);
CALBRIX_EXPORT int calbrixReturnActiveCalibration(int* index);
CALBRIX_EXPORT int calbrixGetIntegrationTime(double* seconds);
CALBRIX_EXPORT int calbrixSetIntegrationTime(double seconds);

#ifdef __cplusplus
}
#endif

#endif
