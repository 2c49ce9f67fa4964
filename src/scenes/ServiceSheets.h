// What the player sees of the local outside services: the sign-in's account chooser, the test store's purchase sheet
// and the ad's placeholder. They lie over whatever scene is up, on a canvas that outlives scene changes, and each
// shows while its service waits for the player. A real service draws its own, so a bundle gets the sheets of the
// local services it holds only.
#pragma once

class Engine;
struct Platform;

// The bundle's services must outlive the engine.
void BuildServiceSheets(Engine& engine, Platform& platform);
