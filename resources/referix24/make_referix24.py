#!/usr/bin/env python3
"""Writes referix24_spectral.cxf: the 24 reflectance spectra of the built-in reference chart.

The spectra are made by this project: each is a smooth curve built from a flat level, logistic
steps and Gaussian bumps, shaped to give a plausible everyday colour (skin tones, sky, foliage,
primaries, secondaries and a six-step neutral scale). They are not measurements of any product.
Run it from this folder to regenerate the file.
"""
import math

WAVELENGTHS = [380 + 10 * i for i in range(36)]


def step(wl, centre, width):
    return 1.0 / (1.0 + math.exp(-(wl - centre) / width))


def bump(wl, centre, width):
    return math.exp(-0.5 * ((wl - centre) / width) ** 2)


# name, base level, [(kind, centre, width, height)]
PATCHES = [
    ("Dark Skin", 0.05, [("s", 590, 25, 0.30)]),
    ("Light Skin", 0.17, [("s", 580, 22, 0.45), ("b", 470, 40, 0.05)]),
    ("Blue Sky", 0.05, [("b", 450, 45, 0.22), ("s", 690, 25, 0.08)]),
    ("Foliage", 0.04, [("b", 545, 30, 0.12), ("s", 700, 12, 0.35)]),
    ("Blue Flower", 0.10, [("b", 440, 40, 0.25), ("s", 660, 25, 0.25), ("b", 540, 30, -0.04)]),
    ("Bluish Green", 0.06, [("b", 500, 50, 0.45), ("s", 680, 20, 0.05)]),
    ("Orange", 0.05, [("s", 585, 15, 0.60)]),
    ("Purplish Blue", 0.06, [("b", 445, 35, 0.30), ("s", 680, 20, 0.15)]),
    ("Moderate Red", 0.08, [("s", 600, 14, 0.50), ("b", 440, 30, 0.06)]),
    ("Purple", 0.05, [("b", 430, 35, 0.12), ("s", 640, 20, 0.25)]),
    ("Yellow Green", 0.05, [("s", 505, 16, 0.55), ("s", 620, 18, -0.12)]),
    ("Orange Yellow", 0.05, [("s", 560, 14, 0.65)]),
    ("Blue", 0.05, [("b", 440, 30, 0.30), ("s", 700, 15, 0.12)]),
    ("Green", 0.05, [("b", 530, 35, 0.28), ("s", 700, 15, 0.15)]),
    ("Red", 0.05, [("s", 605, 12, 0.55)]),
    ("Yellow", 0.06, [("s", 530, 14, 0.78)]),
    ("Magenta", 0.08, [("b", 430, 30, 0.30), ("s", 610, 15, 0.55), ("b", 540, 30, -0.03)]),
    ("Cyan", 0.05, [("b", 480, 50, 0.35), ("s", 640, 20, -0.02)]),
    ("White 9.5", 0.88, [("s", 420, 15, 0.02)]),
    ("Neutral 8", 0.58, []),
    ("Neutral 6.5", 0.36, []),
    ("Neutral 5", 0.19, []),
    ("Neutral 3.5", 0.09, []),
    ("Black 2", 0.031, []),
]


def spectrum(base, terms):
    values = []
    for wl in WAVELENGTHS:
        value = base
        for kind, centre, width, height in terms:
            value += height * (step(wl, centre, width) if kind == "s" else bump(wl, centre, width))
        values.append(min(0.95, max(0.02, value)))
    return values


def main():
    objects = []
    for index, (name, base, terms) in enumerate(PATCHES, start=1):
        text = " ".join("%.4f" % v for v in spectrum(base, terms))
        objects.append(
            '   <cc:Object ObjectType="Measurement" Name="%s" Id="p%d">\n'
            "    <cc:ColorValues>\n"
            '     <cc:ReflectanceSpectrum ColorSpecification="CS_Reflectance_10" StartWL="380">%s'
            "</cc:ReflectanceSpectrum>\n"
            "    </cc:ColorValues>\n"
            "   </cc:Object>\n" % (name, index, text))
    with open("referix24_spectral.cxf", "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        out.write("<!-- Spectra made by the Tintorra project (make_referix24.py); not measured from any product. -->\n")
        out.write('<cc:CxF xmlns:cc="http://colorexchangeformat.com/CxF3-core">\n')
        out.write(" <cc:FileInformation>\n  <cc:Creator>Tintorra</cc:Creator>\n")
        out.write("  <cc:Description>Built-in 24-patch reference chart</cc:Description>\n </cc:FileInformation>\n")
        out.write(" <cc:Resources>\n  <cc:ObjectCollection>\n")
        out.write("".join(objects))
        out.write("  </cc:ObjectCollection>\n  <cc:ColorSpecificationCollection>\n")
        out.write('   <cc:ColorSpecification Id="CS_Reflectance_10">\n    <cc:MeasurementSpec>\n')
        out.write("     <cc:MeasurementType>Spectrum_Reflectance</cc:MeasurementType>\n")
        out.write("     <cc:GeometryChoice>\n      <cc:SingleAngle>\n")
        out.write("       <cc:IlluminationAngle>45</cc:IlluminationAngle>\n")
        out.write("       <cc:MeasurementAngle>0</cc:MeasurementAngle>\n")
        out.write("      </cc:SingleAngle>\n     </cc:GeometryChoice>\n")
        out.write('     <cc:WavelengthRange StartWL="380" Increment="10"/>\n')
        out.write("    </cc:MeasurementSpec>\n   </cc:ColorSpecification>\n")
        out.write("  </cc:ColorSpecificationCollection>\n </cc:Resources>\n</cc:CxF>\n")


if __name__ == "__main__":
    main()
