/*
 * Builds the panels of the game's dialog and the separate blessing popup, and stores pointers to
 * the parts that change later in the fields of Ctr_Dialog and Ctr_Bless. BuildGameDialog makes one
 * hidden root with a single Ctr_Dialog on it, then passes that component to one builder per group
 * of panels. Control flows back through lambdas that capture the component by reference, so it has
 * to live as long as the buttons do. Small helpers lay out the parts that panels share, such as
 * answer rows, messages, save cards and scrolling texts.
 */
#include "scenes/game/Dialogs.h"

#include "battle/Ctr_Bless.h"
#include "scenes/kit/Kit.h"
#include "shell/Ctr_Dialog.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

namespace {

using kit::Hue;

// In canvas units. The answer row is raised by 6, so it ends 118 above the body's bottom edge; a
// message that stops at 156 keeps 38 clear of it.
constexpr float kAnswerHeight = 112;
// What a panel's message leaves free below it for its answers.
constexpr float kAboveAnswers = kAnswerHeight + 44;

// One button of a panel. The text is only a view, so it must outlive the AddAnswers call; the
// literals used here do.
struct Answer {
    std::string_view text;
    Hue hue;
    // Used twice: given to the click handler as it is, and with "Btn_" in front as the button
    // object's name.
    std::string controlName;
    kit::Action action;
};

// The answers of a panel along its bottom edge, the refusal first.
void AddAnswers(Object& body, std::initializer_list<Answer> answers) {
    // A lone answer gets a row half as wide, so that its button isn't stretched over the space
    // meant for two.
    const float width = answers.size() == 1 ? 360 : 720;
    Object& row = kit::EvenRow(body, "Answers", Bottom(width, kAnswerHeight).At(0, 6), 36);
    for (const Answer& answer : answers)
        kit::Button(row, "Btn_" + answer.controlName, Tall(), answer.hue, answer.text)
            .OnClick(answer.controlName, answer.action);
}

// A message over its answers; the label wraps and shrinks, so long texts of any language fit.
::Label* AddMessage(Object& body, std::string name, std::string_view text = {}) {
    return kit::Label(body, std::move(name), Fill(12, 4, 12, kAboveAnswers), theme::Body.Sized(36), text);
}

// The message never changes, so its label isn't kept. Both buttons call the same method, with
// false for staying and true for quitting.
void BuildEndGame(Ctr_Dialog& dialog) {
    const auto panel = kit::Popup(dialog, "Obj_PanEndGame", {880, 620}, "게임 종료");
    dialog.Obj_PanEndGame = panel.object;
    AddMessage(*panel.body, "lbl_endGame", "게임을 종료하시겠습니까?");
    AddAnswers(*panel.body,
               {{"취소", Hue::Violet, "BtnClick_EndGame(false)", [&dialog] { dialog.BtnClick_EndGame(false); }},
                {"종료", Hue::Red, "BtnClick_EndGame(true)", [&dialog] { dialog.BtnClick_EndGame(true); }}});
}

void BuildAlert(Ctr_Dialog& dialog) {
    const auto panel = kit::Popup(dialog, "Obj_PanAlert", {920, 740}, "알림");
    dialog.Obj_PanAlert = panel.object;
    // Built without text: the dialog keeps the label because the message differs from one alert to
    // the next and has to be set for each.
    dialog.lbl_alert = AddMessage(*panel.body, "lbl_alert");
    AddAnswers(*panel.body, {{"확인", Hue::Green, "BtnClick_Alert", [&dialog] { dialog.BtnClick_Alert(); }}});
}

// Like the alert, but with two answers that reach one method as false or true. Its label is a
// field of its own, so setting one panel's message leaves the other's alone.
void BuildConfirm(Ctr_Dialog& dialog) {
    const auto panel = kit::Popup(dialog, "Obj_PanConfirm", {920, 740}, "알림");
    dialog.Obj_PanConfirm = panel.object;
    dialog.lbl_confirm = AddMessage(*panel.body, "lbl_confirm");
    AddAnswers(*panel.body,
               {{"취소", Hue::Violet, "BtnClick_Confirm(false)", [&dialog] { dialog.BtnClick_Confirm(false); }},
                {"확인", Hue::Green, "BtnClick_Confirm(true)", [&dialog] { dialog.BtnClick_Confirm(true); }}});
}

// One copy of the save: what it is, and the button that keeps it.
::Label* AddSaveCard(Object& cards, std::string_view sprite, std::string labelName, std::string controlName,
                     kit::Action choose) {
    Object& card = kit::Card(cards, "Card", Tall());
    kit::Icon(kit::Well(card, "Well", Top(150, 150).At(0, -28)), sprite, Fill(18));
    ::Label* label = kit::Label(card, std::move(labelName), Fill(18, 196, 18, 140), theme::Heading.Sized(34));
    // The object's name is put together before OnClick takes its arguments, so moving controlName
    // there doesn't empty it too early.
    kit::Button(card, "Btn_" + controlName, Bottom(300, 104).At(0, 22), Hue::Green, "선택")
        .OnClick(std::move(controlName), std::move(choose));
    // Returned so that the caller can store it: the card itself only knows its picture and button,
    // and the description of the save is filled in later.
    return label;
}

// Offers three ways out: the server's save, the local one, or cancel. Each card reports to its own
// method, so a swapped handler would keep the wrong save.
void BuildDataSelect(Ctr_Dialog& dialog) {
    const auto panel = kit::Popup(dialog, "Obj_PanDataSelect", {960, 980}, "데이터 선택");
    dialog.Obj_PanDataSelect = panel.object;
    kit::Text(*panel.body, "사용할 데이터를 선택하세요.", TopBand(96, 12), theme::Body.Sized(34));
    // The cards start at 112, just under the 96-high prompt, and stop at kAboveAnswers to leave
    // room for the cancel button.
    Object& cards = kit::EvenRow(*panel.body, "Cards", Fill(0, 112, 0, kAboveAnswers), 28);
    dialog.lbl_dataServer = AddSaveCard(cards, "icons/ui/cloud", "lbl_dataServer", "BtnClick_DataSelect_Server",
                                        [&dialog] { dialog.BtnClick_DataSelect_Server(); });
    dialog.lbl_dataLocal = AddSaveCard(cards, "icons/ui/phone", "lbl_dataLocal", "BtnClick_DataSelect_Local",
                                       [&dialog] { dialog.BtnClick_DataSelect_Local(); });
    AddAnswers(*panel.body, {{"취소", Hue::Violet, "BtnClick_DataSelect_Cancel",
                              [&dialog] { dialog.BtnClick_DataSelect_Cancel(); }}});
}

void BuildDelAccount(Ctr_Dialog& dialog) {
    const auto panel = kit::Popup(dialog, "Obj_PanDelAccount", {920, 900}, "계정 삭제");
    dialog.Obj_PanDelAccount = panel.object;
    // The two rate panels close through this same method, so it can't assume which of the three is
    // open.
    panel.OnClose("BtnClick_Close", [&dialog] { dialog.BtnClick_Close(); });
    Object& body = *panel.body;
    kit::Icon(body, "icons/ui/warning", Top(130, 130).At(0, -10));
    kit::Text(body, "계정의 모든 데이터가 삭제되며 되돌릴 수 없습니다.\n삭제하려면 아래 버튼을 5초 동안 누르고 계세요.",
              TopBand(220, 20).At(0, -150), theme::Body.Sized(34));
    // The lower parts stack from the bottom edge: button 20 to 140, gauge 186 to 230, count 250 to
    // 360. The starting "5" matches the five seconds promised in the text above, so change them
    // together.
    dialog.lbl_delCount = kit::Label(body, "lbl_delCount", Bottom(200, 110).At(0, 250),
                                     theme::Banner.Sized(96).Colored(theme::Loss).OneLine(), "5");
    dialog.img_gaugeDelAccount = kit::Gauge(body, "Gauge", Bottom(620, 44).At(0, 186), kit::BarHue::Red).bar;
    // Deleting takes a hold, not a click, so two actions are wired: one for the press and one for
    // letting go.
    kit::Button(body, "Btn_DelAccount", Bottom(520, 120).At(0, 20), Hue::Red, "길게 눌러 삭제")
        .OnHold(
            "BtnClickOn_DelAccount", [&dialog] { dialog.BtnClickOn_DelAccount(); },
            [&dialog] { dialog.BtnClickOff_DelAccount(); });
}

// A long text in a sunken, scrolling well.
ScrollView* AddScrollingText(Object& body, std::string scrollName, std::string labelName, ::Label*& label) {
    // The label goes into the scroll view's content, not the well, so that it moves with the
    // scrolling. It is handed back through the reference, which leaves the return value for the
    // scroll view.
    ScrollView* scroll = kit::ScrollList(kit::Well(body, "Well", Fill()), std::move(scrollName), Fill(16, 10));
    label = kit::Paragraph(*scroll->content, std::move(labelName), theme::Body.Sized(30).Left());
    return scroll;
}

void BuildRates(Ctr_Dialog& dialog) {
    constexpr Vec2 kSize{980, 1540};
    const auto gacha = kit::Popup(dialog, "Obj_PanRateGacha", kSize, "소환 확률");
    dialog.Obj_PanRateGacha = gacha.object;
    gacha.OnClose("BtnClick_Close", [&dialog] { dialog.BtnClick_Close(); });
    // The returned scroll view is dropped here; only the second panel's is kept in a field.
    AddScrollingText(*gacha.body, "scroll_rateGacha", "lbl_rateGacha", dialog.lbl_rateGacha);

    // Serves more than one table, so its title label is named and kept for the dialog to change;
    // "확률표" is just what it starts with.
    const auto other = kit::Popup(dialog, "Obj_PanRate", kSize, "확률표", "lbl_rateTitle");
    dialog.Obj_PanRate = other.object;
    dialog.lbl_rateTitle = other.title;
    other.OnClose("BtnClick_Close", [&dialog] { dialog.BtnClick_Close(); });
    dialog.scroll_rate = AddScrollingText(*other.body, "scroll_rate", "lbl_rate", dialog.lbl_rate);
}

// The parts of one card that Ctr_Bless needs, passed back for BuildBlessPopup to put into the
// fields of that blessing.
struct BlessCard {
    Object* ad;
    Object* mark;
    ::Label* time;
    ::Label* effect;
};

// A blessing's picture and effect, over its ad button or, while it is on, its mark and the time it has left.
BlessCard AddBlessCard(Object& cards, std::string_view kind, std::string_view name, kit::Action buy) {
    // Names the card's parts: "ATK" gives "Obj_adATK", "lbl_timeATK" and "BtnClick_ATK". The
    // picture goes by kind instead, here "atk".
    const std::string suffix(name);
    Object& card = kit::Card(cards, "Card_" + suffix, Tall());
    kit::Glow(card, Top(230, 230).At(0, -6), theme::Gold);
    kit::Icon(card, "icons/bless/" + std::string(kind), Top(170, 170).At(0, -36));
    BlessCard parts{};
    parts.effect = kit::Label(card, "lbl_" + suffix, Fill(12, 206, 12, 136), theme::Heading.Sized(34));
    parts.ad = kit::AdButton(card, "Obj_ad" + suffix, Bottom(236, 104).At(0, 24), "받기")
                   .OnClick("BtnClick_" + suffix, std::move(buy))
                   .object;
    // The rim, the badge and the time are children of the mark, so showing or hiding it switches
    // them together. The time sits where the ad button is, both centred 76 above the card's
    // bottom, so only one of the two should show at once.
    parts.mark = kit::Hidden(kit::Group(card, "Obj_on" + suffix));
    kit::Picture(parts.mark, "Rim", Fill(-5), "ui/outline", theme::Gain);
    kit::Badge(parts.mark, "On", Top(170, 50).At(0, 18), "적용 중", Color::Hex(0x1fae5e));
    parts.time = kit::IconAmount(parts.mark, "lbl_time" + suffix, Bottom(236, 60).At(0, 46), "icons/ui/clock",
                                 theme::Number.Colored(theme::Gain))
                     .label;
    return parts;
}

}  // namespace

Ctr_Bless& BuildBlessPopup(Object& popups) {
    const auto popup = kit::Popup(popups, "Pan_PopBless", {960, 820}, "축복");
    auto& bless = popup.object->Add<Ctr_Bless>();
    popup.OnClose("BtnClick_Close");
    // bless_time is in seconds: 1800 would read as 30 minutes.
    const int minutes = Cut<int>(Common().bless_time / 60);
    kit::Text(*popup.body, Localize("광고를 보고 {0}분 동안 축복을 받으세요.", minutes), TopBand(90, 10),
              theme::Body.Sized(34));
    Object& cards = kit::EvenRow(*popup.body, "Cards", Fill(0, 110, 0, 10), 22);
    const BlessCard gold = AddBlessCard(cards, "gold", "Gold", [&bless] { bless.BtnClick_Gold(); });
    const BlessCard attack = AddBlessCard(cards, "atk", "ATK", [&bless] { bless.BtnClick_ATK(); });
    const BlessCard cure = AddBlessCard(cards, "cure", "Cure", [&bless] { bless.BtnClick_Cure(); });
    // Each card's four parts go to the fields of the same blessing. A mix-up would still compile,
    // since the pointers share their types, but would show one blessing's state on another's card.
    bless.Obj_adGold = gold.ad;
    bless.Obj_adATK = attack.ad;
    bless.Obj_adCure = cure.ad;
    bless.Obj_onGold = gold.mark;
    bless.Obj_onATK = attack.mark;
    bless.Obj_onCure = cure.mark;
    bless.lbl_timeGold = gold.time;
    bless.lbl_timeATK = attack.time;
    bless.lbl_timeCure = cure.time;
    bless.lbl_Gold = gold.effect;
    bless.lbl_ATK = attack.effect;
    bless.lbl_Cure = cure.effect;
    return bless;
}

Ctr_Dialog& BuildGameDialog(Object& canvas) {
    Object& root = *kit::Hidden(kit::Group(canvas, "Pan_Dialog"));
    // Added before any panel is built, because the builders below use it as the panels' parent and
    // write into its fields.
    auto& dialog = root.Add<Ctr_Dialog>();
    BuildEndGame(dialog);
    BuildAlert(dialog);
    BuildConfirm(dialog);
    BuildDataSelect(dialog);
    BuildDelAccount(dialog);
    BuildRates(dialog);
    return dialog;
}
