#pragma once
// The start-up steps both editions take, in this order: the language read for the refusals,
// the refusals beside a running copy of the same program or a main window of either edition,
// the tables, the work folder and the settings, and a printer that can be used to start with.
// Each edition adds its own steps around them (the editor's splash window, the main window it
// shows at the end).

#include <QString>
#include <QStringView>
#include <optional>

#include "core/printer_setup.h"

namespace qlt {

// The caption with which the main windows of both editions begin.
inline constexpr QStringView kEditionCaption = u"ORVANE KASTEL  Quillet";

// Reads the language, then refuses the start with a box of the critical-stop icon that quotes
// `programTitle` ("Quillet", "Quillet Light") when `previousInstance` says another process of
// this program runs, or when a main window of either edition is found. True when refused: the
// program must end.
bool RefuseStart(const QString& programTitle, bool previousInstance);

// The part tables sized, the work folder made, the start-up tables built, then the language,
// dialog style and unit read again from the settings; the language takes effect on the windows'
// font and the toolkit's own texts. A settings file that is not a regular file is told once: the
// program runs on its defaults.
void PrepareProgramState();

// The printer the program starts with, which new documents take until a page set-up chooses
// another: the print system's default printer when it can be used; when it cannot, message 134
// (naming how the print server failed, when it did) and the first of the installed printers, in
// their order, that can. Message 1 when no printer is installed, message 4 when none works:
// nothing, and the program must end.
std::optional<PrinterSetup> UsableStartPrinter();

}  // namespace qlt
