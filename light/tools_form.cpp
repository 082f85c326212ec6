#include "light/tools_form.h"

#include <algorithm>

namespace qlt::light {

void ToolsForm::loadImageControl(int index) { imageControls_ = std::max(imageControls_, index + 1); }

void ToolsForm::loadOleControl(int index) { oleControls_ = std::max(oleControls_, index + 1); }

}  // namespace qlt::light
