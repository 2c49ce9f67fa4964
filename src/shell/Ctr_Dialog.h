// The one dialog of the game scene: messages and questions, the choice between the server's and the local save, the
// account deletion, and the odds tables. One panel is open at a time; opening another drops the first one's callback
// without calling it. Messages are shown as given, so callers localize them.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

class Image;
class Label;
class ScrollView;

class Ctr_Dialog : public Component {
public:
    enum class SelectDataType { Cancel, Server, Local };

    void ShowAlert(const std::string& msg, std::function<void()> callback = {});
    void ShowConfirm(const std::string& msg, std::function<void(bool)> callback);
    void ShowEndGame(std::function<void(bool)> callback);
    // `sv` and `lc` describe the server's and the local copy.
    void ShowDataSelect(const std::string& sv, const std::string& lc, std::function<void(SelectDataType)> callback);
    void ShowDelAccount(std::function<void(bool)> callback = {});

    void ShowGachaRate();
    void ShowAbilityRate();
    void ShowOrbRate();
    void ShowArtifactTable();
    void ShowRobeRate();

    // Whether a panel is open that the back key may cancel. The data choice and the deletion are not such panels.
    bool isPopup() const;
    // The back key: answers the open panel with its refusal, and closes.
    void AllCanclePopup();
    void ResetPopup();

    void BtnClick_Alert();
    void BtnClick_Confirm(bool ok);
    void BtnClick_EndGame(bool ok) { BtnClick_Confirm(ok); }
    void BtnClick_DataSelect_Server() { AnswerDataSelect(SelectDataType::Server); }
    void BtnClick_DataSelect_Local() { AnswerDataSelect(SelectDataType::Local); }
    void BtnClick_DataSelect_Cancel() { AnswerDataSelect(SelectDataType::Cancel); }
    void BtnClick_Close();
    void BtnClickOn_DelAccount();
    void BtnClickOff_DelAccount();

    Object* Obj_PanEndGame = nullptr;
    Object* Obj_PanAlert = nullptr;
    Object* Obj_PanConfirm = nullptr;
    Object* Obj_PanDataSelect = nullptr;
    Object* Obj_PanDelAccount = nullptr;
    Object* Obj_PanRateGacha = nullptr;
    Object* Obj_PanRate = nullptr;
    Label* lbl_alert = nullptr;
    Label* lbl_confirm = nullptr;
    Label* lbl_dataServer = nullptr;
    Label* lbl_dataLocal = nullptr;
    Label* lbl_delCount = nullptr;
    Label* lbl_rateGacha = nullptr;
    Label* lbl_rateTitle = nullptr;
    Label* lbl_rate = nullptr;
    Image* img_gaugeDelAccount = nullptr;
    ScrollView* scroll_rate = nullptr;

private:
    void Open(Object& panel);
    void ShowRateTable(const std::string& title, const std::string& text);
    void AnswerDataSelect(SelectDataType choice);
    bool DeletionHasBegun() const;
    void ResetDelCountdown();
    Task RT_DelAccount();
    Task RT_EraseAccount();

    std::function<void(bool)> Callback_Confirm;
    std::function<void()> Callback_Alert;
    std::function<void(SelectDataType)> Callback_DataSelect;
    bool erasing_ = false;
};
