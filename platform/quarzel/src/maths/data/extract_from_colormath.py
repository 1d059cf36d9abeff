#!/usr/bin/python3
"""Writes the CIE 1964 observer, illuminant C and ISO 5-3 density tables of
this folder once, from the machine-readable copies in Debian's python3-colormath
package (colormath 3.0: spectral_constants.py and density_standards.py, which
tabulate CIE 15:2004 and ISO 5-3:2009 at 10 nm from 340 to 830 nm). Run it
with the package installed; the CSV files are committed, the build reads
only them. The CIE 1931 observer is kept at 5 nm from CIE 15:2004 itself;
its 10 nm rows are the ones this package holds."""

import os

from colormath import density_standards as iso
from colormath import spectral_constants as cie

HERE = os.path.dirname(os.path.abspath(__file__))
START, STEP = 340, 10


def write(name, comment, columns):
    header = "nm," + ",".join(title for title, _ in columns)
    count = len(columns[0][1])
    with open(os.path.join(HERE, name), "w") as out:
        for line in comment:
            out.write("# " + line + "\n")
        out.write(header + "\n")
        for i in range(count):
            values = ["%.12g" % float(values[i]) for _, values in columns]
            out.write(",".join([str(START + i * STEP)] + values) + "\n")


SOURCE = "Extracted by extract_from_colormath.py from Debian python3-colormath 3.0"
write("cie1964_10deg.csv",
      ["CIE 1964 supplementary standard colorimetric observer (10 degrees), 340-830 nm at 10 nm.",
       "Source: CIE 15:2004 Colorimetry, Table T.5. " + SOURCE + "."],
      [("x", cie.STDOBSERV_X10), ("y", cie.STDOBSERV_Y10), ("z", cie.STDOBSERV_Z10)])
write("illuminant_c.csv",
      ["Relative spectral power of CIE illuminant C, 340-830 nm at 10 nm.",
       "Source: CIE 15:2004 Colorimetry, Table T.1. " + SOURCE + "."],
      [("C", cie.REFERENCE_ILLUM_C)])
write("iso5_3_densities.csv",
      ["ISO 5-3:2009 spectral products (weights, peak 100) of the density statuses, 340-830 nm at 10 nm.",
       "Columns per status: blue, green and red filters; visual one column.",
       "Source: ISO 5-3:2009 Photography and graphic technology - Density measurements - Part 3, Tables.",
       SOURCE + "."],
      [("A_blue", iso.ANSI_STATUS_A_BLUE), ("A_green", iso.ANSI_STATUS_A_GREEN), ("A_red", iso.ANSI_STATUS_A_RED),
       ("E_blue", iso.ANSI_STATUS_E_BLUE), ("E_green", iso.ANSI_STATUS_E_GREEN), ("E_red", iso.ANSI_STATUS_E_RED),
       ("M_blue", iso.ANSI_STATUS_M_BLUE), ("M_green", iso.ANSI_STATUS_M_GREEN), ("M_red", iso.ANSI_STATUS_M_RED),
       ("T_blue", iso.ANSI_STATUS_T_BLUE), ("T_green", iso.ANSI_STATUS_T_GREEN), ("T_red", iso.ANSI_STATUS_T_RED),
       ("type1", iso.TYPE1), ("type2", iso.TYPE2), ("visual", iso.ISO_VISUAL)])
