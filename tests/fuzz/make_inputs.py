#!/usr/bin/env python3
"""Writes the hand-built fuzz inputs: seed profiles and images, and the
reproducers of faults once found, byte by byte so that each shows exactly the
field it is about. Run from this folder; the files are committed.

The other seeds are the engine's own output: the reference profiles that
tools/mkrefprofiles writes, and CxF3 documents written by KcCxf3WriteStream.

`make_inputs.py corvane` writes the plug-in channel's seed frames and its
reproducers: dictionaries of 40 000 keys, numbers that are NaN, infinite or
beyond 2^63, a frame cut in half, an array of booleans as a frame's root.

`make_inputs.py readers` writes the scanner reference seeds (IT8 and VJX text, and the IT8 one
compressed) and the measurement-file reproducer: the version 1.0 seed with one measured colour fewer
than its targets.

`make_inputs.py numbers` writes the reproducers of numbers once converted to int unchecked: spectral
starts and increments of 1e300, 3e9 and 2.2e8 in measurement, data-comparison and workflow files, and
display files whose contrast ratio is 1e300, -1e300 or 3e9.

`make_inputs.py seeds` writes the seeds of the text readers' harnesses that no program of the suite
writes: the printer's attribute page, release feeds, lighting texts, point lists, an image for the
patch-set page's "Select Image", the blocked-displays list and the simulator's patch maps.

`make_inputs.py sweep [--distinct] SEEDS OUTPUT` is the extreme-number sweep: every number of each text
seed in the folder SEEDS replaced in turn by 1e300, -1e300, 3e9 and NaN, one input each, written to OUTPUT
for a harness to replay (e.g. `build-fuzz/fuzz/fuzz_cgats -runs=0 OUTPUT`); nothing of it is committed.
With --distinct only the first number of each context (the text before it in its element, attribute or
field) of a seed is replaced, for seeds of thousands of patches.

`make_inputs.py kinds` writes the display settings seeds and the reproducers of profile parameters of
one kind read where the other kind was expected: printer settings, a lighting file and a profile whose
CxF data holds printer parameters on the display settings steps; display settings and a display patch
set on the lighting step.

`make_inputs.py scans` writes the reproducers of images from outside that are no scan or declare a
size without its pixels: a GIF of one 384 x 770 frame on a 16383 x 16383 screen and an MNG header
declaring 32767 x 32767 frames (for the scanner target, the engine's image reader and the patch-set
page's "Select Image"), a PNG header declaring 60000 x 60000 pixels, a TIFF scan of 1 x 1 followed by
eight pages of 8000 x 8000, and a TIFF declaring 10000 x 10000 in 124 bytes.

`make_inputs.py headers` writes the reproducers of headers a hand-written parser read another way than
the decoder: TIFFs giving ImageWidth and ImageLength twice (1 x 1 and 40000 x 40000, in both orders,
with deflated strips that fill the larger), and JPEGs whose FF 00 right after the start marker (a
sized segment to a parser, padding to libjpeg) hides a frame of 16000 x 16000 or 30000 x 30000 behind
one of 1 x 1, for every door an image comes through.

`make_inputs.py cxf` writes the CxF3 reader's reproducers (specifications
nested 50 000 deep, integer attributes of 1e10, nan and -1e12) into
regressions/fuzz_cxf_document, for the reader that refuses them.

`make_inputs.py preview` writes the seeds of the display profile page's before/after preview (small
TIFF, PNG and JPEG files with their profiles) and its reproducers of files that declare one size to the
checked reader and another to the decoder: a TIFF giving its width and height twice, 40000 x 40000 first
and 1 x 1 after, and a JPEG whose FF 00 right after the start marker is a sized segment to the check,
over a frame header of 1 x 1 that libjpeg reads as a comment, with the frame of 7200 x 7200 after it.
"""
import os
import re
import struct
import sys
import zlib


def s15(v):
    return struct.pack('>i', int(round(v * 65536)))


def xyz(x, y, z):
    return b'XYZ \0\0\0\0' + s15(x) + s15(y) + s15(z)


def desc(text):
    ascii_ = text.encode() + b'\0'
    return (b'desc\0\0\0\0' + struct.pack('>I', len(ascii_)) + ascii_ + struct.pack('>II', 0, 0) +
            b'\0\0' + b'\0' + b'\0' * 67)


def curv(gamma):
    return b'curv\0\0\0\0' + struct.pack('>IH', 1, int(gamma * 256)) + b'\0\0'


def sf32(values):
    return b'sf32\0\0\0\0' + b''.join(s15(v) for v in values)


def utf16(text):
    return text.encode('utf-16-be')


def dictionary(pairs, broken_value=False):
    """An ICC dictType; with broken_value the last value points past the tag."""
    count = len(pairs)
    head = 16 + count * 16
    records, strings = b'', b''
    for i, (name, value) in enumerate(pairs):
        n, v = utf16(name), utf16(value)
        name_offset = head + len(strings)
        strings += n
        value_offset = head + len(strings)
        strings += v
        if broken_value and i == count - 1:
            value_offset = 0x7fff0000
        records += struct.pack('>IIII', name_offset, len(n), value_offset, len(v))
    return b'dict\0\0\0\0' + struct.pack('>II', count, 16) + records + strings


def data_tag(payload):
    return b'data\0\0\0\0' + struct.pack('>I', 1) + payload


def cxf_payload(text, declared=None):
    raw = text.encode()
    return b'TCX1' + struct.pack('>I', len(raw) if declared is None else declared) + zlib.compress(raw)


CXF_TEXT = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<cc:CxF xmlns:cc="http://colorexchangeformat.com/CxF3-core"><cc:Resources/></cc:CxF>\n')


def profile(tags, colour_space=b'RGB ', device_class=b'mntr', pcs=b'XYZ '):
    """A version 2 profile with the tags in the order given."""
    count = len(tags)
    offset = 128 + 4 + 12 * count
    table, body = b'', b''
    for signature, data in tags:
        table += signature + struct.pack('>II', offset + len(body), len(data))
        body += data + b'\0' * (-len(data) % 4)
    size = offset + len(body)
    header = (struct.pack('>I', size) + b'tntr' + struct.pack('>I', 0x02100000) + device_class +
              colour_space + pcs + struct.pack('>6H', 2026, 1, 1, 0, 0, 0) + b'acsp' + b'\0' * 4 +
              b'\0' * 4 + b'\0' * 8 + b'\0' * 8 + struct.pack('>I', 0) + s15(0.9642) + s15(1.0) +
              s15(0.8249) + b'tntr' + b'\0' * 16 + b'\0' * 28)
    assert len(header) == 128
    return header + struct.pack('>I', count) + table + body


def display_tags(extra=()):
    return [(b'desc', desc('Fuzz seed display')), (b'wtpt', xyz(0.9642, 1.0, 0.8249)),
            (b'rXYZ', xyz(0.4361, 0.2225, 0.0139)), (b'gXYZ', xyz(0.3851, 0.7169, 0.0971)),
            (b'bXYZ', xyz(0.1431, 0.0606, 0.7141)), (b'rTRC', curv(2.2)), (b'gTRC', curv(2.2)),
            (b'bTRC', curv(2.2)), (b'lumi', xyz(152.1, 160.0, 174.2)),
            (b'chad', sf32([1.0479, 0.0229, -0.0502, 0.0296, 0.9904, -0.0171, -0.0092, 0.0151, 0.7519]))
            ] + list(extra)


def tiff(width, height, samples, photometric, pixels, icc=b'', big=False, strips=None, compression=1,
         extra=()):
    """A little-endian TIFF (or BigTIFF) of 8-bit contiguous samples. strips:
    (rows per strip, offsets, byte counts) to override the one-strip layout; extra: (tag, type,
    values) entries put after the entries of the same tag."""
    entries = []
    def add(tag, type_, values):
        entries.append((tag, type_, values))
    image_offset = 16 if big else 8
    add(256, 4, [width])
    add(257, 4, [height])
    add(258, 3, [8] * samples)
    add(259, 3, [compression])
    add(262, 3, [photometric])
    rows, offsets, counts = strips or (height, [image_offset], [len(pixels)])
    add(273, 4, offsets)
    add(277, 3, [samples])
    add(278, 4, [rows])
    add(279, 4, counts)
    add(284, 3, [1])
    if icc:
        add(34675, 7, list(icc))
    entries.extend(extra)
    entries.sort(key=lambda entry: entry[0])
    sizes = {3: 2, 4: 4, 7: 1}
    formats = {3: 'H', 4: 'I', 7: 'B'}
    inline = 8 if big else 4
    entry_size = 20 if big else 12
    ifd_offset = image_offset + len(pixels)
    ifd_offset += ifd_offset % 2
    extra_offset = ifd_offset + (8 if big else 2) + entry_size * len(entries) + (8 if big else 4)
    ifd, extra = b'', b''
    for tag, type_, values in entries:
        data = struct.pack('<%d%s' % (len(values), formats[type_]), *values)
        if len(data) <= inline:
            field = data + b'\0' * (inline - len(data))
        else:
            field = struct.pack('<Q' if big else '<I', extra_offset + len(extra))
            extra += data + b'\0' * (len(data) % 2)
        if big:
            ifd += struct.pack('<HHQ', tag, type_, len(values)) + field
        else:
            ifd += struct.pack('<HHI', tag, type_, len(values)) + field
    if big:
        head = b'II' + struct.pack('<HHHQ', 43, 8, 0, ifd_offset)
        directory = struct.pack('<Q', len(entries)) + ifd + struct.pack('<Q', 0)
    else:
        head = b'II' + struct.pack('<HI', 42, ifd_offset)
        directory = struct.pack('<H', len(entries)) + ifd + struct.pack('<I', 0)
    body = head + pixels
    body += b'\0' * (ifd_offset - len(body))
    return body + directory + extra


def png(width, height, rgb_rows, icc=b''):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    raw = b''.join(b'\0' + row for row in rgb_rows)
    out = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
    if icc:
        out += chunk(b'iCCP', b'icc\0\0' + zlib.compress(icc))
    return out + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b'')


def jpeg_segment(code, payload):
    return b'\xff' + bytes([code]) + struct.pack('>H', len(payload) + 2) + payload


def jpeg_frame(width, height):
    """A baseline frame header of three components, each of one block per unit, quantised by table 0."""
    return jpeg_segment(0xc0, struct.pack('>BHHB', 8, height, width, 3) + b'\x01\x11\x00\x02\x11\x00\x03\x11\x00')


def jpeg_after_start(width, height, icc):
    """A baseline JPEG after its start marker: its profile, one quantiser, one Huffman table of difference
    0 or a 4-bit one and one of the end of block alone, shared by every component, and the first unit's
    three blocks, a light blue; the units after it are missing, which libjpeg fills in. (An image all of
    grey would be read as a grey one, which its RGB profile does not fit.)"""
    profile_segment = jpeg_segment(0xe2, b'ICC_PROFILE\0\x01\x01' + icc)
    differences = bytes([0, 2] + [0] * 14) + b'\x00\x04'
    end_of_block = bytes([1] + [0] * 15) + b'\x00'
    tables = (jpeg_segment(0xdb, b'\x00' + bytes([16] + [1] * 63)) +
              jpeg_segment(0xc4, b'\x00' + differences + b'\x10' + end_of_block))
    scan = jpeg_segment(0xda, b'\x03\x01\x00\x02\x00\x03\x00\x00\x3f\x00')
    # Y: 00 0; Cb: 01 1111 0 (+15); Cr: 00 0; padded with ones.
    return profile_segment + tables + jpeg_frame(width, height) + scan + b'\x0f\x87\xff\xd9'


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data)


def main():
    seed_profile = profile(display_tags([
        (b'meta', dictionary([('Workflow', 'Display'), ('Luminance', '160')])),
        (b'TnMd', data_tag(b'Workflow=Display\n')),
        (b'TnCx', data_tag(cxf_payload(CXF_TEXT)))]))
    icc = 'corpus/fuzz_icc_profile'
    write(icc, 'display_all_queries.icc', seed_profile)
    write(icc, 'grey_gamma.icc', profile([(b'desc', desc('Grey')), (b'wtpt', xyz(0.9642, 1.0, 0.8249)),
                                          (b'kTRC', curv(1.8))], colour_space=b'GRAY'))
    bad = 'regressions/fuzz_icc_profile'
    # The private CxF tag declaring 2 GiB of text, and nearly 2 GiB, from a
    # few bytes of zlib data.
    write(bad, 'cxf_length_2gib.icc', profile(display_tags([
        (b'TnCx', data_tag(cxf_payload(CXF_TEXT, declared=0x80000000)))])))
    write(bad, 'cxf_length_near_2gib.icc', profile(display_tags([
        (b'TnCx', data_tag(cxf_payload(CXF_TEXT, declared=0x7fffffff)))])))
    write(bad, 'cxf_stream_runs_on.icc', profile(display_tags([
        (b'TnCx', data_tag(cxf_payload(CXF_TEXT, declared=10)))])))
    # A header colour space that no ICC signature names.
    write(bad, 'colour_space_unknown.icc', profile(display_tags(), colour_space=b'\xff\xff\xff\xff'))
    # A 'meta' dictionary whose last value lies outside the tag.
    write(bad, 'meta_value_outside.icc', profile(display_tags([
        (b'meta', dictionary([('Workflow', 'Display'), ('Key', 'Value')], broken_value=True))])))

    srgb_like = profile(display_tags())
    images = 'corpus/fuzz_image_file'
    rgb = bytes((x * 60 + y * 20 + c * 90) % 256 for y in range(3) for x in range(4) for c in range(3))
    write(images, 'rgb.tif', tiff(4, 3, 3, 2, rgb, icc=srgb_like))
    write(images, 'rgb_bigtiff.tif', tiff(4, 3, 3, 2, rgb, icc=srgb_like, big=True))
    write(images, 'grey.tif', tiff(4, 3, 1, 1, bytes(range(0, 240, 20))))
    write(images, 'cmyk.tif', tiff(2, 2, 4, 5, bytes(range(0, 160, 10))))
    write(images, 'rgb.png', png(4, 3, [rgb[y * 12:(y + 1) * 12] for y in range(3)], icc=srgb_like))
    # 65536 x 65537 grey: every one-row strip points at the same 64 KiB, so
    # the file is small while its pixels are 4 GiB.
    block = bytes(65536)
    height = 65537
    huge = tiff(65536, height, 1, 1, block, strips=(1, [8] * height, [65536] * height))
    write('regressions/fuzz_image_file', 'grey_65536x65537.tif', huge)
    write('regressions/fuzz_preview_image', 'grey_65536x65537.tif', huge)
    # The scanner page decodes a target twice (for the screen and for its pixels): the same file,
    # and its header alone, declaring the size without the pixels.
    write('regressions/fuzz_scanner_target', 'grey_65536x65537.tif', huge)
    write('regressions/fuzz_scanner_target', 'grey_65536x65537_header_only.tif',
          tiff(65536, height, 1, 1, b'', strips=(1, [8], [65536])))


def cxf_reproducers():
    folder = 'regressions/fuzz_cxf_document'
    depth = 50000
    write(folder, 'nesting_50000_devices.cxf', (
        '<?xml version="1.0" encoding="UTF-8"?>\n<cc:CxF xmlns:cc="http://colorexchangeformat.com/CxF3-core">'
        '<cc:Resources><cc:ColorSpecificationCollection><cc:ColorSpecification Id="cs1">' +
        '<Device>' * depth + '</Device>' * depth +
        '</cc:ColorSpecification></cc:ColorSpecificationCollection></cc:Resources></cc:CxF>\n').encode())
    with open('corpus/fuzz_cxf_document/display_settings.cxf') as f:
        settings = f.read()
    for name, value in (('1e10', '1e10'), ('nan', 'nan'), ('minus_1e12', '-1e12')):
        write(folder, 'grid_points_%s.cxf' % name,
              re.sub(r'GridPoints="[^"]*"', 'GridPoints="%s"' % value, settings).encode())


def preview_inputs(srgb_like, grey_profile):
    seeds = 'corpus/fuzz_preview_image'
    rgb = bytes((x * 60 + y * 20 + c * 90) % 256 for y in range(3) for x in range(4) for c in range(3))
    write(seeds, 'rgb.tif', tiff(4, 3, 3, 2, rgb, icc=srgb_like))
    write(seeds, 'grey.tif', tiff(4, 3, 1, 1, bytes(range(0, 240, 20)), icc=grey_profile))
    write(seeds, 'rgb.png', png(4, 3, [rgb[y * 12:(y + 1) * 12] for y in range(3)], icc=srgb_like))
    write(seeds, 'rgb.jpg', b'\xff\xd8' + jpeg_after_start(8, 8, srgb_like))
    bad = 'regressions/fuzz_preview_image'
    # ImageWidth and ImageLength twice each: libtiff keeps the first copy, 40000 x 40000, a reader of
    # the last sees 1 x 1. The one deflate strip holds 64 rows of the 40000.
    strip = zlib.compress(bytes(40000 * 64))
    write(bad, 'tiff_size_twice_40000x40000_then_1x1.tif',
          tiff(40000, 40000, 1, 1, strip, icc=grey_profile, compression=8, extra=[(256, 4, [1]), (257, 4, [1])]))
    # FF 00 after the start marker: to the check a segment of 4 bytes that ends on a frame header of
    # 1 x 1; to libjpeg two padding bytes, the length's two bytes of garbage, and a comment holding that
    # header, followed by the frame of 7200 x 7200.
    hidden = jpeg_frame(1, 1)
    write(bad, 'jpeg_ff00_after_soi_7200x7200.jpg', b'\xff\xd8\xff\x00\x00\x06' + jpeg_segment(0xfe, hidden) +
          jpeg_after_start(7200, 7200, srgb_like))


def it8_reference(header, labs):
    text = header + ('PROD_DATE "2026:12"\nNUMBER_OF_FIELDS 4\nBEGIN_DATA_FORMAT\nSAMPLE_ID LAB_L LAB_A LAB_B\n'
                     'END_DATA_FORMAT\nNUMBER_OF_SETS %d\nBEGIN_DATA\n' % len(labs))
    text += ''.join('S%d %.4f %.4f %.4f\n' % (i, L, a, b) for i, (L, a, b) in enumerate(labs))
    return text + 'END_DATA\n'


def spread_labs(count):
    return [(20 + (i * 7) % 75, ((i * 13) % 120) - 60, ((i * 29) % 120) - 60) for i in range(count)]


def reader_inputs():
    import gzip
    seeds = 'corpus/fuzz_scanner_reference'
    reflective = it8_reference('IT8.7/2\nDESCRIPTOR "IT8.7/2, batch 5"\n', spread_labs(288))
    write(seeds, 'it8_reflective_288.txt', reflective.encode())
    write(seeds, 'it8_kodak_264.txt', it8_reference('IT8.7/2\nDESCRIPTOR "Q60R1"\n', spread_labs(264)).encode())
    write(seeds, 'it8_reflective_288.mrf', gzip.compress(reflective.encode(), mtime=0))
    # A VJX reference places its colours by row letter and column number, 29 to a row.
    rows = ['%s%d p%d 1 1 1 %d %d %d' % ('ABCDEFGHIJ'[n // 29], n % 29 + 1, n, L, a, b)
            for n, (L, a, b) in enumerate(spread_labs(240))]
    write(seeds, 'vjx_reflective_240.txt', (
        'VJX\nMEDIA_TYPE REFLECTION\nDAY 7\nMONTH 5\nYEAR 2026\nPATCHES_ACTIVE %d\n' % len(rows) +
        'NUMBER_OF_FIELDS 7\nBEGIN_DATA_FORMAT\nSAMPLE_ID SAMPLE_NAME XYZ_X XYZ_Y XYZ_Z LAB_L LAB_A LAB_B\n'
        'END_DATA_FORMAT\nBEGIN_DATA\n' + '\n'.join(rows) + '\nEND_DATA\n').encode())
    # Version 1.0 hands the measurements out by the targets' count: one measured colour fewer.
    with open('corpus/fuzz_measurement_file/version_1.0_M2.mxf') as f:
        text = f.read()
    last = list(re.finditer(r'   <cc:Object ObjectType="Measurement".*?</cc:Object>\n', text, re.S))[-1]
    write('regressions/fuzz_measurement_file', 'version_1.0_fewer_measurements_than_targets.mxf',
          (text[:last.start()] + text[last.end():]).encode())


def coded(value):
    """The plug-in coder's encoding of a Python value (str, bytes, bool, int, float, list, dict)."""
    if isinstance(value, bool):
        return b'b' + bytes([int(value)])
    if isinstance(value, int):
        return b'i' + struct.pack('<q', value)
    if isinstance(value, float):
        return b'f' + struct.pack('<d', value)
    if isinstance(value, str):
        raw = value.encode()
        return b's' + struct.pack('<I', len(raw)) + raw
    if isinstance(value, bytes):
        return b'd' + struct.pack('<I', len(value)) + value
    if isinstance(value, list):
        return b'a' + struct.pack('<I', len(value)) + b''.join(coded(v) for v in value)
    return b'm' + struct.pack('<I', len(value)) + b''.join(coded(k) + coded(v) for k, v in value.items())


def frame(message):
    payload = coded(message)
    return struct.pack('<I', len(payload)) + payload


def response(code):
    return {'type': 'response', 'response': {
        'command': {'name': 'Measure', 'arguments': {'Mode': 'Emission'}, 'path': 'sim:usb/1', 'device': 'D',
                    'receipt': 'r1'},
        'code': code, 'message': '', 'source': 'D',
        'measurements': [{'mode': 'Emission', 'colours': [
            {'space': 'XYZ', 'values': ['95.0', '100.0', '108.9'], 'attributes': {}, 'first': '', 'last': ''}]}]}}


def corvane_inputs():
    seeds = 'corpus/fuzz_corvane_frame'
    post = {'type': 'post', 'path': 'sim:usb/1', 'properties': {
        'name': 'Doravo', 'serial': '12', 'mode': 'Emission', 'modes': ['Emission', 'Ambient'], 'available': 1,
        'connected': 1, 'enabled': 1, 'software': 0, 'calibration': 2, 'attributes': {'AIOModeSupported': True}}}
    write(seeds, 'post.bin', frame(post))
    write(seeds, 'response_then_query.bin',
          frame(response(0)) + frame({'type': 'query', 'path': 'sim:usb/1', 'kind': 'screen'}))
    write(seeds, 'coder_value.bin', coded({'Type': -3, 'Ratio': 0.125, 'Keys': ['a', b'\0\1'], 'AIO': True}))
    bad = 'regressions/fuzz_corvane_frame'
    write(bad, 'code_nan.bin', frame(response(float('nan'))))
    write(bad, 'code_infinity.bin', frame(response(float('inf'))))
    write(bad, 'code_1e300.bin', frame(response(1e300)))
    write(bad, 'code_minus_9.3e18.bin', frame(response(-9.3e18)))
    write(bad, 'keys_40000.bin', frame({'type': 'post', 'attributes': {'k%d' % i: True for i in range(40000)}}))
    write(bad, 'half_frame.bin', frame(post)[:40])
    booleans = 1 << 16
    write(bad, 'booleans_root.bin', struct.pack('<I', 5 + 2 * booleans) + b'a' + struct.pack('<I', booleans) +
          b'b\1' * booleans)


def replaced(path, pattern, value, count=1):
    with open(path) as f:
        text = f.read()
    changed, made = re.subn(pattern, lambda m: m.group(1) + value + m.group(2), text, count=count)
    assert made, (path, pattern)
    return changed.encode()


def number_reproducers():
    """Numbers a reader once converted to int unchecked: spectral starts and increments, a display
    file's contrast ratio."""
    start = r'(<cc:WavelengthRange StartWL=")[^"]*(")'
    increment = r'(<cc:WavelengthRange StartWL="[^"]*" Increment=")[^"]*(")'
    spectrum_start = r'(<cc:ReflectanceSpectrum ColorSpecification="[^"]*" StartWL=")[^"]*(")'
    measurements = 'regressions/fuzz_measurement_file'
    write(measurements, 'version_1.0_start_1e300.mxf',
          replaced('corpus/fuzz_measurement_file/version_1.0_M2.mxf', start, '1e300', count=0))
    write(measurements, 'version_1.1_increment_3e9.mxf',
          replaced('corpus/fuzz_measurement_file/version_1.1_M0_M2.mxf', increment, '3e9', count=0))
    write(measurements, 'measurement_only_increment_2.2e8.cmxf',
          replaced('corpus/fuzz_measurement_file/measurement_only_M2.cmxf', increment, '2.2e8', count=0))
    write(measurements, 'version_1.0_spectrum_start_3e9.mxf',
          replaced('corpus/fuzz_measurement_file/version_1.0_M2.mxf', spectrum_start, '3e9', count=0))
    write('regressions/fuzz_data_compare', 'version_1.1_start_3e9.mxf',
          replaced('corpus/fuzz_data_compare/version_1.1_M0_M2.mxf', start, '3e9', count=0))
    workflows = 'regressions/fuzz_workflow_file'
    write(workflows, 'brightener_start_1e300.cxf',
          replaced('corpus/fuzz_workflow_file/brightener_data.cxf', start, '1e300', count=0))
    write(workflows, 'printer_workflow_increment_2.2e8.cxf',
          replaced('corpus/fuzz_workflow_file/printer_workflow_M2_only.cxf', increment, '2.2e8', count=0))
    ratio = r'(ContrastRatio=")[^"]*(")'
    displays = 'regressions/fuzz_display_measurement_file'
    for name, value in (('1e300', '1e300'), ('minus_1e300', '-1e300'), ('3e9', '3e9')):
        write(displays, 'contrast_ratio_%s.dmxf' % name,
              replaced('corpus/fuzz_display_measurement_file/display_measured.dmxf', ratio, value))
    write(displays, 'patch_set_contrast_ratio_3e9.dptf',
          replaced('corpus/fuzz_display_measurement_file/display_patch_set.dptf', ratio, '3e9'))


def kind_inputs():
    """Display settings seeds, and files of one kind of profile parameters for the readers of the other
    kind, which once read them, refused them and kept their parameters."""
    with open('corpus/fuzz_display_measurement_file/display_patch_set.dptf', 'rb') as f:
        patch_set = f.read()
    display = re.search(rb' *<tt:DisplayParams .*?</tt:DisplayParams>\n', patch_set, re.S).group(0)
    settings = (b'<?xml version="1.0" encoding="UTF-8"?>\n<cc:CxF xmlns:cc="http://colorexchangeformat.com/'
                b'CxF3-core" xmlns:tt="urn:tintorra:cxf:1">\n <cc:FileInformation><cc:Creator>Corvane - '
                b'Quarzel</cc:Creator></cc:FileInformation>\n <cc:Resources/>\n <cc:CustomResources>\n' +
                display + b' </cc:CustomResources>\n</cc:CxF>\n')
    options = 'corpus/fuzz_display_option_file'
    write(options, 'display_settings.dpxf', settings)
    with open('corpus/fuzz_lighting_file/daylight_6500.lxf', 'rb') as f:
        light = f.read()
    refused = 'regressions/fuzz_display_option_file'
    printer = light.replace(b'ColorSpace="5">', b'ColorSpace="9" Saturation="60" Smoothness="40" '
                                                 b'TableBitDepth="16">')
    write(refused, 'printer_settings.dpxf', printer.replace(b'<tt:ViewIlluminant Type="5" Kelvin="6500"/>', b''))
    write(refused, 'lighting.dpxf', light)
    with open('corpus/fuzz_data_compare/srgb_with_measurements.icc', 'rb') as f:
        write(refused, 'srgb_with_measurements.icc', f.read())
    write('regressions/fuzz_lighting_file', 'display_settings.lxf', settings)
    write('regressions/fuzz_lighting_file', 'display_patch_set.lxf', patch_set)


def attribute_page(cmyk, rgb):
    values = lambda names: ''.join('<value type="nameWithoutLanguage">%s</value>' % n for n in names)
    return ('<attributes><undefined-source-cmyk-text-supported>' + values(cmyk) +
            '</undefined-source-cmyk-text-supported><undefined-source-rgb-text-supported>' + values(rgb) +
            '</undefined-source-rgb-text-supported></attributes>').encode()


def reader_seeds():
    """The seeds of the text readers' harnesses that the engine does not write: the printer's attribute
    page, release feeds, lighting texts, point lists, an image for the patch-set page, the
    blocked-displays list and patch maps. The
    device-link seeds are written with lcms2 (tests/quarzel/LinkFixtures.h), the CxF3 seeds copied from
    the other harnesses' corpora."""
    write('corpus/fuzz_attribute_page', 'cmyk_and_rgb.xml',
          attribute_page(['Press Standard', 'Vivid CMYK'], ['sRGB Photo', 'None']))
    write('corpus/fuzz_attribute_page', 'rgb_only.xml', attribute_page([], ['Office RGB']))
    feeds = 'corpus/fuzz_release_feed'
    write(feeds, 'newer.xml', b'<feed><release version="1.5.0" url="https://example.org/tintorra/1.5.0" '
                              b'notes="Faster profiles"/></feed>')
    write(feeds, 'two_releases.xml', b'<?xml version="1.0"?>\n<feed>\n <release version="2.0.18.3" '
                                     b'url="https://example.org/r" notes=""/>\n <release version="1.0"/>\n</feed>\n')
    write(feeds, 'version.txt', b'1.4.12')
    lights = 'corpus/fuzz_lighting_file'
    spectrum = ' '.join('%.4f' % (0.4 + 0.015 * i) for i in range(36))
    write(lights, 'measured_spectrum.txt', spectrum.encode() + b'\n')
    write(lights, 'measured_white.txt', b'96.42 100.0 82.49\n')
    light = ('<?xml version="1.0" encoding="UTF-8"?>\n<cc:CxF xmlns:cc="http://colorexchangeformat.com/CxF3-core" '
             'xmlns:tt="urn:tintorra:cxf:1">\n <cc:FileInformation><cc:Creator>Corvane - Quarzel</cc:Creator>'
             '</cc:FileInformation>\n <cc:Resources/>\n <cc:CustomResources>\n  <tt:ProfileParams Kind="printer" '
             'Version="4" ColorSpace="5">\n   %s\n  </tt:ProfileParams>\n </cc:CustomResources>\n</cc:CxF>\n')
    write(lights, 'daylight_6500.lxf', (light % '<tt:ViewIlluminant Type="5" Kelvin="6500"/>').encode())
    write(lights, 'custom_light.lxf', (light % ('<tt:ViewIlluminant Type="0" Name="Booth" Start="380" '
                                                'Interval="10">%s</tt:ViewIlluminant>' % spectrum)).encode())
    patch_sets = 'corpus/fuzz_patch_set_file'
    with open('../../src/printer/patchsets/data/CalibrationTestCharts/small_orig.txt', 'rb') as f:
        write(patch_sets, 'points_small.txt', b'\n'.join(f.read().split(b'\n')[:12]) + b'\n')
    for name in ('own_cmyk_lab.txt', 'older_spectral.txt'):
        with open('corpus/fuzz_cgats/' + name, 'rb') as f:
            write(patch_sets, name, f.read())
    # A file of one kind of data each: a file of several asks the user, in a dialog whose fonts Qt keeps
    # past the end of a run, which the leak check would report.
    with open('../fixtures/cxf/foreign-lab-only.cxf', 'rb') as f:
        write(patch_sets, 'foreign_lab_only.pxf', f.read())
    with open('corpus/fuzz_workflow_file/printer_workflow_targets_only.cxf', 'rb') as f:
        write(patch_sets, 'cmyk_targets.pxf', f.read())
    # An image for "Select Image": four bands of colour.
    bands = [bytes(c for x in range(8) for c in ((200, 30, 30), (30, 30, 200), (220, 220, 40), (128, 128, 128))[x // 2])
             for y in range(4)]
    write(patch_sets, 'four_bands.png', png(8, 4, bands))
    charts = 'corpus/fuzz_test_chart_file'
    with open('../fixtures/cxf/foreign-chart.cxf', 'rb') as f:
        write(charts, 'foreign_chart.txf', f.read())
    with open('corpus/fuzz_workflow_file/printer_workflow_targets_only.cxf', 'rb') as f:
        write(charts, 'printer_targets.txf', f.read())
    write('corpus/fuzz_blocked_displays', 'two_displays.txt', b'Display 1\nDELL U2720Q\n')
    write('corpus/fuzz_blocked_displays', 'crlf.txt', b'EIZO CG279X\r\nDisplay 1\r\n')
    write('corpus/fuzz_patch_map', 'two_pages.csv',
          b'page,row,column,x_mm,y_mm,w_mm,h_mm\n1,0,0,10,10,6.5,6.5\n1,0,1,16.5,10,6.5,6.5\n'
          b'2,3,4,42.25,30,6.5,6.5\n')


def grey_pages(pages):
    """A little-endian TIFF of 8-bit grey pages, one directory each, every page a single strip
    declaring width x height bytes of which the file holds only `data`: pages is (width, height,
    data) for each."""
    out = bytearray(b'II*\0\0\0\0\0')
    link = 4
    for width, height, data in pages:
        strip = len(out)
        out += data
        out += b'\0' * (len(out) % 2)
        out[link:link + 4] = struct.pack('<I', len(out))
        entries = [(256, width), (257, height), (258, 8), (259, 1), (262, 1), (273, strip), (277, 1),
                   (278, height), (279, width * height)]
        out += struct.pack('<H', len(entries))
        for tag, value in entries:
            out += struct.pack('<HHII', tag, 4, 1, value)
        link = len(out)
        out += b'\0\0\0\0'
    return bytes(out)


def scan_reproducers():
    folder = 'regressions/fuzz_scanner_target'
    # Qt's GIF reader answers the first frame's size and then allocates the whole logical screen.
    screen = struct.pack('<HHBBB', 16383, 16383, 0, 0, 0)
    frame = b',' + struct.pack('<HHHHB', 0, 0, 384, 770, 0x80) + b'\0\0\0\xff\xff\xff'
    gif = b'GIF89a' + screen + frame + b'\x02\x02\x44\x01\0;'
    # An MNG header alone: Qt's MNG reader answers no size and allocates the declared frame.
    mhdr = struct.pack('>IIIIIII', 32767, 32767, 1, 0, 0, 0, 1)
    mng = (b'\x8aMNG\r\n\x1a\n' + struct.pack('>I', len(mhdr)) + b'MHDR' + mhdr +
           struct.pack('>I', zlib.crc32(b'MHDR' + mhdr)))
    # The engine's image reader, the patch-set page's "Select Image" and the display profile page's
    # preview are handed the same files.
    for reader in (folder, 'regressions/fuzz_image_file', 'regressions/fuzz_patch_set_file',
                   'regressions/fuzz_preview_image'):
        write(reader, 'gif_screen_16383x16383.gif', gif)
        write(reader, 'mng_frame_32767x32767.mng', mng)
    # A scan of 1 x 1 whose eight further pages declare 8000 x 8000 each with one byte of data: the
    # pixel reader once decoded every page, half a gigabyte into the temporary folder.
    write(folder, 'pages_8000x8000_after_1x1.tif',
          grey_pages([(1, 1, b'\xff')] + [(8000, 8000, b'\x80')] * 8))
    # 100 million pixels within the size guard, declared by 124 bytes whose strip holds one byte.
    write(folder, 'grey_10000x10000_in_124_bytes.tif', grey_pages([(10000, 10000, b'\x80')]))
    ihdr = struct.pack('>IIBBBBB', 60000, 60000, 8, 2, 0, 0, 0)
    write(folder, 'png_60000x60000_header_only.png',
          b'\x89PNG\r\n\x1a\n' + struct.pack('>I', len(ihdr)) + b'IHDR' + ihdr +
          struct.pack('>I', zlib.crc32(b'IHDR' + ihdr)) + struct.pack('>I', 0) + b'IEND' +
          struct.pack('>I', zlib.crc32(b'IEND')))


def twice_given_tiff(first, second):
    """An RGB TIFF whose directory gives ImageWidth and ImageLength once as `first` and again as
    `second` (each a side): libtiff keeps the first copy. Its strips, 100 rows of the larger size
    each, all point at one deflated strip of zeros, so the larger image reads whole."""
    side = max(first, second)
    rows = 100
    strip = zlib.compress(b'\0' * (side * 3 * rows), 9)
    strips = (side + rows - 1) // rows
    out = bytearray(b'II*\0\0\0\0\0') + strip
    out += b'\0' * (len(out) % 2)
    offsets_at = len(out)
    out += struct.pack('<%dI' % strips, *([8] * strips))
    counts_at = len(out)
    out += struct.pack('<%dI' % strips, *([len(strip)] * strips))
    bits_at = len(out)
    out += struct.pack('<3H', 8, 8, 8)
    out += b'\0' * (len(out) % 2)
    entries = [(256, 4, 1, first), (257, 4, 1, first), (256, 4, 1, second), (257, 4, 1, second),
               (258, 3, 3, bits_at), (259, 3, 1, 8), (262, 3, 1, 2), (273, 4, strips, offsets_at),
               (277, 3, 1, 3), (278, 4, 1, rows), (279, 4, strips, counts_at), (284, 3, 1, 1)]
    out[4:8] = struct.pack('<I', len(out))
    out += struct.pack('<H', len(entries))
    for tag, type_, count, value in entries:
        field = struct.pack('<H', value) + b'\0\0' if type_ == 3 and count == 1 else struct.pack('<I', value)
        out += struct.pack('<HHI', tag, type_, count) + field
    return bytes(out + b'\0\0\0\0')


def padded_jpeg(width, height):
    """A grey baseline JPEG of width x height after FF 00 right behind its start marker. A parser
    taking FF 00 for a segment reads its length and jumps past the real frame to a frame of 1 x 1
    placed in the image data; libjpeg skips the two bytes as padding and reads the real one."""
    def segment(code, body):
        return b'\xff' + bytes([code]) + struct.pack('>H', len(body) + 2) + body
    def frame(w, h):
        return segment(0xc0, struct.pack('>BHHB', 8, h, w, 1) + b'\x01\x11\x00')
    tables = (segment(0xdb, b'\x00' + b'\x01' * 64) +
              segment(0xc4, b'\x00' + b'\x01' + b'\0' * 15 + b'\x00') +
              segment(0xc4, b'\x10' + b'\x01' + b'\0' * 15 + b'\x00'))
    header = frame(width, height) + tables + segment(0xda, b'\x01\x01\x00\x00\x3f\x00')
    # Two bits a block (DC difference 0, end of block): a few bytes start the scan.
    scan = b'\x00' * 16
    jump = len(header) + len(scan)
    assert b'\xff' not in struct.pack('>H', jump + 2)
    return b'\xff\xd8\xff\x00' + struct.pack('>H', jump + 2) + header + scan + frame(1, 1) + scan + b'\xff\xd9'


def header_reproducers():
    files = {
        'tiff_40000x40000_first_then_1x1.tif': twice_given_tiff(40000, 1),
        'tiff_1x1_first_then_40000x40000.tif': twice_given_tiff(1, 40000),
        'jpeg_ff00_after_soi_16000x16000.jpg': padded_jpeg(16000, 16000),
        'jpeg_ff00_after_soi_30000x30000.jpg': padded_jpeg(30000, 30000),
    }
    for reader in ('regressions/fuzz_image_file', 'regressions/fuzz_scanner_target',
                   'regressions/fuzz_patch_set_file', 'regressions/fuzz_preview_image'):
        for name, data in files.items():
            write(reader, name, data)


EXTREMES = ('1e300', '-1e300', '3e9', 'NaN')
NUMBER = re.compile(rb'(?<![\w.#-])-?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?(?![\w.])')


def context(seed, match):
    """What a number stands for: the text before it back to the start of its element, attribute or
    field, digits left out, and the character after it."""
    before = seed[max(0, match.start() - 40):match.start()]
    for mark in (b'<', b'\n', b' ', b',', b'\t'):
        before = before[before.rfind(mark) + 1:]
    return re.sub(rb'\d', b'', before) + seed[match.end():match.end() + 1]


def sweep(seeds, output, distinct=False):
    """The extreme-number sweep: every number of every text seed in `seeds` replaced in turn by
    each of EXTREMES, one file each, into `output` (not committed; replayed by the harness). With
    `distinct`, only the first number of each context in a seed (the first Cyan of a chart of a
    thousand patches, say)."""
    os.makedirs(output, exist_ok=True)
    written = 0
    for name in sorted(os.listdir(seeds)):
        with open(os.path.join(seeds, name), 'rb') as f:
            seed = f.read()
        if b'\0' in seed:
            continue
        stem, suffix = os.path.splitext(name)
        seen = set()
        for index, match in enumerate(NUMBER.finditer(seed)):
            key = context(seed, match)
            if distinct and key in seen:
                continue
            seen.add(key)
            for value in EXTREMES:
                changed = seed[:match.start()] + value.encode() + seed[match.end():]
                write(output, '%s_%d_%s%s' % (stem, index, value, suffix), changed)
                written += 1
    print('%d inputs written to %s' % (written, output))


if __name__ == '__main__':
    if sys.argv[1:2] == ['sweep'] and len(sys.argv) in (4, 5):
        sweep(sys.argv[-2], sys.argv[-1], distinct=sys.argv[2] == '--distinct')
    elif sys.argv[1:] == ['seeds']:
        reader_seeds()
    elif sys.argv[1:] == ['numbers']:
        number_reproducers()
    elif sys.argv[1:] == ['readers']:
        reader_inputs()
    elif sys.argv[1:] == ['kinds']:
        kind_inputs()
    elif sys.argv[1:] == ['scans']:
        scan_reproducers()
    elif sys.argv[1:] == ['headers']:
        header_reproducers()
    elif sys.argv[1:] == ['cxf']:
        cxf_reproducers()
    elif sys.argv[1:] == ['corvane']:
        corvane_inputs()
    elif sys.argv[1:] == ['preview']:
        preview_inputs(profile(display_tags()), profile([(b'desc', desc('Grey')), (b'wtpt', xyz(0.9642, 1.0, 0.8249)),
                                                         (b'kTRC', curv(2.2))], colour_space=b'GRAY'))
    else:
        main()
