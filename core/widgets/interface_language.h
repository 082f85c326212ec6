#pragma once
// The interface language of the windows beyond their captions: the font their own texts are
// drawn in and the texts the toolkit draws itself.

#include <QFont>
#include <cstdint>

namespace qlt {

// The font of the windows' own texts: the Japanese gothic of the Japanese interface (0), a
// sans-serif of Latin metrics for English (any other flag), which draws units such as "mm" as
// the letters they are.
QFont InterfaceFont(int16_t langFlag, double points = 9);

// Makes the language take effect beyond the captions: the application's font, which every window
// without a font of its own follows, and the toolkit's texts (message box buttons, standard
// dialogs). Called at start-up and when the options change the language.
void UseInterfaceLanguage(int16_t langFlag);

}  // namespace qlt
