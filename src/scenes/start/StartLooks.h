// What the scenes before the game share: the moonlit clearing with the mage, a canvas kept to the safe area, the
// title, the version and the system dialog.
#pragma once

#include "engine/core/Object.h"

class DialogMgr;
class Label;

namespace start {

// The scenes themselves.
void BuildLogoScene(Object& root);
void BuildLoadingScene(Object& root);
void BuildEmptyScene(Object& root);

// The camera, the night sky and the mage, breathing at rest.
void BuildNightStage(Object& root);
// A canvas; the answer is the group on it that keeps clear of the notch and the gesture bar.
Object& BuildSafeCanvas(Object& root);
// The game's name over a soft glow, in the sky beside the moon, with its foot this high above the screen's.
inline constexpr float TitleFoot = 1400;
void BuildTitle(Object& parent);
::Label* BuildVersionLabel(Object& parent);
// A turning mark that says the game is busy.
void BuildBusyMark(Object& parent, const Placement& place);
// Hidden, over all else that the canvas holds: build it last.
DialogMgr& BuildSystemDialog(Object& canvas);

}  // namespace start
