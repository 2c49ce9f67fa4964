// What lies over the battle: the purses and the stage panel at the top, the buttons down both sides, and the mage's
// bars, the quest bar and the speech bubble on the battle's floor.
#include "battle/CtrGaugeChr.h"
#include "battle/Ctr_ChangePower.h"
#include "battle/InGameUiMgr.h"
#include "engine/draw/Painter.h"
#include "engine/ui/CanvasEffect.h"
#include "scenes/game/FrameParts.h"
#include "scenes/game/ProgressScreens.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/TowerPopup.h"
#include "screens/upgrade/Ctr_Book.h"

namespace {

constexpr float SideButtonSize = 104;
constexpr float SideGap = 30;
constexpr float BelowTopBar = 128;
constexpr float BubbleRight = 130;  // Of the speech bubble's middle from the mage's head.

// Its label hangs on the far side of the fill, so that a long number never covers the bar's end.
Object& StageGauge(Object& parent, std::string name, kit::BarHue hue, std::string_view sprite, Image*& fill) {
    Object& panel = *kit::Hidden(kit::Group(parent, std::move(name), Top(400, 44).At(0, -214)));
    fill = kit::Gauge(panel, "Gauge", Fill(0, 0, 40, 0), hue).bar;
    kit::Icon(panel, sprite, Right(70, 70).At(14, 0));
    return panel;
}

void BuildStagePanel(Object& area, InGameUiMgr& ui) {
    ui.lbl_NowStage = kit::Label(area, "lbl_NowStage", Top(640, 76).At(0, -132), theme::Title.Sized(60).OneLine());
    ui.Obj_PanGaugeStage =
        &StageGauge(area, "Obj_PanGaugeStage", kit::BarHue::Gold, "icons/ui/skull", ui.img_GaugeStage);
    ui.Obj_PanGaugeBoss = &StageGauge(area, "Obj_PanGaugeBoss", kit::BarHue::Red, "icons/ui/clock", ui.img_BossTime);
    const auto boss = kit::IconButton(area, "Obj_BtnBossStart", Top(330, 100).At(0, -196), kit::Hue::Red,
                                      "icons/ui/skull", "보스 도전")
                          .OnClick("BtnClick_BossStart", [&ui] { ui.BtnClick_BossStart(); });
    ui.Obj_BtnBossStart = kit::Hidden(kit::Pulse(boss, 0.05f, 1.2f));
}

// A shout is typed a letter a frame after a blank start; until its first letter the bubble stays clear, so that
// it is never seen empty.
class ClearWhileBlank final : public CanvasEffect {
public:
    explicit ClearWhileBlank(const Label& text) : text_(text) {}

    void Apply(Painter& painter, const Rect&) override {
        if (text_.Text().find_first_not_of(' ') == std::string::npos) painter.state.opacity = 0;
    }

private:
    const Label& text_;
};

kit::ButtonParts SideButton(Object& column, std::string_view sprite, std::string_view caption) {
    return kit::SideButton(column, "Side", Center(SideButtonSize, SideButtonSize), sprite, caption);
}

// The caption hangs below the button's plate; over the lock cover it still says what the locked button is for.
Object* SideLock(const kit::ButtonParts& button, std::string name) {
    Object* cover = kit::LockCover(button, std::move(name)).object;
    button.label->Owner().MoveToFront();
    return cover;
}

// From the top down, so that a column whose last button is still hidden keeps level with the other.
Object& SideColumn(Object& area, std::string name, const Placement& place) {
    return kit::Column(area, std::move(name), place, SideGap);
}

}  // namespace

void BuildTopBar(Object& area, InGameUiMgr& ui) {
    const auto gold = kit::CurrencyPill(area, "lbl_Gold", TopLeft(300, 68).At(32, -26), "gold");
    ui.lbl_Gold = gold.label;
    ui.TR_GoldIcon = &gold.icon->Owner();
    const auto gem = kit::CurrencyPill(area, "lbl_Gem", TopLeft(284, 68).At(360, -26), "gem");
    ui.lbl_Gem = gem.label;
    ui.TR_GemIcon = &gem.icon->Owner();

    const auto noAds =
        kit::IconButton(area, "Obj_PanOnGotNoAds", TopLeft(84, 84).At(668, -18), kit::Hue::Gold, "icons/menu/no_ads")
            .OnClick("BtnClick_GotNoAds", [&ui] { ui.BtnClick_GotNoAds(); });
    ui.Obj_PanOnGotNoAds = kit::Hidden(noAds);
    kit::IconButton(area, "Btn_PowerSave", TopRight(84, 84).At(-136, -22), kit::Hue::Dark, "icons/ui/moon")
        .OnClick("ShowPowerSaveMode", [&ui] { ui.ShowPowerSaveMode(); });
    kit::IconButton(area, "Btn_Setting", TopRight(92, 92).At(-26, -18), kit::Hue::Violet, "icons/menu/settings")
        .OnClick("BtnClick_Setting", [&ui] { ui.Obj_PopSetting->SetActive(true); });

    BuildStagePanel(area, ui);
}

SideButtonParts BuildSideButtons(Object& area, InGameUiMgr& ui) {
    const float height = 3 * SideButtonSize + 2 * SideGap;
    Object& left = SideColumn(area, "Side_Left", TopLeft(120, height).At(20, -BelowTopBar));
    const auto mission =
        SideButton(left, "icons/menu/mission", "미션").OnClick("BtnClick_Mission", [&ui] { ui.BtnClick_Mission(); });
    ui.Obj_LockMission = kit::Hidden(SideLock(mission, "Obj_LockMission"));
    const auto book =
        SideButton(left, "icons/menu/book", "도감").OnClick("BtnClick_Book", [&ui] { ui.BookCtr->SetActive(true); });
    const auto rank =
        SideButton(left, "icons/menu/rank", "랭킹").OnClick("BtnClick_Rank", [&ui] { ui.BtnClick_Rank(); });
    ui.Obj_LockRank = SideLock(rank, "Obj_LockRank");

    Object& right = SideColumn(area, "Side_Right", TopRight(120, height).At(-20, -BelowTopBar));
    const auto bless =
        SideButton(right, "icons/menu/bless", "축복").OnClick("BtnClick_Bless", [&ui] { ui.BtnClick_Bless(); });
    ui.Obj_OnBless = kit::Highlight(bless, "Obj_OnBless", theme::Gain);
    ui.Obj_LockBless = SideLock(bless, "Obj_LockBless");

    const auto fast = SideButton(right, "icons/menu/fast", "x1.5").OnClick("BtnClick_PlayFastAD", [&ui] {
        ui.BtnClick_PlayFastAD();
    });
    Object& running = *kit::Hidden(kit::Group(fast, "Obj_PanOnFastPlay"));
    kit::Highlight(running, "Glow", theme::Gold)->SetActive(true);
    Object& clock = kit::Picture(running, "Clock", BottomBand(38, -12).At(0, -18), "ui/capsule", theme::Ink)->Owner();
    ui.lbl_fastforward =
        kit::Label(clock, "lbl_fastforward", Fill(8, 0), theme::Caption.Colored(theme::Gold).OneLine());
    ui.Obj_PanOnFastPlay = &running;
    ui.Obj_LockFastPlay = SideLock(fast, "Obj_LockFastPlay");
    running.MoveToFront();  // While it runs, its clock takes the caption's place.

    const auto tower =
        SideButton(right, "icons/menu/tower", "타워").OnClick("BtnClick_Tower", [&ui] { ui.BtnClick_Tower(); });
    ui.Obj_BtnTowerLock = SideLock(tower, "Obj_BtnTowerLock");
    return {mission.object, book.object, tower.object};
}

void MarkSideButtons(const SideButtonParts& buttons, InGameUiMgr& ui) {
    MarkMissionButton(*ui.MissionCtr, *buttons.mission, *ui.Obj_LockMission);
    MarkBookButton(*ui.BookCtr, *buttons.book);
    MarkTowerButton(*ui.TowerCtr, *buttons.tower);
}

void BuildBattleHud(Object& area, InGameUiMgr& ui) {
    const float floor = FrameBands::BattleFloor;
    // The mage's bars show once the mage has come onto the field.
    const auto hp =
        kit::Gauge(area, "GaugePlayerHP", BottomLeft(340, 44).At(24, floor + 58), kit::BarHue::Red, "lbl_leftHp");
    ui.GaugePlayerHP = &kit::Hidden(hp.object)->Add<CtrGaugeChr>();
    ui.GaugePlayerHP->isPlayer = true;
    ui.GaugePlayerHP->img_gauge = hp.trail;
    ui.GaugePlayerHP->img_gaugeFront = hp.bar;
    ui.GaugePlayerHP->lbl_leftHp = hp.label;
    ui.GaugePlayerHP->lbl_heal = kit::Label(hp.object, "lbl_heal", Top(300, 50).At(0, 48),
                                            theme::Title.Sized(38).Colored(theme::Gain).OneLine());
    kit::Hidden(kit::FloatAway(ui.GaugePlayerHP->lbl_heal, 50, 0.9f));

    const auto mp =
        kit::Gauge(area, "GaugePlayerMP", BottomLeft(340, 36).At(24, floor + 16), kit::BarHue::Blue, "lbl_leftMp");
    ui.GaugePlayerMP = &kit::Hidden(mp.object)->Add<CtrGaugeChr>();
    ui.GaugePlayerMP->isPlayer = ui.GaugePlayerMP->isMP_Mode = true;
    ui.GaugePlayerMP->img_gauge = mp.trail;
    ui.GaugePlayerMP->img_gaugeFront = mp.bar;
    ui.GaugePlayerMP->lbl_leftHp = mp.label;

    Object& quest = kit::Plate(area, "Pan_Quest", BottomRight(440, 84).At(-20, floor + 16));
    ui.MainQuestCtr = &BuildQuestBar(quest);
    ui.Pan_Quest = &quest;

    // Raised above the mage's head by its behaviour: clear of the hat's tip and of the staff's gem, with its tail over
    // the hat, and below the row of souls that floats above the mage. It grows from its tail.
    Object& bubble = *kit::Hidden(kit::Bubble(area, "Obj_comment", Pivoted(BottomLeft(300, 78), {0.5f, 0})));
    ui.Obj_comment = &bubble;
    ui.commentOffset = {BubbleRight, 112};
    bubble.FindChild("Tail")->place.offset.x -= BubbleRight;
    ui.lbl_comment =
        kit::Label(bubble, "lbl_comment", Fill(14, 6), theme::Heading.Sized(34).Colored(theme::Ink).OneLine());
    bubble.Add<ClearWhileBlank>(*ui.lbl_comment);

    Object& power = kit::Plate(area, "Ctr_ChangePower", Top(560, 76).At(0, -290));
    ui.ChangePowerCtr = &power.Add<Ctr_ChangePower>();
    ui.ChangePowerCtr->color_up = theme::Gain;
    ui.ChangePowerCtr->color_down = theme::Loss;
    Object& row = kit::Row(power, "Row", Fill(16, 4), 14);
    kit::Icon(row, "icons/stat/atk", Center(52, 52));
    kit::RowLabel(row, "Text", theme::Body.Sized(30).Colored(theme::Gold), "전투력", 160);
    ui.ChangePowerCtr->lbl_lastPower = kit::RowLabel(row, "lbl_lastPower", theme::Number.Sized(32), {}, 140);
    kit::Icon(row, "icons/ui/arrow_right", Center(36, 36));
    ui.ChangePowerCtr->lbl_nowPower = kit::RowLabel(row, "lbl_nowPower", theme::Number.Sized(34), {}, 160);
    kit::Hidden(kit::HideAfter(kit::PopIn(power), 2.2f));
}
