// The title scene: the mage under the night sky while the player loads, and on the first launch the privacy agreement.
#include "scenes/kit/Kit.h"
#include "scenes/start/StartLooks.h"
#include "shell/flow/LogoMgr.h"
#include "shell/flow/VL_Policy.h"

namespace {

using kit::Hue;

// The publisher's consent: a toggle for each of its two pages, each with a link to read it first.
void BuildPolicyToggles(Object& parent) {
    Object& card = kit::Card(parent, "VL_Policy", Wide(250));
    auto& policy = card.Add<VL_Policy>();
    Object& rows = kit::Column(card, "Rows", Fill(24, 20), 14, Align::Center);
    const auto addRow = [&](int num, std::string_view text) {
        Object& row = kit::Group(rows, "Row", Wide(96));
        ::Toggle* toggle = kit::Toggle(row, "TG_agree", Fill(0, 0, 190, 0), text, "ChangeAgreeToggles");
        toggle->onChange = [&policy](bool) { policy.ChangeAgreeToggles(); };
        kit::Button(row, "Btn_Read", Right(170, 84), Hue::Dark, "보기")
            .OnClick(fmt::format("ClickedAgreeBtns({})", num), [&policy, num] { policy.ClickedAgreeBtns(num); });
        return toggle;
    };
    policy.TG_agree1 = addRow(1, "개인정보 수집 및 이용 동의");
    policy.TG_agree2 = addRow(2, "서비스 이용약관 동의");
}

// It stands on the foot of the screen, as the title does, and below it: a centred window would cover the title on
// every shape, and hide it whole on a tall one.
Object* BuildAgreementPanel(Object& parent, LogoMgr& logo) {
    constexpr Vec2 Size{960, 940};
    const auto popup = kit::Popup(parent, "Obj_PanAgree", Size, "개인정보 처리방침");
    popup.window->place = Bottom(Size.x, Size.y).At(0, start::TitleFoot - Size.y - 80);
    Object& column = kit::Column(popup.body, "Column", Fill(10, 10), 26, Align::Center);
    kit::Paragraph(column, "lbl_agree", theme::Body,
                   "게임을 시작하려면 개인정보 처리방침에 동의해 주세요.\n게임 데이터를 저장하고 문의에 답하기 위해 "
                   "기기 정보를 수집합니다.");
    kit::Button(column, "Btn_ShowPrivacy", Center(560, 96), Hue::Violet, "개인정보 처리방침 보기")
        .OnClick("BtnClick_ShowPrivacy", [&logo] { logo.BtnClick_ShowPrivacy(); });
    BuildPolicyToggles(column);
    kit::Button(column, "Btn_Agree", Center(560, 120), Hue::Green, "동의하고 시작하기")
        .OnClick("BtnClick_AgreePrivacy", [&logo] { logo.BtnClick_AgreePrivacy(); });
    return popup.object;
}

}  // namespace

void start::BuildLogoScene(Object& root) {
    start::BuildNightStage(root);
    Object& screen = start::BuildSafeCanvas(root);
    auto& logo = root.AddChild("LogoMgr").Add<LogoMgr>();
    start::BuildBusyMark(screen, BottomLeft(64, 64).At(30, 20));
    logo.lbl_ver = start::BuildVersionLabel(screen);
    logo.Obj_PanAgree = BuildAgreementPanel(screen, logo);
    // Over the agreement's veil, which would dim it.
    start::BuildTitle(screen);
    start::BuildSystemDialog(screen);
}
