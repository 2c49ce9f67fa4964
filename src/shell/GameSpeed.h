// The one place that decides how fast the game runs: the engine's time scale and its frame rate. Screens and services
// say what they begin and what they end; the speed follows from all that is going on at once, so that no screen can
// lift a stop that another holds, nor slow down a game that something else has stopped. Nothing else sets the time
// scale or the frame rate.
//
// For the time scale, the first of these that holds decides:
// 1. a stop that lasts (the forced update, another device owning the account, the account's deletion): 0, or 0.1 while
//    the forced update lets an artifact dungeon pay out as it gives it up;
// 2. a tutorial or an account dialog: 0;
// 3. the power-save screen: 0.5, or 1.5 while fast play lasts, and 1 while its slider is held;
// 4. fast play: 1.5;
// 5. the battle's own speed: the slow motion of a camera effect, 1.5 for the replay of a dungeon level cleared before;
//    otherwise 1.
//
// The frame rate is the power-save screen's while it shows (30 frames a second while its slider is held, so that the
// slider moves smoothly, else 10), otherwise the game's own: 60 on Android, 50 elsewhere.
//
// What is going on belongs to a scene: each new scene starts from nothing, at 1 and the game's own frame rate, and a
// stop that still holds is raised again by its owner there (the forced update by the remote configuration that the
// loading scene fetches).
#pragma once

#include <bitset>

#include "engine/core/Engine.h"

class GameSpeed final : public Subsystem {
public:
    enum class Cause {
        ForcedUpdate,
        OtherDevice,
        AccountDeletion,
        UpdateGivesUpDungeon,  // only while the forced update holds
        Tutorial,
        AccountDialog,     // the account link and the cloud save
        PowerSave,         // the power-save screen shows, locked
        PowerSaveSliding,  // the slider of the power-save screen is held, until the screen goes
        FastPlay,
        DungeonReplay,
        Count
    };

    static constexpr float FastPlayScale = 1.5f;
    static constexpr float PowerSaveScale = 0.5f;
    static constexpr float ReplayScale = 1.5f;
    static constexpr float GivingUpScale = 0.1f;
    // Frames a second.
    static constexpr int PowerSaveFrameRate = 10;
    static constexpr int SlidingFrameRate = 30;

    GameSpeed();
    static GameSpeed& Get() { return Engine::Current().Get<GameSpeed>(); }

    // Beginning what has begun, or ending what has not, changes nothing.
    void Begin(Cause cause) { Set(cause, true); }
    void End(Cause cause) { Set(cause, false); }
    void Set(Cause cause, bool on);
    bool IsOn(Cause cause) const { return causes_.test(Index(cause)); }

    // Below 1 while a camera effect slows the battle down; 1 for none.
    void SetSlowMotion(float scale);
    float SlowMotion() const { return slowMotion_; }

    float Scale() const;
    bool IsStopped() const { return Scale() == 0; }
    int FrameRate() const;
    // The game's own frame rate, which holds when nothing slows the frames down; the device's to say at start.
    void SetOwnFrameRate(int rate);

private:
    static constexpr size_t Index(Cause cause) { return static_cast<size_t>(cause); }
    void StartScene();
    void Apply() const;

    std::bitset<static_cast<size_t>(Cause::Count)> causes_;
    float slowMotion_ = 1;
    int ownFrameRate_;
};
