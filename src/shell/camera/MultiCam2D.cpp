/*
 * Records the screen's pixels, safe area and orientation, and fits the camera and scalers from
 * that record. OnFrame compares the live screen with the record and calls ChangeSetNowRes when
 * they differ. That records first, refits second and tells the callbacks last. The setters refit
 * from the existing record. The safe-area fit follows each refit, at once or after a delay.
 */
#include "shell/camera/MultiCam2D.h"

#include "platform/Device.h"
#include "shell/camera/CanvasScaler.h"
#include "shell/camera/ScreenFit.h"

void MultiCam2D::OnFirstRun() {
    if (!target_camera_) target_camera_ = Camera::Main();
    fixed_orientation_ = Device::Current().IsMobile() && Setting_DefaultOrient != Orientation::AutoRotation;
    ToggleAutoRotation();
    // The record starts as Portrait, so a landscape start counts as a turn and reaches the
    // callbacks, while a portrait start is fitted silently.
    if (checkNowOrient() != curr_orientation_) return ChangeSetNowRes();
    RecordScreen();
    RefreshResolution();
}

void MultiCam2D::OnFrame() {
    // With a fixed orientation the screen is not watched, so a later fit takes a setter or a
    // direct call.
    if (fixed_orientation_) return;
    const Screen& screen = CurrentScreen();
    if (checkNowOrient() != curr_orientation_ || screen.pixels != curr_scree_size_ ||
        screen.SafeArea() != curr_safe_area_) {
        ChangeSetNowRes();
    }
}

void MultiCam2D::OnFocus(bool focused) {
    // The device's rotation setting may have changed while the app was in the background.
    if (focused) ToggleAutoRotation();
}

void MultiCam2D::autoScaleType(ScaleType type) {
    auto_scale_type_ = type;
    RefreshResolution();
}

void MultiCam2D::pixelsPerUnit(float pixels) {
    pixels_per_unit_ = pixels;
    RefreshResolution();
}

void MultiCam2D::resolution(Vec2 size) {
    // Lasts until the next RecordScreen, which derives the design size from width_ and height_
    // again.
    curr_resolution_ = size;
    RefreshResolution();
}

Orientation MultiCam2D::checkNowOrient() {
    const Orientation now = CurrentScreen().orientation;
    const bool landscape = now == Orientation::LandscapeLeft || now == Orientation::LandscapeRight;
    return landscape ? Orientation::LandscapeLeft : Orientation::Portrait;
}

MultiCam2D::ScaleType MultiCam2D::applyScaleType() const {
    if (auto_scale_type_ != ScaleType::Visible) return auto_scale_type_;
    // A design of 720 by 1280 has an aspect of 0.5625. A safe area at 0.75 is wider, so height is
    // the tight side; at 0.5 it is width.
    return SafeAspect() >= curr_resolution_.x / curr_resolution_.y ? ScaleType::Height : ScaleType::Width;
}

bool MultiCam2D::isPad() const {
    // Taking the smaller of the aspect and its inverse makes the test independent of orientation:
    // 3:4 gives 0.75 and counts as a pad, 9:16 gives 0.5625 and does not.
    return Device::Current().Model().find("iPad") != std::string::npos ||
           std::min(SafeAspect(), 1 / SafeAspect()) > 0.69f;
}

Rect MultiCam2D::CameraViewportWorldRect() const {
    const Vec2 size = glm::abs(target_camera_->ViewportToWorld({1, 1}) - target_camera_->ViewportToWorld({0, 0}));
    return Rect::Around(target_camera_->Owner().Position(), size);
}

Rect MultiCam2D::CameraViewportResolutionRect() const {
    const bool squarish = (IsPortrait() ? SafeAspect() : 1 / SafeAspect()) > 0.7f;
    // 720 by 1280 at 100 pixels per unit is 7.2 by 12.8 units; a zoom rate of 0.1 on a squarish
    // screen makes it 6.48 by 11.52.
    const Vec2 size = curr_resolution_ / pixels_per_unit_ * (squarish ? 1 - PadZoomRate() : 1);
    return Rect::Around(target_camera_->Owner().Position(), size);
}

void MultiCam2D::RecordScreen() {
    curr_scree_size_ = CurrentScreen().pixels;
    curr_safe_area_ = CurrentScreen().SafeArea();
    curr_orientation_ = checkNowOrient();
    // IsPortrait reads curr_orientation_, so that has to be recorded first. 1280 and 720 become
    // 720 by 1280 in portrait and 1280 by 720 in landscape.
    const auto [shorter, longer] = std::minmax(width_, height_);
    curr_resolution_ = IsPortrait() ? Vec2(shorter, longer) : Vec2(longer, shorter);
}

void MultiCam2D::RefreshResolution() {
    if (curr_safe_area_.IsEmpty()) return;  // The first run will fit.

    // A width fit converts the design width into the height that the safe area's shape needs: 720
    // at an aspect of 0.5 gives 1440, hence a half height of 7.2 units at 100 pixels per unit.
    const float height = applyScaleType() == ScaleType::Height ? curr_resolution_.y : curr_resolution_.x / SafeAspect();
    const float size = height * 0.5f / pixels_per_unit_;
    if (target_camera_) SetHalfHeight(*target_camera_, isPad() ? size - size * PadZoomRate() : size);
    for (CanvasScaler* scaler : ListCanvasScaler_AutoFit) scaler->SetReferenceResolution(curr_resolution_);

    if (!UseAutoSafeAreaFit_Viewport && !UseAutoSafeAreaFit_Canvas) return;
    if (Delay_AutoSafeAreaFit <= 0) return SetSafeAreaViewPort();
    CallLater("SetSafeAreaViewPort", Delay_AutoSafeAreaFit, [this] { SetSafeAreaViewPort(); });
}

void MultiCam2D::ChangeSetNowRes() {
    // Kept before RecordScreen overwrites it, or no turn could be detected.
    const Orientation before = curr_orientation_;
    RecordScreen();
    RefreshResolution();
    const bool turned = curr_orientation_ != before;
    if (turned && onChangeOrientation) onChangeOrientation(curr_orientation_);
    if (const auto& callback = turned ? CallBack_OrientChange : CallBack_SizeChange) callback();
}

void MultiCam2D::SetSafeAreaViewPort() {
    // Uses the recorded screen, so RecordScreen must have run: until then the size divided by is
    // zero.
    const Rect safe = AsFractions(curr_safe_area_, curr_scree_size_);
    if (UseAutoSafeAreaFit_Canvas) {
        for (Object* panel : ListRectTrans_AutoSafeAreaFit) AnchorTo(*panel, safe);
    }
    if (UseAutoSafeAreaFit_Viewport && target_camera_) target_camera_->viewport = safe;
}

void MultiCam2D::ToggleAutoRotation() {
    const bool mayRotate = !fixed_orientation_ && DeviceAutoRotationIsOn();
    const AllowedRotations allowed{.portrait = Setting_AllowRotatePortrait,
                                   .upsideDown = Setting_AllowRotatePortraitUpsideDown,
                                   .landscapeLeft = Setting_AllowRotateLandscapeLeft,
                                   .landscapeRight = Setting_AllowRotateLandscapeRight};
    CurrentScreen().allowedRotations = mayRotate ? allowed : AllowedRotations{};
}

bool MultiCam2D::DeviceAutoRotationIsOn() {
    return Device::Current().AutoRotates();
}
