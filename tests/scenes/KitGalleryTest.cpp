// Every piece of the kit with text in the three languages. Set TOVRIN_GALLERY to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/draw/Graphics.h"
#include "engine/ui/Inspect.h"
#include "scenes/kit/Kit.h"
#include "support/TestEngine.h"

namespace {

using kit::Hue;

// Builds one upgrade row as the next child of the list, 140 high. The button is named "Buy" in
// every row, and the test tells the rows apart by the order in which they were added, so a row put
// in between shifts the indexes that the test checks.
void AddStatRow(Object& list, const char* icon, const char* name, const char* verb, Color priceColor) {
    Object& card = kit::Card(list, "Row", Wide(140));
    kit::Icon(kit::Well(card, "Well", Left(114, 114).At(14, 0)), icon, Fill(10));
    Object& title = kit::Row(card, "Title", TopBand(48, 152, 280).At(0, -18), 18, Align::Start);
    kit::RowLabel(title, "lbl_name", theme::Heading, name);
    kit::RowLabel(title, "lbl_lv", theme::Level, "Lv.58");
    kit::Label(card, "lbl_detail", BottomBand(48, 152, 280).At(0, 20), theme::Body.Sized(36).Left(),
               "312   <size=28><color=#00FF81>증가 종합(431)</color></size>");
    const auto buy = kit::PriceButton(card, "Buy", Right(246, 112).At(-16, 0), verb, "gold").OnClick("Buy", [] {});
    buy.price->SetText("3.72a");
    buy.price->color = priceColor;
}

// Lays out the battle with fixed values and no game running behind it. Captions in the three
// languages stand side by side, so that one picture and one pass over the labels cover them
// together.
void AddBattleFrame(Object& canvas) {
    kit::Sheet(canvas, "Sky", Fill(), Color::Hex(0x35678a));
    kit::CurrencyPill(canvas, "lbl_Gold", TopLeft(284, 68).At(32, -26), "gold").label->SetText("48.2a");
    kit::CurrencyPill(canvas, "lbl_Gem", TopLeft(284, 68).At(344, -26), "gem").label->SetText("3120");
    kit::IconButton(canvas, "Settings", TopRight(92, 92).At(-26, -18), Hue::Violet, "icons/menu/settings");
    Object& side = kit::Column(canvas, "Side", TopLeft(102, 400).At(25, -128), 34);
    kit::Dot(kit::SideButton(side, "Mission", Center(102, 102), "icons/menu/mission", "미션"), "Dot")->SetActive(true);
    kit::SideButton(side, "Book", Center(102, 102), "icons/menu/book", "Collection");
    kit::SideButton(side, "Rank", Center(102, 102), "icons/menu/rank", "ランキング");
    kit::Text(canvas, "27 - 3", Top(400, 70).At(0, -134), theme::Title.Sized(60));
    kit::Gauge(canvas, "Wave", Top(344, 38).At(0, -210), kit::BarHue::Gold).bar->fill = 0.5f;
    kit::Text(kit::Bubble(canvas, "Cry", Top(260, 74).At(-190, -470)), "FIRE BALL!", Fill(12),
              theme::Heading.Colored(theme::Ink));
    kit::Text(canvas, "12.4a", Top(300, 80).At(170, -490), theme::Banner.Sized(64).Colored(theme::Loss));
    const auto health = kit::Gauge(canvas, "HP", BottomLeft(336, 42).At(27, 984), kit::BarHue::Red, "lbl_hp");
    health.bar->fill = 0.7f;
    // The trail is set a tenth further than the bar. With equal fills the picture could not tell
    // the two apart by their length.
    health.trail->fill = 0.8f;
    health.label->SetText("1.84a");
    kit::Gauge(canvas, "MP", BottomLeft(336, 34).At(27, 950), kit::BarHue::Blue).bar->fill = 0.04f;
    Object& quest = kit::Plate(canvas, "Quest", BottomRight(422, 80).At(-20, 950));
    kit::Text(quest, "공격력 Lv.60 달성", Fill(24, 6, 140, 6), theme::Heading.Sized(29).Left());
    kit::IconAmount(quest, "lbl_reward", Right(126, 44).At(-14, 0), "icons/currency/gem",
                    theme::Small.Colored(theme::Gem))
        .label->SetText("x50");

    Object& cells = kit::Row(canvas, "Grades", BottomBand(132).At(0, 1100), 12);
    const char* skills[] = {"dart", "heal", "fireball", "icethorn", "lightning", "cyclone", "fire_storm"};
    // Grades count from 1 and the names from 0: grade 1 takes "dart" and grade 7 "fire_storm". A
    // further grade needs a further name, or the index runs past the end of the array.
    for (int grade = 1; grade <= 7; ++grade) {
        const auto cell = kit::ItemCell(cells, "Cell", Center(132, 132), "icons/skill/", "lbl_lv");
        cell.frame->Show(grade);
        cell.icon->Show(skills[grade - 1]);
        cell.label->SetText("Lv.12");
    }
}

void AddMenus(Object& canvas) {
    Object& skills = kit::Row(kit::Sheet(canvas, "Skills", BottomBand(165).At(0, 775), theme::Deep), "Row", Fill(), 38);
    kit::Tab(skills, "Auto", Center(148, 112), "AUTO", Hue::Green)->SetOn(true);
    // Five slots give five states: slot 0 is filled and highlighted, 1 filled and cooling down, 2
    // just filled, 3 empty, 4 empty and locked. The filled ones show grades 2, 3 and 4; the empty
    // ones get grade 0 and no icon name.
    for (int slot = 0; slot < 5; ++slot) {
        const auto cell = kit::ItemCell(skills, "Slot", Center(132, 132), "icons/skill/");
        cell.frame->Show(slot < 3 ? slot + 2 : 0);
        cell.icon->Show(slot < 3 ? "fireball" : "");
        if (slot == 0) kit::Highlight(cell, "Chosen")->SetActive(true);
        if (slot == 4) kit::LockCover(cell, "Lock");
        // What follows is for slot 1 alone, so decorations of the other slots have to come before
        // this line.
        if (slot != 1) continue;
        Image* cooling = kit::Picture(cell, "Cooling", Fill(3), "ui/cooldown", theme::Dim);
        cooling->fillMode = Image::FillMode::CounterClockwise;
        cooling->fill = 0.66f;
    }

    Object& menu = kit::Sheet(canvas, "Menu", BottomBand(615).At(0, 160));
    Object& tabs = kit::EvenRow(menu, "Tabs", TopLeft(610, 78).At(26, -16), 8);
    kit::Tab(tabs, "Upgrade", Tall(), "강화")->SetOn(true);
    kit::Dot(kit::Tab(tabs, "Ability", Tall(), "Abilities"), "Dot")->SetActive(true);
    kit::LockCover(kit::Tab(tabs, "Artifact", Tall(), "アーティファクト"), "Lock");
    // The list is 615 - 102 = 513 high, and its four rows of 140 need at least 560. So the last
    // row does not fit in the view, which gives the test a row that has to be scrolled to.
    Object& list = *kit::ScrollList(menu, "List", Fill(26, 102, 26, 0))->content;
    AddStatRow(list, "icons/stat/atk", "공격력", "강화", Color::White);
    AddStatRow(list, "icons/stat/hp", "Health", "Upgrade", Color::Red);
    AddStatRow(list, "icons/stat/mp", "マナ", "強化", Color::White);
    // Child 2 is the third row, the one for マナ, so this has to come after that row is added. The
    // cover lies over the whole row and with it over the row's button.
    kit::LockCover(list.Child(2), "Lock", "lbl_lock", "体力 Lv.20 到達で解放");
    AddStatRow(list, "icons/stat/luck", "행운", "강화", Color::White);

    Object& bar = kit::EvenRow(kit::Sheet(canvas, "Bar", BottomBand(160), theme::Night), "Tabs", Fill(), 0);
    kit::MenuTab(bar, "Mage", Tall(), "icons/menu/mage", "마법사")->SetOn(true);
    kit::MenuTab(bar, "Skill", Tall(), "icons/menu/skill", "스킬");
    kit::MenuTab(bar, "Monster", Tall(), "icons/menu/monster", "Monsters");
    kit::MenuTab(bar, "Dungeon", Tall(), "icons/menu/dungeon", "ダンジョン");
    kit::MenuTab(bar, "Shop", Tall(), "icons/menu/shop", "상점");
}

// Builds the popup and hands back its parts. It is left to the caller to show it, since the first
// picture is taken without it and the rows beneath must still take taps then.
kit::PopupParts AddPopup(Object& canvas) {
    const auto popup = kit::Popup(canvas, "Popup", {960, 1560}, "보상 Reward 報酬");
    // The name given here is the one by which the test later finds the closing control.
    popup.OnClose("Close");
    Object& column = kit::Column(popup.body, "Column", Fill(), 18);
    Object& prize = kit::Group(column, "Prize", Wide(220));
    kit::Shine(prize, Center(380, 380));
    kit::Icon(prize, "icons/ui/gift", Center(170, 170));
    kit::Badge(prize, "New", Center(100, 46).At(110, 70), "NEW");
    kit::Finger(prize, "Finger", Center(0, 0).At(300, 30))->SetActive(true);
    Object& well = kit::Well(column, "Well", Wide(290));
    Object& story = *kit::ScrollList(well, "Story", Fill(14), 16)->content;
    kit::Paragraph(story, "ko", theme::Body,
                   "<color=#FAE946>희귀</color> 등급 이상의 정수를 모아 마법사와 함께 싸우게 하세요. 접속하지 않아도 "
                   "보상이 쌓입니다.");
    kit::Paragraph(story, "en", theme::Body,
                   "Gather <size=42><color=#3DFBFF>heroic</color></size> souls to fight beside your mage, just as "
                   "quickly as you dare.");
    kit::Paragraph(story, "ja", theme::Body,
                   "ソウルを集めて、魔法使いと一緒に戦わせましょう。ログインしていない間も報酬がたまります。");
    kit::SectionTitle(column, "Settings", Wide(50));
    Object& switches = kit::Row(kit::Card(column, "Card", Wide(110)), "Switches", Fill(), 24);
    kit::Switch(switches, "On", Center(150, 68))->SetOn(true);
    kit::Switch(switches, "Off", Center(150, 68));
    kit::CheckBox(switches, "Box", Center(200, 68), "축복")->SetOn(true);
    kit::Toggle(switches, "Toggle", Center(200, 68), "Agree", "Agree");
    kit::Text(kit::GradeFrame(column, "Ability", Wide(96), 6), "치명타 피해 +120%", Fill(), theme::Number);
    // A tag in the field's text: if it were obeyed, the letters would be drawn at size 90 in a
    // field that is 84 high.
    kit::TextField(column, "Name", Wide(84), "Nickname", "Name")->SetText("<size=90>토브린");
    kit::Slider(column, "Slider", Wide(96), "Slide")->SetValue(0.3f);
    Object& upper = kit::EvenRow(column, "Buttons", Wide(104));
    kit::Button(upper, "Ok", Tall(), Hue::Green, "확인");
    kit::Button(upper, "Delete", Tall(), Hue::Red, "Delete account");
    kit::Button(upper, "Off", Tall(), Hue::Gold, "受け取る").button->interactable = false;
    // A press without a release, so that the button is still held down when the picture is taken.
    kit::Button(upper, "Down", Tall(), Hue::Gold, "Pressed").button->OnPress();
    Object& lower = kit::Row(column, "Buttons", Wide(104));
    kit::AdButton(lower, "Ad", Tall(300), "Double reward");
    kit::PriceButton(lower, "Gems", Tall(240), "", "gem", "lbl_price", Hue::Violet).price->SetText("3000");
    kit::Button(lower, "Pink", Tall(170), Hue::Pink, "소환");
    kit::BareButton(lower, "Info", Center(64, 64), "icons/ui/info");
    return popup;
}

// Lets the screen run for 1.2 seconds first, so that the picture and the fit of the labels are
// judged after the pieces have been updated and laid out. The labels are those live at that
// moment, so what is to be checked has to be shown before the call.
void ExpectWellDrawn(TestEngine& game, const std::string& name) {
    game.RunSeconds(1.2f);
    const char* folder = std::getenv("TOVRIN_GALLERY");
    // Without the variable the picture goes to the test's own data folder. It is taken either way,
    // because the number that SaveScreenshot returns is itself checked and may be 4 at most. For
    // "main" the file is kit_main.png.
    EXPECT_LE(SaveScreenshot((folder ? folder : game.dataDir.Path()) / ("kit_" + name + ".png")), 4) << name;
    for (Label* label : LiveLabels()) EXPECT_TRUE(label->Fits()) << label->Text();
}

TEST(KitGallery, HasAllItsArtFitsItsTextsAndBatches) {
    TestEngine game;
    // Listens from before the first piece is built, so that an error logged while building fails
    // the test as well as one logged while drawing.
    const LogListener listener(
        [](LogLevel level, std::string_view line) { EXPECT_LT(level, LogLevel::Error) << line; });
    Object& canvas = Canvas::Create(game.Root());
    AddBattleFrame(canvas);
    AddMenus(canvas);
    const auto popup = AddPopup(canvas);
    ExpectWellDrawn(game, "main");

    // Gathered while the popup is still hidden. The same pointers are used again once it is open,
    // to show that a row that could be reached before is now covered.
    const std::vector<Control*> buys = LiveControls("Buy");
    EXPECT_FALSE(CanTap(*buys[2])) << "under its lock cover";
    EXPECT_TRUE(CanTap(*buys[3])) << "once scrolled to";

    popup.object->SetActive(true);
    // A second screen size, so that the popup's picture also tests the layout at other pixels than
    // the first one.
    game.engine.screen.pixels = {720, 1280};
    ExpectWellDrawn(game, "popup");
    // The popup has to keep taps from what lies beneath it, while its own closing control can
    // still be reached.
    EXPECT_FALSE(CanTap(*buys[0]));
    EXPECT_TRUE(CanTap(*LiveControls("Close").at(0)));
}

}  // namespace
