// The camera's fit to the screen, and its punches and zooms. The manager sits on the camera's object: moves are tweens
// of that object, zooms are tweens of the camera.
#include "battle/InGameCameraFllow.h"
#include "battle/InGameMgr.h"
#include "engine/anim/Animator.h"
#include "engine/draw/Camera.h"
#include "engine/tween/Tween.h"
#include "shell/GameSpeed.h"

// FitCamera stores the resting size, height and viewport, and the effects below return to those
// stored values, so it has to run before any of them.
Camera& InGameMgr::Cam() const {
    return *ctr_cam->cam;
}

// The camera by itself shows more above on a tall screen. What is left to do is to lift the ground with the menus,
// which stand on the safe area's bottom edge.
void InGameMgr::FitCamera() {
    const Screen& screen = Engine::Current().screen;
    SetOrthoSize = Cam().orthographicSize;
    const float inset = screen.bottomInset / screen.PixelsPerUnit();
    // Half the design height spans SetOrthoSize world units, which turns the inset into world
    // units: an inset of a tenth of that half lowers the camera by a tenth of SetOrthoSize. It
    // starts from the current height, so a second call would lower the camera again.
    SetPosCameraY = Owner().Position().y - inset * SetOrthoSize / (Screen::DesignHeight / 2);
    Owner().SetY(SetPosCameraY);
    SetCamViewportRect = Cam().viewport;
    SetSafeAreaCamAnchor();
}

void InGameMgr::SetSafeAreaCamAnchor() {
    const Screen& screen = Engine::Current().screen;
    minAnchor = screen.SafeArea().Min() / screen.pixels;
    maxAnchor = screen.SafeArea().Max() / screen.pixels;
    // Scaled from the stored rectangle, not the current one, so that repeated calls don't add up.
    Cam().viewport.x = SetCamViewportRect.x * (1 - minAnchor.x);
    Cam().viewport.y = SetCamViewportRect.y * (1 - minAnchor.y);
}

void InGameMgr::PunchCamera(float seconds, int vibrato) {
    tween::PunchPosition(Owner(), {0, 0.2f}, seconds, vibrato).OnComplete([this] { Owner().SetY(SetPosCameraY); });
}

void InGameMgr::ResetZoom() {
    tween::Kill(Cam());
    Cam().orthographicSize = SetOrthoSize;
}

void InGameMgr::ZoomIn(float holdSeconds, float returnSeconds) {
    tween::Kill(Cam());
    // Always a tenth closer than the resting size, so zooms in quick succession don't pile up. The
    // earlier tween is killed first, or it would go on writing the size.
    Cam().orthographicSize = SetOrthoSize * 0.9f;
    tween::Field(Cam(), Cam().orthographicSize, SetOrthoSize, returnSeconds).After(holdSeconds);
}

void InGameMgr::HitCameraEffect() {
    ResetZoom();
    PunchCamera(0.2f, 3);
}

void InGameMgr::HitAreaCameraEffect() {
    ZoomIn(0.2f, 0.1f);
    PunchCamera(0.2f, 3);
}

void InGameMgr::SetCameraSkillEffect() {
    // An earlier run still in its one-second wait would switch the effects off in the middle of
    // the new one.
    StopTask("SkillCameraEffect");
    StartTask("SkillCameraEffect", SkillCameraEffect());
}

Task InGameMgr::SkillCameraEffect() {
    Ctr_BloomOpt->enabled = Ctr_Vignette->enabled = true;
    Ctr_BloomOpt->threshold = 0.3f;
    ZoomIn(0.4f, 0.4f);
    co_await Seconds(1);
    Ctr_BloomOpt->enabled = Ctr_Vignette->enabled = false;
}

void InGameMgr::ResetAllCamEff() {
    ResetZoom();
    tween::Kill(Owner());
    // Set here as well, because the punch's completion callback can't be counted on once its tween
    // is killed.
    Owner().SetY(SetPosCameraY);
    Ctr_BloomOpt->enabled = Ctr_Vignette->enabled = false;
}

Task InGameMgr::ActSlowVideo(float startScale, float returnSpeed) {
    GameSpeed& speed = GameSpeed::Get();
    // Normal speed comes back however the coroutine ends, even if its frame is destroyed in the
    // middle of the loop.
    const ScopeGuard back([&speed] { speed.SetSlowMotion(1); });
    speed.SetSlowMotion(startScale);
    while (speed.SlowMotion() < 1) {
        co_await NextFrame();
        speed.SetSlowMotion(std::min(1.f, speed.SlowMotion() + DeltaTime() * returnSpeed));
    }
}

Vec2 InGameMgr::ToScreen(Vec3 world) const {
    return Cam().WorldToScreen(world);
}

float InGameMgr::CameraZoom() const {
    return Cam().orthographicSize / SetOrthoSize;
}

Vec3 InGameMgr::UnzoomedPoint(Vec3 world) const {
    const Vec3 camera = Cam().Owner().Position();
    const float zoom = CameraZoom();
    // The result appears on the zoomed screen where the given point would appear at the resting
    // size: at zoom 0.9, a point 10 units right of the camera becomes one 9 units right.
    return {camera.x + (world.x - camera.x) * zoom, camera.y + (world.y - camera.y) * zoom, world.z};
}

Rect InGameMgr::ToScreen(const Animator& figure) const {
    constexpr float WorldUnitsPerArtUnit = 0.01f;
    const Rect art = figure.PosedBounds();
    const Rect world = Rect::Between(art.Min() * WorldUnitsPerArtUnit, art.Max() * WorldUnitsPerArtUnit);
    return (Cam().WorldToCanvas() * figure.Owner().ToGlobal()).BoundsOf(world).Intersection(Cam().ScreenRect());
}
