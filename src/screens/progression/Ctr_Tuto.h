// The tutorial overlay and its steps. Each tutorial is a child of the overlay, named "Tuto_001" and so on, that holds
// an ordered list of step objects. A run stops the game (the time scale is 0 meanwhile, and every wait is in real
// time), closes the other popups, runs step 0 once and then steps 1 to n-1 over and over for as long as the tutorial
// object stays shown: a script ends itself by hiding its own tutorial object in its last step. A finished tutorial is
// recorded in the save and never runs again.
//
// What a script waits for by name (a `custom` step) is either one of the step's own methods or a check that the scene
// gave the overlay. A running tutorial never traps the player: it watches the control that its step frames, and when
// that can't be tapped (gone, covered, greyed) and nothing over the tutorial can be either, it first closes the popups
// that cover the control and then, failing that, puts itself aside unfinished, so that its trigger offers it again.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "shell/widgets/Showable.h"

class CanvasGroup;
class Label;

class Ctr_Tuto : public Showable {
public:
    // The name of tutorial `idx`'s object.
    static std::string TutoName(int idx);

    // Ignored while the overlay, the power-save or resume screen, the loading veil or the game dialog is shown, and
    // for a while after the same tutorial was put aside: the trigger fires again later.
    void SetTuto(int idx);
    void RefreshUi();
    // For the attendance, the offline reward and the screens that their claims open: under a running tutorial they
    // would cover the control that it frames and could not be answered, so they go over it and stay open there until
    // they close.
    static void RaiseOverTutorial(Object& popup);
    // Records the tutorial as finished, hides the overlay and lets time run again.
    void EndTuto();
    // Hides the overlay unfinished: time runs again, and the trigger offers the tutorial again.
    void PutAside();
    void ShowBlackBG();
    void HideBlackBG();

    // Checks that `custom` steps may name. One is asked every frame until it answers true.
    void DefineCheck(std::string name, std::function<bool()> isDone) { checks_[std::move(name)] = std::move(isDone); }
    const std::function<bool()>* FindCheck(const std::string& name) const;
    // A popup that tutorial `idx` leads the player into. Every other popup under the root is kept closed for as long
    // as a tutorial runs, whatever opens it, those that rise over the tutorial excepted: under the dim, it would hide
    // what the script frames and take no press.
    void AllowPopup(int idx, const Object& popup) { allowedPopups_[idx].insert(&popup); }

    // The control that the running step frames, looked for afresh each frame: none between steps, nor when it is gone.
    void SetFramed(std::function<Object*()> framed) { framed_ = std::move(framed); }
    Object* Framed() const { return framed_ ? framed_() : nullptr; }
    // Whether the object lies over the tutorial, to be answered before it: in a popup that rose over it, or in the
    // game's dialog.
    bool LiesOver(const Object& object) const;

    int NowIdx = -1;
    CanvasGroup* img_black = nullptr;

private:
    void OnShown() override;
    void OnDisabled() override;
    void OnFrame() override;

    Task DoTuto();
    void HideOtherPopups();
    void HidePopupsExcept(const std::function<bool(const Object&)>& staysOpen);
    bool MayStayOpen(const Object& popup) const;
    bool HasAWayOn() const;
    void WatchTheWayOn();
    void HidePopupsOver(const Object& framed);
    void StopRunning();

    std::map<std::string, std::function<bool()>> checks_;
    std::map<int, std::set<const Object*>> allowedPopups_;
    std::set<const Object*> risen_;
    std::function<Object*()> framed_;
    float blockedSeconds_ = 0;
    int putAsideIdx_ = -1;
    double putAsideAt_ = 0;  // real seconds since the start
    bool running_ = false;
};

class Ctr_TutoElement : public Showable {
public:
    enum class TutoElementType {
        wait = 0,
        active = 1,
        hide = 2,
        msg = 3,
        wait_active = 4,
        wait_hide = 5,
        custom = 6,
        custom_recttrans_same = 7,
    };

    static constexpr float TypeSeconds = 0.02f;

    // Puts `frame` exactly over `target`, with its size, pivot and place.
    static void PlaceOver(Object& frame, const Object& target);

    // For `custom` steps.
    void CS_Tuto_001();
    void EndTutoElement();
    void DoTuto();

    TutoElementType NowType = TutoElementType::wait;
    float time_wait = 0;
    std::vector<Object*> objs_active, objs_hide;
    float delay_active = 0, delay_hide = 0;
    Label* lbl_msg = nullptr;
    std::string txt_msg;
    Object* obj_waitActive = nullptr;
    Object* obj_waitHide = nullptr;
    std::string custom_func;
    bool custom_complete = false;
    Object* rtr_obj = nullptr;
    Object* rtr_target = nullptr;
    float Delay_EndElement = 1;
    std::function<void()> Event_start, Event_end;

private:
    void OnShown() override { DoTuto(); }

    Task RT_DoTuto();
    Task RT_Act();
    Task RT_TypeMessage();
    void CallCustom();
    Task RT_WaitFor(std::function<bool()> isDone);
};
