#include "playtest/Bot.h"

#include <fmt/format.h>

#include "battle/InGameUiMgr.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/ScrollView.h"
#include "playerdata/AppDataMgr.h"
#include "playtest/Driver.h"
#include "playtest/Habits.h"
#include "screens/progression/Ctr_DungeonMenu.h"
#include "screens/progression/Ctr_Tuto.h"
#include "screens/upgrade/Ctr_ItemArtifact.h"
#include "screens/upgrade/Ctr_MonsterMenu.h"
#include "screens/upgrade/Ctr_PopTower.h"
#include "screens/upgrade/Ctr_SkillMenu.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "screens/upgrade/Ctr_TowerOrb.h"
#include "screens/upgrade/Ctr_TowerRobe.h"
#include "screens/upgrade/Ctr_TowerStaff.h"
#include "screens/upgrade/TowerRules.h"
#include "shell/widgets/TabButton.h"
#include "tables/TableDataMgr.h"

namespace {

constexpr double TurnSeconds = 2;
constexpr int MostRowsTried = 60;
constexpr double RetryGrowth = 1.05;
constexpr double RetrySeconds = 180;
// The longest a dungeon run lasts, with room to spare.
constexpr double DungeonSeconds = 300;
// A boss level lost is tried again once the stage has moved on this far.
constexpr int StagesBeforeBossRetry = 10;
// Gems beyond what summons want, which may buy keys.
constexpr int64_t GemsKeptForSummons = 10'000;
constexpr int MostDailyOffers = 5;
constexpr int ArtifactSlotsTried = 4;

class Bot : Habits {
public:
    Bot(Driver& game, const BotStyle& style) : Habits(game), style_(style) { watchesOfferedAds_ = true; }

    void Play(double seconds) {
        const double end = game_.SecondsPlayed() + seconds;
        for (int turn = 0; game_.IsRunning() && game_.SecondsPlayed() < end; ++turn) {
            if (InGame()) PlayTurn(turn);
            if (game_.IsRunning()) game_.Wait(TurnSeconds);
            if (style_.goOn && !style_.goOn(Report())) return;
        }
    }

    BotReport Report() const {
        const bool loaded = AppDataMgr::InstanceOrNull() && AppData().LoadComplete;
        return {loaded ? Player().Max_Stage.Number() : 0, Taps(), bossLosses_};
    }

private:
    void PlayTurn(int turn) {
        NoteLostBoss();
        // A dungeon run outlasts the idle time now and then.
        if (Frame().Obj_PauseUi->IsActive()) return UnlockPowerSave();
        if (Frame().TutoCtr->IsActive()) return FollowTutorial();
        Settle();
        CloseWindows();
        DoChore(turn);
        Settle();
        RetryBoss();
    }

    // The button to fight the boss again shows only after a lost fight. A loss stands until the stage is won: a
    // dungeon, a popup or the tower may hide the button meanwhile, and must not start the wait over.
    void NoteLostBoss() {
        if (!InGame()) return;
        const int stage = Player().Max_Stage.Number();
        if (lostStageBoss_ && stage > lostStageBoss_->stage) lostStageBoss_.reset();
        if (lostStageBoss_ || !IsLive("BtnClick_BossStart")) return;
        lostStageBoss_ = {AppData().GetNowBattlePower(), game_.SecondsPlayed(), stage};
        ++bossLosses_;
    }

    // After a lost boss fight the bot farms the waves until it has grown, or a while has passed, as a player would
    // rather than lose the same fight again at once.
    void RetryBoss() {
        NoteLostBoss();
        if (!lostStageBoss_) return;
        const double power = static_cast<double>(AppData().GetNowBattlePower());
        const bool grown = power >= static_cast<double>(lostStageBoss_->power) * RetryGrowth;
        if (!grown && game_.SecondsPlayed() < lostStageBoss_->seconds + RetrySeconds) return;
        if (Tap("BtnClick_BossStart")) lostStageBoss_.reset();
    }

    // Upgrades every other turn; the rest in turn.
    void DoChore(int turn) {
        if (!InGame()) return;  // a new day reloads the game
        if (turn % 2 == 0) return style_.spends ? Upgrade() : void();
        switch (turn / 2 % 11) {
            case 0: return ClaimQuest();
            case 1: return style_.spends ? Summon() : void();
            case 2: return Equip();
            case 3: return Bless();
            case 4: return ClaimMissions();
            case 5: return ClaimBook();
            case 6: return PlayDungeons();
            case 7: return SortArtifacts();
            case 8: return VisitTower();
            case 9: return TakeShopOffers();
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
        HoldLaterStats();
    }

    // The rows that open later, Intellect among them, which multiplies the attack.
    void HoldLaterStats() {
        if (!InGame()) return;
        const Object& rows = *Frame().MenuUpgradeCtr->scrollView->content;
        std::vector<Control*> buttons = LiveControls("BtnClick");
        std::erase_if(buttons, [&rows](const Control* button) { return !IsBelow(button->Owner(), rows); });
        for (size_t row = 7; row < buttons.size(); ++row) Hold(*buttons[row], 0.2);
    }

    static bool IsBelow(const Object& object, const Object& ancestor) {
        for (const Object* at = object.Parent(); at; at = at->Parent()) {
            if (at == &ancestor) return true;
        }
        return false;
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
            if (!InGame()) return;
            const InGameUiMgr& ui = Frame();
            FillSlots(tab == InGameUiMgr::SkillTab ? static_cast<const Ctr_CopiesMenu&>(*ui.MenuSkillCtr)
                                                   : *ui.MenuMobCtr);
        }
        OpenTab(InGameUiMgr::StatusTab);
    }

    // A row under a lock is one not owned yet, shown for what it would give.
    void FillSlots(const Ctr_CopiesMenu& menu) {
        const int rows = static_cast<int>(LiveControls("BtnClick").size());
        for (int row = rows - 1; row >= std::max(0, rows - MostRowsTried); --row) {
            if (!Tap("BtnClick", row)) continue;
            const bool owned = !menu.PopSelectCtr->Obj_Locked->IsActive();
            const bool equipped = owned && Tap("BtnClick_Equip");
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
        if (InGame() && !Frame().IsFastPlay() && Tap("BtnClick_PlayFastAD")) Settle();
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

    // Keys and the day's free entries go to the boss first, for its gems, then to gold, artifacts and the devil king.
    void PlayDungeons() {
        OpenTab(InGameUiMgr::DungeonTab);
        Ctr_DungeonMenu& menu = *Frame().MenuDunCtr;
        for (const char* start : {"BtnClick_StartDunBoss", "BtnClick_StartDunGold", "BtnClick_StartDunArtifact",
                                  "BtnClick_StartDunDevilKing"}) {
            const bool boss = start == std::string_view("BtnClick_StartDunBoss");
            if (boss) ChooseBossLevel(menu);
            const int level = menu.NowSelectBoss;
            if (!Tap(start)) continue;
            Settle();  // the ad of a free entry, or the notice of a full bag
            if (!menu.Obj_PanDungeonGame->IsActive()) continue;
            game_.WaitUntil([&] { return !game_.IsRunning() || !menu.Obj_PanDungeonGame->IsActive(); }, DungeonSeconds);
            if (!game_.IsRunning()) return;
            if (boss && menu.NowSelectBoss == level && level > 1) NoteLostBoss(level);
            Settle();  // the way back to the stage
            if (start == std::string_view("BtnClick_StartDunArtifact") && game_.WaitFor("BtnClick_Close", 3)) {
                Tap("BtnClick_Close");  // the artifact won
            }
        }
        OpenTab(InGameUiMgr::StatusTab);
    }

    // A level cleared before still pays stones, while the one lost waits for a stronger mage.
    void ChooseBossLevel(const Ctr_DungeonMenu& menu) {
        if (lostBoss_.level == 0 || Player().Max_Stage.Number() >= lostBoss_.stage + StagesBeforeBossRetry) {
            lostBoss_ = {};
        } else if (menu.NowSelectBoss == lostBoss_.level) {
            Tap("BtnClick_DunBossArrow(true)");
        }
    }

    void NoteLostBoss(int level) {
        if (level != lostBoss_.level) lostBoss_ = {level, Player().Max_Stage.Number()};
    }

    // The open slots take the best grades owned, and a full bag is emptied of its common grades, then of its weakest.
    void SortArtifacts() {
        OpenTab(InGameUiMgr::StatusTab);
        Ctr_StatusMenu& menu = *Frame().MenuUpgradeCtr;
        if (!Tap("OnClickTab_Artifact") || !menu.Obj_PanArtifact->IsActive()) return;
        for (int most = ArtifactSlotsTried; most > 0 && EquipBetterArtifact(menu); --most) Settle();
        if (BagIsFull() && Tap("BtnClick_AllbreakArtifact")) Settle();
        if (BagIsFull()) BreakWeakestArtifact(menu);
        Tap("OnClickTab_Status");
    }

    static bool BagIsFull() { return std::ssize(Player().List_Artifact) >= Common().artifact_have_max; }
    static int GradeOf(const ArtifactInfo* artifact) { return artifact ? artifact->grade : 0; }

    static std::vector<Ctr_ItemArtifact*> UnequippedArtifacts(Ctr_StatusMenu& menu) {
        std::vector<Ctr_ItemArtifact*> cells;
        Object& grid = *menu.scrollView_Artifact->content;
        for (int i = 0; i < grid.ChildCount(); ++i) {
            auto* cell = grid.Child(i).Find<Ctr_ItemArtifact>();
            if (cell && cell->IsActive() && cell->NowData() && !cell->Obj_Equiped->IsActive()) cells.push_back(cell);
        }
        std::ranges::sort(cells, std::greater{}, [](const Ctr_ItemArtifact* cell) { return GradeOf(cell->NowData()); });
        return cells;
    }

    bool EquipBetterArtifact(Ctr_StatusMenu& menu) {
        const Ctr_SlotArtifact* weakest = nullptr;
        for (const Ctr_SlotArtifact* slot : menu.List_CtrSlotArtifact) {
            if (slot->Obj_Locked->IsActive()) continue;
            if (!weakest || GradeOf(slot->NowData()) < GradeOf(weakest->NowData())) weakest = slot;
        }
        const std::vector<Ctr_ItemArtifact*> spare = UnequippedArtifacts(menu);
        if (!weakest || spare.empty() || GradeOf(spare.front()->NowData()) <= GradeOf(weakest->NowData())) return false;
        const bool equipped = Tap(spare.front()->CVG_Root->Owner()) && Tap("BtnClick_Equip");
        if (equipped) Tap(fmt::format("SelectSlot({})", weakest->NowSlotIdx));  // when no open slot is empty
        while (Tap("ClosePopup")) {
        }
        return equipped;
    }

    void BreakWeakestArtifact(Ctr_StatusMenu& menu) {
        const std::vector<Ctr_ItemArtifact*> spare = UnequippedArtifacts(menu);
        if (spare.empty() || !Tap(spare.back()->CVG_Root->Owner())) return;
        if (Tap("BtnClick_Break")) Settle();
        while (Tap("ClosePopup")) {
        }
    }

    // Each floor that is open, from the robe down, so that the stones go first where a level lasts.
    void VisitTower() {
        if (!Tap("BtnClick_Tower")) return;
        const Ctr_PopTower& tower = *Frame().TowerCtr;
        if (!tower.IsActive()) return CloseWindows();  // what the locked tower says
        if (!tower.Obj_TabLock3F->IsActive() && Tap("TabClick_Tower3F")) EnchantRobe(*tower.TowerCtr_Robe);
        if (!tower.Obj_TabLock2F->IsActive() && Tap("TabClick_Tower2F")) RaiseStaffs(*tower.TowerCtr_Staff);
        if (Tap("TabClick_Tower1F")) RollOrbs(*tower.TowerCtr_Orb);
        CloseWindows();
    }

    // Always guarded, so that a failure never resets the robe; without the AP for that the try is refused.
    void EnchantRobe(Ctr_TowerRobe& robe) {
        if (robe.Tab_Bless->isOn()) Tap("BtnClick_Bless");
        if (!robe.Tab_Guard->isOn()) Tap("BtnClick_Guard");
        if (!Tap("BtnClick_Enchant")) return;
        game_.WaitUntil([&] { return !game_.IsRunning() || !robe.Obj_Enchanting->IsActive(); }, 5);
    }

    // Crafts whatever staff it can pay for, equips the last owned, which is the strongest, and feeds it stones.
    void RaiseStaffs(Ctr_TowerStaff& staff) {
        Object* strongest = nullptr;
        for (Ctr_ItemStaff* cell : staff.list_staffItem) {
            if (!Tap(cell->Owner())) continue;
            if (cell->Obj_Lock->IsActive() && Tap("BtnClick_Unlock")) Settle();
            if (!cell->Obj_Lock->IsActive()) strongest = &cell->Owner();
        }
        if (!strongest || !Tap(*strongest)) return;
        Tap("BtnClick_Equip");
        Hold("BtnClick_StaffUp", 2);
    }

    // Each open slot's orb is rolled until the hold stops by itself at a legend, which is then locked and worn.
    void RollOrbs(Ctr_TowerOrb& orb) {
        for (int slot = 0; slot < tower::OrbSlots; ++slot) {
            Tap(fmt::format("TabClick_OrbSlot({})", slot));
            if (orb.SelectSlot != slot || orb.GetNowOrbInfo().locked) continue;  // a locked slot only says its stage
            Hold("BtnClick_GachaOrb", 2);
            if (!Tap("BtnClick_Alert")) continue;  // the stop at a legend
            Tap("BtnClick_LockOrb");
            Tap("TabClick_EquipOrbSlot");
        }
    }

    // The free gems and keys of the day for ads; AP buy keys when they have run out, and summons until the robe
    // wants its guard; spare gems buy keys too.
    void TakeShopOffers() {
        OpenTab(InGameUiMgr::ShopTab);
        if (Tap("OnClickTab_Package")) {
            for (const char* offer : {"BtnClick_GemAD({})", "BtnClick_KeyAD({})"}) {
                for (int i = 0; i < MostDailyOffers; ++i) {
                    if (Tap(fmt::format(fmt::runtime(offer), i))) Settle();
                }
            }
            if (OutOfKeys() && Tap("BtnClick_BuyPack_Dun")) Settle();
            if (Frame().TowerCtr->Obj_TabLock3F->IsActive()) BuySummonPacks();
        }
        if (OutOfKeys() && Player().Gem.Number() >= GemsKeptForSummons && Tap("OnClickTab_Change") &&
            Tap("BtnClick_ChangeKey")) {
            Settle();
        }
        Tap("OnClickTab_Gacha");
        OpenTab(InGameUiMgr::StatusTab);
    }

    static bool OutOfKeys() { return Player().Key.Number() == 0; }

    void BuySummonPacks() {
        for (const char* pack : {"BtnClick_BuyPack_Skill", "BtnClick_BuyPack_Soul"}) {
            if (!Tap(pack)) continue;
            Settle();
            if (game_.WaitFor("BtnClick_Close", 10)) Tap("BtnClick_Close");
        }
    }

    void ClaimBook() {
        if (!Tap("BtnClick_Book")) return;
        for (const char* tab : {"OnClickTab_Skill", "OnClickTab_Soul"}) {
            if (!Tap(tab)) continue;
            for (int most = 20; most > 0 && Tap("BtnClick_GetReward"); --most) Settle();
        }
        Tap("BtnClick_Close");
    }

    struct LostBoss {
        int level = 0, stage = 0;
    };

    const BotStyle& style_;
    int bossLosses_ = 0;
    struct Loss {
        int64_t power;
        double seconds;
        int stage;
    };
    std::optional<Loss> lostStageBoss_;
    LostBoss lostBoss_;
};

}  // namespace

BotReport PlayBot(Driver& game, double minutes, const BotStyle& style) {
    Bot bot(game, style);
    bot.Play(minutes * 60);
    return bot.Report();
}
