// The system dialog of the scenes outside the game: an alert with one button, or a question with two. Each such scene
// has its own.
#pragma once

#include <string>

#include "engine/core/Single.h"
#include "playerdata/SceneLinks.h"

class Label;

class DialogMgr : public Single<DialogMgr>, public SystemDialogLink {
public:
    // An alert cannot be cancelled, and neither can a question that replaces one.
    void ShowAlert(const std::string& title, const std::string& msg, Answer answer, const std::string& ok) override;
    void ShowConfirm(const std::string& title, const std::string& msg, Answer answer, const std::string& ok,
                     const std::string& no) override;
    bool isPopupDialog() const override { return Obj_DialogPan->IsActive(); }
    void ShowNetError();
    void ShowExitGame();

    void BtnClicked(bool allow);
    void CancelPopup();

    Label* lbl_title = nullptr;
    Label* lbl_detail = nullptr;
    Label* lbl_btnOK = nullptr;
    Label* lbl_btnNO = nullptr;  // A scene may do without this and the next.
    Object* Obj_BtnNO = nullptr;
    Object* Obj_BtnCancel = nullptr;
    Object* Obj_DialogPan = nullptr;

private:
    void OnFrame() override;
    void Open(const std::string& title, const std::string& msg, Answer answer, const std::string& ok, bool isQuestion);

    Answer DialogCallBack;
    bool DisableCancelPopup = false;
};
