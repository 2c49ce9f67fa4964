/*
 * Builds the shop's tab bar, its summon tab and the two full-screen summon results, and leaves the
 * other three tabs to BuildOfferTabs. Souls and skills share their builders: an enum picks the
 * names, pictures and handlers of a summon card, and template arguments pick the screen and cell
 * types of a result. The parts that change later are stored in the fields of Ctr_ShopMenu or of
 * the result screen. The shop component is added first, since the builders write to it and their
 * click handlers refer to it.
 */
#include "scenes/menus/ShopMenu.h"

#include "scenes/kit/Kit.h"
#include "scenes/menus/ShopOffers.h"
#include "screens/shop/Ctr_GachaResult.h"
#include "screens/shop/Ctr_ShopMenu.h"

namespace {

using kit::Hue;

// The shop

kit::ButtonParts AdSummonButton(Object& parent, const char* name, const char* labelName, Label*& adLeft) {
    // The button is returned so that the caller can attach the click, which leaves the label to go
    // out through `adLeft`.
    const auto button = kit::BlankButton(parent, name, Tall(), Hue::Blue);
    Placement upper = Fill(), lower = Fill();
    // One value sets the bottom of the upper text and the top of the lower row, so the halves meet
    // at 52% of the height.
    upper.anchorMin.y = lower.anchorMax.y = 0.52f;
    kit::Text(button.content, "무료 소환", upper, theme::ButtonText.Sized(29).OneLine());
    Object& row = kit::Row(button.content, "Left", lower, 8);
    kit::Icon(row, "icons/ui/ad", Center(42, 42));
    adLeft = kit::RowLabel(row, labelName, theme::ButtonText, "3/3", 150);
    return button;
}

// The shop has separate fields for souls and for skills, so the shared builder hands these parts
// back and BuildSummonTab sorts them into the right set.
struct SummonCard {
    Image* gauge;
    Label *level, *count, *adLeft, *price10, *price30;
};

SummonCard AddSummonCard(Ctr_ShopMenu& shop, Object& column, SummonKind kind) {
    // The choice made here decides each name, picture and handler below. Clicks capture it by
    // value, because this local is gone by the time a button is pressed.
    const bool souls = kind == SummonKind::Soul;
    Object& card = kit::Card(column, souls ? "Card_Soul" : "Card_Skill", Wide(240));
    Object& well = kit::Well(card, "Well", Left(196, 196).At(16, 0));
    kit::Shine(well, Fill(-10), souls ? theme::Gem : theme::Mana);
    kit::Bob(kit::Picture(well, "Picture", Fill(10), souls ? "pictures/summon_soul" : "pictures/summon_skill"), {0, 6},
             2.4f);
    kit::BareButton(card, "BtnClick_GachaRate", TopRight(58, 58).At(-16, -14), "icons/ui/info")
        .OnClick("BtnClick_GachaRate", [&shop] { shop.BtnClick_GachaRate(); });

    SummonCard parts{};
    // The text column starts at 232, which is 20 past the picture well's right edge at 16 + 196.
    // Within the card's 240 the title takes 12 to 64, the gauge 72 to 112 and the buttons 122 to
    // 226, measured from the top.
    Object& title = kit::Row(card, "Title", TopBand(52, 232, 92).At(0, -12), 18, Align::Start);
    kit::RowLabel(title, "lbl_title", theme::Heading, souls ? "정수 소환" : "스킬 소환", 420);
    parts.level = kit::RowLabel(title, souls ? "lbl_GachaSoulLv" : "lbl_GachaSkillLv", theme::Level.Sized(32), "Lv.1");
    const auto gauge = kit::Gauge(card, "Gauge", TopBand(40, 232, 24).At(0, -72), kit::BarHue::Violet,
                                  souls ? "lbl_GachaSoulCnt" : "lbl_GachaSkillCnt");
    parts.gauge = gauge.bar;
    parts.count = gauge.label;

    Object& buttons = kit::EvenRow(card, "Buttons", BottomBand(104, 232, 16).At(0, 14), 12);
    const char* adName = souls ? "BtnClick_SoulGachaAD" : "BtnClick_SkillGachaAD";
    // The call also fills `parts.adLeft`, through its reference parameter.
    AdSummonButton(buttons, adName, souls ? "lbl_GachaSoulAd" : "lbl_GachaSkillAd", parts.adLeft)
        .OnClick(adName, [&shop, souls] { souls ? shop.BtnClick_SoulGachaAD() : shop.BtnClick_SkillGachaAD(); });
    const char* name10 = souls ? "BtnClick_SoulGacha10" : "BtnClick_SkillGacha10";
    parts.price10 =
        kit::PriceButton(buttons, name10, Tall(), "10회 소환", "gem", souls ? "lbl_gemSoul10" : "lbl_gemSkill10")
            .OnClick(name10, [&shop, souls] { souls ? shop.BtnClick_SoulGacha10() : shop.BtnClick_SkillGacha10(); })
            .price;
    const char* name30 = souls ? "BtnClick_SoulGacha30" : "BtnClick_SkillGacha30";
    parts.price30 =
        kit::PriceButton(buttons, name30, Tall(), "30회 소환", "gem", souls ? "lbl_gemSoul30" : "lbl_gemSkill30",
                         Hue::Violet)
            .OnClick(name30, [&shop, souls] { souls ? shop.BtnClick_SoulGacha30() : shop.BtnClick_SkillGacha30(); })
            .price;
    return parts;
}

void BuildSummonTab(Ctr_ShopMenu& shop, Object& content) {
    // Left visible, while BuildOfferTabs hides the contents of the other tabs. This matches the
    // tab that BuildTabs turns on.
    shop.Obj_PanGacha = &kit::Column(content, "Obj_PanGacha", Fill(), 12);
    const SummonCard souls = AddSummonCard(shop, *shop.Obj_PanGacha, SummonKind::Soul);
    shop.img_GaugeGachaSoul = souls.gauge;
    shop.lbl_GachaSoulLv = souls.level;
    shop.lbl_GachaSoulCnt = souls.count;
    shop.lbl_GachaSoulAd = souls.adLeft;
    shop.lbl_gemSoul10 = souls.price10;
    shop.lbl_gemSoul30 = souls.price30;
    const SummonCard skills = AddSummonCard(shop, *shop.Obj_PanGacha, SummonKind::Skill);
    shop.img_GaugeGachaSkill = skills.gauge;
    shop.lbl_GachaSkillLv = skills.level;
    shop.lbl_GachaSkillCnt = skills.count;
    shop.lbl_GachaSkillAd = skills.adLeft;
    shop.lbl_gemSkill10 = skills.price10;
    shop.lbl_gemSkill30 = skills.price30;
}

void BuildTabs(Ctr_ShopMenu& shop, Object& panel) {
    Object& tabs = kit::EvenRow(panel, "Tabs", TopLeft(680, 78).At(26, -16), 8);
    shop.Tab_Gacha = kit::Tab(tabs, "Tab_Gacha", Tall(), "소환");
    shop.Tab_Package = kit::Tab(tabs, "Tab_Package", Tall(), "패키지");
    shop.Tab_Limited = kit::Tab(tabs, "Tab_Limited", Tall(), "한정");
    shop.Tab_Change = kit::Tab(tabs, "Tab_Change", Tall(), "교환");
    // The lit tab has to agree with the one content left active after building, which is
    // Obj_PanGacha.
    shop.Tab_Gacha->SetOn(true);
    kit::OnClick(shop.Tab_Gacha, "OnClickTab_Gacha", [&shop] { shop.OnClickTab_Gacha(); });
    kit::OnClick(shop.Tab_Package, "OnClickTab_Package", [&shop] { shop.OnClickTab_Package(); });
    kit::OnClick(shop.Tab_Limited, "OnClickTab_Limited", [&shop] { shop.OnClickTab_Limited(); });
    kit::OnClick(shop.Tab_Change, "OnClickTab_Change", [&shop] { shop.OnClickTab_Change(); });
    shop.Obj_LockChangeTab = kit::TabLock(shop.Tab_Change, "Obj_LockChangeTab", "교환").object;

    shop.Obj_PanAP = kit::Hidden(kit::Group(panel, "Obj_PanAP", TopRight(310, 68).At(-26, -21)));
    shop.lbl_AP = kit::CurrencyPill(*shop.Obj_PanAP, "lbl_AP", Left(244, 64), "ap").label;
    kit::BareButton(*shop.Obj_PanAP, "BtnClick_AP", Right(58, 58), "icons/ui/info").OnClick("BtnClick_AP", [&shop] {
        shop.BtnClick_AP();
    });
}

// The result screens

constexpr int kTenPanelCells = 15, kThirtyPanelCells = 30;

template <class Cell>
Cell& AddResultCell(Object& parent, const Placement& place, float size) {
    // The parts are added from back to front: shines, glow, item, then the two exchange faces.
    // `size` is passed beside `place` because a filling placement does not tell it, and the insets
    // and font sizes are computed from it.
    Object& object = kit::Group(parent, "Cell", place);
    auto& cell = object.Add<Cell>();
    // Behind the cell, brighter and larger for the rarer grades.
    const auto shine = [&object, size](float scale, int grade) {
        return kit::Hidden(kit::Shine(object, Center(size * scale, size * scale), theme::GradeColor(grade)));
    };
    cell.Obj_grade4Ptc = shine(1.7f, 4);
    cell.Obj_grade5Ptc = shine(1.9f, 5);
    cell.Obj_grade6Ptc = shine(2.1f, 6);
    cell.Obj_grade7Ptc = shine(2.3f, 7);
    // Grade 4 keeps the plain shine, grades 5 to 7 get a white glow inside it, and grade 7 pulses
    // as well.
    for (Object* rare : {cell.Obj_grade5Ptc, cell.Obj_grade6Ptc, cell.Obj_grade7Ptc}) {
        kit::Glow(*rare, Fill(size * 0.35f), Color::White.WithAlpha(0.5f));
    }
    kit::Pulse(*cell.Obj_grade7Ptc, 0.12f, 0.8f);
    // These members are needed on the soul cell alone. With a plain `if`, the skill cell's
    // instantiation would have to compile these lines too. The negative inset makes the glow
    // larger than the cell, by about 21 on each side at size 176.
    if constexpr (std::is_same_v<Cell, Ctr_GachaItemSoul>) {
        cell.img_soul = kit::Glow(object, Fill(-size * 0.12f), Color::White);
        cell.colors_grade.assign(theme::Grades.begin(), theme::Grades.end());
    }
    const auto item =
        kit::ItemCell(object, "Item", Fill(), std::is_same_v<Cell, Ctr_GachaItemSoul> ? "portraits/" : "icons/skill/");
    cell.TR_GradeRoot = item.frame;
    cell.TR_IconRoot = item.icon;

    // The AP and gem faces fill the cell and come after the item, so either one hides it when
    // shown. They show that a summon was turned into currency.
    cell.Obj_ChangeAP = kit::Hidden(kit::GradeFrame(object, "Obj_ChangeAP", Fill()));
    kit::Icon(*cell.Obj_ChangeAP, "icons/currency/ap", Fill(size * 0.2f));
    cell.Obj_ChangeGem = kit::Hidden(kit::GradeFrame(object, "Obj_ChangeGem", Fill()));
    // The vertical insets are 0.14 and 0.26 instead of twice 0.2, which lifts the icon to make
    // room for the amount. They still add up to 0.4, so the icon stays square.
    kit::Icon(*cell.Obj_ChangeGem, "icons/currency/gem", Fill(size * 0.2f, size * 0.14f, size * 0.2f, size * 0.26f));
    cell.lbl_gem = kit::Label(*cell.Obj_ChangeGem, "lbl_gem", BottomBand(size * 0.3f, 4).At(0, 6),
                              theme::Caption.Sized(std::min(30.f, size * 0.2f)).OneLine().Colored(theme::Gem));
    kit::PopIn(object, 0.4f, 0.25f);
    return cell;
}

// Cells stay where they are as others come and go, so each has its own place in the grid.
template <class Cell>
CanvasGroup& AddResultPanel(Object& parent, const char* name, int columns, int count, float size, float gap) {
    // Rounds up, so a last row that is not full still counts: 15 cells in 5 columns give (15 + 4)
    // / 5 = 3 rows. `columns` must be above zero.
    const int rows = (count + columns - 1) / columns;
    const Vec2 extent{columns * size + (columns - 1) * gap, rows * size + (rows - 1) * gap};
    Object& panel = kit::Group(parent, name, Center(extent.x, extent.y).At(0, 40));
    for (int i = 0; i < count; ++i) {
        // Positions are cell centres measured from the panel's centre, with y pointing up. For 5
        // columns of 176 with gaps of 22 the panel is 968 wide, so x runs from -396 to 396 in
        // steps of 198. The integer division in the next line picks the row.
        const float x = (i % columns) * (size + gap) - (extent.x - size) / 2;
        const float y = (extent.y - size) / 2 - (i / columns) * (size + gap);
        AddResultCell<Cell>(panel, Center(size, size).At(x, y), size);
    }
    return panel.Add<CanvasGroup>();
}

template <class Screen, class Cell>
Screen& BuildResultScreen(Object& popups, const char* name, std::string_view title) {
    // The screen is built under a hidden root, so nothing of it shows until the root is activated.
    Object& root = popups.AddHiddenChild(name, Fill());
    auto& screen = root.Add<Screen>();
    kit::Veil(root, Color::Hex(0x0b0618, 0.96f));
    kit::Spin(kit::Picture(root, "Circle", Center(1000, 1000).At(0, 40), "pictures/magic_circle",
                           theme::Selection.WithAlpha(0.35f)),
              -8);
    kit::Ribbon(root, "lbl_title", Top(640, 116).At(0, -150), title);

    screen.CVG_PanGachaOne =
        &kit::Group(root, "CVG_PanGachaOne", Center(300, 300).At(0, 40)).template Add<CanvasGroup>();
    kit::Shine(screen.CVG_PanGachaOne->Owner(), Center(620, 620), theme::Gold.WithAlpha(0.6f));
    // The cell fills its panel, so the 300 given here must stay equal to the panel's own side.
    screen.GachaOne_Item = &AddResultCell<Cell>(screen.CVG_PanGachaOne->Owner(), Fill(), 300);
    // This grid has 3 rows and the next has 5, and both come out 968 wide. They share one centre
    // with the single cell's panel and none is hidden here, so the screen must choose which is
    // seen.
    screen.CVG_PanGacha10 = &AddResultPanel<Cell>(root, "CVG_PanGacha10", 5, kTenPanelCells, 176, 22);
    screen.CVG_PanGacha30 = &AddResultPanel<Cell>(root, "CVG_PanGacha30", 6, kThirtyPanelCells, 148, 16);

    screen.Obj_lblComplete = kit::Hidden(
        kit::PopIn(*kit::Text(root, "소환 완료!", Bottom(900, 70).At(0, 400), theme::Title.Colored(theme::Gold))));
    Object& buttons = kit::Row(root, "Buttons", Bottom(1000, 116).At(0, 250), 24);
    screen.Obj_BtnAllin =
        kit::Hidden(kit::PopIn(kit::PriceButton(buttons, "BtnClick_Allin(true)", Center(330, 116), "연속 소환", "gem",
                                                "lbl_price", Hue::Violet)
                                   .OnClick("BtnClick_Allin(true)", [&screen] { screen.BtnClick_Allin(true); })));
    // Hidden answers with the object and not with the button's parts, so the label is looked up by
    // name. That name must stay the one given to PriceButton above.
    screen.Obj_BtnAllin->FindDescendant("lbl_price")->template Get<Label>().SetText(std::to_string(SummonPrice(30)));
    screen.Obj_BtnAllinHide =
        kit::Hidden(kit::Button(buttons, "BtnClick_Allin(false)", Center(330, 116), Hue::Red, "연속 소환 중지")
                        .OnClick("BtnClick_Allin(false)", [&screen] { screen.BtnClick_Allin(false); }));
    kit::Blink(*screen.Obj_BtnAllinHide, 0.6f, 1.2f);
    screen.Btn_Close = kit::Button(buttons, "BtnClick_Close", Center(300, 116), Hue::Green, "확인")
                           .OnClick("BtnClick_Close", [&screen] { screen.BtnClick_Close(); })
                           .button;
    screen.snd_gacha = "summon";
    // Adds the names "summon_tone_1" to "summon_tone_8" in rising order.
    for (int tone = 1; tone <= 8; ++tone) screen.list_sndDoremi.push_back("summon_tone_" + std::to_string(tone));
    return screen;
}

}  // namespace

Ctr_ShopMenu& BuildShopMenu(Object& panel, Object& popups) {
    auto& shop = panel.Add<Ctr_ShopMenu>();
    BuildTabs(shop, panel);
    // The tabs end 16 + 78 = 94 below the panel's top, so the content starting at 102 clears them
    // by 8.
    Object& content = kit::Group(panel, "Content", Fill(26, 102, 26, 16));
    BuildSummonTab(shop, content);
    // Needs the shop component and the content group from above, and hides the contents it adds.
    BuildOfferTabs(shop, panel, content);
    shop.GachaSoulCtr = &BuildResultScreen<Ctr_GachaSoul, Ctr_GachaItemSoul>(popups, "Pan_GachaSoul", "정수 소환");
    shop.GachaSkillCtr = &BuildResultScreen<Ctr_GachaSkill, Ctr_GachaItemSkill>(popups, "Pan_GachaSkill", "스킬 소환");
    return shop;
}
