// The settings popup of the game scene: the sound, power-save and push switches, the version, the linked account's
// id with its copy button, the support mail, and the account's cloud side: linking it (with the choice between the
// server's copy and this one, or the offer to put this one in place of a server copy that cannot be read), saving to
// the cloud, starting its deletion, restoring iPhone purchases and granting again what was paid for but never
// confirmed.
//
// The link and the cloud save stop time and put up the frame's loading veil until their answer; every ending but the
// one that restarts the game takes both down again.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "playerdata/AppDefines.h"
#include "services/VL_AppHelper.h"
#include "shell/Ctr_Dialog.h"

class Label;

class Ctr_Setting : public Component {
public:
    // Redraws everything from the stored preferences, the player and the purchases waiting for a grant.
    void InitView();

    void BtnClick_Sound(bool on);
    void BtnClick_PowerSave(bool on);
    void BtnClick_Push(bool on);
    void BtnClick_ID();
    void BtnClick_CS();
    void BtnClick_Restore();
    void CancelRestoreWait_Invoke();
    // Both link buttons, and the cloud-save button while nothing is linked.
    void BtnClick_LoginGoogle();
    void BtnClick_SaveCloud();
    void BtnClick_DeleteAccount();
    // One press grants one waiting purchase.
    void BtnClick_PurchaseFailed();
    void CheckPurchaseFailBtn();

    static std::string EscapeURL(const std::string& url);

    Object *Obj_SoundON = nullptr, *Obj_SoundOFF = nullptr;
    Object *Obj_PowerSaveON = nullptr, *Obj_PowerSaveOFF = nullptr;
    Object *Obj_PushON = nullptr, *Obj_PushOFF = nullptr;
    Object *Obj_BtnLogin = nullptr, *Obj_BtnLoginApple = nullptr;
    Object* Obj_PanID = nullptr;
    Object* Obj_BtnDelete = nullptr;
    Object* Obj_LoginTxtKrGoogle = nullptr;  // A note beside the link button for Korean players.
    Object* Obj_BtnRestore = nullptr;
    Object* Obj_BtnPurchaseFailed = nullptr;
    Label *lbl_ID = nullptr, *lbl_nick = nullptr, *lbl_version = nullptr;

    bool isStart = false;

private:
    enum class LinkEnd { Uploaded, Failed, Cancelled };

    void OnEnabled() override;
    void OnDisabled() override;

    void SignInForLink();
    void OnLinkSignIn(bool ok);
    Task RT_LoginDataCheck();
    TaskOf<Ctr_Dialog::SelectDataType> AskWhichCopy(const PlayerData& server);
    TaskOf<LinkEnd> ReplaceUnreadCopy(std::string serverJson);
    TaskOf<LinkEnd> UploadLocalCopy();
    // False when nothing was taken.
    TaskOf<bool> TakeServerCopy(std::string serverJson);
    Task EndLink(LinkEnd end);
    void MarkLinked();
    // Puts the analytics id back as it was before the link was marked.
    void UnmarkLinked(const std::string& installId);
    void OnRestored(VL_AppHelper::PurchaseResult result, const StoreProduct* product);
    void GrantAgain(const std::string& productId);
};
