/*
 * Builds the shop's package, limited and exchange tabs and the pool of stone icons that fly across
 * the panel. AddOffer lays out a card with picture, title and detail, and helpers add a button, a
 * badge or a cover to it. The daily free offers have their own row builder, a template over the
 * component that handles their clicks. Parts that the shop changes later go into fields of
 * Ctr_ShopMenu, and the purchases themselves are left to its handlers. On a card the order of
 * calls matters, as a cover must be added after the button it is meant to block.
 */
#include "scenes/menus/ShopOffers.h"

#include "scenes/kit/Kit.h"
#include "screens/shop/Ctr_ItemShopDay.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/Ctr_MoveTweenObj.h"

namespace {

using kit::Hue;

// The full height of a card. The exchange tab passes 150 instead, and AddOffer derives the picture
// and text positions from whichever it gets.
constexpr float kOfferHeight = 190;
constexpr int kDailyOffers = 5;
constexpr int kStoneIcons = 24;

// A card with its picture on the left, a title and a line below it, and room on the right for a button.
struct Offer {
    // These point into the scene under the list, so copying an Offer copies the pointers and not
    // the card.
    Object* card = nullptr;
    Object* picture = nullptr;
    Label* title = nullptr;
    Label* detail = nullptr;
};

Offer AddOffer(Object& list, std::string name, std::string_view picture, std::string_view title,
               std::string_view detail, std::string titleName = "lbl_title", float height = kOfferHeight) {
    Offer offer;
    offer.card = &kit::Card(list, std::move(name), Wide(height));
    // The well is a square with 16 clear on each side, and the text starts 20 past it. A height of
    // 190 gives a side of 158 and text from 194, while 150 gives 118 and 154.
    const float side = height - 32, left = side + 36;
    Object& well = kit::Well(*offer.card, "Well", Left(side, side).At(16, 0));
    offer.picture = &kit::Picture(well, "Picture", Fill(4), "pictures/" + std::string(picture))->Owner();
    // The title takes the card's height from 10% to 50% and the detail from 48% to 90%. The right
    // inset of 300 is the button's 260 with 20 on either side, so it must follow `kOfferButton`.
    offer.title = kit::Label(*offer.card, std::move(titleName), Fill(left, height * 0.1f, 300, height * 0.5f),
                             theme::Heading.Left(), title);
    offer.detail = kit::Label(*offer.card, "lbl_detail", Fill(left, height * 0.48f, 300, height * 0.1f),
                              theme::Body.Left(), detail);
    return offer;
}

const Placement kOfferButton = Right(260, 112).At(-20, 0);

kit::ButtonParts BuyButton(const Offer& offer, std::string name, kit::Action action) {
    // The name is used for the object and for the click alike. No price is shown on this kind of
    // button, unlike PayButton.
    return kit::Button(*offer.card, name, kOfferButton, Hue::Gold, "구매").OnClick(name, std::move(action));
}

kit::ButtonParts PayButton(const Offer& offer, std::string name, std::string_view caption, std::string_view currency,
                           std::string_view price, kit::Action action) {
    // The colour follows the currency: violet for "ap", gold for anything else, such as "gem".
    const auto button = kit::PriceButton(*offer.card, name, kOfferButton, caption, currency, "lbl_price",
                                         currency == "ap" ? Hue::Violet : Hue::Gold);
    button.price->SetText(price);
    return button.OnClick(name, std::move(action));
}

// Lies over the whole card and keeps its button from being pressed.
Object* Cover(const Offer& offer, std::string name, std::string_view text) {
    // Add it after the button, or it would lie beneath. The text is moved 160 to the right of the
    // centre, away from the picture, and the cover starts hidden until the shop shows it.
    Object& cover = kit::Block(kit::Picture(*offer.card, std::move(name), Fill(), "ui/cover_thick"));
    kit::Text(cover, text, Center(420, 90).At(160, 0), theme::Title.Colored(theme::Gold));
    return kit::Hidden(cover);
}

Object* SoldOutCover(const Offer& offer, std::string name) {
    return Cover(offer, std::move(name), "품절");
}

void Mark(const Offer& offer, std::string_view text, Color color = theme::Notice) {
    kit::Badge(*offer.card, "Badge", TopLeft(170, 44).At(8, -6), text, color);
}

// The free offers of a day, one cell each. `control` names a cell's button with its index.

template <class Row>
void AddDailyOffers(Object& list, std::string name, std::string_view title, std::string_view picture,
                    std::string_view icon, std::vector<Label*> Row::*labels, std::string_view control,
                    void (Row::*click)(int)) {
    Object& card = kit::Card(list, std::move(name), Wide(236));
    // The component sits on the card itself. Its labels, check covers and lock covers are filled
    // in the same loop, so index i means the same cell in all three lists.
    auto& row = card.Add<Row>();
    Object& well = kit::Well(card, "Well", Left(158, 158).At(16, -14));
    kit::Picture(well, "Picture", Fill(4), "pictures/" + std::string(picture));
    kit::Label(card, "lbl_title", TopBand(56, 194, 20).At(0, -12), theme::Heading.Left(), title);
    Object& offers = kit::EvenRow(card, "Offers", Fill(194, 76, 20, 16), 12);
    for (int i = 0; i < kDailyOffers; ++i) {
        // The index replaces {0}, so the five gem cells are named "BtnClick_GemAD(0)" to
        // "BtnClick_GemAD(4)". The scene objects are all called "Offer", which leaves this name to
        // tell the cells apart.
        const std::string controlName = FillText(control, i);
        // The index and the member pointer are captured by value since both end with this
        // function, while `row` refers to the component on the card.
        const auto cell = kit::BlankButton(offers, "Offer", Tall(), Hue::Blue).OnClick(controlName, [&row, click, i] {
            (row.*click)(i);
        });
        kit::Icon(cell.content, icon, Top(54, 54).At(-8, -12));
        (row.*labels)
            .push_back(kit::Label(cell.content, "lbl_amount", BottomBand(40, 4).At(0, 12), theme::Number.Sized(30)));
        kit::Icon(cell.content, "icons/ui/ad", TopRight(30, 30).At(-2, -2));
        // Block stops presses on an offer already taken. The lock is added after it and so lies on
        // top if both are shown.
        Object& taken = kit::Block(kit::Picture(cell.object, "Complete", Fill(), "ui/cover"));
        kit::Icon(taken, "icons/ui/check", Center(72, 72));
        row.list_Complete.push_back(kit::Hidden(taken));
        row.list_locked.push_back(kit::Hidden(kit::LockCover(cell.object, "Locked")));
    }
}

// Packages: the free offers of the day, the packs for AP, then the store's

void AddSummonPacks(Ctr_ShopMenu& shop, Object& list) {
    // The prices are fixed text for the button. The handlers are called without them, so a change
    // of price must be made in the shop's code as well as here.
    const Offer souls = AddOffer(list, "Item_PackSoul", "pack_soul", "정수 패키지", "영웅 정수 20개 + 전설 정수 10개");
    PayButton(souls, "BtnClick_BuyPack_Soul", "구매", "ap", "30", [&shop] { shop.BtnClick_BuyPack_Soul(); });
    const Offer skills =
        AddOffer(list, "Item_PackSkill", "pack_skill", "스킬 패키지", "영웅 스킬 20개 + 전설 스킬 10개");
    PayButton(skills, "BtnClick_BuyPack_Skill", "구매", "ap", "30", [&shop] { shop.BtnClick_BuyPack_Skill(); });
    const Offer dungeon = AddOffer(list, "Item_PackDun", "pack_dun", "던전 패키지", "마석 1,000개 + 열쇠 2개");
    PayButton(dungeon, "BtnClick_BuyPack_Dun", "구매", "ap", "10", [&shop] { shop.BtnClick_BuyPack_Dun(); });
    // Hands the menu the picture's object and not the card, as the exchange tab does with its
    // three.
    shop.TR_PackDun = dungeon.picture;
}

void AddNoAds(Ctr_ShopMenu& shop, Object& list) {
    const Offer offer = AddOffer(list, "Item_NoAds", "pd_ad_free", "광고 제거",
                                 "광고 없이 모든 보상을 받고, 축복과 빠른 전투가 늘 켜집니다.", "lbl_title");
    shop.lbl_noAdsDetail = offer.detail;
    // The sentence is longer than the other details, so it gets the smaller style to fit the same
    // band.
    offer.detail->SetStyle(theme::Small.Left());
    BuyButton(offer, "BtnClick_BuyNoAds", [&shop] { shop.BtnClick_BuyNoAds(); });
    shop.Obj_PanGotNoAds = Cover(offer, "Obj_PanGotNoAds", "구매 완료");
}

void AddGemPackages(Ctr_ShopMenu& shop, Object& list) {
    const Offer firstPouch = AddOffer(list, "Obj_PanLimitGem1", "pd_package_gem1_one", "보석 주머니",
                                      "보석 50,000개 +30,000개(최초 구매 시)");
    Mark(firstPouch, "최초 구매");
    BuyButton(firstPouch, "BtnClick_BuyLimitedPackGem1", [&shop] { shop.BtnClick_BuyLimitedPackGem1(); });
    // The shop gets the whole card of a first-purchase offer, so it can remove the offer from the
    // list. The regular card after it is a separate offer with its own handler and needs no field.
    shop.Obj_PanLimitGem1 = firstPouch.card;
    const Offer pouch = AddOffer(list, "Item_Gem1", "pd_package_gem1", "보석 주머니", "보석 50,000개");
    BuyButton(pouch, "BtnClick_BuyPackGem1", [&shop] { shop.BtnClick_BuyPackGem1(); });

    const Offer firstChest = AddOffer(list, "Obj_PanLimitGem2", "pd_package_gem2_one", "보석 상자",
                                      "보석 300,000개 +200,000개(최초 구매 시)");
    Mark(firstChest, "최초 구매");
    BuyButton(firstChest, "BtnClick_BuyLimitedPackGem2", [&shop] { shop.BtnClick_BuyLimitedPackGem2(); });
    shop.Obj_PanLimitGem2 = firstChest.card;
    const Offer chest = AddOffer(list, "Item_Gem2", "pd_package_gem2", "보석 상자", "보석 300,000개");
    BuyButton(chest, "BtnClick_BuyPackGem2", [&shop] { shop.BtnClick_BuyPackGem2(); });
}

void BuildPackageTab(Ctr_ShopMenu& shop, Object& content) {
    shop.scrollView_Package = kit::ScrollList(content, "scrollView_Package", Fill());
    Object& list = *shop.scrollView_Package->content;
    // The two calls differ in the component type, which the compiler takes from the member
    // pointers, so the label list and the click must belong to the same class. Cards appear in the
    // order of the calls in this function.
    AddDailyOffers(list, "Item_DayGem", "매일 무료 보석", "gem_1", "icons/currency/gem", &Ctr_ItemShopDayGem::list_gem,
                   "BtnClick_GemAD({0})", &Ctr_ItemShopDayGem::BtnClick_GemAD);
    AddDailyOffers(list, "Item_DayKey", "매일 무료 열쇠", "key_1", "icons/currency/key", &Ctr_ItemShopDayKey::list_Key,
                   "BtnClick_KeyAD({0})", &Ctr_ItemShopDayKey::BtnClick_KeyAD);
    AddSummonPacks(shop, list);
    AddNoAds(shop, list);
    AddGemPackages(shop, list);
}

// Limited packs, a few a day

void BuildLimitedTab(Ctr_ShopMenu& shop, Object& content) {
    shop.scrollView_Limited = kit::ScrollList(content, "scrollView_Limited", Fill());
    Object& list = *shop.scrollView_Limited->content;
    // The title is left empty for skills, souls and stones, and its label goes to the shop, which
    // has to write it. Keys and AP below have fixed titles and a once-a-day badge instead.
    const Offer skills =
        AddOffer(list, "Item_LimitedSkill", "pd_limited_skill_myth", "", "마법사 스킬 신화 30개", "lbl_limit_Skill");
    shop.lbl_limit_Skill = skills.title;
    BuyButton(skills, "BtnClick_BuyLimitedPackSkill", [&shop] { shop.BtnClick_BuyLimitedPackSkill(); });
    shop.Obj_PanSoldOut_Skill = SoldOutCover(skills, "Obj_PanSoldOut_Skill");

    const Offer souls =
        AddOffer(list, "Item_LimitedSoul", "pd_limited_soul_myth", "", "몬스터 정수 신화 30개", "lbl_limit_Soul");
    shop.lbl_limit_Soul = souls.title;
    BuyButton(souls, "BtnClick_BuyLimitedPackSoul", [&shop] { shop.BtnClick_BuyLimitedPackSoul(); });
    shop.Obj_PanSoldOut_Soul = SoldOutCover(souls, "Obj_PanSoldOut_Soul");

    const Offer stones =
        AddOffer(list, "Item_LimitedStone", "pd_limited_stone", "", "마석 100,000개", "lbl_limit_Stone");
    shop.lbl_limit_Stone = stones.title;
    BuyButton(stones, "BtnClick_BuyLimitedPackStone", [&shop] { shop.BtnClick_BuyLimitedPackStone(); });
    shop.Obj_PanSoldOut_Stone = SoldOutCover(stones, "Obj_PanSoldOut_Stone");
    // Stones have a second cover with a text of its own. It is added after the sold-out one, so it
    // lies over both that and the button.
    const kit::LockParts lock = kit::LockCover(*stones.card, "Obj_LockLimitStone", "lbl_unlock_limit_stone");
    shop.Obj_LockLimitStone = lock.object;
    shop.lbl_unlock_limit_stone = lock.label;

    const Offer keys = AddOffer(list, "Item_LimitedKey", "pd_limited_key", "일일 한정 열쇠 100개", "열쇠 100개");
    Mark(keys, "하루 1회", theme::Selection);
    BuyButton(keys, "BtnClick_BuyLimitedPackKey", [&shop] { shop.BtnClick_BuyLimitedPackKey(); });
    shop.Obj_PanSoldOut_Key = SoldOutCover(keys, "Obj_PanSoldOut_Key");

    const Offer ap = AddOffer(list, "Item_LimitedAP", "pd_limited_ap", "일일 한정 AP 300개", "AP 300개");
    Mark(ap, "하루 1회", theme::Selection);
    BuyButton(ap, "BtnClick_BuyLimitedPackAP", [&shop] { shop.BtnClick_BuyLimitedPackAP(); });
    shop.Obj_PanSoldOut_AP = SoldOutCover(ap, "Obj_PanSoldOut_AP");
}

// Exchanges of gems

// `what` is such as "ChangeStone": it names the card and the button.
Object* AddExchange(Object& column, std::string_view what, std::string_view picture, std::string_view title,
                    std::string_view detail, std::string_view price, kit::Action action) {
    // "ChangeStone" gives the card "Item_ChangeStone" and the button "BtnClick_ChangeStone". The
    // price, like that of the packs, is display text that the handler does not receive.
    const Offer offer = AddOffer(column, FillText("Item_{0}", what), picture, title, detail, "lbl_title", 150);
    PayButton(offer, FillText("BtnClick_{0}", what), "교환", "gem", price, std::move(action));
    return offer.picture;
}

void BuildExchangeTab(Ctr_ShopMenu& shop, Object& content) {
    shop.Obj_PanChange = &kit::Group(content, "Obj_PanChange", Fill());
    // Three cards of 150 with gaps of 12 take 474 of height, so this tab uses a plain column where
    // the other two scroll.
    Object& column = kit::Column(*shop.Obj_PanChange, "Column", Fill(), 12);
    shop.TR_ChangeStone = AddExchange(column, "ChangeStone", "change_stone", "마석 교환", "마석 10,000개", "3,000",
                                      [&shop] { shop.BtnClick_ChangeStone(); });
    shop.TR_ChangeKey = AddExchange(column, "ChangeKey", "change_key", "열쇠 교환", "열쇠 5개", "5,000",
                                    [&shop] { shop.BtnClick_ChangeKey(); });
    shop.TR_ChangeAP = AddExchange(column, "ChangeAP", "change_ap", "AP 교환", "AP 10개", "10,000",
                                   [&shop] { shop.BtnClick_ChangeAP(); });
}

// Stones have no counter of their own in sight: they fly up to the shop's tabs.
Object* BuildStonePool(Object& panel) {
    // The icons are made once, hidden, and used again for later flights. No more than
    // `kStoneIcons` can be in the air at a time.
    Object& pool = kit::Group(panel, "TR_RootMoveStone");
    Object& target = kit::Group(panel, "StoneTarget", Top(10, 10).At(0, -50));
    for (int i = 0; i < kStoneIcons; ++i) {
        Object& icon = pool.AddHiddenChild("Stone", Center(64, 64));
        kit::Icon(icon, "icons/currency/stone", Fill());
        auto& mover = icon.Add<Ctr_MoveTweenObj>();
        // The movers share one target, a small object near the panel's top, so the flights end at
        // the same point. It is built before the loop because they keep a pointer to it.
        mover.TR_MoveTarget = &target;
        mover.MoveTime = 0.5f;
        mover.MoveTimeMax = 0.8f;
        // Hiding at the end of the move returns the icon to the pool. `icon` is a reference, so
        // the capture refers to the scene object itself and stays valid after this pass of the
        // loop.
        mover.Event_EndMove = [&icon] { icon.SetActive(false); };
    }
    return &pool;
}

}  // namespace

void BuildOfferTabs(Ctr_ShopMenu& shop, Object& panel, Object& content) {
    // The three builders must run before the loop below, which reads the fields they set.
    BuildPackageTab(shop, content);
    BuildLimitedTab(shop, content);
    BuildExchangeTab(shop, content);
    // Leaves the summon tab as the one content in view. The scroll views are components, so it is
    // their owners that are switched off.
    for (Object* tab : {&shop.scrollView_Package->Owner(), &shop.scrollView_Limited->Owner(), shop.Obj_PanChange}) {
        tab->SetActive(false);
    }
    // Added to the panel after the content, so the stones fly in front of the cards. The pool
    // belongs to the panel and not to a tab, so hiding a tab does not hide stones in flight.
    shop.TR_RootMoveStone = BuildStonePool(panel);
}
