// The scenes before the game: the title with the privacy agreement, the loading scene with its tips, and the empty
// scene on the way back to it.
#pragma once

class Engine;

void RegisterStartScenes(Engine& engine);
