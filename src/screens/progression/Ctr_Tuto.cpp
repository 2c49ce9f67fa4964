#include "screens/progression/Ctr_Tuto.h"

#include <fmt/format.h>

#include <ranges>

#include "battle/InGameUiMgr.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/text/RichText.h"
#include "playerdata/AppDataMgr.h"
#include "screens/upgrade/Ctr_ItemStatus.h"
#include "shell/Ctr_Dialog.h"
#include "shell/GameSpeed.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

namespace {

constexpr float DimAlpha = 192.f / 255;
constexpr float ClearAlpha = 0.02f;
constexpr float FadeSeconds = 0.1f;
// How long the way on may stay shut, in real seconds, before the tutorial clears the popups over its framed control,
// and before it gives up. A summon's reveal keeps its close button shut for about a second.
constexpr float ClearCoverSeconds = 1;
constexpr float GiveUpSeconds = 3;
// A tutorial put aside is not offered again sooner, so that a trigger that fires every frame doesn't stop the game
// over and over while the screen is still as it was.
constexpr double RestAfterPutAsideSeconds = 20;

// The attendance and the offline reward pay as they close, so they wait for the tutorial to end.
bool StaysOverTutorials(const Object& popup) {
    const InGameUiMgr& frame = Frame();
    return &popup == frame.Pan_PopAttendance || &popup == frame.Pan_PopOfflineReward ||
           popup.name.starts_with("Pan_Attendance") || popup.name.starts_with("Pan_OfflineReward") ||
           popup.name == "Pan_Tuto";
}

Object* StepContainer(Object& tutorial) {
    const auto* step = tutorial.FindBelow<Ctr_TutoElement>();
    return step ? step->Owner().Parent() : nullptr;
}

Ctr_Tuto* RunningTutorial() {
    InGameMgr* battle = InGameMgr::InstanceOrNull();
    Ctr_Tuto* tutorial = battle && battle->GameUiMgr ? battle->GameUiMgr->TutoCtr : nullptr;
    return tutorial && tutorial->IsActive() ? tutorial : nullptr;
}

// The child of `root` that holds the object, if any.
template <class T>
T* BranchOf(T* object, const Object& root) {
    while (object && object->Parent() != &root) object = object->Parent();
    return object;
}

}  // namespace

std::string Ctr_Tuto::TutoName(int idx) {
    return Localize("Tuto_{0}", fmt::format("{:03}", idx));
}

void Ctr_Tuto::SetTuto(int idx) {
    const InGameUiMgr& frame = Frame();
    // The resume screen and the loading veil (over an ad, say) cover everything too, and the resume screen's restart
    // of the battle waits on game time.
    const bool covered =
        frame.Obj_PauseUi->IsActive() || Battle().Obj_PanResumeLoad->IsActive() || frame.Pan_Loading->IsActive();
    if (IsActive() || covered || frame.DialogCtr->isPopup()) return;
    if (idx == putAsideIdx_ && Engine::Current().time.real - putAsideAt_ < RestAfterPutAsideSeconds) return;
    NowIdx = idx;
    SetActive(true);
}

void Ctr_Tuto::RaiseOverTutorial(Object& popup) {
    Ctr_Tuto* tutorial = RunningTutorial();
    if (!tutorial) return;
    popup.MoveToFront();
    tutorial->risen_.insert(&popup);
}

bool Ctr_Tuto::LiesOver(const Object& object) const {
    const InGameUiMgr& frame = Frame();
    if (frame.DialogCtr->isPopup() && object.IsWithin(frame.DialogCtr->Owner())) return true;
    const Object* branch = BranchOf(&object, *Owner().Parent());
    return branch && branch != &Owner() && branch->IsActive() && branch->SiblingIndex() > Owner().SiblingIndex();
}

void Ctr_Tuto::RefreshUi() {
    StartTask("DoTuto", DoTuto());
}

void Ctr_Tuto::OnShown() {
    RefreshUi();
}

// Hidden in the middle of a run, as when the game scene is left: the game mustn't stay stopped. The tutorial is not
// finished, so that its trigger offers it again.
void Ctr_Tuto::OnDisabled() {
    if (!running_) return;
    StopRunning();
}

void Ctr_Tuto::StopRunning() {
    running_ = false;
    framed_ = {};
    risen_.clear();
    blockedSeconds_ = 0;
    GameSpeed::Get().End(GameSpeed::Cause::Tutorial);
}

void Ctr_Tuto::EndTuto() {
    StopRunning();
    AppData().AddTutoComplete(NowIdx);
    SetActive(false);
}

void Ctr_Tuto::PutAside() {
    LogInfo("Tutorial {} can't go on here and is put aside", NowIdx);
    putAsideIdx_ = NowIdx;
    putAsideAt_ = Engine::Current().time.real;
    SetActive(false);
}

// Never wholly clear, even as it begins to fade in: the dim's blocks catch every press but on the framed control.
void Ctr_Tuto::ShowBlackBG() {
    img_black->alpha = std::max(img_black->alpha, ClearAlpha);
    tween::Fade(*img_black, DimAlpha, FadeSeconds).OnRealTime();
}

void Ctr_Tuto::HideBlackBG() {
    tween::Fade(*img_black, ClearAlpha, FadeSeconds).OnRealTime();
}

const std::function<bool()>* Ctr_Tuto::FindCheck(const std::string& name) const {
    const auto found = checks_.find(name);
    return found == checks_.end() ? nullptr : &found->second;
}

void Ctr_Tuto::OnFrame() {
    if (!running_) return;
    std::erase_if(risen_, [](const Object* popup) { return !popup->IsActive(); });
    HidePopupsExcept([this](const Object& popup) { return MayStayOpen(popup); });
    WatchTheWayOn();
}

bool Ctr_Tuto::MayStayOpen(const Object& popup) const {
    if (StaysOverTutorials(popup) || risen_.contains(&popup)) return true;
    const auto allowed = allowedPopups_.find(NowIdx);
    return allowed != allowedPopups_.end() && allowed->second.contains(&popup);
}

// The framed control, or whatever lies over the tutorial, can be tapped.
bool Ctr_Tuto::HasAWayOn() const {
    const Object* framed = Framed();
    const Control* control = framed ? framed->FindBelow<Control>() : nullptr;
    if (control && CanTap(*control)) return true;
    const std::vector<Control*> controls = LiveControls();
    return std::ranges::any_of(controls,
                               [this](const Control* other) { return LiesOver(other->Owner()) && CanTap(*other); });
}

void Ctr_Tuto::WatchTheWayOn() {
    if (HasAWayOn()) {
        blockedSeconds_ = 0;
        return;
    }
    blockedSeconds_ += RealDeltaTime();
    if (blockedSeconds_ > GiveUpSeconds) return PutAside();
    const Object* framed = Framed();
    if (framed && blockedSeconds_ > ClearCoverSeconds) HidePopupsOver(*framed);
}

// Such as the info popup of a card that a stray tap opened: the script's own popup, but over the wrong place.
void Ctr_Tuto::HidePopupsOver(const Object& framed) {
    Object* branch = BranchOf(Pointer::ReceiverAt(framed.GlobalRect().Center()), *Owner().Parent());
    if (!branch || branch == &Owner() || framed.IsWithin(*branch)) return;
    if (StaysOverTutorials(*branch) || risen_.contains(branch)) return;
    LogInfo("Tutorial {} closes {}, which covers what it frames", NowIdx, branch->name);
    branch->SetActive(false);
}

void Ctr_Tuto::HideOtherPopups() {
    HidePopupsExcept(StaysOverTutorials);
    // Above whatever the script opens under the same root, such as a menu's select popup.
    Owner().MoveToFront();
    const std::vector<Object*> popups = Owner().Parent()->Children();
    for (Object* popup : popups) {
        if (popup != &Owner() && popup->IsActive()) RaiseOverTutorial(*popup);
    }
}

void Ctr_Tuto::HidePopupsExcept(const std::function<bool(const Object&)>& staysOpen) {
    const std::vector<Object*> popups = Owner().Parent()->Children();
    for (Object* popup : popups | std::views::reverse) {
        if (popup->IsActive() && !staysOpen(*popup)) popup->SetActive(false);
    }
}

Task Ctr_Tuto::DoTuto() {
    HideOtherPopups();
    running_ = true;
    GameSpeed::Get().Begin(GameSpeed::Cause::Tutorial);

    Object* tutorial = nullptr;
    const std::string name = TutoName(NowIdx);
    for (Object* child : Owner().Children()) {
        child->SetActive(false);
        if (child->name == name) tutorial = child;
    }
    Object* steps = tutorial ? StepContainer(*tutorial) : nullptr;
    if (!steps || steps->ChildCount() == 0) co_return EndTuto();

    for (Object* step : steps->Children()) step->SetActive(false);
    Object& first = steps->Child(0);
    first.SetActive(true);
    tutorial->SetActive(true);
    co_await While([&first] { return first.IsActive(); });

    while (steps->ChildCount() >= 2 && tutorial->IsActive()) {
        for (int i = 1; i < steps->ChildCount(); ++i) {
            Object& step = steps->Child(i);
            step.SetActive(true);
            co_await While([&step] { return step.IsActive(); });
        }
    }
    EndTuto();
}

void Ctr_TutoElement::PlaceOver(Object& frame, const Object& target) {
    const Rect rect = target.GlobalRect();
    frame.place.anchorMin = frame.place.anchorMax = Vec2(0.5f);
    frame.place.pivot = target.place.pivot;
    frame.place.size = rect.Size();
    frame.SetPosition(rect.Min() + rect.Size() * target.place.pivot);
}

void Ctr_TutoElement::DoTuto() {
    StartTask("RT_DoTuto", RT_DoTuto());
}

void Ctr_TutoElement::EndTutoElement() {
    StopTask("RT_DoTuto");
    if (Event_end) Event_end();
    SetActive(false);
}

Task Ctr_TutoElement::RT_DoTuto() {
    if (Event_start) Event_start();
    co_await RT_Act();
    if (Delay_EndElement > 0) co_await RealSeconds(Delay_EndElement);
    if (Event_end) Event_end();
    SetActive(false);
}

Task Ctr_TutoElement::RT_Act() {
    switch (NowType) {
        case TutoElementType::wait: co_await RealSeconds(time_wait); break;
        case TutoElementType::active:
            if (delay_active > 0) co_await RealSeconds(delay_active);
            for (Object* object : objs_active) object->SetActive(true);
            break;
        case TutoElementType::hide:
            if (delay_hide > 0) co_await RealSeconds(delay_hide);
            for (Object* object : objs_hide) object->SetActive(false);
            break;
        case TutoElementType::msg: co_await RT_TypeMessage(); break;
        case TutoElementType::wait_active:
            if (obj_waitActive) co_await Until([this] { return obj_waitActive->IsActive(); });
            break;
        case TutoElementType::wait_hide:
            if (obj_waitHide) co_await While([this] { return obj_waitHide->IsActive(); });
            break;
        case TutoElementType::custom:
            CallCustom();
            co_await Until([this] { return custom_complete; });
            break;
        case TutoElementType::custom_recttrans_same:
            if (rtr_obj && rtr_target) PlaceOver(*rtr_obj, *rtr_target);
            break;
    }
}

Task Ctr_TutoElement::RT_TypeMessage() {
    if (!lbl_msg) co_return;
    if (txt_msg.empty()) co_return lbl_msg->SetText("");
    const std::string text = Localize(txt_msg);
    const int count = CharacterCount(text);
    for (int shown = 1; shown <= count; ++shown) {
        lbl_msg->SetText(FirstCharacters(text, shown));
        co_await RealSeconds(TypeSeconds);
    }
}

void Ctr_TutoElement::CallCustom() {
    custom_complete = custom_func.empty();
    if (custom_complete) return;
    if (custom_func == "CS_Tuto_001") return CS_Tuto_001();
    if (custom_func == "EndTutoElement") return EndTutoElement();
    if (custom_func == "DoTuto") return DoTuto();

    const Ctr_Tuto* overlay = Owner().FindAbove<Ctr_Tuto>();
    const std::function<bool()>* check = overlay ? overlay->FindCheck(custom_func) : nullptr;
    if (!check) {
        LogError("A tutorial step calls {}, which nothing defines", custom_func);
        custom_complete = true;
        return;
    }
    StartTask("RT_Custom", RT_WaitFor(*check));
}

Task Ctr_TutoElement::RT_WaitFor(std::function<bool()> isDone) {
    co_await NextFrame();
    while (!isDone()) co_await NextFrame();
    custom_complete = true;
}

// Once the attack has gone up. When its next level can't be paid for, as with gold spent before the tutorial came,
// there is nothing to press, and the step gives way too.
void Ctr_TutoElement::CS_Tuto_001() {
    const int startLevel = FindById(Player().List_Upgrade, "atk")->lv.Number();
    StartTask("RT_Custom", RT_WaitFor([startLevel] {
                  const int level = FindById(Player().List_Upgrade, "atk")->lv.Number();
                  const TableData_Upgrade& row = *Tables().FindUpgrade("atk");
                  const int64_t price = Ctr_ItemStatus::UpgradeNeedGold(row.gold_rate, row.gold, level + 1);
                  return (level > 1 && level > startLevel) || level >= row.max_lv || Player().Gold.Number() < price;
              }));
}
