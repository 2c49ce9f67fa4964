/*
 * Builds the dungeon menu as a scroll list of four cards under a strip with the keys and the
 * replay switch, plus the overlay shown while a dungeon runs. Small helpers make the pieces the
 * cards share, and the card builders put them together and store the changing parts in the fields
 * of Ctr_DungeonMenu. That component is added to the panel first, because the builders write into
 * it and their click handlers keep a reference to it. Much is built hidden or with placeholder
 * text and left to the menu to fill. Within a card, later children lie over earlier ones, so
 * covers come last.
 */
#include "scenes/menus/DungeonMenu.h"

#include <set>

#include "scenes/game/RankPopups.h"
#include "scenes/kit/Kit.h"
#include "screens/progression/Ctr_DungeonMenu.h"
#include "screens/progression/Ctr_PopRank.h"
#include "tables/TableDataMgr.h"

namespace {

using kit::Action;
using kit::Hue;

// The picture well and the text block both keep 16 clear above and below, which leaves them 236 -
// 32 = 204 of height. The offsets inside the cards are chosen to fit that, so a lower card needs
// them checked again.
constexpr float kCardHeight = 236;
constexpr float kPictureWidth = 330;
constexpr float kStartWidth = 250;
// Between the picture and the start button.
constexpr float kTextLeft = 16 + kPictureWidth + 18;
// The text block ends 16 short of the start button, which itself stands 16 in from the card's
// edge: 16 + 250 + 16 = 282.
constexpr float kTextRight = 16 + kStartWidth + 16;

Object& Card(Object& list, const char* name) {
    return kit::Card(list, name, Wide(kCardHeight));
}

Object& PictureWell(Object& card) {
    return kit::Well(card, "Picture", Left(kPictureWidth, kCardHeight - 32).At(16, 0));
}

Object& TextBlock(Object& card) {
    return kit::Group(card, "Info", Fill(kTextLeft, 16, kTextRight, 16));
}

kit::ButtonParts StartButton(Object& card, const char* name, Action action) {
    // The name serves twice, for the scene object and for the click. The button comes back blank,
    // and callers lay their faces into its `content`.
    return kit::BlankButton(card, name, Right(kStartWidth, 150).At(-16, 0), Hue::Gold).OnClick(name, std::move(action));
}

// The lower half of a start button: what one entry costs.
Label* CostFace(Object& content, const char* name, const char* sprite, std::string labelName, std::string_view text) {
    // The row ends at 0.48 of the button's height, where UpperText begins, so the two halves meet
    // without overlapping. Change both numbers together.
    Placement lower = Fill(10, 0);
    lower.anchorMax.y = 0.48f;
    Object& row = kit::Row(content, name, lower, 8);
    kit::Icon(row, sprite, Center(46, 46));
    return kit::RowLabel(row, std::move(labelName), theme::ButtonText.Sized(32), text, 150);
}

Object* UpperText(Object& content, const char* name, std::string_view text) {
    // The text sits in a group of its own so that the caller can switch the whole half on and off
    // through the returned object.
    Placement upper = Fill(10, 0);
    upper.anchorMin.y = 0.48f;
    Object& group = kit::Group(content, name, upper);
    kit::Text(group, text, Fill(), theme::ButtonText.Sized(36).OneLine());
    return &group;
}

// The start button of the gold and boss dungeons: enter or replay, for a key or for an ad. These are the menu's
// fields for its parts.
struct LevelStart {
    // References to the menu's own pointers, so that filling them in LevelStartButton sets the
    // menu's fields directly. Callers fill the struct by position, and the first five have the
    // same type: two swapped entries would still compile and switch the wrong parts.
    Object *&enter, *&replay, *&lock, *&key, *&ad;
    Label*& adLeft;
};

// `dungeon` is "Gold" or "Boss", as in the names of the menu's fields.
void LevelStartButton(Object& card, const std::string& dungeon, Action action, const LevelStart& parts) {
    const std::string name = "BtnClick_StartDun" + dungeon;
    const auto button = StartButton(card, name.c_str(), std::move(action));
    // The enter and replay texts share the upper half, and the key and ad costs share the lower
    // one. All four are built visible on top of each other, so the menu has to leave one of each
    // pair showing.
    parts.enter = UpperText(*button.content, "Enter", "입장");
    parts.replay = UpperText(*button.content, "Replay", "재도전");
    // CostFace answers with the label, but the menu needs the whole row with its icon. The row is
    // reached as the parent of the label's object, which holds as long as RowLabel puts the label
    // directly into the row.
    parts.key = CostFace(*button.content, "Key", "icons/currency/key", "lbl_cost", "1")->Owner().Parent();
    parts.adLeft = CostFace(*button.content, "Ad", "icons/ui/ad", "lbl_adPlay" + dungeon, "2/2");
    parts.ad = parts.adLeft->Owner().Parent();
    // Made after the faces so that it covers them.
    parts.lock = kit::Hidden(kit::LockCover(button, "Obj_LockBtn" + dungeon).object);
}

// The title between the two arrows that step the level. A long name leaves the level to a second line.
Label* LevelTitle(Object& block, const char* name, const char* arrowName, std::function<void(bool)> step) {
    // The arrows are 60 wide and the title is inset by 64 on both sides, so even a long name keeps
    // 4 clear of them.
    Object& row = kit::Group(block, "Title", TopBand(84));
    // The argument is part of the name: for gold the two are "BtnClick_DunGoldArrow(true)" on the
    // left and "BtnClick_DunGoldArrow(false)" on the right. `step` receives the same value, true
    // for left.
    const std::string left = std::string(arrowName) + "(true)", right = std::string(arrowName) + "(false)";
    kit::BareButton(row, left, Left(60, 60), "icons/ui/arrow_left").OnClick(left, [step] { step(true); });
    kit::BareButton(row, right, Right(60, 60), "icons/ui/arrow_right").OnClick(right, [step] { step(false); });
    return kit::Label(row, name, Fill(64, 0), theme::Heading.Sized(34));
}

// A currency, a caption and an amount in a row.
Label* RewardLine(Object& block, const char* labelName, const Placement& place, const char* currency,
                  std::string_view caption) {
    Object& row = kit::Row(block, "Reward", place, 10, Align::Start);
    kit::Icon(row, std::string("icons/currency/") + currency, Center(50, 50));
    // Without a caption no empty label is added, so the amount moves up next to the icon. The
    // stone line of the boss card uses this.
    if (!caption.empty()) kit::RowLabel(row, "Caption", theme::Small, caption, 170);
    return kit::RowLabel(row, labelName, theme::Number.Sized(32), "", 220);
}

void BuildGoldCard(Ctr_DungeonMenu& menu, Object& list) {
    Object& card = Card(list, "Pan_DunGold");
    kit::Picture(PictureWell(card), "Picture", Fill(6), "pictures/dungeon_gold");

    Object& block = TextBlock(card);
    menu.TR_InfoGold = &block;
    menu.lbl_titleGold = LevelTitle(block, "lbl_titleGold", "BtnClick_DunGoldArrow",
                                    [&menu](bool left) { menu.BtnClick_DunGoldArrow(left); });
    // Two lines: "MAX" over the amount.
    Object& most = kit::Group(block, "Reward", Fill(0, 90, 0, 0));
    kit::Icon(most, "icons/currency/gold", Left(64, 64).At(8, 0));
    menu.lbl_maxGold = kit::Label(most, "lbl_maxGold", Fill(88, 0, 0, 0),
                                  TextStyle{.size = 36, .color = theme::Gold}.Outlined().Left());

    LevelStartButton(card, "Gold", [&menu] { menu.BtnClick_StartDunGold(); },
                     {menu.Obj_BtnTxtGold, menu.Obj_BtnTxtReGold, menu.Obj_LockBtnGold, menu.Obj_BtnKeyGold,
                      menu.Obj_BtnAdGold, menu.lbl_adPlayGold});
}

// One picture for each place and each boss of the table, of which the menu shows the pair of the level.
void AddBossPictures(Ctr_DungeonMenu& menu, Object& well) {
    // Several rows may name the same map or boss. The sets keep one of each, so that no picture is
    // built twice under the same name.
    std::set<std::string> maps, bosses;
    for (const TableData_DunBoss& row : Tables().TD_DunBoss()) {
        maps.insert(row.map);
        bosses.insert(row.boss);
    }
    // The maps' root comes before the bosses' root, so a boss stands in front of its place. The
    // pictures are named by the table's own values and start hidden, which leaves the menu to pick
    // a pair by name.
    menu.TR_BossMapRoot = &kit::Group(well, "TR_BossMapRoot", Fill(6));
    for (const std::string& map : maps) {
        kit::Hidden(kit::Picture(*menu.TR_BossMapRoot, map, Fill(), "pictures/map_" + map));
    }
    menu.TR_BossImageRoot = &kit::Group(well, "TR_BossImageRoot", Fill(6));
    for (const std::string& boss : bosses) {
        // The holder carries the boss's name and its hidden state, while the portrait inside does
        // the bobbing. Showing or hiding a boss therefore leaves the motion's target alone.
        Object& picture = *kit::Hidden(kit::Group(*menu.TR_BossImageRoot, boss, Fill()));
        kit::Bob(kit::Picture(picture, "Portrait", Center(170, 170).At(0, -6), "portraits/" + boss), {0, 5}, 2.2f);
    }
    Object& fade = kit::Sheet(well, "Obj_BossInfoFade", Fill(6), theme::Ink);
    // Opacity falls evenly from 1 to 0 in a quarter of a second, so it is 0.5 after 0.125 s. The
    // lower bound keeps a late frame from making it negative. The sheet hides itself after the
    // same 0.25 s, so both times must change together.
    kit::Animate(fade, [](float seconds) { return kit::Pose{.opacity = std::max(0.f, 1 - seconds / 0.25f)}; });
    menu.Obj_BossInfoFade = kit::Hidden(kit::HideAfter(fade, 0.25f, kit::Clock::Real));
    // Added after the fading sheet, so the badge stays readable while the picture below it
    // changes.
    Object& mark = kit::Group(well, "Obj_CompleteFirstBoss", TopLeft(150, 48).At(10, -10));
    kit::Badge(mark, "Badge", Fill(), "CLEAR", theme::Selection);
    menu.Obj_CompleteFirstBoss = kit::Hidden(kit::PopIn(mark));
}

void BuildBossCard(Ctr_DungeonMenu& menu, Object& list) {
    Object& card = Card(list, "Pan_DunBoss");
    AddBossPictures(menu, PictureWell(card));

    Object& block = TextBlock(card);
    menu.TR_InfoBoss = &block;
    menu.lbl_titleBoss = LevelTitle(block, "lbl_titleBoss", "BtnClick_DunBossArrow",
                                    [&menu](bool left) { menu.BtnClick_DunBossArrow(left); });
    // The lines stack under the title, which takes the top 84: this one runs from 88 to 144 and
    // the stone line from 146 to 202, just inside the block's 204.
    menu.lbl_firstBoss = RewardLine(block, "lbl_firstBoss", TopBand(56).At(0, -88), "gem", "첫 클리어");
    // RewardLine gives its amounts one common style, so the gem colour is set afterwards at the
    // same size.
    menu.lbl_firstBoss->SetStyle(theme::Number.Sized(32).Colored(theme::Gem));
    menu.lbl_maxStone = RewardLine(block, "lbl_maxStone", TopBand(56).At(0, -146), "stone", "");

    LevelStartButton(card, "Boss", [&menu] { menu.BtnClick_StartDunBoss(); },
                     {menu.Obj_btnTxtBoss, menu.Obj_btnTxtReBoss, menu.Obj_LockBtnBoss, menu.Obj_BtnKeyBoss,
                      menu.Obj_BtnAdBoss, menu.lbl_adPlayBoss});

    // This cover closes the whole card, arrows included, and so comes after everything else on it.
    // Obj_LockBtnBoss, made with the start button, covers the button alone.
    const auto lock = kit::LockCover(card, "Obj_LockBoss", "lbl_unlockBoss");
    menu.Obj_LockBoss = kit::Hidden(lock.object);
    menu.lbl_unlockBoss = lock.label;
}

// The artifact and devil-king dungeons have one level and take keys only. `titleRight` keeps the title clear of a
// button in the card's top corner.
Object& KeyOnlyCard(Object& list, const char* name, const char* picture, std::string_view title,
                    std::string_view explain, float titleRight = 0) {
    Object& card = Card(list, name);
    kit::Picture(PictureWell(card), "Picture", Fill(6), picture);
    Object& block = TextBlock(card);
    kit::Text(block, title, TopBand(60, 0, titleRight), theme::Heading.Sized(36).OneLine());
    kit::Text(block, explain, Fill(0, 70, 0, 0), theme::Small.Sized(28));
    return card;
}

// The start button of a key-only dungeon, and the cover that keeps its entry shut until it opens; `lock` and
// `unlockText` are the menu's fields for the cover and its text, named `lockName` and `unlockName` in the scene.
void KeyEntry(Object& card, const char* name, Action action, const std::string& lockName, Object*& lock,
              const std::string& unlockName, Label*& unlockText) {
    const auto button = StartButton(card, name, std::move(action));
    UpperText(*button.content, "Enter", "입장");
    CostFace(*button.content, "Key", "icons/currency/key", "lbl_cost", "1");
    // The cover starts at 364 - 8 = 356, past the picture's right edge at 346, and runs to the
    // card's right edge. It shuts the text and the start button but leaves the picture in view.
    // Whatever it should cover must be on the card before this call.
    const auto cover = kit::LockCover(kit::Group(card, "Entry", Fill(kTextLeft - 8, 0, 0, 0)), lockName, unlockName);
    lock = kit::Hidden(cover.object);
    unlockText = cover.label;
}

void BuildArtifactCard(Ctr_DungeonMenu& menu, Object& list) {
    Object& card = KeyOnlyCard(list, "Pan_DunArtifact", "pictures/dungeon_artifact", "아티팩트 던전",
                               "세 보스에게 입힌 피해만큼 상급 아티팩트를 얻을 확률이 올라갑니다.");
    KeyEntry(
        card, "BtnClick_StartDunArtifact", [&menu] { menu.BtnClick_StartDunArtifact(); }, "Obj_LockBtnArtifact",
        menu.Obj_LockBtnArtifact, "lbl_unlockArtifact", menu.lbl_unlockArtifact);
}

void BuildDevilKingCard(Ctr_DungeonMenu& menu, Object& list) {
    // The crown button lies from 276 to 348 in from the card's right edge, and the text block ends
    // at 282, so it reaches 66 into the title. Keeping 72 free there leaves a gap of 6.
    constexpr float crown = 72;
    Object& card = KeyOnlyCard(list, "Pan_DunDevilKing", "pictures/dungeon_devil_king", "악마왕 던전",
                               "쓰러지지 않는 악마왕에게 최고 피해를 기록하고 골드와 마석을 얻으세요.", crown);
    // Under the entry's cover, which keeps the ranking shut too.
    kit::BareButton(card, "BtnClick_RankDevilKing", TopRight(crown, crown).At(-16 - kStartWidth - 10, -14),
                    "icons/ui/crown")
        .OnClick("BtnClick_RankDevilKing", [&menu] { menu.BtnClick_RankDevilKing(); });
    KeyEntry(
        card, "BtnClick_StartDunDevilKing", [&menu] { menu.BtnClick_StartDunDevilKing(); }, "Obj_LockBtnDevilKing",
        menu.Obj_LockBtnDevilKing, "lbl_unlockDevilKing", menu.lbl_unlockDevilKing);
}

void BuildTopStrip(Ctr_DungeonMenu& menu, Object& panel) {
    // The strip ends at 14 + 80 = 94 below the panel's top, within the 104 that the list and the
    // running dungeon's overlay both leave open. If it grows past that, the overlay covers part of
    // the keys and the switch.
    Object& strip = kit::Group(panel, "TopStrip", TopBand(80, 26).At(0, -14));
    Object& keys = kit::Row(strip, "Keys", Left(360, 68), 10, Align::Start);
    menu.lbl_TotalKey = kit::CurrencyPill(keys, "lbl_TotalKey", Center(240, 64), "key").label;
    kit::BareButton(keys, "BtnClick_Keys", Center(58, 58), "icons/ui/info").OnClick("BtnClick_Keys", [&menu] {
        menu.BtnClick_Keys();
    });

    Object& replay = kit::Row(strip, "AutoReplay", Right(400, 68), 12, Align::End);
    kit::RowLabel(replay, "Caption", theme::Body.Sized(30), "자동 반복", 230);
    menu.Tab_AutoReplay = kit::Switch(replay, "Tab_AutoReplay", Center(130, 64));
    kit::OnClick(menu.Tab_AutoReplay, "TabClick_AutoReplay", [&menu] { menu.TabClick_AutoReplay(); });
    menu.Obj_LockBtnAutoReplay = kit::Hidden(kit::LockCover(menu.Tab_AutoReplay, "Obj_LockBtnAutoReplay").object);
}

}  // namespace

Ctr_DungeonMenu& BuildDungeonMenu(Object& panel, Object& popups) {
    // The component must exist before the builders below run, as they store parts in it and their
    // handlers capture it by reference. The order of the card calls is the order in the list.
    auto& menu = panel.Add<Ctr_DungeonMenu>();
    menu.Obj_PanPopRankDevilKing = &BuildDevilKingRankPopup(popups).Owner();
    BuildTopStrip(menu, panel);
    ScrollView* list = kit::ScrollList(panel, "List", Fill(26, DungeonMenuTopStrip, 26, 14));
    BuildGoldCard(menu, *list->content);
    BuildBossCard(menu, *list->content);
    BuildArtifactCard(menu, *list->content);
    BuildDevilKingCard(menu, *list->content);
    return menu;
}

void BuildDungeonOverlay(Ctr_DungeonMenu& menu, Object& bottom) {
    // Block keeps presses from reaching the menus and tabs beneath. The top inset leaves the
    // menu's strip open, so the replay switch can still be pressed during a run.
    Object& overlay = kit::Block(kit::Sheet(bottom, "Obj_PanDungeonGame", Fill(0, DungeonMenuTopStrip, 0, 0)));
    menu.Obj_PanDungeonGame = kit::Hidden(overlay);
    kit::Spin(kit::Picture(overlay, "Circle", Center(760, 760).At(0, 40), "pictures/magic_circle",
                           theme::Selection.WithAlpha(0.18f)),
              -6);
    menu.lbl_DunGameTitle = kit::Ribbon(overlay, "lbl_DunGameTitle", Top(760, 116).At(0, -20), "");

    Object& tally = kit::Card(overlay, "Tally", Top(900, 230).At(0, -156));
    menu.lbl_DunGameInfo = kit::Label(tally, "lbl_DunGameInfo", Fill(30, 16), theme::Body.Sized(34).Outlined());

    // Both explanations take the same place, 18 below the tally card, which ends at 156 + 230 =
    // 386. They start hidden, and showing both at once would print one over the other.
    const auto explain = [&overlay](const char* name, const char* sprite, std::string_view text) {
        Object& row = kit::Row(overlay, name, Top(900, 80).At(0, -404), 14);
        kit::Icon(row, sprite, Center(56, 56));
        kit::RowLabel(row, "Text", theme::Small.Sized(28), text, 800);
        return kit::Hidden(row);
    };
    menu.Obj_DunGamePanStoneExplain =
        explain("Obj_DunGamePanStoneExplain", "icons/currency/stone", "보스에게 피해를 줄 때마다 마석을 얻습니다.");
    menu.Obj_DunGamePanArtifactExplain = explain("Obj_DunGamePanArtifactExplain", "icons/artifact/ring001",
                                                 "보스에게 입힌 피해만큼 상급 아티팩트 확률이 올라갑니다.");

    // This button is not under the menu's panel, yet its handler holds a reference to the menu, so
    // the menu must live as long as the overlay does.
    kit::IconButton(overlay, "BtnClick_StopDungeon", Bottom(360, 112).At(0, 36), Hue::Red, "icons/ui/exit", "포기")
        .OnClick("BtnClick_StopDungeon", [&menu] { menu.BtnClick_StopDungeon(); });
}
