#include "platform/frame.h"

namespace ws {

void styleTitledFrame(QGroupBox* box) {
    // The border runs through the middle of the title line, as on the system's
    // original toolkit; children keep their places from the frame's top-left.
    static const QString sheet = QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 7px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 8px; padding: 0 2px; }");
    box->setStyleSheet(sheet);
}

}  // namespace ws
