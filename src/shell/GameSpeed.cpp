/*
 * Holds a set of causes, a slow-motion factor and the game's own frame rate, and derives both
 * engine settings from them. Each change ends in Apply, which works both out afresh, so the order
 * in which causes begin and end does not matter.
 */
#include "shell/GameSpeed.h"

GameSpeed::GameSpeed() : ownFrameRate_(Engine::Current().frameRate) {
    Engine::Current().OnSceneLoaded([this](Object&) { StartScene(); });
}

void GameSpeed::Set(Cause cause, bool on) {
    causes_.set(Index(cause), on);
    Apply();
}

void GameSpeed::SetSlowMotion(float scale) {
    slowMotion_ = scale;
    Apply();
}

float GameSpeed::Scale() const {
    using enum Cause;
    if (IsOn(OtherDevice) || IsOn(AccountDeletion)) return 0;
    if (IsOn(ForcedUpdate)) return IsOn(UpdateGivesUpDungeon) ? GivingUpScale : 0;
    if (IsOn(Tutorial) || IsOn(AccountDialog)) return 0;
    if (IsOn(PowerSave)) {
        if (IsOn(PowerSaveSliding)) return 1;
        return IsOn(FastPlay) ? FastPlayScale : PowerSaveScale;
    }
    if (IsOn(FastPlay)) return FastPlayScale;
    // Slow motion replaces the replay's speed instead of multiplying it: a factor of 0.3 during a
    // replay gives 0.3, not 0.45.
    if (slowMotion_ < 1) return slowMotion_;
    return IsOn(DungeonReplay) ? ReplayScale : 1;
}

int GameSpeed::FrameRate() const {
    if (IsOn(Cause::PowerSaveSliding)) return SlidingFrameRate;
    if (IsOn(Cause::PowerSave)) return PowerSaveFrameRate;
    return ownFrameRate_;
}

void GameSpeed::SetOwnFrameRate(int rate) {
    ownFrameRate_ = rate;
    Apply();
}

void GameSpeed::StartScene() {
    // ownFrameRate_ is kept, since Apply needs it for the new scene.
    causes_.reset();
    slowMotion_ = 1;
    Apply();
}

void GameSpeed::Apply() const {
    SetTimeScale(Scale());
    Engine::Current().frameRate = FrameRate();
}
