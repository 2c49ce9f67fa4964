// The way back into the game: a tip under the mage while memory is freed and the account is checked. And the empty
// scene that leads there, with nothing in it but the darkness that a camera draws.
#include "engine/draw/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/start/StartLooks.h"
#include "shell/flow/EmptySceneMgr.h"
#include "shell/flow/LoadingSceneMgr.h"

namespace {

// A tap on the tip shows the next one.
::Label* BuildTip(Object& parent, LoadingSceneMgr& loading) {
    Object& plate = kit::Plate(parent, "Tip", Bottom(980, 170).At(0, 90));
    kit::OnTap(plate, "BtnClick_Tip", [&loading] { loading.BtnClick_Tip(); });
    kit::Badge(plate, "Badge", TopLeft(110, 48).At(24, 24), "TIP", theme::Selection);
    return kit::Label(plate, "lbl_Info", Fill(40, 30, 40, 14), theme::Body);
}

}  // namespace

void start::BuildLoadingScene(Object& root) {
    BuildNightStage(root);
    Object& screen = BuildSafeCanvas(root);
    auto& loading = root.AddChild("LoadingSceneMgr").Add<LoadingSceneMgr>();
    BuildTitle(screen);
    loading.lbl_Info = BuildTip(screen, loading);
    BuildBusyMark(screen, BottomLeft(64, 64).At(30, 20));
    loading.lbl_ver = BuildVersionLabel(screen);
    BuildSystemDialog(screen);
}

void start::BuildEmptyScene(Object& root) {
    root.AddChild("Main Camera").Add<Camera>();
    root.AddChild("EmptySceneMgr").Add<EmptySceneMgr>();
}
