// The tutorial overlay and its steps. Each tutorial is a child of the overlay, named "Tuto_001" and so on, that holds
// an ordered list of step objects. A run stops the game (the time scale is 0 meanwhile, and every wait is in real
// time), closes the other popups, runs step 0 once and then steps 1 to n-1 over and over for as long as the tutorial
// object stays shown: a script ends itself by hiding its own tutorial object in its last step. A finished tutorial is
// recorded in the save and never runs again.
//
// What a script waits for by name (a `custom` step) is either one of the step's own methods or a check that the scene
// gave the overlay. Scripts must not trap the player: every check a scene gives should also come true once the thing
// it waits for can no longer be done.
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

    // Ignored while the overlay, the power-save screen or the game dialog is shown: the trigger fires again later.
    void SetTuto(int idx);
    void RefreshUi();
    // For the attendance and the offline reward, which stay shown under a running tutorial: there they would cover
    // the control that it frames, and neither could be answered, so they go over it.
    static void RaiseOverTutorial(Object& popup);
    // Records the tutorial as finished, hides the overlay and lets time run again.
    void EndTuto();
    void ShowBlackBG();
    void HideBlackBG();

    // Checks that `custom` steps may name. One is asked every frame until it answers true.
    void DefineCheck(std::string name, std::function<bool()> isDone) { checks_[std::move(name)] = std::move(isDone); }
    const std::function<bool()>* FindCheck(const std::string& name) const;
    // A popup that a script leads the player into. Every other popup under the root is kept closed for as long as a
    // tutorial runs, whatever opens it, the attendance and the offline reward excepted: over the script, it would
    // hide what the script frames and take no press.
    void AllowPopup(const Object& popup) { allowedPopups_.insert(&popup); }

    int NowIdx = -1;
    CanvasGroup* img_black = nullptr;

private:
    void OnShown() override;
    void OnDisabled() override;
    void OnFrame() override;

    Task DoTuto();
    void HideOtherPopups();
    void HidePopupsExcept(const std::function<bool(const Object&)>& staysOpen);

    std::map<std::string, std::function<bool()>> checks_;
    std::set<const Object*> allowedPopups_;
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
