// The mission window: five tabs over a list each, the daily rows with their claim-all button, and the pass rows with
// a free and an ad reward side by side.
#include "scenes/game/ProgressScreens.h"
#include "scenes/kit/Kit.h"
#include "screens/progression/Ctr_ItemMissionDay.h"
#include "screens/progression/Ctr_ItemMissionPass.h"
#include "screens/progression/Ctr_Mission.h"

namespace {

// The colour keeps some transparency, so a claimed reward can still be made out through its cover.
constexpr Color Taken = Color::Hex(0x0b0618, 0.6f);

// Darkens a claimed reward and ticks it.
Object* TakenCover(Object& parent, std::string name, const Placement& tick) {
    // The cover fills whatever parent it is given: the daily row passes its whole card, a pass
    // track only its own well. Both callers add it after the parts that it has to darken. It
    // starts hidden, and the caller keeps the pointer in a field of the row so that it can be
    // shown later.
    Object& cover = kit::Sheet(parent, std::move(name), Fill(), Taken);
    kit::Icon(cover, "icons/ui/check", tick);
    return kit::Hidden(cover);
}

// Serves as the window's template for daily rows. It puts the behaviour on the card and fills its
// fields with the parts; the texts and the gauge's value are left to the behaviour.
Object& BuildDayRow(Object& list) {
    Object& card = kit::Card(list, "Item_MissionDay", Wide(150));
    auto& row = card.Add<Ctr_ItemMissionDay>();

    Object& well = kit::Well(card, "Reward", Left(118, 118).At(16, 0));
    // Gem and key take the same place in the well and neither is hidden here, so the two fields
    // are what lets the row show just one of them.
    row.Obj_IconGem = &kit::Icon(well, "icons/currency/gem", Fill(18, 14, 18, 34))->Owner();
    row.Obj_IconKey = &kit::Icon(well, "icons/currency/key", Fill(18, 14, 18, 34))->Owner();
    row.lbl_reward = kit::Label(well, "lbl_reward", BottomBand(38, 4).At(0, 4), theme::Number.Sized(30));

    // The left inset clears the reward well, which ends at 16 + 118 = 134, by 20. The right inset
    // clears the state well, which takes 208 + 18 = 226, by 26. Changing either well's width means
    // changing these insets, and those of the gauge below.
    row.lbl_mission =
        kit::Label(card, "lbl_mission", TopBand(56, 154, 252).At(0, -16), theme::Heading.Sized(32).Left());
    const auto gauge = kit::Gauge(card, "Gauge", BottomBand(38, 154, 252).At(0, 24), kit::BarHue::Gold, "lbl_gauge");
    row.img_gauge = gauge.bar;
    row.lbl_gauge = gauge.label;

    // The state text and the claim button share one place on the right. The button is added later
    // and is 4 units higher than the well, so while it is shown it stands over the text
    // completely.
    Object& state = kit::Well(card, "State", Right(208, 96).At(-18, 0));
    row.lbl_get = kit::Label(state, "lbl_get", Fill(10, 4), theme::Body.OneLine());
    const auto claim = kit::Button(card, "Obj_PanGetReward", Right(208, 100).At(-18, 0), kit::Hue::Green, "받기")
                           .OnClick("BtnClick_GetReward", [&row] { row.BtnClick_GetReward(); });
    row.Obj_PanGetReward = kit::Hidden(kit::Pulse(claim, 0.05f));
    // The tick is centred on the reward well: 35 + 80 / 2 = 75, the same as 16 + 118 / 2.
    row.Obj_PanCompleted = TakenCover(card, "Obj_PanCompleted", Left(80, 80).At(35, 0));
    return card;
}

// An icon for each kind of reward, named after it; the row shows the one it pays.
Object& RewardIcons(Object& parent, std::string name, const Placement& place) {
    // All the icons fill the same place and are left active, so the row has to switch off those
    // that it does not pay.
    Object& root = kit::Group(parent, std::move(name), place);
    const std::pair<const char*, const char*> icons[] = {{"jewel", "icons/currency/gem"},
                                                         {"key", "icons/currency/key"},
                                                         {"gacha_soul", "icons/currency/soul"},
                                                         {"gacha_skill", "icons/menu/skill"}};
    // The icon is created without a name of its own, so its object is renamed afterwards. These
    // names are the only link between a kind of reward and its picture, and a new kind needs an
    // entry in the table.
    for (const auto& [type, sprite] : icons) kit::Icon(root, sprite, Fill())->Owner().name = type;
    return root;
}

// The looks of one of a pass row's two rewards.
struct Track {
    // Its parent is the track's well, which BuildPassRow relies on to find the area to press.
    Object* iconRoot;
    Label* reward;
    Object* noti;
    Object* completed;
};

// Builds one reward well and hands its parts back, because the free and the ad track go into
// different fields of the same row. With ad set, "lbl_reward" becomes "lbl_rewardPre", and the
// "무료" badge gives way to the ad icon.
Track BuildTrack(Object& card, const char* name, const Placement& place, bool ad) {
    Object& well = kit::Well(card, name, place);
    // The scene's names of the ad track's parts end in "Pre".
    const std::string suffix = ad ? "Pre" : "";
    Track track{};
    // The track's tag takes the top of the well, and the reward's icon stands below it.
    track.iconRoot = &RewardIcons(well, "TR_IconRoot" + suffix, Fill(30, 40, 30, 40));
    track.reward = kit::Label(well, "lbl_reward" + suffix, BottomBand(40, 4).At(0, 4), theme::Number.Sized(30));
    if (ad) {
        kit::Icon(well, "icons/ui/ad", TopLeft(36, 36).At(6, -2));
    } else {
        kit::Badge(well, "Free", TopLeft(88, 34).At(4, -4), "무료", theme::Selection);
    }
    // The rim and the dot are switched on inside a hidden group, so the group alone decides
    // whether both are seen.
    Object& notice = *kit::Hidden(kit::Group(well, "Obj_Noti" + suffix));
    kit::Highlight(notice, "Rim", theme::Gold)->SetActive(true);
    kit::Dot(notice, "Dot")->SetActive(true);
    track.noti = &notice;
    // Covers this well only, so one track can be ticked while the other is still open.
    track.completed = TakenCover(well, "Obj_PanCompleted" + suffix, Center(72, 72));
    return track;
}

// Both pass templates share this builder; the flag picks the card's name and icon, and is stored
// in the row for its behaviour.
Object& BuildPassRow(Object& list, bool battlePass) {
    Object& card = kit::Card(list, battlePass ? "Item_MissionBattle" : "Item_MissionStage", Wide(170));
    auto& row = card.Add<Ctr_ItemMissionPass>();
    row.isBattlePass = battlePass;
    kit::Icon(card, battlePass ? "icons/ui/skull" : "icons/ui/star", Left(64, 64).At(18, 20));
    // The right inset leaves room for both tracks: the free one reaches 190 + 150 = 340 from the
    // right edge, which leaves a gap of 40.
    row.lbl_mission = kit::Label(card, "lbl_mission", Fill(96, 14, 380, 60), theme::Heading.Sized(30).Left());
    row.img_Gauage = kit::Gauge(card, "Gauge", BottomBand(30, 24, 380).At(0, 22), kit::BarHue::Green).bar;

    const Track free = BuildTrack(card, "Free", Right(150, 146).At(-190, 0), false);
    row.TR_IconRoot = free.iconRoot;
    row.lbl_reward = free.reward;
    row.Obj_Noti = free.noti;
    row.Obj_PanCompleted = free.completed;
    const Track ad = BuildTrack(card, "Pre", Right(150, 146).At(-22, 0), true);
    row.TR_IconRootPre = ad.iconRoot;
    row.lbl_rewardPre = ad.reward;
    row.Obj_NotiPre = ad.noti;
    row.Obj_PanCompletedPre = ad.completed;
    // The press goes to the whole well, not just the icon. The callbacks hold the row by
    // reference, so the row must live as long as its wells.
    kit::OnClick(free.iconRoot->Parent(), "BtnClick_GetReward", [&row] { row.BtnClick_GetReward(); });
    kit::OnClick(ad.iconRoot->Parent(), "BtnClick_GetRewardAd", [&row] { row.BtnClick_GetRewardAd(); });
    return card;
}

// One tab's looks, and the fields of the window that take its parts.
struct TabLook {
    const char* name;
    const char* text;
    std::function<void()> onClick;
    // These members are references to the window's own pointers, so assigning through a TabLook
    // fills the window's field. That works through a const TabLook too, since const does not reach
    // what a reference refers to.
    TabButton*& button;
    Object*& noti;
    Object*& panel;
    ScrollView*& list;
};

}  // namespace

Ctr_Mission& BuildMissionWindow(Object& popups) {
    const auto popup = kit::Popup(popups, "Pan_Mission", {960, 1560}, "미션");
    popup.OnClose("BtnClick_Close");
    auto& mission = popup.object->Add<Ctr_Mission>();
    // Only the builders are stored here; no row is made yet. The two lambdas fix the flag that
    // BuildPassRow needs besides the list.
    mission.templateDayItem = BuildDayRow;
    mission.templateStageItem = [](Object& list) -> Object& { return BuildPassRow(list, false); };
    mission.templateBattleItem = [](Object& list) -> Object& { return BuildPassRow(list, true); };

    Ctr_Mission& m = mission;  // short, for the table
    // The order of the entries is the order of the tabs from left to right. Each name is also the
    // ending of the object names: "Day" gives "Tab_Day", "Obj_PanDay" and "scrollView_Day".
    const TabLook looks[] = {
        {"Day", "일일", [&m] { m.OnClickTab_Day(); }, m.Tab_Day, m.Obj_notiTabDay, m.Obj_PanDay, m.scrollView_Day},
        {"Stage", "스테이지", [&m] { m.OnClickTab_Stage(); }, m.Tab_Stage, m.Obj_notiTabStage, m.Obj_PanStage,
         m.scrollView_Stage},
        {"Battle", "처치", [&m] { m.OnClickTab_Battle(); }, m.Tab_Battle, m.Obj_notiTabBattle, m.Obj_PanBattle,
         m.scrollView_Battle},
        {"Stage2", "스테이지 II", [&m] { m.OnClickTab_Stage2(); }, m.Tab_Stage2, m.Obj_notiTabStage2, m.Obj_PanStage2,
         m.scrollView_Stage2},
        {"Battle2", "처치 II", [&m] { m.OnClickTab_Battle2(); }, m.Tab_Battle2, m.Obj_notiTabBattle2, m.Obj_PanBattle2,
         m.scrollView_Battle2}};

    Object& tabs = kit::EvenRow(popup.body, "Tabs", TopBand(84), 8);
    for (const TabLook& look : looks) {
        look.button = kit::Tab(tabs, std::string("Tab_") + look.name, Tall(), look.text);
        kit::OnClick(look.button, std::string("OnClickTab_") + look.name, look.onClick);
        look.noti = kit::Dot(look.button, std::string("Obj_notiTab") + look.name);
        // The panels lie on top of one another below the tabs, 104 being the 84 of the tab row and
        // a gap of 20. All start hidden, so that only the chosen one shows.
        look.panel = kit::Hidden(kit::Group(popup.body, std::string("Obj_Pan") + look.name, Fill(0, 104, 0, 0)));
        // The daily entry is recognised by the address of the field it refers to, not by the panel
        // object. Its list ends 128 above the bottom: 108 for the claim-all button and a gap of
        // 20.
        const float claimAllRoom = &look.panel == &mission.Obj_PanDay ? 128 : 0;  // under the daily list
        look.list = kit::ScrollList(*look.panel, std::string("scrollView_") + look.name, Fill(0, 0, 0, claimAllRoom));
    }
    // The locks need the tab pointers that the loop has just filled, so they cannot be made
    // earlier. The daily and the first stage tab get none.
    mission.Obj_LockBattle = kit::TabLock(mission.Tab_Battle, "Obj_LockBattle", "처치").object;
    mission.Obj_LockStage2 = kit::TabLock(mission.Tab_Stage2, "Obj_LockStage2", "스테이지 II").object;
    mission.Obj_LockBattle2 = kit::TabLock(mission.Tab_Battle2, "Obj_LockBattle2", "처치 II").object;
    // The tab's state and its panel are set separately, so both lines must name the same tab for
    // the window to start out consistent.
    mission.Tab_Day->SetOn(true);
    mission.Obj_PanDay->SetActive(true);

    // A child of the daily panel, so it disappears with that panel when another tab is chosen.
    const auto claimAll =
        kit::Button(*mission.Obj_PanDay, "Btn_GetAllDay", Bottom(440, 108), kit::Hue::Green, "모두 받기")
            .OnClick("BtnClick_GetAllDay", [&mission] { mission.BtnClick_GetAllDay(); });
    // Greys the button out while there is nothing to claim, and takes its presses.
    mission.Obj_LockGetAllDay = kit::Button(claimAll, "Obj_LockGetAllDay", Fill(), kit::Hue::Grey, "모두 받기").object;
    return mission;
}

void MarkMissionButton(Ctr_Mission& mission, Object& button, Object& lockCover) {
    // Only the address is kept, so the cover must stay alive as long as the window may switch it.
    mission.Obj_LockMissionBtn = &lockCover;
    mission.Obj_notiMissionBtn = kit::Dot(button, "Obj_notiMissionBtn");
    mission.Obj_FingerNoti = kit::Finger(button, "Obj_FingerNoti", Center(0, 0).At(40, -30), 20);
}
