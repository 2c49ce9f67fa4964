// The attendance calendar of seven day cards, the offline-reward popup with its gold and its two claim buttons, the
// dark power-save screen with its clock and unlock slider, and the resume screen with its tip.
#include "scenes/game/ComebackScreens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "scenes/kit/Kit.h"
#include "screens/progression/Ctr_Attendance.h"
#include "screens/progression/Ctr_OfflineReward.h"
#include "screens/system/Ctr_PowerSaveMode.h"
#include "screens/system/Ctr_ResumeLoad.h"
#include "shell/camera/SafetyAreaRoot.h"
#include "shell/localization/Localize.h"

namespace {

constexpr Color Taken = Color::Hex(0x0b0618, 0.62f);
constexpr Color PowerSaveBlack = Color::Hex(0x040309);
// Four cards and the three gaps of 18 between them take 4 * 196 + 3 * 18 = 838, which fits the
// popup's width of 960. A wider card has to keep within that.
constexpr Vec2 DayCard{196, 250};

// The sprite of each reward kind that a day can pay; a day shows the one named after its kind.
constexpr std::pair<const char*, const char*> AttendanceIcons[] = {{"jewel", "icons/currency/gem"},
                                                                   {"key", "icons/currency/key"},
                                                                   {"skill_4", "pictures/summon_skill"},
                                                                   {"soul_5", "pictures/summon_soul"}};

// A child group that keeps clear of notches and rounded corners. The screens put their contents in
// it and leave their background on the full-size parent.
Object& SafeArea(Object& parent) {
    Object& area = kit::Group(parent, "SafeArea");
    area.Add<SafetyAreaRoot>();
    return area;
}

// Adds exactly one entry to each of the five lists of `attendance`, so the same index finds all
// the parts of one card. This holds only while the cards are built in order from day 0, once each.
void BuildDayCard(Object& grid, Ctr_Attendance& attendance, int day) {
    Object& card = kit::Card(grid, FillText("Day{0}", day + 1), Center(DayCard.x, DayCard.y));
    // Days count from 0 in the code and from 1 in the card's name, so the card "Day1" calls
    // BtnClick_GetReward(0).
    kit::OnClick(card, FillText("BtnClick_GetReward({0})", day),
                 [&attendance, day] { attendance.BtnClick_GetReward(day); });
    attendance.lbl_Days.push_back(
        kit::Label(card, "lbl_Days", TopBand(50, 8).At(0, -8), theme::Heading.Sized(32).OneLine()));

    Object& icons = kit::Group(card, "TR_IconRoot", Center(118, 118).At(0, 4));
    // All four icons lie on top of each other in the same place. Each one's object is renamed to
    // its reward kind, so that the one to show can be found by name; a new kind needs an entry in
    // `AttendanceIcons`.
    for (const auto& [kind, sprite] : AttendanceIcons) kit::Icon(icons, sprite, Fill())->Owner().name = kind;
    attendance.TRs_IconRoot.push_back(&icons);
    attendance.lbl_Rewards.push_back(kit::Label(card, "lbl_Rewards", BottomBand(50, 8).At(0, 30), theme::Number));

    Object& claimable = *kit::Hidden(kit::Group(card, "Objs_NotiGetAble"));
    // The rim and the dot are switched on for good here, so that showing or hiding the group
    // around them is enough.
    kit::Highlight(claimable, "Rim", theme::Gold)->SetActive(true);
    kit::Dot(claimable, "Dot")->SetActive(true);
    // It hangs over the card's lower edge no further than the gap to the card below, and under the amount.
    kit::Pulse(kit::Badge(claimable, "Claim", Bottom(150, 44).At(0, -16), "받기", theme::Notice), 0.06f);
    attendance.Objs_NotiGetAble.push_back(&claimable);

    // Added last, so that the dark sheet and its check mark lie over everything else on the card.
    // It starts hidden, like the claim mark, until the controller knows the state of the day.
    Object& taken = kit::Sheet(card, "Objs_Completed", Fill(), Taken);
    kit::Icon(taken, "icons/ui/check", Center(110, 110));
    attendance.Objs_Completed.push_back(kit::Hidden(taken));
}

// A line of an icon and an amount that the power-save screen counts up.
Label* EarnedLine(Object& parent, std::string labelName, const Placement& place, std::string_view sprite) {
    return kit::IconAmount(parent, std::move(labelName), place, sprite, theme::Number.Sized(54)).label;
}

}  // namespace

Ctr_Attendance& BuildAttendance(Object& popups) {
    const auto popup = kit::Popup(popups, "Pan_PopAttendance", {960, 1000}, "출석 체크");
    auto& attendance = popup.object->Add<Ctr_Attendance>();
    // Keeps the object of the close button, not just its handler, so that the controller can show
    // or hide it.
    attendance.Obj_BtnClose = &popup.OnClose("BtnClick_Close", [&attendance] { attendance.BtnClick_Close(); })->Owner();

    Object& head = kit::Group(*popup.body, "Head", TopBand(250));
    kit::Shine(head, Left(250, 250).At(10, 0));
    kit::Icon(head, "pictures/attendance", Left(210, 210).At(30, 0));
    kit::Text(head, "매일 접속하고 선물을 받으세요!", Fill(270, 30, 10, 30), theme::Heading.Left());

    Object& grid = kit::Grid(*popup.body, "Days", Fill(0, 280, 0, 20), DayCard, 18, 4);
    // Runs in rising order, which the lists that BuildDayCard fills depend on. Seven cards at four
    // to a row leave three for the second row.
    for (int day = 0; day < Ctr_Attendance::CycleDays; ++day) BuildDayCard(grid, attendance, day);
    return attendance;
}

// Lays out the popup with its amounts blank and hands the labels to Ctr_OfflineReward. The gold
// panel and both claim buttons start hidden, so the controller decides when each appears, and each
// pops in as it does.
Ctr_OfflineReward& BuildOfflineReward(Object& popups) {
    const auto popup = kit::Popup(popups, "Pan_PopOfflineReward", {900, 980}, "방치 보상");
    auto& offline = popup.object->Add<Ctr_OfflineReward>();
    Object& body = *popup.body;

    kit::Shine(body, Top(360, 320).At(0, 10));
    kit::Icon(body, "pictures/offline", Top(280, 280).At(0, -10));
    kit::Text(body, "자리를 비운 동안 토브린이 모은 골드", TopBand(60, 20).At(0, -300), theme::Heading.Sized(34));
    offline.lbl_rewardTime = kit::Label(body, "lbl_rewardTime", TopBand(110, 30).At(0, -370), theme::Body);

    Object& gold = kit::Well(body, "Obj_PanGoldReward", Top(560, 130).At(0, -500));
    offline.lbl_gold =
        kit::IconAmount(gold, "lbl_gold", Fill(20, 14), "icons/currency/gold", theme::Number.Sized(64)).label;
    offline.Obj_PanGoldReward = kit::Hidden(kit::PopIn(gold, 0.6f, 0.3f));
    offline.Obj_PanSoul = kit::Hidden(kit::Group(body, "Obj_PanSoul"));

    Object& buttons = kit::EvenRow(body, "Buttons", BottomBand(116, 10).At(0, 10), 24);
    // Both buttons share an even row. They are separate objects with separate handlers, so the
    // doubled claim can be withheld while the plain one, which also closes the popup, remains.
    const auto twice = kit::AdButton(buttons, "Obj_Btn2x", Tall(), "2배 받기").OnClick("BtnClick_Get2X", [&offline] {
        offline.BtnClick_Get2X();
    });
    offline.Obj_Btn2x = kit::Hidden(kit::PopIn(twice));
    const auto claim =
        kit::Button(buttons, "Obj_BtnClose", Tall(), kit::Hue::Green, "받기").OnClick("BtnClick_Close", [&offline] {
            offline.BtnClick_Close();
        });
    offline.Obj_BtnClose = kit::Hidden(kit::PopIn(claim));
    return offline;
}

// Builds the screen as a cover over the whole canvas and returns its controller with the screen
// hidden. Time, date, battery and earnings get labels without text, which the controller has to
// fill.
Ctr_PowerSaveMode& BuildPowerSaveScreen(Object& canvas) {
    Object& screen = kit::Sheet(canvas, "Obj_PauseUi", Fill(), PowerSaveBlack);
    screen.Add<ScreenCover>();
    auto& power = screen.Add<Ctr_PowerSaveMode>();
    Object& area = SafeArea(screen);

    // The battery's picture is an empty cell, which its charge fills to the level that the label says.
    Object& battery = kit::Group(area, "Battery", TopRight(220, 80).At(-30, -40));
    kit::Icon(battery, "icons/ui/battery", Left(80, 80));
    // Lies 14 in from the left edge of the 80 wide battery icon and is 46 wide, so it ends at 60,
    // inside the picture. Moving or resizing the icon means adjusting this too.
    power.img_battery = kit::Picture(battery, "img_battery", Left(46, 22).At(14, 0), "ui/bar_green");
    power.lbl_battery = kit::Label(battery, "lbl_battery", Right(120, 56), theme::Body.Right().OneLine());

    kit::Icon(area, "icons/ui/moon", Top(120, 120).At(0, -260));
    power.lbl_time = kit::Label(area, "lbl_time", Top(900, 190).At(0, -390), theme::Banner.Sized(150).OneLine());
    power.lbl_date = kit::Label(area, "lbl_date", Top(900, 64).At(0, -580), theme::Heading.Colored(theme::Muted));
    kit::Text(area, "절전 중", Top(900, 64).At(0, -660), theme::Body.Colored(theme::Muted));

    Object& earned = kit::Plate(area, "Earned", Center(760, 320).At(0, -120));
    kit::Text(earned, "절전 중 획득", TopBand(64, 20).At(0, -14), theme::Small.Sized(32));
    // The two lines are 90 high and their centres 110 apart, at 10 and -100, which leaves 20
    // between them.
    power.lbl_gold = EarnedLine(earned, "lbl_gold", Center(600, 90).At(0, 10), "icons/currency/gold");
    power.lbl_hunt = EarnedLine(earned, "lbl_hunt", Center(600, 90).At(0, -100), "icons/ui/skull");

    Object& unlock = kit::Group(area, "Unlock", Bottom(780, 200).At(0, 180));
    kit::Blink(kit::Text(unlock, "밀어서 잠금 해제", TopBand(60), theme::Body), 0.35f, 2.4f);
    power.slider_unlock = kit::Slider(unlock, "slider_unlock", Bottom(780, 116), "slider_unlock");
    // The slider reports both the press and the release, and leaves it to the controller to judge
    // whether it was pulled far enough. The controller sits on the screen that holds the slider,
    // so the captured reference stays valid for as long as the slider can call it.
    power.slider_unlock->onPress = [&power] { power.OnPointDown_Slider(); };
    power.slider_unlock->onRelease = [&power] { power.OnPointUp_Slider(); };
    kit::Hidden(screen);
    return power;
}

// Built like the power-save screen: a full-size cover with its contents in a safe area, returned
// hidden. Apart from the tip it needs no data, so only `lbl_Info` is handed to the controller.
Ctr_ResumeLoad& BuildResumeLoad(Object& canvas) {
    Object& screen = kit::Sheet(canvas, "Obj_PanResumeLoad", Fill(), theme::Night);
    screen.Add<ScreenCover>();
    auto& resume = screen.Add<Ctr_ResumeLoad>();
    Object& area = SafeArea(screen);

    kit::Spin(kit::Picture(area, "Circle", Center(620, 620).At(0, 180), "pictures/magic_circle"), 24);
    kit::Icon(area, "figures/mage", Center(340, 390).At(0, 180));
    kit::Blink(kit::Text(area, "게임으로 돌아가는 중...", Center(900, 70).At(0, -240), theme::Heading), 0.4f, 1.6f);
    // Turns against the magic circle and ten times as fast, -240 to its 24.
    kit::Spin(kit::Picture(area, "Spinner", Center(90, 90).At(0, -340), "ui/spinner"), -240);

    Object& tip = kit::Plate(area, "Tip", Bottom(980, 190).At(0, 90));
    // The whole plate takes the tap, not just the badge, which gives the finger an area of 980 by
    // 190.
    kit::OnTap(tip, "BtnClick_Tip", [&resume] { resume.BtnClick_Tip(); });
    kit::Badge(tip, "Badge", TopLeft(110, 48).At(24, 24), "TIP", theme::Selection);
    resume.lbl_Info = kit::Label(tip, "lbl_Info", Fill(40, 30, 40, 14), theme::Body);
    kit::Hidden(screen);
    return resume;
}
