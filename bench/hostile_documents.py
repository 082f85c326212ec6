#!/usr/bin/env python3
"""Hostile documents: the files that once made the programs stop answering or eat memory while a
user waited, and how long each now takes to open and how much memory at its peak.

    bench/hostile_documents.py write FOLDER
    xvfb-run -a bench/hostile_documents.py measure BUILD FOLDER [--repeat N]

`write` makes the inputs in FOLDER (the 2 GB document is sparse: it takes no disk):

    fifo.qlt             a FIFO named like a document
    block_2gb.qlt        the sample document whose picture block really is 2 GB
    empty_huge_box.qlt   the sample with a 46-byte metafile whose box claims 6347 x 7928 pixels
    rectangles.qlt       the same box with a few rectangles in it
    png_8192.qlt         the sample with an 8192 x 8192 PNG of about 80 KB
    damaged_png.qlt      the same PNG cut short in its pixel data
    damaged_interlaced.qlt  the same picture interlaced (Adam7), cut short in its pixel data
    png_text_2gb.qlt     the sample with an 8 KB PNG of 64 x 64 pixels whose text chunk claims 2 GB
    jpeg_segments.qlt    the sample with a 16 MB JPEG of 4-byte comment segments and no frame
    dashed_line.qlt      the sample with a 134-byte metafile of 17386 x 100 pixels that
                         GraphicsMagick draws (a record our player does not know): a dashed line
    datamatrix_100.qlt   100 DataMatrix parts, each just under the bound on one symbol's
                         pictures, together many times a label's (the fuzz regression input)
    sample.qlt           the sample itself, for comparison

`measure` opens each, every time in a new process with settings and folders of its own:
through QuilletLight started with the document (on the X server of DISPLAY: the time until its
first window shows, the main window or a message box, and the process's peak resident memory
once it has settled), through the automation library's Python module (the time of FileName, then
of PreviewToForm drawing label 1 into a raster of 200 x 200 pixels at 100 %, and the peak
resident memory of the process) and in the open dialog's preview (file_preview_bench).
BUILD is a Release build folder holding QuilletLight, libqltserver.so, libqltclient.so and
file_preview_bench. A program that has not answered after 30 seconds is stopped.
"""

import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SAMPLE = os.path.join(TOP, "resources", "samples", "sample.qlt")
PATIENCE = 30.0
NAMES = ["sample.qlt", "fifo.qlt", "block_2gb.qlt", "empty_huge_box.qlt", "rectangles.qlt", "png_8192.qlt",
         "damaged_png.qlt", "damaged_interlaced.qlt", "png_text_2gb.qlt", "jpeg_segments.qlt", "dashed_line.qlt",
         "datamatrix_100.qlt"]
CROWDED_LABEL = os.path.join(TOP, "tests", "fuzz", "regressions", "file_preview",
                             "datamatrix_100_parts_near_the_picture_bound.qlt")

# Adam7: where each pass starts and how far apart its pixels lie, across and down.
ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


# --- the inputs ---------------------------------------------------------------------------

def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def png(width, height, block, interlaced=False, before_data=b""):
    """An 8-bit grey PNG, white with a black block of block (w, h) pixels in its top-left corner;
    before_data goes between its header and its picture data."""
    bw, bh = block
    rows = zlib.compressobj(9)
    data = []
    for x0, y0, dx, dy in ADAM7 if interlaced else [(0, 0, 1, 1)]:
        across = len(range(x0, width, dx))
        if across == 0:
            continue
        dark_pixels = len(range(x0, min(bw, width), dx))
        dark = b"\0" + b"\0" * dark_pixels + b"\xff" * (across - dark_pixels)
        light = b"\0" + b"\xff" * across
        data.extend(rows.compress(dark if y < bh else light) for y in range(y0, height, dy))
    data.append(rows.flush())
    header = struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 1 if interlaced else 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + before_data + chunk(b"IDAT", b"".join(data)) +
            chunk(b"IEND", b""))


def metafile(width, height, units_per_inch, records):
    """A placeable metafile of the records (function, [words]) and its end record."""
    body = b""
    largest = 3
    for function, words in records:
        largest = max(largest, 3 + len(words))
        body += struct.pack("<IH", 3 + len(words), function) + b"".join(struct.pack("<h", w) for w in words)
    body += struct.pack("<IH", 3, 0)
    placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, width, height, units_per_inch, 0)
    checksum = 0
    for i in range(0, 20, 2):
        checksum ^= struct.unpack_from("<H", placeable, i)[0]
    header = struct.pack("<HHHIHIH", 1, 9, 0x300, 9 + len(body) // 2, 8, largest, 0)
    return placeable + struct.pack("<H", checksum) + header + body


BOX = (6347, 7928)


def rectangles():
    w, h = BOX
    return [(0x020B, [0, 0]), (0x020C, [h, w]),
            (0x02FA, [5, 0, 0, 0, 0]), (0x012D, [0]),   # no outline
            (0x02FC, [0, 0, 0, 0]), (0x012D, [1]),      # solid black
            (0x041B, [h // 2, w // 2, 0, 0]), (0x041B, [h, w, h - 100, w - 100]), (0x041B, [6100, 3100, 6000, 3000])]


# A metafile found by fuzzing: a box of 17386 x 100 pixels (its left edge past its right), a
# record our player does not know, so that GraphicsMagick draws it, and one dashed line.
DASHED_LINE_METAFILE = bytes.fromhex(
    "d7cdc69a49454e4400006400640060000000000071570100090000037100000008000a0000000000050000000b02"
    "00000000050000000c026400640008000000fa02000003003c0019005a0004000000f001020008000000fa020100"
    "0000000000000000040000002f0102000500000014025f0032000500000013025f005f00030000000000")


def sample_records():
    """The sample document up to its one picture block (the records)."""
    with open(SAMPLE, "rb") as f:
        document = f.read()
    return document[:document.index(b"\x89PNG") - 4]


def sample_with(picture):
    """The sample document with its picture replaced."""
    return sample_records() + struct.pack("<i", len(picture)) + picture


def write(folder):
    os.makedirs(folder, exist_ok=True)
    shutil.copyfile(SAMPLE, os.path.join(folder, "sample.qlt"))
    shutil.copyfile(CROWDED_LABEL, os.path.join(folder, "datamatrix_100.qlt"))
    large_png = png(8192, 8192, (4096, 4096))
    interlaced_png = png(8192, 8192, (4096, 4096), interlaced=True)
    # A text chunk whose length field claims 2 GB; its few bytes run on into the picture data.
    text_2gb = struct.pack(">I", 0x7FFFFFFF) + b"tEXt" + b"Comment\0" + b"x" * 8000
    # Comment segments of no data, each a marker and a length of 2, then the end of the image.
    jpeg_segments = b"\xff\xd8" + b"\xff\xfe\x00\x02" * (4 << 20) + b"\xff\xd9"
    files = {
        "empty_huge_box.qlt": sample_with(metafile(BOX[0], BOX[1], 96, [])),
        "rectangles.qlt": sample_with(metafile(BOX[0], BOX[1], 96, rectangles())),
        "png_8192.qlt": sample_with(large_png),
        "damaged_png.qlt": sample_with(large_png[:len(large_png) * 3 // 4]),
        "damaged_interlaced.qlt": sample_with(interlaced_png[:len(interlaced_png) * 3 // 4]),
        "png_text_2gb.qlt": sample_with(png(64, 64, (16, 16), before_data=text_2gb)),
        "jpeg_segments.qlt": sample_with(jpeg_segments),
        "dashed_line.qlt": sample_with(DASHED_LINE_METAFILE),
        "empty_huge_box.wmf": metafile(BOX[0], BOX[1], 96, []),
        "rectangles.wmf": metafile(BOX[0], BOX[1], 96, rectangles()),
    }
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    # The picture block of 2 GB: a length field, then a hole in the file.
    records = sample_records()
    with open(os.path.join(folder, "block_2gb.qlt"), "wb") as f:
        f.write(records + struct.pack("<i", 0x7FFFFFFF))
        f.truncate(len(records) + 4 + 0x7FFFFFFF)
    fifo = os.path.join(folder, "fifo.qlt")
    if not os.path.exists(fifo):
        os.mkfifo(fifo)


# --- the measurements ---------------------------------------------------------------------

def private_environment(root):
    environment = dict(os.environ)
    for variable, name in (("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "runtime")):
        path = os.path.join(root, name)
        os.makedirs(path, mode=0o700, exist_ok=True)
        environment[variable] = path
    # No print server is asked: the built-in PDF printer alone.
    environment["CUPS_SERVER"] = os.path.join(root, "no-print-server")
    environment["QUILLET_NO_SPLASH"] = "1"
    return environment


def status_kib(pid, field):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith(field):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def cpu_ticks(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])
    except OSError:
        return -1


def visible_window(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True, text=True)
    windows = found.stdout.split()
    if not windows:
        return None
    name = subprocess.run(["xdotool", "getwindowname", windows[-1]], capture_output=True, text=True).stdout.strip()
    return name or "(untitled)"


def measure_light(build, document):
    program = os.path.join(build, "light", "program", "QuilletLight")
    with tempfile.TemporaryDirectory() as root:
        environment = private_environment(root)
        environment["QT_QPA_PLATFORM"] = "xcb"
        started = time.monotonic()
        process = subprocess.Popen([program, document], env=environment, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        window = None
        shown = None
        while time.monotonic() - started < PATIENCE and process.poll() is None:
            window = visible_window(process.pid)
            if window is not None:
                shown = time.monotonic() - started
                break
            time.sleep(0.01)
        # Settled: no processor time used for half a second.
        last, quiet = cpu_ticks(process.pid), time.monotonic()
        while shown is not None and time.monotonic() - quiet < 0.5 and time.monotonic() - started < PATIENCE:
            time.sleep(0.05)
            ticks = cpu_ticks(process.pid)
            if ticks != last:
                last, quiet = ticks, time.monotonic()
        peak = status_kib(process.pid, "VmHWM:")
        process.kill()
        process.wait()
    return {"seconds": shown, "peak_mib": peak / 1024, "window": window}


PYTHON_CLIENT = r"""
import json, os, sys, time
import qltserver
qltserver.register_server(os.environ["QLTSERVER_LIBRARY"])
quillet = qltserver.Dispatch("QltServer.Quillet")
form = quillet.qltForm
def kib(field):
    with open("/proc/self/status") as f:
        return int(next(l for l in f if l.startswith(field)).split()[1])
with open("/proc/self/clear_refs", "w") as f:
    f.write("5")
before = kib("VmRSS:")
started = time.monotonic()
code = form.FileName(sys.argv[1])
loaded = time.monotonic()
drawn = None
if code == "0":
    drawn = quillet.qltPrint.PreviewToForm(qltserver.Raster(200, 200), 100)
print(json.dumps({"seconds": loaded - started, "code": code, "preview_seconds": time.monotonic() - loaded,
                  "preview_code": drawn, "peak_mib": kib("VmHWM:") / 1024,
                  "rise_mib": (kib("VmHWM:") - before) / 1024}))
"""


def measure_python(build, document):
    with tempfile.TemporaryDirectory() as root:
        environment = private_environment(root)
        environment.update({"QT_QPA_PLATFORM": "offscreen", "PYTHONDONTWRITEBYTECODE": "1",
                            "PYTHONPATH": os.path.join(TOP, "server", "python"),
                            "QLTSERVER_LIBRARY": os.path.join(build, "server", "library", "libqltserver.so"),
                            "QLTCLIENT_LIBRARY": os.path.join(build, "server", "client", "libqltclient.so")})
        try:
            answer = subprocess.run([sys.executable, "-c", PYTHON_CLIENT, document], env=environment,
                                    capture_output=True, text=True, timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            return {"seconds": None}
        try:
            return json.loads(answer.stdout.strip().splitlines()[-1])
        except (IndexError, ValueError):
            return {"seconds": None, "error": answer.stderr.strip()[-300:]}


def measure_preview(build, document):
    program = os.path.join(build, "bench", "file_preview_bench")
    with tempfile.TemporaryDirectory() as root:
        environment = private_environment(root)
        environment["QT_QPA_PLATFORM"] = "offscreen"
        try:
            answer = subprocess.run([program, document, "--benchmark_format=json", "--benchmark_repetitions=1"],
                                    env=environment, capture_output=True, text=True, timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            return {"seconds": None}
        try:
            runs = [b for b in json.loads(answer.stdout)["benchmarks"] if b.get("run_type") == "iteration"]
            first = runs[0]
            return {"seconds": first["real_time"] / 1000, "peak_mib": first["peak_MiB"], "result": first["result"]}
        except (ValueError, KeyError, IndexError):
            return {"seconds": None, "error": answer.stderr.strip()[-300:]}


def shown(value, unit="s", digits=2):
    return "no answer" if value is None else ("%.*f %s" % (digits, value, unit))


def measure(build, folder, repeat):
    print("| input | QuilletLight: first window | peak | window | Python FileName | code | PreviewToForm | code "
          "| peak (rise) | preview | peak rise |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for name in NAMES:
        document = os.path.join(folder, name)
        for _ in range(repeat):
            light = measure_light(build, document)
            python = measure_python(build, document)
            preview = measure_preview(build, document)
            print("| %s | %s | %s | %s | %s | %s | %s | %s | %s (%s) | %s | %s |" % (
                name, shown(light["seconds"]), shown(light["peak_mib"], "MiB", 0), light.get("window"),
                shown(python.get("seconds")), python.get("code", python.get("error", "-")),
                shown(python.get("preview_seconds")), python.get("preview_code", "-"),
                shown(python.get("peak_mib"), "MiB", 0), shown(python.get("rise_mib"), "MiB", 0),
                shown(preview.get("seconds")), shown(preview.get("peak_mib"), "MiB", 0)), flush=True)


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "write":
        write(sys.argv[2])
    elif len(sys.argv) >= 4 and sys.argv[1] == "measure":
        repeat = int(sys.argv[sys.argv.index("--repeat") + 1]) if "--repeat" in sys.argv else 1
        if shutil.which("xdotool") is None or "DISPLAY" not in os.environ:
            sys.exit("measure needs xdotool and an X server (run it under xvfb-run -a)")
        measure(os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3]), repeat)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
