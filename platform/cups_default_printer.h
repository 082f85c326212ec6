#pragma once
// The printer a user has chosen as the default on this machine, as the CUPS client library reads
// the choice: the LPDEST variable, else PRINTER (other than "lp"), else the last "Default" line
// of the user's lpoptions file (~/.cups/lpoptions), else of the machine's (lpoptions in the CUPS
// server root, CUPS_SERVERROOT else /etc/cups). Read here so that the scheduler is asked only
// for what it alone knows, in requests whose answers are read within bounds.

#include <QString>

namespace qlt {

// The printer's name (without an instance the choice may name); empty when none is chosen.
QString ChosenDefaultPrinter();

}  // namespace qlt
