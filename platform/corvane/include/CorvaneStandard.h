/*
 * CorvaneStandard: conversion of spectral measurements between instrument calibration standards.
 *
 * KcCalTransform(in, count, sourceCode, targetCode, 0, out) converts reflectance or radiance
 * spectra measured under one calibration standard into another and answers non-zero on success.
 * Codes: 0 KcDI (the legacy standard), 1 OSDI, 2 KcGA (the graphic-arts standard). Any other code,
 * a null array or a count of 0 fails with 0 and writes nothing. 31 values are taken as 400-700 nm,
 * any other count as 380 nm upward in 10 nm steps (wavelengths past 730 nm use the 730 nm factor).
 * in may equal out.
 *
 * Each standard s has a smooth spectral factor f_s(lambda) relative to KcGA, and
 * out = in * f_target / f_source, so conversions compose and a round trip returns the input.
 * The factors, 380-730 nm in 10 nm steps:
 *   KcDI: 1.0085 1.0073 1.0063 1.0056 1.0050 1.0045 1.0041 1.0038 1.0035 1.0033 1.0032 1.0030
 *         1.0029 1.0028 1.0028 1.0027 1.0027 1.0026 1.0026 1.0026 1.0026 1.0026 1.0025 1.0025
 *         1.0025 1.0025 1.0025 1.0025 1.0025 1.0025 1.0025 1.0025 1.0025 1.0025 1.0025 1.0025
 *   OSDI: 1.0015 1.0009 1.0005 1.0001 0.9998 0.9995 0.9993 0.9991 0.9990 0.9989 0.9988 0.9988
 *         0.9987 0.9987 0.9987 0.9987 0.9987 0.9987 0.9987 0.9988 0.9988 0.9988 0.9989 0.9989
 *         0.9989 0.9990 0.9990 0.9991 0.9991 0.9992 0.9992 0.9993 0.9993 0.9994 0.9995 0.9995
 *   KcGA: 1 at every wavelength
 */
#ifndef CORVANE_STANDARD_H
#define CORVANE_STANDARD_H

#if defined(CORVANE_BUILDING)
#define KC_STANDARD_EXPORT __attribute__((visibility("default")))
#else
#define KC_STANDARD_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    kKcCalStandardKcDI = 0,
    kKcCalStandardOSDI = 1,
    kKcCalStandardKcGA = 2
};

KC_STANDARD_EXPORT int KcCalTransform(const double* in, int count, int sourceCode, int targetCode,
                                      int options, double* out);

#ifdef __cplusplus
}
#endif

#endif
