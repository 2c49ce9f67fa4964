#include "playtest/Bot.h"

#include <fmt/format.h>

#include "battle/InGameUiMgr.h"
#include "engine/ui/Inspect.h"
#include "playerdata/AppDataMgr.h"
#include "playtest/Driver.h"
#include "playtest/Habits.h"
#include "screens/progression/Ctr_Tuto.h"

namespace {

constexpr double TurnSeconds = 2;
constexpr int MostRowsTried = 60;

class Bot : Habits {
public:
    explicit Bot(Driver& game) : Habits(game) {}

    void Play(double seconds) {
        const double end = game_.SecondsPlayed() + seconds;
        for (int turn = 0; game_.IsRunning() && game_.SecondsPlayed() < end; ++turn) {
            if (InGame()) PlayTurn(turn);
            if (game_.IsRunning()) game_.Wait(TurnSeconds);
        }
    }

    BotReport Report() const {
        const bool loaded = AppDataMgr::InstanceOrNull() && AppData().LoadComplete;
        return {loaded ? Player().Max_Stage.Number() : 0, Taps()};
    }

private:
    void PlayTurn(int turn) {
        if (Frame().TutoCtr->IsActive()) return FollowTutorial();
        Settle();
        CloseWindows();
        DoChore(turn);
        Settle();
        Tap("BtnClick_BossStart");
    }

    // Upgrades every other turn; the rest in turn.
    void DoChore(int turn) {
        if (turn % 2 == 0) return Upgrade();
        switch (turn / 2 % 7) {
            case 0: return ClaimQuest();
            case 1: return Summon();
            case 2: return Equip();
            case 3: return Bless();
            case 4: return ClaimMissions();
            case 5: return ClaimBook();
            default: return PlayFast();
        }
    }

    void OpenTab(InGameUiMgr::MenuTab tab) { Tap(fmt::format("OnClickMenuTab({})", static_cast<int>(tab))); }

    void Upgrade() {
        OpenTab(InGameUiMgr::StatusTab);
        Tap("OnClickTab_Status");
        Hold("BtnClick", 1.5, 0);  // attack
        Hold("BtnClick", 0.8, 1);  // health
        for (int row = 2; row < 7; ++row) Hold("BtnClick", 0.2, row);
    }

    // A quest that isn't done leads to its screen instead, which the next turn closes.
    void ClaimQuest() {
        if (Tap("BtnClick_GetReward")) Settle();
    }

    void Summon() {
        OpenTab(InGameUiMgr::ShopTab);
        Tap("OnClickTab_Gacha");
        for (const char* summon :
             {"BtnClick_SkillGachaAD", "BtnClick_SoulGachaAD", "BtnClick_SkillGacha10", "BtnClick_SoulGacha10"}) {
            if (!Tap(summon)) continue;
            Settle();
            if (game_.WaitFor("BtnClick_Close", 10)) Tap("BtnClick_Close");
        }
        OpenTab(InGameUiMgr::StatusTab);
    }

    // Levels up what it can, and fills the empty slots from the strongest owned down.
    void Equip() {
        for (const InGameUiMgr::MenuTab tab : {InGameUiMgr::SkillTab, InGameUiMgr::SoulTab}) {
            OpenTab(tab);
            if (Tap("BtnClick_UpgradeAll")) Settle();
            FillSlots();
        }
        OpenTab(InGameUiMgr::StatusTab);
    }

    void FillSlots() {
        const int rows = static_cast<int>(LiveControls("BtnClick").size());
        for (int row = rows - 1; row >= std::max(0, rows - MostRowsTried); --row) {
            if (!Tap("BtnClick", row)) continue;
            const bool equipped = Tap("BtnClick_Equip");
            const bool slotsFull = equipped && IsLive("SelectSlot(0)");
            while (Tap("ClosePopup")) {
            }
            if (slotsFull) return;
        }
    }

    void Bless() {
        if (!Tap("BtnClick_Bless")) return;
        for (const char* blessing : {"BtnClick_ATK", "BtnClick_Gold", "BtnClick_Cure"}) {
            if (Tap(blessing)) Settle();
        }
        Tap("BtnClick_Close");
    }

    void PlayFast() {
        if (!Frame().IsFastPlay() && Tap("BtnClick_PlayFastAD")) Settle();
    }

    void ClaimMissions() {
        if (!Tap("BtnClick_Mission")) return;
        for (const char* tab :
             {"OnClickTab_Day", "OnClickTab_Stage", "OnClickTab_Stage2", "OnClickTab_Battle", "OnClickTab_Battle2"}) {
            if (!Tap(tab)) continue;
            for (const char* claim : {"BtnClick_GetAllDay", "BtnClick_GetReward", "BtnClick_GetRewardAd"}) {
                for (int most = 20; most > 0 && Tap(claim); --most) Settle();
            }
        }
        Tap("BtnClick_Close");
    }

    void ClaimBook() {
        if (!Tap("BtnClick_Book")) return;
        for (const char* tab : {"OnClickTab_Skill", "OnClickTab_Soul"}) {
            if (!Tap(tab)) continue;
            for (int most = 20; most > 0 && Tap("BtnClick_GetReward"); --most) Settle();
        }
        Tap("BtnClick_Close");
    }
};

}  // namespace

BotReport PlayBot(Driver& game, double minutes) {
    Bot bot(game);
    bot.Play(minutes * 60);
    return bot.Report();
}
