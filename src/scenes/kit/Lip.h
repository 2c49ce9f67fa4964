// The lipped shape that buttons and tabs share.
#pragma once

#include "scenes/kit/Controls.h"

namespace kit {

std::string LipSprite(Hue hue);

// The face of the shape, inside its outline.
inline Placement AboveLip() {
    return Fill(14, 8, 14, 16);
}

}  // namespace kit
