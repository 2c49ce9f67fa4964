// How the player data reaches the layers above it. A class plugs itself in by inheriting one of these interfaces:
// it is Current() from its construction to its destruction, and the player data copes when there is none.
#pragma once

#include <functional>
#include <string>

template <class Interface>
class SceneLink {
public:
    static Interface* Current() { return static_cast<Interface*>(current_); }

    SceneLink(const SceneLink&) = delete;
    SceneLink& operator=(const SceneLink&) = delete;

protected:
    SceneLink() { current_ = this; }
    virtual ~SceneLink() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline SceneLink* current_ = nullptr;
};

// The timed boosts in force.
struct TimedBuffs {
    bool blessAtk = false;
    bool blessCure = false;
    bool intBuff = false;
    float intBuffPower = 0;  // 0.5 adds half of the attack.
};

// The game scene.
class GameSceneLink : public SceneLink<GameSceneLink> {
public:
    virtual TimedBuffs ActiveBuffs() const = 0;
    // Counts one "kill_mob" for the main quest, then for the daily missions.
    virtual void CountKill() = 0;
    // The in-game dialog's one-button alert; the message is already localized.
    virtual void ShowGameAlert(const std::string& message, std::function<void()> onClose) = 0;
    // When the offline-reward popup is showing, takes its plain reward and closes it.
    virtual void CloseOfflineReward() = 0;
    // Gives up the artifact dungeon when that is the mode, and answers whether it was. The give-up ends the game
    // speed's `UpdateGivesUpDungeon` once the stage is back.
    virtual bool GiveUpArtifactDungeon() = 0;
};

// The system dialog of the scenes outside the game.
class SystemDialogLink : public SceneLink<SystemDialogLink> {
public:
    using Answer = std::function<void(bool ok)>;

    virtual bool isPopupDialog() const = 0;
    virtual void ShowAlert(const std::string& title, const std::string& message, Answer answer,
                           const std::string& okText) = 0;
    virtual void ShowConfirm(const std::string& title, const std::string& message, Answer answer,
                             const std::string& okText, const std::string& noText) = 0;
};

inline bool IsSystemDialogOpen() {
    const auto* dialog = SystemDialogLink::Current();
    return dialog && dialog->isPopupDialog();
}
