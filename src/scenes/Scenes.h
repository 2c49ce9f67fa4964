// The game's scenes and templates, by the names that the behaviour asks for them.
#pragma once

class Engine;

// Registers them all and asks for the first scene.
void StartScenes(Engine& engine);
