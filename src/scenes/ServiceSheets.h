// What the player sees of the local outside services: the sign-in's account chooser, the test store's purchase sheet
// and the ad's placeholder. They lie over whatever scene is up, on a canvas that outlives scene changes, and each
// shows while its service waits for the player.
#pragma once

class Engine;
class LocalPlatform;

// The platform must outlive the engine.
void BuildServiceSheets(Engine& engine, LocalPlatform& platform);
