// The look of titled frames: the title stands on the frame's top border.
#pragma once

#include <QGroupBox>

namespace ws {

void styleTitledFrame(QGroupBox* box);

}  // namespace ws
