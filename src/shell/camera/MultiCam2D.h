// Fits a camera and canvas scalers to a design size in whichever orientation the screen has. It can follow the safe
// area, zoom in on tablets, and decides whether the picture may rotate.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Single.h"

class Camera;
class CanvasScaler;

class MultiCam2D : public Single<MultiCam2D> {
public:
    // Visible keeps the whole design area in view.
    enum class ScaleType { Width, Height, Visible };

    // Each setter refits.
    ScaleType autoScaleType() const { return auto_scale_type_; }
    void autoScaleType(ScaleType type);
    float pixelsPerUnit() const { return pixels_per_unit_; }
    void pixelsPerUnit(float pixels);
    Vec2 resolution() const { return curr_resolution_; }
    void resolution(Vec2 size);

    // As they were at the last fit. An orientation class is Portrait or LandscapeLeft.
    Rect safeArea() const { return curr_safe_area_; }
    Vec2 ScreenSize() const { return curr_scree_size_; }
    Orientation currOrientation() const { return curr_orientation_; }
    static Orientation checkNowOrient();
    bool isFixedOrientation() const { return fixed_orientation_; }
    ScaleType applyScaleType() const;
    bool isPad() const;

    // In world units, around the camera: what it sees, and the design area.
    Rect CameraViewportWorldRect() const;
    Rect CameraViewportResolutionRect() const;

    void RefreshResolution();
    void ChangeSetNowRes();
    void SetSafeAreaViewPort();
    void ToggleAutoRotation();
    static bool DeviceAutoRotationIsOn();

    Camera* target_camera_ = nullptr;    // The main camera unless set.
    float width_ = 1280, height_ = 720;  // In either order.
    float PadZoomRate_Portrait = 0, PadZoomRate_Landscape = 0;
    Orientation Setting_DefaultOrient = Orientation::AutoRotation;  // Any other fixes the orientation on a phone.
    // The ways the picture may turn while the system lets it.
    bool Setting_AllowRotatePortrait = true, Setting_AllowRotatePortraitUpsideDown = false;
    bool Setting_AllowRotateLandscapeLeft = false, Setting_AllowRotateLandscapeRight = false;

    std::vector<CanvasScaler*> ListCanvasScaler_AutoFit;
    bool UseAutoSafeAreaFit_Viewport = false, UseAutoSafeAreaFit_Canvas = false;
    std::vector<Object*> ListRectTrans_AutoSafeAreaFit;
    float Delay_AutoSafeAreaFit = 0.1f;

    std::function<void(Orientation)> onChangeOrientation;
    std::function<void()> CallBack_OrientChange, CallBack_SizeChange;

private:
    void OnFirstRun() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;
    void RecordScreen();
    bool IsPortrait() const { return curr_orientation_ == Orientation::Portrait; }
    float PadZoomRate() const { return IsPortrait() ? PadZoomRate_Portrait : PadZoomRate_Landscape; }
    float SafeAspect() const { return curr_safe_area_.width / curr_safe_area_.height; }

    ScaleType auto_scale_type_ = ScaleType::Width;
    float pixels_per_unit_ = 100;
    Orientation curr_orientation_ = Orientation::Portrait;
    bool fixed_orientation_ = true;
    Rect curr_safe_area_;
    Vec2 curr_scree_size_{0};
    Vec2 curr_resolution_{0};
};
