// Stands in for the game scene, and notes what the player data asks of it.
#pragma once

#include "playerdata/SceneLinks.h"

struct FakeGameScene : GameSceneLink {
    TimedBuffs ActiveBuffs() const override { return buffs; }
    void CountKill() override { ++kills; }
    void ShowGameAlert(const std::string&, std::function<void()> onClose) override { alertButton = std::move(onClose); }
    void CloseOfflineReward() override { offlineRewardClosed = true; }
    bool GiveUpArtifactDungeon() override { return inArtifactDungeon; }

    TimedBuffs buffs;
    int kills = 0;
    std::function<void()> alertButton;  // Empty until an alert shows.
    bool offlineRewardClosed = false;
    bool inArtifactDungeon = false;
};
