#!/usr/bin/env python3
"""Picture labels printed through the automation library: the time and the peak resident memory
of printing each, one process each, on the built-in PDF printer at 300 and at 600 dpi, so that
two builds can be held against each other on the same documents.

    bench/picture_labels.py write BUILD FOLDER
    bench/picture_labels.py measure BUILD FOLDER [--repeat N] [--only NAME,...]

`write` runs BUILD/bench/write_picture_labels, which makes the documents in FOLDER: a
24-megapixel camera photo as a new part of size 0 (photo_of_size_0), a 5 cm logo of that photo
(photo_logo_5cm) and of a 6000 x 4000 PNG (png_logo_5cm), that photo over an A4 label
(a4_photo), two 12-megapixel photos covering an A4 label (a4_two_photos) and forty image parts
10 cm square of one 8000 x 8000 PNG (forty_pictures); the shipped sample label is measured with
them (sample).

`measure` runs, for each document and resolution, a Python client under /usr/bin/time -v with
settings and folders of its own: FileName, then Start of one label, whose PDF it removes. It
prints a row each: the client's own times of FileName and Start, their answers (or the
library's error), the process's wall time and its maximum resident set size. BUILD is a Release
build folder holding libqltserver.so and libqltclient.so; any build of the library takes the
documents. A client that has not finished after 120 seconds is stopped.
"""

import json
import os
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SAMPLE = os.path.join(TOP, "resources", "samples", "sample.qlt")
NAMES = ["sample", "photo_of_size_0", "photo_logo_5cm", "png_logo_5cm", "a4_photo", "a4_two_photos", "forty_pictures"]
RESOLUTIONS = [300, 600]
PATIENCE = 120.0

CLIENT = r"""
import json, os, sys, time
import qltserver
qltserver.register_server(os.environ["QLTSERVER_LIBRARY"])
quillet = qltserver.Dispatch("QltServer.Quillet")
answers = {}
started = time.monotonic()
try:
    answers["FileName"] = quillet.qltForm.FileName(sys.argv[1])
    loaded = time.monotonic()
    answers["FileName_s"] = loaded - started
    if answers["FileName"] == "0":
        answers["Start"] = quillet.qltPrint.Start(1, 1)
        answers["Start_s"] = time.monotonic() - loaded
except qltserver.QltError as error:
    answers["error"] = str(error)
print(json.dumps(answers))
"""


def private_environment(root, dpi):
    environment = dict(os.environ)
    for variable, name in (("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "runtime")):
        path = os.path.join(root, name)
        os.makedirs(path, mode=0o700, exist_ok=True)
        environment[variable] = path
    pdf = os.path.join(root, "pdf")
    os.makedirs(pdf)
    os.makedirs(os.path.join(root, "config", "Quillet"), exist_ok=True)
    with open(os.path.join(root, "config", "Quillet", "Quillet.ini"), "w") as settings:
        settings.write("[PdfPrinter]\nFolder=%s\nResolution=%d\n" % (pdf, dpi))
    # No print server is asked: the built-in PDF printer alone.
    environment["CUPS_SERVER"] = os.path.join(root, "no-print-server")
    environment["QT_QPA_PLATFORM"] = "offscreen"
    environment["PYTHONDONTWRITEBYTECODE"] = "1"
    environment["PYTHONPATH"] = os.path.join(TOP, "server", "python")
    return environment


def measure_one(build, document, dpi):
    with tempfile.TemporaryDirectory() as root:
        environment = private_environment(root, dpi)
        environment["QLTSERVER_LIBRARY"] = os.path.join(build, "server", "library", "libqltserver.so")
        environment["QLTCLIENT_LIBRARY"] = os.path.join(build, "server", "client", "libqltclient.so")
        timing = os.path.join(root, "time.txt")
        try:
            answer = subprocess.run(["/usr/bin/time", "-v", "-o", timing, sys.executable, "-c", CLIENT, document],
                                    env=environment, capture_output=True, text=True, timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            return {"error": "no answer in %d s" % PATIENCE}
        try:
            row = json.loads(answer.stdout.strip().splitlines()[-1])
        except (IndexError, ValueError):
            row = {"error": answer.stderr.strip()[-300:]}
        with open(timing) as f:
            for line in f:
                name, _, value = line.strip().rpartition(": ")
                if name == "Maximum resident set size (kbytes)":
                    row["peak_mib"] = int(value) / 1024
                elif name.startswith("Elapsed (wall clock) time"):
                    minutes, _, seconds = value.rpartition(":")
                    row["wall_s"] = float(minutes or 0) * 60 + float(seconds)
        return row


def seconds(row, key):
    return "%.2f s" % row[key] if key in row else "-"


def measure(build, folder, repeat, only):
    print("| document | dpi | FileName | Start | answers | wall | peak RSS |")
    print("|---|---|---|---|---|---|---|")
    for name in only or NAMES:
        document = SAMPLE if name == "sample" else os.path.join(folder, name + ".qlt")
        for dpi in RESOLUTIONS:
            for _ in range(repeat):
                row = measure_one(build, document, dpi)
                answers = row.get("error") or "%s / %s" % (row.get("FileName", "-"), row.get("Start", "-"))
                print("| %s | %d | %s | %s | %s | %s | %s |" % (
                    name, dpi, seconds(row, "FileName_s"), seconds(row, "Start_s"), answers, seconds(row, "wall_s"),
                    "%.0f MiB" % row["peak_mib"] if "peak_mib" in row else "-"), flush=True)


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "write":
        subprocess.run([os.path.join(sys.argv[2], "bench", "write_picture_labels"), sys.argv[3]], check=True)
    elif len(sys.argv) >= 4 and sys.argv[1] == "measure":
        repeat = int(sys.argv[sys.argv.index("--repeat") + 1]) if "--repeat" in sys.argv else 1
        only = sys.argv[sys.argv.index("--only") + 1].split(",") if "--only" in sys.argv else None
        measure(os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3]), repeat, only)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
