// A scene that holds nothing, so that all memory can be freed on the way to the loading scene.
#pragma once

#include "engine/core/Component.h"

class EmptySceneMgr : public Component {
private:
    void OnFirstRun() override { StartTask(RT_MoveOn()); }
    Task RT_MoveOn();
};
