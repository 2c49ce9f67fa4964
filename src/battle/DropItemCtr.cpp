/*
 * Carries a drop across the screen through a chain of tween callbacks and settles it at the end.
 * SetDropItem stores what it is worth, the hop and the flight follow, and SetItemPlayer passes the
 * stored values to Credit, so they have to stay unchanged until landing. Credit reads the stage,
 * dungeon level and blessing when it pays, not when the monster fell. Mana skips the flight:
 * SetDropMana fixes the amount and EndAct_GetMana pays it.
 */
#include "battle/DropItemCtr.h"

#include "battle/InGameUiMgr.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "playerdata/AppDataMgr.h"
#include "screens/upgrade/Ctr_MonsterMenu.h"
#include "shell/AudioMgr.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

namespace {

bool InBossDungeon() {
    return Battle().NowGameMode == InGameMgr::GameMode::DungeonBoss;
}

// Only a stage's monsters drop it, and one slain just before a dungeon began pays it on landing all the same.
int64_t StageGold() {
    const int64_t gold = Tables().StageRow(Player().Now_Stage.Number()).Gold.Number();
    // With 1000 gold and a blessing value of 50, the drop pays 1000 + 500 = 1500.
    return Battle().Bless_Gold ? SaturatingAdd(gold, Scaled(gold, Common().bless_gold_val * 0.01f)) : gold;
}

}  // namespace

void DropItemCtr::Credit(Kind kind, bool first, int64_t hitVal) {
    if (kind == Kind::Soul) {
        Frame().MenuMobCtr->RefreshUI();
    } else if (kind == Kind::Gem) {
        // Only the counter is redrawn here; no gems are added.
        Frame().RefreshGoldGem(true);
    } else if (first) {
        // This case comes before the hit amounts, so a first drop pays the stage's gold and its
        // hitVal is not used.
        AppData().ChangePlayerGetGold(StageGold(), FillText("stage_{0}", Battle().NowStageNum), Flush::Later);
        Frame().RefreshGoldGem(true);
    } else if (hitVal > 0 && kind == Kind::Gold) {
        AppData().ChangePlayerGetGold(hitVal, FillText("dun_gold_{0}_hit", Battle().NowDunGoldLV), Flush::Later);
        Frame().RefreshGoldGem(true);
    } else if (hitVal > 0) {
        AppData().ChangePlayerGetStone(hitVal, FillText("dun_boss_{0}_hit", Battle().NowDunBossLV), Flush::Later);
        Frame().RefreshStone();
    }
}

void DropItemCtr::SetDropItem(ChrController& chr, bool first, const std::string& soul, int64_t hitVal) {
    isFirst = first;
    NowHitVal = hitVal;
    if (const TableData_Mob* row = soul.empty() ? nullptr : Tables().FindMob(soul)) {
        for (Image* image : img_souls) image->color = colors_grade.at(row->grade);
        PlaySFX(snd_get, 0.5f);
    }
    SetActive(true);
    ActionDropItem(chr);
}

void DropItemCtr::ActionDropItem(const ChrController& chr) {
    const Vec3 feet = chr.PointAt(BodyPoint::myFeet);
    if (kind == Kind::Soul) {
        Owner().SetPosition(Battle().ToScreen(feet + Vec3(0, 1, 0)));
        return ActionMoveItem();
    }
    Owner().SetPosition(Battle().ToScreen(feet));
    // The offset is up to one world unit either way, turned into screen space before the tween
    // uses it.
    const float landingX = Battle().ToScreen(feet + Vec3(RandomFloat(-1, 1), 0, 0)).x;
    tween::MoveX(Owner(), landingX, 0.4f).OnComplete([this] { ActionMoveItem(); });
}

void DropItemCtr::ActionMoveItem() {
    tween::Move(Owner(), Destination(), RandomFloat(1, 1.2f))
        .With(moveCurve)
        .After(kind == Kind::Soul ? 1 : 0.2f)
        .OnComplete([this] { SetItemPlayer(); });
}

// What has no counter in the frame sinks towards the menus.
Vec2 DropItemCtr::Destination() const {
    if (kind == Kind::Gem) return Frame().TR_GemIcon->Position();
    if (kind == Kind::Gold && !InBossDungeon()) return Frame().TR_GoldIcon->Position();
    return {0, Owner().Position().y - 400};
}

void DropItemCtr::SetItemPlayer() {
    Credit(kind, isFirst, NowHitVal);
    // In the boss dungeon the icon does not fly to the gold counter, so the counter does not bump
    // either.
    if ((kind == Kind::Gold || kind == Kind::Stone) && !InBossDungeon()) {
        tween::Bump(*Frame().TR_GoldIcon, 1.4f, 0.1f);
        PlaySFX(snd_get, 0.5f);
    }
    // A delay of 0 or less hides the icon on landing.
    if (Delay_Disable <= 0) return SetActive(false);
    CallLater("DelayDisable_Invoke", Delay_Disable, [this] { SetActive(false); });
}

void DropItemCtr::SetDropMana() {
    // One hundredth of the player's MP figure: 500 makes the icon worth 5.
    NowMana = Cut<int>(static_cast<float>(AppData().GetNowPlayerMP()) * 0.01f);
    SetActive(true);
}

void DropItemCtr::EndAct_GetMana() {
    // A negative cost gives mana back.
    Mage().UseMP(-NowMana);
    SetActive(false);
}
