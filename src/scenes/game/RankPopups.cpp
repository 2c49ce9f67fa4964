// A ranking popup is a header with the download time, its boards in wells, a cover over them while they load, and a
// card with the player's own name, ranks and the switch that shows the nickname. Each board has a row for each place
// that it can show; the first three wear medals.
#include "scenes/game/RankPopups.h"

#include <string>

#include "scenes/kit/Kit.h"
#include "screens/progression/Ctr_PopRank.h"
#include "shell/localization/LocalizeUIText.h"

namespace {

constexpr Vec2 PopupSize{960, 1680};
constexpr float HeaderHeight = 48;
constexpr float BoardTitleHeight = 60;
constexpr float OwnCardHeight = 250;
// The boards start at 48 + 60 + 16 = 124 from the top and end 250 + 20 = 270 above the bottom.
// Title, boards and cover all use these sums, so they move together when a height changes.
constexpr float BoardsTop = HeaderHeight + BoardTitleHeight + 16;
constexpr float BoardsBottom = OwnCardHeight + 20;
// Comes to 880, which BuildRankPopup halves to place its two titles.
constexpr float BodyWidth = PopupSize.x - 80;
constexpr int Medals = 3;

// A label whose text is a player's name, shown as it is.
Label* NameLabel(Object& parent, std::string name, const Placement& place, const TextStyle& style) {
    // The marker goes on the label's own object, so every label for a nickname should be made here
    // and not with kit::Label directly.
    Label* label = kit::Label(parent, std::move(name), place, style);
    label->Owner().Add<UntranslatedText>();
    return label;
}

// The first three places wear a medal with the number on its disc.
void RankMark(Object& card, int place, float width) {
    // Places count from zero: 0 to 2 get the medals 1 to 3, and place 3 is the first with a plain
    // number. Either way the label is called "lbl_rank", but with a medal it sits one level
    // deeper, under the medal.
    if (place >= Medals) {
        kit::Label(card, "lbl_rank", Left(width, 84).At(8, 0), theme::Heading.Sized(30).OneLine());
        return;
    }
    // Centres the medal in the rank column. For a width of 84 it starts at 8 + 4 = 12, so its
    // middle is at 50, just like that of a plain number.
    Object& medal =
        kit::Icon(card, "icons/ui/medal_" + std::to_string(place + 1), Left(76, 76).At(8 + (width - 76) / 2, 0))
            ->Owner();
    // The negative insets let the number run 10 past the medal on both sides.
    kit::Label(medal, "lbl_rank", BottomBand(38, -10, -10).At(0, 4), theme::Number.Sized(22));
}

// For half of the popup: the name above the score.
void BuildNarrowRow(Object& content, int place) {
    // The name ends and the score starts at 52, the middle of the 104 high card. Both begin 12 to
    // the right of the rank column.
    Object& card = kit::Card(content, "Item_Rank", Wide(104));
    RankMark(card, place, 84);
    NameLabel(card, "lbl_nickname", Fill(104, 10, 14, 52), theme::Body.Sized(30).Left().OneLine());
    kit::Label(card, "lbl_score", Fill(104, 52, 14, 10), theme::Small.Sized(26).Left().OneLine().Colored(theme::Muted));
}

// Across the popup: the name, and the score on the right.
void BuildWideRow(Object& content, int place) {
    // Uses the same object names as the narrow row. In a row 860 wide the name runs from 130 to
    // 480 and the score from 500 to 840, so a long name cannot reach the score.
    Object& card = kit::Card(content, "Item_Rank", Wide(96));
    RankMark(card, place, 100);
    NameLabel(card, "lbl_nickname", Fill(130, 10, 380, 10), theme::Body.Sized(32).Left().OneLine());
    kit::Label(card, "lbl_score", Fill(500, 10, 20, 10), theme::Body.Sized(30).Right().OneLine().Colored(theme::Gold));
}

ScrollView* BuildBoard(Object& parent, const Placement& place, std::string name, void (*row)(Object&, int)) {
    // The well's name is built before the next line moves the string away.
    Object& well = kit::Well(parent, name + "Well", place);
    ScrollView* scroll = kit::ScrollList(well, std::move(name), Fill(10), 8);
    // Every row is made up front, in order of place, because the index decides between a medal and
    // a plain number. The boards need no rows added later.
    for (int index = 0; index < RankBoard::Shown; ++index) row(*scroll->content, index);
    return scroll;
}

// Takes the same placement as the boards and must be added after them to lie on top. The cover
// itself is left visible.
void BuildCover(Object& parent, const Placement& place, RankPopup& popup) {
    Object& cover = kit::Sheet(parent, "Obj_LoadRank", place, theme::Panel.WithAlpha(0.96f));
    popup.Obj_LoadRank = &cover;
    popup.Obj_LoadSpin = &kit::Spin(kit::Picture(cover, "Obj_LoadSpin", Center(130, 130), "ui/spinner"), -240);
    popup.lbl_rankLoad = kit::Label(cover, "lbl_rankLoad", Center(720, 240), theme::Heading.Colored(theme::Soft));
    // The text and the spinner share the cover's centre, so the text starts hidden while the
    // spinner turns.
    kit::Hidden(popup.lbl_rankLoad);
}

// Texts keep 250 free on the right for the switch, which takes 210 + 20 = 230.
void BuildOwnCard(Object& body, RankPopup& popup) {
    Object& card = kit::LitCard(body, "Own", BottomBand(OwnCardHeight));
    popup.lbl_myNickName =
        NameLabel(card, "lbl_myNickName", TopBand(60, 30, 250).At(0, -22), theme::Heading.Left().OneLine());
    popup.lbl_myRankInfo =
        kit::Label(card, "lbl_myRankInfo", Fill(30, 88, 250, 22), theme::Body.Sized(29).Left().Colored(theme::Soft));

    Object& nickSwitch = kit::Group(card, "NickPublic", Right(210, 200).At(-20, 0));
    kit::Text(nickSwitch, "닉네임 공개", TopBand(80), theme::Small.Sized(26));
    popup.tab_NickPublic = kit::Switch(nickSwitch, "tab_NickPublic", Bottom(150, 68).At(0, 30));
    kit::OnClick(popup.tab_NickPublic, "BtcClick_TabNickPublic", [&popup] { popup.BtcClick_TabNickPublic(); });
    // Both colours are only stored here, for the behaviour to use.
    popup.colorMyNick = theme::Gold;
    popup.colorNickDefault = theme::Soft;
}

// The part that both popups share. The type given must derive from RankPopup, or be it, because
// BuildOwnCard fills the fields through that type.
template <class Popup>
std::pair<kit::PopupParts, Popup*> BuildFrame(Object& popups, std::string name, std::string_view title) {
    const kit::PopupParts parts = kit::Popup(popups, std::move(name), PopupSize, title);
    parts.OnClose("BtnClick_Close");
    auto& popup = parts.object->Add<Popup>();
    popup.lbl_getRankInfo = kit::Label(*parts.body, "lbl_getRankInfo", TopBand(HeaderHeight),
                                       theme::Small.Sized(28).OneLine().Colored(theme::Muted));
    BuildOwnCard(*parts.body, popup);
    return {parts, &popup};
}

Placement BoardTitle(float left, float right) {
    // The title spans 54 to 114 from the top, which leaves 10 before the boards.
    return TopBand(BoardTitleHeight, left, right).At(0, -HeaderHeight - 6);
}

}  // namespace

Ctr_PopRank& BuildRankPopup(Object& popups) {
    const auto [parts, popup] = BuildFrame<Ctr_PopRank>(popups, "Obj_PopRank", "랭킹");
    Object& body = *parts.body;
    constexpr float half = BodyWidth / 2;
    // The inner insets of 440 + 6 make each title 434 wide with a gap of 12, the same as the two
    // columns of the row below. The spacing there and the 6 here must change together.
    kit::SectionTitle(body, "스테이지", BoardTitle(0, half + 6));
    kit::SectionTitle(body, "전투력", BoardTitle(half + 6, 0));
    Object& boards = kit::EvenRow(body, "Boards", Fill(0, BoardsTop, 0, BoardsBottom), 12);
    popup->Scroll_Stage = BuildBoard(boards, Tall(), "Scroll_Stage", BuildNarrowRow);
    popup->Scroll_Battle = BuildBoard(boards, Tall(), "Scroll_Battle", BuildNarrowRow);
    // A single cover lies over both boards, so they are revealed together.
    BuildCover(body, Fill(0, BoardsTop, 0, BoardsBottom), *popup);
    return *popup;
}

Ctr_PopRankDevilKing& BuildDevilKingRankPopup(Object& popups) {
    const auto [parts, popup] = BuildFrame<Ctr_PopRankDevilKing>(popups, "Obj_PanPopRankDevilKing", "악마왕 랭킹");
    Object& body = *parts.body;
    kit::SectionTitle(body, "악마왕 데미지", BoardTitle(0, 0));
    // One board across the full width, hence the wide row with the score beside the name.
    popup->Scroll_Rank = BuildBoard(body, Fill(0, BoardsTop, 0, BoardsBottom), "Scroll_Rank", BuildWideRow);
    BuildCover(body, Fill(0, BoardsTop, 0, BoardsBottom), *popup);
    return *popup;
}
