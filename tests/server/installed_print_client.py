"""A client of the automation library for installed_library_test.cpp, as a service would print:
loads the document, puts a BMP picture (read by the library's picture module) into its part
"PIC", prints one label to the label printer's queue with printer-model settings, then one to
the PDF printer.

    python3 installed_print_client.py <document.qlt> <picture.bmp> <queue>

The library is the one QLTSERVER_LIBRARY names, else the one installed with the module. Exits 0
when every call answered as it should; says on stderr what did not.
"""

import os
import sys

import qltserver


def expect(answer, wanted, what):
    if answer != wanted:
        sys.exit("%s answered %r, not %r" % (what, answer, wanted))


def main():
    document, picture, queue = sys.argv[1:4]
    qltserver.register_server(os.environ.get("QLTSERVER_LIBRARY"))
    quillet = qltserver.Dispatch("QltServer.Quillet")
    form, parts, printer = quillet.qltForm, quillet.qltParts, quillet.qltPrint
    expect(form.FileName(document), "0", "FileName")
    expect(parts.ImageFile("PIC", picture), 0, "ImageFile")
    expect(form.PrinterName(queue), "0", "PrinterName of the queue")
    expect(form.PrinterFunction(1), 0, "PrinterFunction")
    expect(form.Q450Speed(1, 3), 0, "Q450Speed")
    expect(form.Q450Density(1, 50), 0, "Q450Density")
    expect(printer.Start(1), 0, "Start on the queue")
    expect(form.PrinterFunction(0), 0, "PrinterFunction off")
    expect(form.PrinterName("Quillet PDF"), "0", "PrinterName of the PDF printer")
    expect(printer.Start(1), 0, "Start on the PDF printer")


if __name__ == "__main__":
    main()
