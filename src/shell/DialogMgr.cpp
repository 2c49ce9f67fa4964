/*
 * Shows one panel as an alert or a question and hands the choice to a stored callback. ShowAlert
 * and ShowConfirm both go through Open, which replaces the texts, the buttons and the callback.
 * Answers go through BtnClicked, which runs the callback and then hides the panel.
 * DisableCancelPopup, set by an alert, makes CancelPopup do nothing until BtnClicked clears it.
 */
#include "shell/DialogMgr.h"

#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"

void DialogMgr::ShowAlert(const std::string& title, const std::string& msg, Answer answer, const std::string& ok) {
    DisableCancelPopup = true;
    Open(title, msg, std::move(answer), ok, false);
}

void DialogMgr::ShowConfirm(const std::string& title, const std::string& msg, Answer answer, const std::string& ok,
                            const std::string& no) {
    if (lbl_btnNO) lbl_btnNO->SetText(no);
    Open(title, msg, std::move(answer), ok, true);
}

void DialogMgr::Open(const std::string& title, const std::string& msg, Answer answer, const std::string& ok,
                     bool isQuestion) {
    lbl_title->SetText(title);
    lbl_detail->SetText(msg);
    lbl_btnOK->SetText(ok);
    // An alert hides both the NO and the cancel button, which leaves OK as its answer.
    if (Obj_BtnNO) Obj_BtnNO->SetActive(isQuestion);
    Obj_BtnCancel->SetActive(isQuestion);
    DialogCallBack = std::move(answer);
    Obj_DialogPan->SetActive(true);
}

void DialogMgr::ShowNetError() {
    ShowAlert(
        "Error", "Game Error!\nRestrat Game!", [](bool) { Engine::Current().Quit(); }, "OK");
}

void DialogMgr::ShowExitGame() {
    const auto onAnswer = [](bool leave) {
        if (leave) Engine::Current().Quit();
    };
    ShowConfirm("", "Exit Game?", onAnswer, "OK", "CANCEL");
}

void DialogMgr::BtnClicked(bool allow) {
    // A copy, since the callback may replace itself.
    if (const Answer answer = DialogCallBack) answer(allow);
    // Cleared with the answer, so that the next question can be cancelled again.
    DisableCancelPopup = false;
    Obj_DialogPan->SetActive(false);
}

void DialogMgr::CancelPopup() {
    if (!DisableCancelPopup) BtnClicked(false);
}

void DialogMgr::OnFrame() {
    // The back key counts only while the panel is open, and reaches the callback as a refusal.
    if (isPopupDialog() && Pointer::Get().BackPressedThisFrame()) CancelPopup();
}
