// The reveal of one artifact: newly won in the artifact dungeon, or just changed or graded up in its popup. The cell
// comes first, then the grade's light, the title in the grade's colour and the effect lines one by one, and last the
// caption of what happened and the close button.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "playerdata/AppDefines.h"
#include "shell/widgets/Showable.h"

class Button;
class Ctr_ItemArtifact;
class Label;

class Ctr_GetArtifact : public Showable {
public:
    void ShowGetNew(const std::string& id);
    void ShowGetChange(const std::string& id);
    void ShowGetGradeUp(const std::string& id);
    // Restarts the reveal when it is showing, and else shows it.
    void SetInfo(const std::string& id);
    void BtnClick_Close();
    // The record of NowId, looked up afresh.
    const ArtifactInfo* NowData() const;

    std::string NowId;
    Ctr_ItemArtifact* ArtifactItemCtr = nullptr;
    Label *lbl_title = nullptr, *lbl_eff = nullptr;
    std::vector<Color> Color_Grade;  // by grade
    Object *Obj_PtcGrade4 = nullptr, *Obj_PtcGrade5 = nullptr, *Obj_PtcGrade6 = nullptr, *Obj_PtcGrade7 = nullptr;
    Object *Obj_lblCompleteNew = nullptr, *Obj_lblCompleteChange = nullptr, *Obj_lblCompleteGradeUp = nullptr;
    Object* Obj_PanComplete = nullptr;
    Button* Btn_Close = nullptr;
    Sound snd_gacha;

private:
    void OnShown() override { StartReveal(); }
    void OnDisabled() override;
    void DisableAllComplete();
    void StartReveal();
    Task RT_Reveal();
    void ShowGradeParticle(int grade);
};
