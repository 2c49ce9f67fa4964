// The collection book: a tab of skill sets and one of soul sets, each row a set's members with their levels and the
// gems of its next level.
#include "scenes/game/ProgressScreens.h"
#include "scenes/kit/Kit.h"
#include "screens/upgrade/Ctr_Book.h"
#include "screens/upgrade/Ctr_ItemBook.h"

namespace {

// The most members that a set of the tables has.
constexpr int MemberPlaces = 4;
constexpr float CellSize = 120;

// Builds all the states of a row at once: the reward with its grey and green buttons, and the
// stamp of a complete set. The parts that depend on progress start hidden, and Ctr_ItemBook gets
// pointers to them to switch later. `iconPrefix` is the only difference between a skill row and a
// soul row.
Object& BuildSetRow(Object& list, const char* iconPrefix) {
    Object& card = kit::Card(list, "Item_Book", Wide(236));
    auto& row = card.Add<Ctr_ItemBook>();
    row.lbl_title = kit::Label(card, "lbl_title", TopBand(56, 24, 280).At(0, -14), theme::Heading.Sized(34).Left());

    // Four cells of 120 with 12 added to each make the row 4 * 132 = 528 wide.
    Object& members =
        kit::Row(card, "Members", BottomLeft(MemberPlaces * (CellSize + 12), CellSize).At(20, 24), 12, Align::Start);
    // Every row gets all the places, whatever the size of its set, and `row.Members` keeps them
    // from left to right.
    for (int place = 0; place < MemberPlaces; ++place) {
        const auto cell = kit::ItemCell(members, "Obj_IconPan", Center(CellSize, CellSize), iconPrefix, "lbls_IconLv");
        row.Members.push_back(
            {cell.object, cell.frame, cell.icon, kit::LockCover(cell, "Obj_IconLock").object, cell.label});
    }

    Object& reward = kit::Group(card, "Obj_PanReward", Right(236, 200).At(-18, 0));
    row.Obj_PanReward = &reward;
    row.lbl_reward = kit::IconAmount(reward, "lbl_reward", Top(220, 56).At(0, -8), "icons/currency/gem",
                                     theme::Number.Sized(34).Colored(theme::Gem))
                         .label;
    // Greyed under the claim button while a member is missing, so the set's reward still reads as one to come.
    const auto notYet = kit::Button(reward, "NotYet", Bottom(228, 100).At(0, 8), kit::Hue::Grey, "받기");
    // This button has no click handler and no pointer in `row`, so it stays as it is. The claim
    // button has the same placement and is added after it, so it covers this one whenever it is
    // shown.
    notYet.button->interactable = false;
    const auto claim = kit::Button(reward, "Obj_GetRewardBtn", Bottom(228, 100).At(0, 8), kit::Hue::Green, "받기")
                           .OnClick("BtnClick_GetReward", [&row] { row.BtnClick_GetReward(); });
    row.Obj_GetRewardBtn = kit::Hidden(kit::Pulse(claim, 0.05f));

    // Takes the same place as the reward panel, so the two are meant to be shown in turn. That is
    // why `row` holds a pointer to each.
    Object& complete = kit::Group(card, "Obj_Complete", Right(236, 200).At(-18, 0));
    kit::Shine(complete, Center(200, 200));
    kit::Badge(complete, "Stamp", Center(200, 64), "완성", theme::Spending);
    row.Obj_Complete = kit::Hidden(complete);
    return card;
}

}  // namespace

Ctr_Book& BuildBook(Object& popups) {
    const auto popup = kit::Popup(popups, "Pan_Book", {960, 1560}, "도감");
    popup.OnClose("BtnClick_Close");
    auto& book = popup.object->Add<Ctr_Book>();

    Object& tabs = kit::EvenRow(popup.body, "Tabs", TopLeft(440, 84), 8);
    struct TabLook {
        const char* name;
        const char* text;
        const char* iconPrefix;
    };
    // The order is that of `book.Tabs`, so the skill look has to stand at the index
    // Ctr_Book::SkillTab. Otherwise the labels and the click handlers would disagree.
    const TabLook looks[] = {{"Skill", "스킬", "icons/skill/"}, {"Soul", "정수", "portraits/"}};
    for (int index = 0; index < 2; ++index) {
        const TabLook& look = looks[index];
        Ctr_Book::Tab& tab = book.Tabs[index];
        tab.button = kit::Tab(tabs, std::string("Tab_") + look.name, Tall(), look.text);
        // `index` is captured by value, because the loop variable is gone by the time of a click.
        // `book` sits on the popup that holds the tabs, so the reference lasts as long as they do.
        kit::OnClick(tab.button, std::string("OnClickTab_") + look.name, [&book, index] {
            index == Ctr_Book::SkillTab ? book.OnClickTab_Skill() : book.OnClickTab_Soul();
        });
        tab.noti = kit::Dot(tab.button, std::string("Obj_notiTab") + look.name);
        Object& panel = *kit::Hidden(kit::Group(popup.body, std::string("Obj_Pan") + look.name, Fill(0, 104, 0, 0)));
        tab.panel = &panel;
        tab.scrollView = kit::ScrollList(panel, std::string("scrollView_") + look.name, Fill());
        // Copies the pointer out of `look`, which refers to a local array that ends with this
        // function. The literal it points to lives on.
        tab.templateScrollItem = [prefix = look.iconPrefix](Object& list) -> Object& {
            return BuildSetRow(list, prefix);
        };
    }
    // Both panels were made hidden, so one tab has to be switched on, button and panel together,
    // for the book to open with a list.
    book.Tabs[Ctr_Book::SkillTab].button->SetOn(true);
    book.Tabs[Ctr_Book::SkillTab].panel->SetActive(true);
    return book;
}

// The button lies outside the book, so its marks are added here, once both exist. The book keeps
// the pointers and can thus signal a reward while it is closed.
void MarkBookButton(Ctr_Book& book, Object& button) {
    book.Obj_notiBookBtn = kit::Dot(button, "Obj_notiBookBtn");
    book.Obj_FingerNoti = kit::Finger(button, "Obj_FingerNoti", Center(0, 0).At(40, -30), 20);
}
