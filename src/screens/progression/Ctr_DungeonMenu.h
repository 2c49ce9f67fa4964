// The dungeon menu, and the overlay of a running dungeon.
#pragma once

#include "battle/InGameMgr.h"
#include "engine/core/Component.h"

class Ctr_DungeonMenu : public Component {
public:
    void RefreshUI() {}
    void ShowDungeonGame(bool /*view*/, bool /*goldDun*/) {}
    void ClearDungeonGame(bool /*goldDun*/) {}
    void ShowFirstClearBossDungeon() {}
    void CheckAutoReplay(InGameMgr::GameMode /*lastMode*/, bool stageGamePlay) {
        if (stageGamePlay) Battle().InitGame(false);
    }
    void ForceStopDunGameResume() {}

    int64_t NowDunGetStone = 0;
    Object* Obj_LockBoss = nullptr;
    Object* Obj_LockBtnArtifact = nullptr;
};
