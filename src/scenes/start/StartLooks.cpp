#include "scenes/start/StartLooks.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Backdrop.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "scenes/kit/Kit.h"
#include "shell/DialogMgr.h"
#include "shell/camera/SafetyAreaRoot.h"
#include "shell/localization/LocalizedManager.h"

namespace start {

namespace {

// Closer than the battle's camera, so the mage stands tall on the ground at the foot of the screen.
constexpr float CameraHalfHeight = 5.4f;
constexpr Vec2 CameraAt{0.6f, 4.6f};
constexpr Vec2 MageAt{0, 1.1f};
constexpr float ShadowWidth = 1.5f;

void BuildMage(Object& root) {
    Object& mage = root.AddChild("Mage", {.offset = MageAt});
    // Its first state is the idle one, so it breathes from the first frame.
    mage.Add<Animator>("characters/mage");
    Object& shadow = mage.AddChild("Shadow");
    shadow.scale = Vec2(ShadowWidth);
    shadow.Add<SpriteRenderer>("fx/shadow").layer = -10;
}

}  // namespace

void BuildNightStage(Object& root) {
    auto& camera = root.AddChild("Main Camera", {.offset = CameraAt}).Add<Camera>();
    camera.orthographicSize = CameraHalfHeight;
    root.AddChild("Night").Add<Backdrop>("Night");
    BuildMage(root);
}

Object& BuildSafeCanvas(Object& root) {
    // Made now, it translates every label of the scene as the scene loads.
    LocalizedManager::Instance();
    Object& safe = kit::Group(Canvas::Create(root), "SafeArea");
    safe.Add<SafetyAreaRoot>();
    return safe;
}

void BuildTitle(Object& parent) {
    // From the foot of the screen, as the camera places the sky: a taller screen adds room above both.
    Object& title = kit::Group(parent, "Title", Bottom(900, 260).At(0, TitleFoot));
    kit::Pulse(kit::Glow(title, Fill(-140, -90), theme::Selection.WithAlpha(0.55f)), 0.05f, 3);
    kit::Text(title, "토브린 키우기", Fill(), theme::Banner.Sized(120).Colored(theme::Gold));
}

::Label* BuildVersionLabel(Object& parent) {
    return kit::Label(parent, "lbl_ver", BottomRight(400, 50).At(-24, 18), theme::Small.Right());
}

void BuildBusyMark(Object& parent, const Placement& place) {
    kit::Spin(kit::Picture(parent, "Busy", place, "ui/spinner", theme::Soft), -240);
}

DialogMgr& BuildSystemDialog(Object& canvas) {
    const auto popup = kit::Popup(canvas, "Obj_DialogPan", {900, 760}, " ");
    auto& dialog = canvas.AddChild("DialogMgr").Add<DialogMgr>();
    dialog.Obj_DialogPan = popup.object;
    dialog.lbl_title = popup.title;
    dialog.Obj_BtnCancel = &popup.OnClose("CancelPopup", [&dialog] { dialog.CancelPopup(); })->Owner();
    dialog.lbl_detail = kit::Label(popup.body, "lbl_detail", Fill(10, 20, 10, 150));
    Object& buttons = kit::EvenRow(popup.body, "Buttons", BottomBand(112, 30), 30);
    const auto no =
        kit::Button(buttons, "Btn_NO", Tall(), kit::Hue::Grey, "NO").OnClick("BtnClicked(false)", [&dialog] {
            dialog.BtnClicked(false);
        });
    dialog.Obj_BtnNO = no.object;
    dialog.lbl_btnNO = no.label;
    dialog.lbl_btnOK = kit::Button(buttons, "Btn_OK", Tall(), kit::Hue::Green, "OK")
                           .OnClick("BtnClicked(true)", [&dialog] { dialog.BtnClicked(true); })
                           .label;
    return dialog;
}

}  // namespace start
