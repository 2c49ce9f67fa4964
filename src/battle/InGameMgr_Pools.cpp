// The objects that the battle reuses. Each pool grows when it has nothing free that fits, and never shrinks.
#include <cmath>

#include "battle/BulletController.h"
#include "battle/InGameMgr.h"
#include "battle/ObjAniEventMgr.h"
#include "battle/Tutorials.h"
#include "engine/anim/Animator.h"
#include "playerdata/AppDataMgr.h"
#include "shell/widgets/Children.h"

namespace {

Object& InstantiateNamed(Object& parent, const std::string& folder, const std::string& name) {
    const Template* make = Engine::Current().FindTemplate(folder + name);
    if (!make) throw std::runtime_error("There is no template " + folder + name);
    Object& made = parent.Instantiate(*make);
    made.name = name;
    return made;
}

}  // namespace

Object& InGameMgr::GetChar_Pool(const std::string& id, bool isNew) {
    Object& field = Engine::Current().SceneRoot();
    Object* stored = isNew ? nullptr : Pool_Char->FindChild(id);
    if (!stored) return InstantiateNamed(field, "prefab/chr/", id);
    stored->SetParent(field);
    return *stored;
}

void InGameMgr::MovePool_Monster(ChrController& monster) {
    Mage().TargetChr = nullptr;
    monster.StartTask("MoveMobTrans_Pool", MoveMobTrans_Pool(&monster));
}

Task InGameMgr::MoveMobTrans_Pool(ChrController* monster) {
    co_await NextFrame();
    monster->Owner().SetParent(*Pool_Char);
    // Its tutorial frames the souls tab, which opens only once the first tutorial is done; a first tutorial left in
    // the middle would leave that frame with nothing to take the tap.
    if (IsComplete(Tutorial::Upgrade) && FindById(Player().List_Mob, FirstSoulId)) OfferTutorial(Tutorial::Soul);
}

Object& InGameMgr::GetPool_EffObj(const std::string& effect) {
    const auto& stored = Pool_Eff->Children();
    const auto free = std::ranges::find_if(
        stored, [&effect](const Object* object) { return !object->IsActive() && object->name == effect; });
    Object& taken = free != stored.end() ? **free : AddOneShotEffect(*Pool_Eff, effect);
    taken.SetActive(true);
    return taken;
}

void InGameMgr::AddEffectObj(const std::string& effect, Vec3 position, bool isLeft) {
    if (effect.empty()) return;
    Object& shown = GetPool_EffObj(effect);
    shown.SetLocalPosition(position);
    // Mirrored by the sign alone, so that an effect drawn at another size keeps it.
    shown.scale.x = isLeft ? -std::abs(shown.scale.x) : std::abs(shown.scale.x);
}

void InGameMgr::AddBulletObj(const AtkInfo& attack, ChrController* target, ChrController& shooter) {
    Object* shot = FirstFreeChild(*Pool_Bullet);
    if (!shot) {
        shot = &Pool_Bullet->AddHiddenChild("bulletCtr");
        auto& projectile = shot->AddHiddenChild("projectile").Add<Animator>();
        projectile.layer = EffectLayer;
        shot->Add<BulletController>().Ani_Projectile = &projectile;
    }
    shot->Get<BulletController>().SetInfo(attack, target, shooter);
}

void InGameMgr::SetGameBG(const std::string& name) {
    if (!Trans_BG->FindChild(name)) InstantiateNamed(*Trans_BG, "prefab/bg/", name);
    for (Object* background : Trans_BG->Children()) background->SetActive(background->name == name);
}

void InGameMgr::HideAllGameBG() {
    for (Object* background : Trans_BG->Children()) background->SetActive(false);
}
