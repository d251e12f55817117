// The file dialog and the progress dialog.
#pragma once

#include "platform/wswidgets.h"

namespace ws {

// Presses the progress dialog's cancel button: the dialog hides.
void cancelWorking(WSCworkingDialog* dialog);
// The value the progress dialog's bar shows.
int shownProgress(WSCworkingDialog* dialog);

}  // namespace ws
