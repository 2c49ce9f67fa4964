// The frame's pools: pre-made hidden copies that the battle shows where a hit, a drop or a reward happens. Their
// behaviours place them in canvas units, so the pools fill the whole canvas.
#include "battle/CtrGaugeChr.h"
#include "battle/DropItemCtr.h"
#include "battle/HitNumber.h"
#include "battle/InGameUiMgr.h"
#include "scenes/game/FrameParts.h"
#include "scenes/kit/Kit.h"
#include "shell/widgets/Ctr_MoveTweenObj.h"
#include "shell/widgets/EventRelays.h"

namespace {

constexpr int EnemyBars = 16;
constexpr int EnemyNumbers = 40, PlayerNumbers = 12, Evasions = 12;
constexpr int GoldIcons = 48, SoulIcons = 6, ManaIcons = 12, StoneIcons = 24, GemIcons = 6;
constexpr int FlyIns = 12;
constexpr float DropSize = 56;

Object& Pool(Object& parent, std::string name, int count, const Template& make) {
    Object& pool = kit::Group(parent, std::move(name));
    FillPool(pool, count, make);
    return pool;
}

// Its behaviour sizes it for a boss or a common monster, and keeps it over its fighter's head.
Object& MakeEnemyBar(Object& parent) {
    Object& bar = kit::Group(parent, "GaugeEnemy", Center(120, 28));
    const auto gauge = kit::Gauge(bar, "Gauge", Fill(), kit::BarHue::Red, "lbl_leftHp");
    auto& ctr = bar.Add<CtrGaugeChr>();
    ctr.Obj_Gauge = gauge.object;
    ctr.img_gauge = gauge.trail;
    ctr.img_gaugeFront = gauge.bar;
    ctr.lbl_leftHp = gauge.label;
    return bar;
}

// The behaviour writes into the first label and tints the enemies' numbers itself; the layout of its pools' parent
// places and fades it.
Template DamageNumber(std::string name, TextStyle style, float life) {
    return [name = std::move(name), style, life](Object& parent) -> Object& {
        Object& number = kit::Group(parent, name, Center(360, 96));
        kit::Label(number, "lbl_damage", Fill(), style);
        number.Add<HitNumber>(life);
        return number;
    };
}

// A miss stands in the column of the fighter's numbers, as one of them.
Object& MakeEvasion(Object& parent) {
    Object& text = kit::Group(parent, "ActTextAvoid", Center(300, 70));
    kit::Text(text, "MISS", Fill(), theme::Title.Sized(46).Colored(theme::Mana));
    text.Add<HitNumber>(0.7f);
    return text;
}

// Quick at first, then gliding into the counter.
Curve FlightCurve() {
    return {{{0, 0}, {0.35f, 0.2f}, {0.75f, 0.8f}, {1, 1}}};
}

Template DropIcon(DropItemCtr::Kind kind, std::string sprite) {
    return [kind, sprite = std::move(sprite)](Object& parent) -> Object& {
        Object& icon = kit::Group(parent, "DropItem", Center(DropSize, DropSize));
        ::Image* picture = kit::Icon(icon, sprite, Fill());
        auto& drop = icon.Add<DropItemCtr>();
        drop.kind = kind;
        drop.moveCurve = FlightCurve();
        drop.snd_get = "coin";
        drop.Delay_Disable = 0.05f;
        if (kind == DropItemCtr::Kind::Soul) {
            drop.img_souls = {kit::Glow(icon, Fill(-30), Color::White), picture};
            drop.colors_grade.assign(theme::Grades.begin(), theme::Grades.end());
            drop.snd_get = "reward";
            kit::Pulse(icon, 0.12f, 0.5f);
        }
        return icon;
    };
}

// A drop of mana glows where it fell, and gives its MP back as it fades.
Object& MakeManaDrop(Object& parent) {
    Object& icon = kit::Group(parent, "DropMana", Center(DropSize, DropSize));
    kit::Glow(icon, Fill(-24), theme::Mana);
    kit::Icon(icon, "icons/currency/mana", Fill());
    auto& drop = icon.Add<DropItemCtr>();
    drop.kind = DropItemCtr::Kind::Mana;
    kit::Animate(
        icon,
        [](float t) {
            return kit::Pose{.offset = {0, 60 * std::min(t / 0.7f, 1.f)},
                             .opacity = std::clamp(2.f * (1 - t / 0.7f), 0.f, 1.f)};
        },
        kit::Clock::Game);
    auto& timer = icon.Add<AutoDisable_N_AniEvent>(0.7f);
    timer.CallBack_Disable = [&drop] { drop.EndAct_GetMana(); };
    return icon;
}

// A reward icon that flies to its counter as it is shown, and hides there.
Template FlyIn(std::string sprite, Object* target) {
    return [sprite = std::move(sprite), target](Object& parent) -> Object& {
        Object& icon = kit::Group(parent, "MoveIcon", Center(64, 64));
        kit::Icon(icon, sprite, Fill());
        auto& mover = icon.Add<Ctr_MoveTweenObj>();
        mover.moveCurve = FlightCurve();
        mover.MoveTime = 0.6f;
        mover.MoveTimeMax = 0.9f;
        mover.TR_MoveTarget = target;
        mover.Event_EndMove = [&icon] { icon.SetActive(false); };
        return icon;
    };
}

}  // namespace

void BuildBattlePools(Object& canvas, InGameUiMgr& ui, const Object& room) {
    // Over the battle and under the frame, which stays readable while the scenery changes.
    Object& fade = *kit::Hidden(kit::Group(canvas, "img_GameFade"));
    ui.img_GameFade = &fade.Add<::Image>(Color::Black);

    ui.Trnas_GaugeEnemys = &Pool(canvas, "Trnas_GaugeEnemys", EnemyBars, MakeEnemyBar);
    // Every fighter's numbers and misses stand in one column, whichever pool they come from.
    Object& numbers = kit::Group(canvas, "HitNumbers");
    numbers.Add<HitNumberLayout>(room);
    ui.TR_ActTextAvoid = &Pool(numbers, "TR_ActTextAvoid", Evasions, MakeEvasion);
    ui.TR_DmgEnemys =
        &Pool(numbers, "TR_DmgEnemys", EnemyNumbers, DamageNumber("DmgEnemy", theme::Banner.Sized(60).OneLine(), 0.8f));
    ui.TR_DmgPlayers = &Pool(numbers, "TR_DmgPlayers", PlayerNumbers,
                             DamageNumber("DmgPlayer", theme::Title.Sized(48).Colored(theme::Loss).OneLine(), 0.8f));
}

void BuildDropPools(Object& canvas, InGameUiMgr& ui) {
    using Kind = DropItemCtr::Kind;
    ui.TR_DropMana = &Pool(canvas, "TR_DropMana", ManaIcons, MakeManaDrop);
    ui.TR_DropStone = &Pool(canvas, "TR_DropStone", StoneIcons, DropIcon(Kind::Stone, "icons/currency/stone"));
    ui.TR_DropGolds = &Pool(canvas, "TR_DropGolds", GoldIcons, DropIcon(Kind::Gold, "icons/currency/gold"));
    ui.TR_DropGem = &Pool(canvas, "TR_DropGem", GemIcons, DropIcon(Kind::Gem, "icons/currency/gem"));
    ui.TR_DropSouls = &Pool(canvas, "TR_DropSouls", SoulIcons, DropIcon(Kind::Soul, "icons/currency/soul"));
}

void BuildFlyInPools(Object& canvas, InGameUiMgr& ui) {
    ui.TR_MoveGetGem = &Pool(canvas, "TR_MoveGetGem", FlyIns, FlyIn("icons/currency/gem", ui.TR_GemIcon));
    ui.TR_MoveGetRewardGold =
        &Pool(canvas, "TR_MoveGetRewardGold", FlyIns, FlyIn("icons/currency/gold", ui.TR_GoldIcon));
    ui.TR_MoveGetKey = &Pool(canvas, "TR_MoveGetKey", FlyIns,
                             FlyIn("icons/currency/key", &ui.MenuTabs.at(InGameUiMgr::DungeonTab)->Owner()));
    // The caller names where these go.
    ui.TR_MoveGetAP = &Pool(canvas, "TR_MoveGetAP", FlyIns, FlyIn("icons/currency/ap", nullptr));
}
