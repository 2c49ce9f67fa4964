/*
 * Frees unused memory between two short waits, then loads the loading scene.
 */
#include "shell/flow/EmptySceneMgr.h"

#include "engine/core/Engine.h"
#include "playerdata/AppDefines.h"

Task EmptySceneMgr::RT_MoveOn() {
    co_await Seconds(1);
    ReleaseUnusedMemory();
    co_await Seconds(0.5f);
    Engine::Current().LoadScene(AppDefines::constSceneName::Loading);
}
