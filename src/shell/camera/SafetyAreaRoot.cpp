/*
 * Remembers the safe area it last anchored to, so that the anchors are written again only when
 * that area differs.
 */
#include "shell/camera/SafetyAreaRoot.h"

#include "engine/core/Log.h"
#include "shell/camera/ScreenFit.h"

void SafetyAreaRoot::SetSafeAreaAnchor() {
    lastSafeArea = CurrentScreen().SafeArea();
    AnchorTo(Owner(), AsFractions(lastSafeArea, CurrentScreen().pixels));
}

void SafetyAreaRoot::OnFrame() {
    if (CurrentScreen().SafeArea() == lastSafeArea) return;
    LogWarning("SafetyAreaChange call SetSafeAreaAnchor");
    SetSafeAreaAnchor();
}
