// What a hit shows and pays: bars, numbers and drops. A drop that finds no free icon is credited at once.
#include <algorithm>

#include "battle/CtrGaugeChr.h"
#include "battle/DropItemCtr.h"
#include "battle/HitNumber.h"
#include "battle/InGameUiMgr.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "screens/progression/Ctr_DungeonMenu.h"
#include "screens/upgrade/Ctr_Book.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/Children.h"
#include "tables/TableDataMgr.h"

using GameMode = InGameMgr::GameMode;
using Kind = DropItemCtr::Kind;

namespace {

// Turns a hit into what the player sees and earns. ShowDamage leads: for the mage it ends at the
// HP bar, while an enemy also gets its own bar, a chance of mana, the dungeon's pay per hit and,
// on a kill, the stage's rewards. Icons and numbers are hidden children borrowed from pools. Gold
// and stones travel with their icons, whereas gems and souls are credited first and their icons
// are for show.
constexpr int GemsForSurplusSoul = 10;
constexpr int SoulGradeBeyondFirstLoop = 6;
// The boss dungeon pays a twentieth of its stones for each mark of the boss's bar that a hit reaches.
constexpr float MarkSpacing = 0.05f;

int MarksBetween(float low, float high) {
    // For a hit from 0.97 down to 0.82 the marks 0.95, 0.90 and 0.85 count, which gives 3.
    int count = 0;
    for (float mark = 1; mark > 0; mark -= MarkSpacing) count += low <= mark && mark <= high;
    return count;
}

float ShareOfFullHP(int64_t damage, const ChrController& chr) {
    return static_cast<float>(damage) / static_cast<float>(chr.SetHp.Number());
}

// Null when the pool has none free. A text given goes into the item's first label, and a number learns whom it is
// about, before it shows, since the item may find its place by its text's size and its fighter.
Object* ShowAt(const Object& pool, Vec3 worldPosition, std::string_view text = {}, ChrController* about = nullptr) {
    Object* item = FirstFreeChild(pool);
    if (!item) return nullptr;
    if (!text.empty()) item->FindBelow<Label>()->SetText(text);
    if (auto* number = item->Find<HitNumber>(); number && about) number->SetVictim(*about);
    item->SetPosition(Battle().ToScreen(worldPosition));
    item->SetActive(true);
    return item;
}

void Drop(Kind kind, const Object& pool, ChrController& chr, bool first, int64_t val, const std::string& soul = {}) {
    if (Object* icon = FirstFreeChild(pool)) return icon->Get<DropItemCtr>().SetDropItem(chr, first, soul, val);
    // The soul's id isn't passed on, because ShowDropSoul has credited the soul before it comes
    // here.
    DropItemCtr::Credit(kind, first, val);
}

// The first icon carries it all; the others are for show.
void DropShower(Kind kind, const Object& pool, ChrController& chr, int icons, int64_t val) {
    // For 90 gold in three icons the values are 90, 0 and 0. With no icons nothing is paid, so a
    // caller with an amount to pay must ask for at least one.
    for (int i = 0; i < icons; ++i) Drop(kind, pool, chr, false, i == 0 ? val : 0);
}

std::string StageReason() {
    return FillText("stage_{0}", Battle().NowStageNum);
}

bool OwesFirstSoul() {
    // True on the last wave while stage 1 is the highest reached, as long as the player doesn't
    // own that soul. In a stage of 5 waves that is NowWave 4.
    return Player().Max_Stage.Number() == 1 && Battle().NowWave == Battle().NowStageData->wave - 1 &&
           !FindById(Player().List_Mob, InGameMgr::FirstSoulId);
}

}  // namespace

void InGameUiMgr::SetPlayerGauge(bool isClear) {
    for (CtrGaugeChr* gauge : {GaugePlayerHP, GaugePlayerMP}) {
        if (isClear) {
            gauge->ClearGauge();
        } else {
            gauge->InitInfo(Mage(), false);
        }
    }
}

void InGameUiMgr::SetChrGauge(ChrController& chr, bool isBoss) {
    Object* bar = FirstFreeChild(*Trnas_GaugeEnemys);
    // The mage has bars of its own. An enemy that finds no free bar fights without one, which
    // ShowDamage allows for.
    if (!bar || chr.IsPlayer()) return;
    bar->Get<CtrGaugeChr>().InitInfo(chr, isBoss);
    bar->SetActive(true);
}

void InGameUiMgr::SetAllEnemyGauge() {
    for (ChrController* enemy : Battle().chr_emList) SetChrGauge(*enemy, false);
}

void InGameUiMgr::ChangePlayerHP(float leftPer) {
    GaugePlayerHP->SetInfo(leftPer);
}

void InGameUiMgr::ChangePlayerMP(float leftPer) {
    GaugePlayerMP->SetInfo(leftPer);
}

void InGameUiMgr::ShowCurePlayer(float leftPer) {
    GaugePlayerHP->SetCure(leftPer);
}

void InGameUiMgr::ShowHealPlayer(int64_t cure) {
    GaugePlayerHP->SetHeal(cure);
}

void InGameUiMgr::ShowAvoid(Vec3 setPos, ChrController& chr) {
    ShowAt(*TR_ActTextAvoid, setPos, {}, &chr);
}

void InGameUiMgr::ShowDamage(bool isCri, int64_t dmg, int64_t realDmg, float leftPer, Vec3 setPos, ChrController& chr) {
    // A blow that the mage's shields took whole has no number: a "0" over the mage reads as a fault.
    Object* text =
        dmg > 0 ? ShowAt(chr.IsPlayer() ? *TR_DmgPlayers : *TR_DmgEnemys, setPos, AmountText(dmg), &chr) : nullptr;
    // Set on every use, since a pooled label keeps the colour of its last hit.
    if (text && !chr.IsPlayer()) text->FindBelow<Label>()->color = isCri ? Color::Red : Color::White;
    if (chr.IsPlayer()) return ChangePlayerHP(leftPer);

    if (CtrGaugeChr* gauge = GaugeOf(chr)) gauge->SetInfo(leftPer);
    DropMana(chr);
    // The mode is read from the enemy and not from the battle, so the pay follows where this enemy
    // was met.
    if (chr.metInMode == GameMode::DungeonGold) DropGoldDungeonHit(chr, realDmg);
    if (chr.metInMode == GameMode::DungeonBoss) DropBossDungeonHit(chr, realDmg, leftPer);
    // From here on it is a kill. The dungeon drops above are paid by the hit and must stay before
    // this return.
    if (leftPer > 0) return;

    if (chr.metInMode == GameMode::Stage) DropStageRewards(chr);
    // Counted in every mode, not just in the stages.
    AppData().AddKillMobCount();
}

CtrGaugeChr* InGameUiMgr::GaugeOf(const ChrController& enemy) const {
    for (const Object* bar : Trnas_GaugeEnemys->Children()) {
        if (!bar->IsActive()) continue;
        if (auto& gauge = bar->Get<CtrGaugeChr>(); gauge.NowChr == &enemy) return &gauge;
    }
    // No bar is a normal answer, as the pool may have been empty when the enemy came.
    return nullptr;
}

void InGameUiMgr::DropMana(ChrController& chr) {
    // The drain is a chance in percent: 15 passes on rolls below 15, and 0 doesn't pass at all.
    // When no icon is free the mana is simply not dropped, as this doesn't go through Drop.
    if (RandomFloat(0, 100) >= AppData().GetNowPlayerMP_Drain()) return;
    if (Object* icon = ShowAt(*TR_DropMana, chr.PointAt(BodyPoint::myFeet))) icon->Get<DropItemCtr>().SetDropMana();
}

void InGameUiMgr::DropGoldDungeonHit(ChrController& chr, int64_t realDmg) {
    // Levels count from 1 and the table from 0, so level 3 reads entry 2.
    const int64_t gold = Tables().TD_DunGold().at(Battle().NowDunGoldLV - 1).gold;
    // A hit of 100 on an enemy with 500 full HP pays a fifth of the level's gold. The cap keeps a
    // single hit from paying more than the whole.
    const int64_t amount = Scaled(gold, std::min(ShareOfFullHP(realDmg, chr), 1.f));
    DropShower(Kind::Gold, *TR_DropGolds, chr, RandomInt(1, 3), amount);
}

void InGameUiMgr::DropBossDungeonHit(ChrController& chr, int64_t realDmg, float leftPer) {
    // Adding the hit's share back to what is left gives the bar before the hit. With 0.82 left
    // after a hit of 0.15, the span reaches up to 0.97.
    const int marks = MarksBetween(leftPer, leftPer + ShareOfFullHP(realDmg, chr));
    const int64_t stones = marks * Scaled(Tables().TD_DunBoss().at(Battle().NowDunBossLV - 1).stone, MarkSpacing);
    // Up to four marks show an icon each, and five or more show 6 to 9. No marks means no icons,
    // but then there are no stones to pay either.
    DropShower(Kind::Stone, *TR_DropStone, chr, marks >= 5 ? RandomInt(6, 9) : marks, stones);
    // The run's total grows with the hit and doesn't wait for the icons.
    MenuDunCtr->NowDunGetStone += stones;
}

void InGameUiMgr::DropStageRewards(ChrController& chr) {
    ShowDropGold(chr);

    const bool inFirstLoop = Battle().NowStageNum <= Common().Cnt_Loop_Stage;
    // Past the first loop the stage's own grade is no longer used.
    std::string soul =
        AppData().GetNowStageDropSoul(inFirstLoop ? Battle().NowStageData->grade : SoulGradeBeyondFirstLoop);
    // The owed soul steps in only when the usual draw came up empty, so a lucky draw isn't
    // replaced.
    if (soul.empty() && OwesFirstSoul()) soul = InGameMgr::FirstSoulId;
    // The draw can return this word in place of a soul's id, and it then pays gems.
    if (soul == "gem") {
        ShowDropGem(chr, StageReason());
    } else if (!soul.empty()) {
        ShowDropSoul(chr, soul);
    }

    // A chance in percent that leaves the method when it fails. A reward added below this line
    // would hang on the same roll.
    if (RandomFloat(0.0001f, 100) >= AppData().GetNowPlayerNormalMobGetStone()) return;
    // A bonus of 2 makes three icons. Each is worth one stone, unlike in DropShower, where the
    // first carries everything.
    const int stones = AppData().GetNowPlayerNormalMobAddStone() + 1;
    for (int i = 0; i < stones; ++i) Drop(Kind::Stone, *TR_DropStone, chr, false, 1);
}

// Every coin of a boss pays the stage's gold; of another monster's only the first does.
void InGameUiMgr::ShowDropGold(ChrController& chr) {
    // A boss in a stage of 5 waves drops 5 coins, and all of them pay.
    const int coins = chr.isBoss ? Battle().NowStageData->wave : RandomInt(2, 4);
    // The value stays 0 because the flag before it marks the coins that pay.
    for (int i = 0; i < coins; ++i) Drop(Kind::Gold, *TR_DropGolds, chr, chr.isBoss || i == 0, 0);
}

void InGameUiMgr::ShowDropGem(ChrController& chr, const std::string& where) {
    // Credited here, which is why the icon carries 0: a value would pay the gems twice.
    AppData().ChangePlayerGetGem(GemsForSurplusSoul, where);
    Drop(Kind::Gem, *TR_DropGem, chr, false, 0);
}

void InGameUiMgr::ShowDropSoul(ChrController& chr, const std::string& soulId) {
    AppData().ChangePlayerGetSoul(1, soulId, StageReason());
    Drop(Kind::Soul, *TR_DropSouls, chr, false, 0, soulId);
    // Comes after the soul is credited, so that the book's check counts it.
    BookCtr->CheckBookProgress();
}

void InGameUiMgr::ShowDropHitItemGold_DevilKing(int64_t gold, ChrController& chr) {
    // The number of icons is random but doesn't change the pay, as the first holds the whole
    // amount.
    DropShower(Kind::Gold, *TR_DropGolds, chr, RandomInt(6, 10), gold);
}

void InGameUiMgr::ShowDropHitItemStone_DevilKing(int stone, ChrController& chr) {
    DropShower(Kind::Stone, *TR_DropStone, chr, RandomInt(6, 10), stone);
    // Added here because DropShower doesn't touch the run's total.
    MenuDunCtr->NowDunGetStone += stone;
}
