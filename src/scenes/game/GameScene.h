// The scene that the game is played in: the battle's world, and the frame with every screen over it.
#pragma once

class Engine;

// Registers the scene and the templates that it asks for.
void RegisterGameScene(Engine& engine);
