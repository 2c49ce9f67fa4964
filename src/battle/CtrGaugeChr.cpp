#include "battle/CtrGaugeChr.h"

#include "battle/FrameClearance.h"
#include "battle/InGameMgr.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/localization/Localize.h"

int64_t CtrGaugeChr::NowHPMP() const {
    if (!NowChr) return 0;
    return isMP_Mode ? NowChr->MP() : NowChr->HP();
}

float CtrGaugeChr::NowRate_HPMP() const {
    if (!NowChr) return 0;
    return isMP_Mode ? NowChr->Left_MP_Rate() : NowChr->Left_HP_Rate();
}

void CtrGaugeChr::InitInfo(ChrController& chr, bool boss) {
    NowChr = &chr;
    isBoss = boss;
    // The mage's bar, hidden while cleared, redraws as it shows.
    if (isPlayer && !Owner().IsActive()) return Owner().SetActive(true);
    if (IsLive()) InitView();
}

void CtrGaugeChr::InitView() {
    if (!NowChr) return ClearGauge();
    if (isPlayer) {
        // It fills up with its amount already on it, never an empty bar without a number.
        lbl_leftHp->SetText(AmountText(NowHPMP()));
        lbl_leftHp->SetActive(true);
        tween::Fill(*img_gaugeFront, NowRate_HPMP(), 0.4f).OnComplete([this] { ShowValue(true); });
        return;
    }
    ShowValue(isBoss);
    nowAddY = RandomFloat(0.9f, 1.2f);
    Owner().place.size = EnemyBarSize(isBoss);
    Follow();
}

void CtrGaugeChr::ShowValue(bool withLabel) {
    tween::Kill(*img_gauge);
    img_gauge->fill = img_gaugeFront->fill = NowRate_HPMP();
    lbl_leftHp->SetText(AmountText(NowHPMP()));
    lbl_leftHp->SetActive(withLabel);
}

void CtrGaugeChr::OnFrame() {
    if (isPlayer) return;
    if (!NowChr) return SetActive(false);
    Follow();
}

void CtrGaugeChr::Follow() {
    const Vec2 head = Battle().ToScreen(NowChr->PointAt(BodyPoint::myHead) + Vec3(0, nowAddY * NowChr->SizeRate(), 0));
    Owner().SetPosition(frame_clearance::HeldBelow(Rect::Around(head, Owner().place.size)).Center());
    const float across = Battle().ToScreen(NowChr->Position()).x;
    Obj_Gauge->SetActive(across >= 0 && across <= Engine::Current().screen.CanvasSize().x);
}

void CtrGaugeChr::SetInfo(float leftPer) {
    const bool empty = leftPer <= 0;
    tween::Kill(*img_gauge);
    img_gaugeFront->fill = empty ? 0 : leftPer;
    lbl_leftHp->SetText(AmountText(empty ? 0 : NowHPMP()));
    // A fallen boss's bar goes with it at once: left to drain, its sliver would stand over its "0".
    if (empty && isBoss) return Release();
    Tween& trail = tween::Fill(*img_gauge, img_gaugeFront->fill, empty ? 0.2f : 0.3f).After(empty ? 0 : 0.1f);
    if (isPlayer) return;
    Owner().MoveToFront();
    // A fallen enemy lies down at once; its bar would hang on in the air where its head was.
    if (empty) trail.OnComplete([this] { ReleaseIfFallen(); });
}

void CtrGaugeChr::ReleaseIfFallen() {
    if (NowChr && !NowChr->IsDead()) return;
    Release();
}

void CtrGaugeChr::Release() {
    img_gauge->fill = 0;
    NowChr = nullptr;
    SetActive(false);
}

void CtrGaugeChr::SetCure(float leftPer) {
    if (!NowChr.IsAlive()) return;
    img_gaugeFront->fill = leftPer;
    lbl_leftHp->SetText(AmountText(NowHPMP()));
}

void CtrGaugeChr::SetHeal(int64_t cure) {
    if (!lbl_heal) return;
    lbl_heal->SetText(Localize("+{0}", AmountText(cure)));
    if (lbl_heal->IsActive()) {
        lbl_heal->SetActive(false);
        CallLater("HealTextInvokeActive", 0.05f, [this] { lbl_heal->SetActive(true); });
    } else {
        lbl_heal->SetActive(true);
    }
    SetInfo(NowRate_HPMP());
}

// The mage's bars go with the mage between fights, rather than stand black and empty.
void CtrGaugeChr::ClearGauge() {
    tween::Kill(*img_gauge);
    img_gauge->fill = img_gaugeFront->fill = 0;
    lbl_leftHp->SetText("");
    if (isPlayer) Owner().SetActive(false);
}
