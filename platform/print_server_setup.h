#pragma once
// Whether this machine has a print server set up for the programs to ask when they name none:
// one named by the environment (CUPS_SERVER) or by a CUPS client settings file (client.conf of
// the user or of the CUPS server root), a scheduler installed (cupsd.conf in the CUPS server
// root: CUPS_SERVERROOT, else /etc/cups), or the CUPS client's default local socket
// (/run/cups/cups.sock), which the client asks whenever it is there. A machine without one has
// no print server that could fail to answer: its printers are the built-in one alone.

namespace qlt {

bool PrintServerSetUp();

}  // namespace qlt
