// The settings popup: the account card, the three switches, the account's buttons and the version; and the operators'
// panel behind the version plate.
#include "scenes/game/Settings.h"

#include "battle/InGameUiMgr.h"
#include "engine/ui/LayoutGroup.h"
#include "scenes/game/OperatorTools.h"
#include "scenes/kit/Kit.h"
#include "screens/system/Ctr_DevPopup.h"
#include "screens/system/Ctr_Setting.h"
#include "shell/flow/VersionText.h"

namespace {

using kit::Hue;

// Room in the window beside the column: the frame and ribbon above, the version plate below.
constexpr float AroundColumn = 210;

// Keeps the window as tall as the column it shows. The link and the account's buttons come and go with the platform
// and the account, and a window sized for the fullest case would stand half empty.
class WindowFitsColumn final : public Component {
public:
    explicit WindowFitsColumn(const Object& column) : column_(column) {}

private:
    void OnFrame() override { ResizeInLayout(Owner(), 1, column_.Size().y + AroundColumn); }

    const Object& column_;
};

struct SwitchFaces {
    Object* on;
    Object* off;
};

// A switch row. Each face answers a tap with the other state.
SwitchFaces SwitchRow(Object& list, std::string_view sprite, std::string_view text, const std::string& handler,
                      const std::function<void(bool)>& set) {
    Object& card = kit::Card(list, "Item_Switch", Wide(120));
    kit::Icon(card, sprite, Left(72, 72).At(26, 0));
    kit::Text(card, text, Fill(124, 10, 220, 10), theme::Heading.Sized(34).Left());
    TabButton* look = kit::Switch(card, "Switch", Right(150, 68).At(-30, 0));
    kit::OnClick(look->Obj_ON, handler + "(false)", [set] { set(false); });
    kit::OnClick(look->Obj_OFF, handler + "(true)", [set] { set(true); });
    return {look->Obj_ON, look->Obj_OFF};
}

// Who plays: the nickname until the account is linked, then the account's id with its copy button.
void BuildAccountCard(Object& column, Ctr_Setting& setting) {
    Object& card = kit::Card(column, "Account", Wide(130));
    kit::Icon(card, "icons/ui/account", Left(96, 96).At(26, 0));
    setting.lbl_nick = kit::Label(card, "lbl_nick", Fill(140, 17, 30, 17), theme::Heading.Left().OneLine());

    Object& id = kit::Group(card, "Obj_PanID", Fill(140, 17, 30, 17));
    kit::Text(id, "ID", Left(60, 96), theme::Small.Left());
    setting.lbl_ID = kit::Label(id, "lbl_ID", Fill(64, 0, 120, 0), theme::Body.Sized(26).Left());
    kit::IconButton(id, "Btn_Copy", Right(96, 90), Hue::Violet, "icons/ui/copy").OnClick("BtnClick_ID", [&setting] {
        setting.BtnClick_ID();
    });
    setting.Obj_PanID = &id;
}

// Only the platform's own button shows, and only until the account is linked; the Korean note goes with Google's,
// and takes no room where it is hidden. Both buttons do the same and look alike.
void BuildLinkButtons(Object& column, Ctr_Setting& setting) {
    const auto link = [&setting] { setting.BtnClick_LoginGoogle(); };
    Object& google = kit::Column(column, "Obj_BtnLogin", Wide(150), 6, Align::Center);
    google.Get<LayoutGroup>().fitContent = true;
    kit::IconButton(google, "Btn_Google", Wide(104, 10), Hue::Green, "icons/ui/globe", "Google 계정 연동")
        .OnClick("BtnClick_LoginGoogle", link);
    setting.Obj_LoginTxtKrGoogle = kit::Hidden(
        kit::Text(google, "계정을 연동하면 기기를 바꿔도 이어서 플레이할 수 있습니다.", Wide(40), theme::Small));
    setting.Obj_BtnLogin = &google;
    setting.Obj_BtnLoginApple =
        kit::IconButton(column, "Obj_BtnLoginApple", Wide(104, 10), Hue::Green, "icons/ui/phone", "Apple 계정 연동")
            .OnClick("BtnClick_LoginGoogle", link)
            .object;
}

void BuildSwitches(Object& column, Ctr_Setting& setting) {
    const SwitchFaces sound = SwitchRow(column, "icons/ui/sound", "효과음", "BtnClick_Sound",
                                        [&setting](bool on) { setting.BtnClick_Sound(on); });
    setting.Obj_SoundON = sound.on;
    setting.Obj_SoundOFF = sound.off;
    const SwitchFaces power = SwitchRow(column, "icons/ui/moon", "절전 화면 사용", "BtnClick_PowerSave",
                                        [&setting](bool on) { setting.BtnClick_PowerSave(on); });
    setting.Obj_PowerSaveON = power.on;
    setting.Obj_PowerSaveOFF = power.off;
    const SwitchFaces push = SwitchRow(column, "icons/ui/bell", "푸시 알림 받기", "BtnClick_Push",
                                       [&setting](bool on) { setting.BtnClick_Push(on); });
    setting.Obj_PushON = push.on;
    setting.Obj_PushOFF = push.off;
}

kit::ButtonParts AccountButton(Object& grid, std::string name, Hue hue, std::string_view sprite,
                               std::string_view text) {
    return kit::IconButton(grid, std::move(name), Center(0, 0), hue, sprite, text);
}

void BuildAccountButtons(Object& column, Ctr_Setting& setting) {
    Object& grid = kit::Grid(column, "Buttons", Wide(352), {424, 104}, 20, 2);
    grid.Get<LayoutGroup>().fitContent = true;
    AccountButton(grid, "Btn_SaveCloud", Hue::Blue, "icons/ui/cloud", "클라우드 저장")
        .OnClick("BtnClick_SaveCloud", [&setting] { setting.BtnClick_SaveCloud(); });
    AccountButton(grid, "Btn_CS", Hue::Violet, "icons/ui/mail", "문의하기").OnClick("BtnClick_CS", [&setting] {
        setting.BtnClick_CS();
    });
    setting.Obj_BtnRestore = AccountButton(grid, "Obj_BtnRestore", Hue::Pink, "icons/ui/refresh", "구매 복원")
                                 .OnClick("BtnClick_Restore", [&setting] { setting.BtnClick_Restore(); })
                                 .object;
    setting.Obj_BtnPurchaseFailed =
        AccountButton(grid, "Obj_BtnPurchaseFailed", Hue::Gold, "icons/ui/gift", "미지급 상품 받기")
            .OnClick("BtnClick_PurchaseFailed", [&setting] { setting.BtnClick_PurchaseFailed(); })
            .object;
    setting.Obj_BtnDelete = AccountButton(grid, "Obj_BtnDelete", Hue::Red, "icons/ui/trash", "계정 삭제")
                                .OnClick("BtnClick_DeleteAccount", [&setting] { setting.BtnClick_DeleteAccount(); })
                                .object;
}

Object& LogPanel(Object& area, Ctr_DevPopup& panel) {
    const auto popup = kit::Popup(area, "Obj_PanLog", {1000, 1560}, "");
    popup.OnClose("BtnClick_Close");
    Object& column = kit::Column(popup.body, "Column", Fill(), 16);
    panel.lbl_info = kit::Label(column, "lbl_info", Wide(96), theme::Body.Sized(28).Left());
    ScrollView* log = kit::ScrollList(kit::Well(column, "Log", Wide(860)), "List", Fill(16));
    panel.lbl_log = kit::Paragraph(log->content, "lbl_log", theme::Small.Sized(22).Left());

    BuildOperatorTools(column, panel);
    return *popup.object;
}

}  // namespace

Ctr_Setting& BuildSettingsPopup(Object& popups) {
    const auto popup = kit::Popup(popups, "Obj_PopSetting", {960, 1300}, "환경 설정");
    popup.OnClose("BtnClick_Close");
    auto& setting = popup.object->Add<Ctr_Setting>();
    Object& column = kit::Column(popup.body, "Column", Pivoted(TopBand(0), {0.5f, 1}).At(0, -10), 20);
    column.Get<LayoutGroup>().fitContent = true;
    popup.window->Add<WindowFitsColumn>(column);
    BuildAccountCard(column, setting);
    BuildLinkButtons(column, setting);
    BuildSwitches(column, setting);
    BuildAccountButtons(column, setting);
    setting.lbl_version = kit::Label(popup.body, "lbl_version", BottomBand(44), theme::Small.OneLine());
    return setting;
}

Ctr_DevPopup& BuildOperatorPanel(Object& area, InGameUiMgr& ui, const Placement& plate, Object* plateArea) {
    // Shown once wired, since the panel begins to listen to the log as soon as it is live.
    Object& root = *kit::Hidden(kit::Group(area, "Pan_Dev"));
    auto& panel = root.Add<Ctr_DevPopup>();
    Object& spot = kit::Plate(plateArea ? *plateArea : root, "Obj_PanDev", plate);
    kit::Label(spot, "lbl_ver", Fill(12, 2), theme::Small.Sized(24).Left().OneLine(), VersionText());
    kit::OnHold(
        spot, "OnPointDown", [&panel] { panel.OnPointDown(); }, [] {});
    ui.Obj_PanDev = kit::Hidden(spot);
    panel.Obj_PanLog = &LogPanel(root, panel);
    root.SetActive(true);
    return panel;
}
