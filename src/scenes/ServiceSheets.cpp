/*
 * Builds the sheets of the local sign-in, store and ad services once, then polls those services
 * every frame to show or hide them. `BuildServiceSheets` finds out by dynamic_cast which services
 * are local, adds the ServiceSheets component, and lets one builder per service fill in that
 * component's pointers. From then on control runs both ways: `OnFrame` reads the state of the
 * services, and the buttons call straight back into them. No button hides its own sheet; it goes
 * away on the frame that finds its service no longer waiting.
 */
#include "scenes/ServiceSheets.h"

#include <cmath>

#include "engine/draw/Sprite.h"
#include "platform/Platform.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalIdentity.h"
#include "platform/local/LocalStore.h"
#include "scenes/kit/Kit.h"
#include "shell/camera/SafetyAreaRoot.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

namespace {

using kit::Hue;

// Above every canvas of the scenes.
constexpr int SheetsOrder = 1000;

// Shows each sheet while its service waits, and keeps its texts up to date. A service that is not a local one has no
// sheet, and is null here.
class ServiceSheets : public Component {
public:
    ServiceSheets(LocalIdentity* identity, LocalStore* store, LocalAds* ads)
        : identity_(identity), store_(store), ads_(ads) {}

    Object* Obj_SignIn = nullptr;
    Object* Obj_Store = nullptr;
    Object* Obj_Ad = nullptr;
    Label* lbl_product = nullptr;
    Label* lbl_storePrice = nullptr;
    IconSet* img_product = nullptr;
    Label* lbl_countdown = nullptr;

private:
    void OnFrame() override {
        // A sheet's object is set only when its service is not null, so the test of the service
        // also guards the object and the labels.
        if (identity_) Obj_SignIn->SetActive(identity_->IsChoosing());
        if (store_) ShowOffer(store_->Offered());
        if (ads_) ShowAd();
    }

    void ShowOffer(const StoreProduct* offered) {
        // The texts are filled in only on the frame that opens the sheet, which spares the table
        // search on the others. The test therefore has to run before SetActive below.
        if (offered && !Obj_Store->IsActive()) {
            const auto& rows = Tables().TD_Shop();
            const auto found = std::ranges::find(rows, offered->id, &TableData_Shop::_id);
            const TableData_Shop* row = found == rows.end() ? nullptr : &*found;
            // A product without a row in the shop table still gets a sheet, with its id for a name
            // and no price.
            lbl_product->SetPlainText(row ? Localize(row->name) : offered->id);
            lbl_storePrice->SetPlainText(row ? "$" + row->price : "");
            img_product->Show(Sprite::Find("pictures/" + offered->id) ? offered->id : "");
        }
        Obj_Store->SetActive(offered != nullptr);
    }

    void ShowAd() {
        if (ads_->IsShowing()) {
            // Rounded up, so that 0.3 seconds left still reads as 1 and the text of the earned
            // reward waits until no time remains.
            const int seconds = Cut<int>(std::ceil(ads_->SecondsLeft()));
            lbl_countdown->SetPlainText(seconds > 0 ? Localize("보상까지 {0}초", seconds) : Localize("보상 획득!"));
        }
        Obj_Ad->SetActive(ads_->IsShowing());
    }

    LocalIdentity* identity_;
    LocalStore* store_;
    LocalAds* ads_;
};

// A sheet that rises from the foot of the screen over a veil, as the phones' own do.
Object& BottomSheet(Object& parent, std::string name, float height) {
    // The hidden root holds the veil and the sheet together. The function returns the inner sheet,
    // for the callers to fill, and they hand on its parent, so that switching the root takes the
    // veil along.
    Object& root = parent.AddHiddenChild(std::move(name), Fill());
    kit::Veil(root);
    return kit::SlideIn(kit::Panel(root, "Sheet", BottomBand(height, 20).At(0, 20)), {0, -height});
}

void AddAccountRow(Object& list, int person, LocalIdentity& identity) {
    const LocalIdentity::Person& who = LocalIdentity::People.at(person);
    Object& row = kit::Card(list, "Account", Wide(150));
    // `person` is captured by value, as each row needs its own index, and `identity` by reference,
    // so it must live as long as the row. The index is also part of the click's name: the second
    // row is "SignIn_Choose(1)".
    kit::OnClick(row, fmt::format("SignIn_Choose({})", person), [&identity, person] { identity.Choose(person); });
    ::Image* avatar = kit::Picture(row, "Avatar", Left(104, 104).At(24, 0), "ui/round",
                                   person == 0 ? theme::Selection : Color::Hex(0x3aa98a));
    // Takes a single char, so a given name must not be empty and has to start with an ASCII letter
    // to show properly.
    kit::Text(avatar, std::string(1, who.givenName[0]), Fill(), theme::Title);
    kit::Text(row, who.FullName(), Fill(156, 22, 24, 76), theme::Heading.Left());
    kit::Text(row, who.mail, Fill(156, 76, 24, 22), theme::Small.Left());
}

Object* BuildAccountChooser(Object& parent, LocalIdentity& identity) {
    Object& sheet = BottomSheet(parent, "Obj_SignIn", 720);
    Object& column = kit::Column(sheet, "Column", Fill(36, 36), 20);
    kit::Text(column, "계정 선택", Wide(60), theme::Title);
    kit::Text(column, "토브린 키우기에서 사용할 계정을 고르세요.", Wide(50), theme::Small);
    for (int person = 0; person < std::ssize(LocalIdentity::People); ++person) AddAccountRow(column, person, identity);
    kit::Button(column, "Btn_Cancel", Wide(100, 180), Hue::Grey, "취소").OnClick("SignIn_Cancel", [&identity] {
        identity.Cancel();
    });
    return sheet.Parent();
}

// Besides building the sheet, this sets the three product pointers of `sheets`, which `ShowOffer`
// writes to without a check. Their texts stay unset here, since the product is known only once the
// store has an offer.
Object* BuildStoreSheet(Object& parent, LocalStore& store, ServiceSheets& sheets) {
    Object& sheet = BottomSheet(parent, "Obj_Store", 640);
    kit::Badge(sheet, "TestMark", TopLeft(300, 56).At(36, -30), "테스트 스토어", theme::Spending);
    Object& product = kit::Card(sheet, "Product", TopBand(260, 36).At(0, -110));
    sheets.img_product = kit::Icons(product, "img_product", Left(220, 220).At(20, 0), "pictures/");
    sheets.lbl_product = kit::Label(product, "lbl_product", Fill(260, 30, 24, 120), theme::Heading.Left());
    sheets.lbl_storePrice =
        kit::Label(product, "lbl_storePrice", Fill(260, 140, 24, 30), theme::Heading.Left().Colored(theme::Gold));
    kit::Text(sheet, "테스트 구매입니다. 실제로 결제되지 않습니다.", BottomBand(100, 40).At(0, 170), theme::Small);
    Object& buttons = kit::EvenRow(sheet, "Buttons", BottomBand(112, 40).At(0, 40), 30);
    kit::Button(buttons, "Btn_Cancel", Tall(), Hue::Grey, "취소").OnClick("Store_Cancel", [&store] { store.Cancel(); });
    kit::Button(buttons, "Btn_Buy", Tall(), Hue::Green, "구매").OnClick("Store_Buy", [&store] { store.Buy(); });
    return sheet.Parent();
}

// Covers the whole screen, as a full-screen ad does. A tap on it is a click on the ad.
Object* BuildAdPlaceholder(Object& parent, LocalAds& ads, ServiceSheets& sheets) {
    Object& root = parent.AddHiddenChild("Obj_Ad", Fill());
    // The backing fills the root rather than the safe area, so the ad also covers the strips
    // beside a notch. The close button is added after it and has its own handler, which keeps
    // closing apart from clicking the ad.
    kit::OnTap(kit::Sheet(root, "Backing", Fill(), theme::Ink), "Ad_Click", [&ads] { ads.Click(); });
    Object& screen = kit::Group(root, "SafeArea");
    screen.Add<SafetyAreaRoot>();
    kit::Shine(screen, Center(760, 760), theme::Selection);
    kit::Badge(screen, "TestMark", TopLeft(240, 56).At(30, -50), "테스트 광고", theme::Spending);
    kit::Text(screen, "광고", Center(600, 160), theme::Banner);
    sheets.lbl_countdown = kit::Label(screen, "lbl_countdown", Center(800, 70).At(0, -300), theme::Title);
    kit::IconButton(screen, "Btn_Close", TopRight(96, 96).At(-30, -30), Hue::Dark, "icons/ui/close")
        .OnClick("Ad_Close", [&ads] { ads.Close(); });
    return &root;
}

}  // namespace

void BuildServiceSheets(Engine& engine, Platform& platform) {
    // One chooser serves both ways of signing in, while either is the local one.
    auto* identity = dynamic_cast<LocalIdentity*>(&platform.google);
    // The Google service is asked first, so if both are local, the chooser is bound to that one
    // and the Apple service gets no sheet.
    if (!identity) identity = dynamic_cast<LocalIdentity*>(&platform.apple);
    auto* store = dynamic_cast<LocalStore*>(&platform.store);
    auto* ads = dynamic_cast<LocalAds*>(&platform.ads);

    Object& canvas = Canvas::Create(engine.PersistentRoot(), "ServiceSheets", SheetsOrder);
    // The component comes before the sheets, because their builders store their labels in it.
    auto& sheets = canvas.Add<ServiceSheets>(identity, store, ads);
    // The ad hangs directly on the canvas to reach the screen's edges and brings a safe area of
    // its own. The other two sheets share the one made below.
    if (ads) sheets.Obj_Ad = BuildAdPlaceholder(canvas, *ads, sheets);
    Object& safe = kit::Group(canvas, "SafeArea");
    safe.Add<SafetyAreaRoot>();
    if (identity) sheets.Obj_SignIn = BuildAccountChooser(safe, *identity);
    if (store) sheets.Obj_Store = BuildStoreSheet(safe, *store, sheets);
}
