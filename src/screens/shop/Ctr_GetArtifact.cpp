/*
 * Reveals one artifact step by step in a single restartable task. Each ShowGet method first clears
 * the captions and grade lights, then turns on its own caption and passes the id to SetInfo, which
 * starts the reveal directly or by showing the screen. The task reads the artifact's record only
 * after the cell has appeared, and it enables the close button as its last step.
 */
#include "screens/shop/Ctr_GetArtifact.h"

#include "battle/Ctr_ChangePower.h"
#include "battle/InGameUiMgr.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/upgrade/Artifacts.h"
#include "screens/upgrade/Ctr_ItemArtifact.h"
#include "shell/AudioMgr.h"

void Ctr_GetArtifact::ShowGetNew(const std::string& id) {
    // Must come first, since it hides all three captions, including the one switched on next.
    DisableAllComplete();
    Obj_lblCompleteNew->SetActive(true);
    SetInfo(id);
}

void Ctr_GetArtifact::ShowGetChange(const std::string& id) {
    DisableAllComplete();
    Obj_lblCompleteChange->SetActive(true);
    SetInfo(id);
}

void Ctr_GetArtifact::ShowGetGradeUp(const std::string& id) {
    DisableAllComplete();
    Obj_lblCompleteGradeUp->SetActive(true);
    SetInfo(id);
}

void Ctr_GetArtifact::DisableAllComplete() {
    for (Object* each : {Obj_lblCompleteNew, Obj_lblCompleteChange, Obj_lblCompleteGradeUp, Obj_PtcGrade4,
                         Obj_PtcGrade5, Obj_PtcGrade6, Obj_PtcGrade7}) {
        each->SetActive(false);
    }
}

// Null when no owned artifact has this id, which RT_Reveal checks for.
const ArtifactInfo* Ctr_GetArtifact::NowData() const {
    return OwnedArtifact(NowId);
}

void Ctr_GetArtifact::SetInfo(const std::string& id) {
    NowId = id;
    if (IsLive()) {
        StartReveal();
    } else {
        SetActive(true);
    }
}

void Ctr_GetArtifact::StartReveal() {
    Btn_Close->interactable = false;
    Obj_PanComplete->SetActive(false);
    // Two reveals at once would write to the same title and effect text.
    StopTask("RT_Reveal");
    StartTask("RT_Reveal", RT_Reveal());
}

Task Ctr_GetArtifact::RT_Reveal() {
    Object& cell = ArtifactItemCtr->Owner();
    // Empties the cell and texts first, so that a restart does not show the previous artifact
    // during the wait.
    ArtifactItemCtr->SetItem("");
    cell.SetActive(false);
    lbl_title->SetText("");
    lbl_title->Owner().SetActive(false);
    lbl_eff->SetText("");
    co_await RealSeconds(0.4f);

    PlaySFX(snd_gacha);
    cell.SetActive(true);
    ArtifactItemCtr->SetItem(NowId);
    co_await RealSeconds(0.2f);

    // A copy, since the list may change while the reveal runs; without a record the reveal ends on the empty cell.
    if (const ArtifactInfo* record = NowData()) {
        const ArtifactInfo artifact = *record;
        ShowGradeParticle(artifact.grade);
        lbl_title->SetText(ArtifactTitle(artifact));
        // A grade without an entry leaves the title in its earlier colour.
        if (artifact.grade >= 0 && artifact.grade < std::ssize(Color_Grade)) {
            lbl_title->color = Color_Grade[artifact.grade];
        }
        lbl_title->Owner().SetActive(true);
        co_await RealSeconds(0.8f);

        std::vector<std::string> shown;
        for (std::string& line : ArtifactEffectLines(artifact)) {
            shown.push_back(std::move(line));
            // The whole text is set again with one more line each time, so three lines take 0.6
            // seconds to build up.
            lbl_eff->SetText(JoinLines(shown));
            co_await RealSeconds(0.2f);
        }
        co_await RealSeconds(0.4f);
    }
    Obj_PanComplete->SetActive(true);
    Btn_Close->interactable = true;
}

void Ctr_GetArtifact::ShowGradeParticle(int grade) {
    Object* particles[] = {Obj_PtcGrade4, Obj_PtcGrade5, Obj_PtcGrade6, Obj_PtcGrade7};
    // Grade 4 is element 0 and grade 7 is element 3; other grades have no light.
    if (grade >= 4 && grade <= 7) particles[grade - 4]->SetActive(true);
}

void Ctr_GetArtifact::BtnClick_Close() {
    Frame().ChangePowerCtr->CheckShowPowerChange();
    SetActive(false);
}

void Ctr_GetArtifact::OnDisabled() {
    ReleaseUnusedMemory();
}
