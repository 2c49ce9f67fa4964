// What a cast does, the mage's shout, and the auto-cast loop.
#include <array>

#include "battle/ChrController.h"
#include "battle/Ctr_BtnSkill.h"
#include "battle/InGameUiMgr.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "shell/AudioMgr.h"
#include "shell/widgets/TabButton.h"
#include "tables/TableDataMgr.h"

namespace {

constexpr std::array AttackShouts{"MAGIC DART!", "ICE THORN!", "GROUND SPIKE!", "FIRE BOOM!",    "ICE LANCE!",
                                  "FIRE BALL!",  "COLD WIND!", "DIVINE ARROW!", "LIGHTNING!",    "FIRE WALL!",
                                  "CYCLONE!",    "METEOR!",    "SPEAR STORM!",  "THUNDER STORM", "FIRE STORM"};
constexpr int FirstGrandSkill = 11;  // From here on the camera joins in.
constexpr float BuffSeconds = 10;

void IceGuard(float power) {
    Battle().Buff_iceguard = {
        .isOn = true, .leftTime = BuffSeconds, .buffVal_l = Scaled(AppData().GetNowPlayerHP(), power)};
}

void Heal(float power) {
    const float orbFactor = 1 + AppData().GetNowPlayerOrbEff("heal") / 100;
    Mage().SetCure(Cut(static_cast<float>(AppData().GetNowPlayerHP()) * power * orbFactor), true);
}

void RaiseAttack(float power) {
    Battle().Buff_bufint = {.isOn = true, .leftTime = BuffSeconds, .buffVal_f = power};
    Frame().MenuUpgradeCtr->RefreshUI_Status();
}

void ReduceCooltimes(float power) {
    for (Ctr_BtnSkill* button : Frame().List_SkillSlot) button->SetReduceCoolTime(power);
}

void ManaGuard(float power) {
    Battle().Buff_managuard = {.isOn = true, .leftTime = power * 100};
}

struct Buff {
    const char *id, *shout;
    void (*apply)(float power);
};

// From Ctr_BtnSkill::FirstBuffIdx on.
constexpr std::array<Buff, 6> Buffs{{
    {"", "SKILL!", [](float) {}},
    {"iceguard", "ICE GUARD!", IceGuard},
    {"heal", "HEAL!", Heal},
    {"bufint", "INT BLESS!", RaiseAttack},
    {"timereduce", "TIME CONTROL!", ReduceCooltimes},
    {"managuard", "MANA EXPLOSION!", ManaGuard},
}};

}  // namespace

void InGameUiMgr::RefreshSkillSlot() {
    for (int i = 0; i < std::ssize(List_SkillSlot); ++i) List_SkillSlot[i]->SetSlot(i);
}

void InGameUiMgr::ChangeSkillGroup() {
    RefreshSkillSlot();
    for (Ctr_BtnSkill* button : List_SkillSlot) button->SetChangeCoolTime();
}

void InGameUiMgr::ResetSkillAllCooltime() {
    List_Skill_Cooltime.clear();
    for (Ctr_BtnSkill* button : List_SkillSlot) button->ResetAllCooltime();
}

AppDefines::CooltimeInfo* InGameUiMgr::FindCooltime(std::string_view skillId) {
    const auto found = std::ranges::find(List_Skill_Cooltime, skillId, &AppDefines::CooltimeInfo::skill_id);
    return found == List_Skill_Cooltime.end() ? nullptr : &*found;
}

void InGameUiMgr::TickCooltimes() {
    for (AppDefines::CooltimeInfo& record : List_Skill_Cooltime) {
        if (record.leftCoolTime > 0) record.leftCoolTime -= DeltaTime();
    }
    std::erase_if(List_Skill_Cooltime, [](const auto& record) { return record.leftCoolTime < 0; });
}

void InGameUiMgr::PlayerSkillUse(int skillIdx, int64_t attackPoints) {
    if (skillIdx >= FirstGrandSkill) Battle().SetCarmeraSkillEffect();
    Mage().SetAtkSkill(skillIdx, attackPoints);
    DoSkill(AttackShouts.at(skillIdx));
}

void InGameUiMgr::PlayerSkillUse(int buffIdx, float fraction) {
    const Buff& buff = Buffs.at(buffIdx - Ctr_BtnSkill::FirstBuffIdx);
    Mage().SetBuffSkillAction();
    Mage().ShowBuffEffect(buff.id, true);
    buff.apply(fraction);
    DoSkill(buff.shout);
}

void InGameUiMgr::DoSkill(const std::string& comment) {
    ShowCommentChr(comment, true);
    PlaySFX(snd_skill);
    for (Ctr_BtnSkill* button : List_SkillSlot) button->SetGlobalCoolTime();
}

void InGameUiMgr::ShowCommentChr(const std::string& comment, bool saySoundPlay) {
    if (saySoundPlay) PlaySFX(snd_comment);
    Obj_comment->SetPosition(Battle().ToScreen(Mage().PointAt(BodyPoint::myHead)) + Vec2(0, 20));
    StopTask("SayCommentChr");
    StartTask("SayCommentChr", SayCommentChr(comment));
}

Task InGameUiMgr::SayCommentChr(std::string comment) {
    lbl_comment->SetText(" ");
    Obj_comment->SetActive(true);
    co_await NextFrame();
    for (size_t typed = 1; typed <= comment.size(); ++typed) {
        co_await NextFrame();
        lbl_comment->SetText(std::string_view(comment).substr(0, typed));
    }
    co_await Seconds(1);
    Obj_comment->SetActive(false);
}

void InGameUiMgr::OnClickTab_SkillAuto() {
    Player().AutoSkill = !Player().AutoSkill;
    AppData().SavePlayerData_NoLog();
    Tab_AutoSkill->SetOn(Player().AutoSkill);
    RestartAutoSkill();
}

void InGameUiMgr::RestartAutoSkill() {
    StopTask("RT_AutoSkillUse");
    if (Player().AutoSkill) StartTask("RT_AutoSkillUse", RT_AutoSkillUse());
}

// It goes on from the button that cast last, so that the first slots don't starve the later ones.
Task InGameUiMgr::RT_AutoSkillUse() {
    co_await NextFrame();
    size_t slot = 0;
    while (true) {
        while (slot < List_SkillSlot.size() && !List_SkillSlot[slot]->AutoSkillUse()) ++slot;
        if (slot < List_SkillSlot.size()) {
            co_await Seconds(Common().global_skill_cooltime);
        } else {
            slot = 0;
        }
        co_await Seconds(0.1f);
    }
}
