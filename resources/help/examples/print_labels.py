"""print_labels.py: prints ten labels of a Quillet document, with a serial number of their own,
through the automation library.

    PYTHONPATH=PREFIX/lib/python3.11/site-packages python3 print_labels.py [document.qlt] [serial]

PREFIX is where the library was installed (cmake --install ... --prefix PREFIX); with the prefix
$HOME/.local python3 finds the module without PYTHONPATH. The module finds libqltclient.so in the
lib folder it was installed with, or through QLTCLIENT_LIBRARY; the library registered is the one
installed with the module, or the one QLTSERVER_LIBRARY names. The document's part of per-print
data named "Serial" gets the serial number.
"""
import os
import sys

import qltserver

document = sys.argv[1] if len(sys.argv) > 1 else "sample.qlt"
serial = sys.argv[2] if len(sys.argv) > 2 else "SN-000777"

try:
    # Once per user: records the library where Dispatch finds it.
    qltserver.register_server(os.environ.get("QLTSERVER_LIBRARY"))
    quillet = qltserver.Dispatch("QltServer.Quillet")

    # Load the document: "0", or "-1" to "-3" saying why not.
    loaded = quillet.qltForm.FileName(document)
    if loaded != "0":
        sys.exit("%s cannot be loaded (%s)" % (document, loaded))

    # Set the per-print data: "0", "-2" no part has the name, "-3" the data is refused.
    stored = quillet.qltParts.PrintData("Serial", serial)
    if stored != "0":
        sys.exit("the serial number %s is refused (%s)" % (serial, stored))

    # Print ten labels (the 1 counts labels, not pages); the job ends with the call.
    printed = quillet.qltPrint.Start(10, 1)
    if printed != 0:
        sys.exit("the job is refused (%d)" % printed)
except qltserver.QltError as error:
    sys.exit("the library failed: %s" % error)
