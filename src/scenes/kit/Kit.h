// Everything that a screen is built from; see docs/kit.md.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/kit/Motion.h"
#include "scenes/kit/Pieces.h"
#include "shell/widgets/Children.h"
