/*
 * Assembles the objects of a battle under one root and wires them into the InGameMgr that sits on
 * the camera. `BuildBattleWorld` makes the camera first, because the manager it returns takes the
 * pointers to everything built after it: pools, portal, mage and souls. The mage comes before the
 * souls, since her slots decide how many of them there are. The templates for the backgrounds are
 * registered separately, and the mage's own template must be registered before the world is built.
 */
#include "scenes/game/BattleWorld.h"

#include "battle/InGameCameraFllow.h"
#include "battle/InGameMgr.h"
#include "battle/MobSoulCtr.h"
#include "battle/ObjAniEventMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Backdrop.h"
#include "engine/draw/Camera.h"
#include "scenes/game/Fighters.h"
#include "scenes/kit/Theme.h"
#include "tables/Backgrounds.h"
#include "tables/TableDataMgr.h"

namespace {

// World units of a soul's figure at grade 1, about the mage's head: at grade 7 it is 1.6 times as large, and five of
// those still fit beside the mage (see the slots in Fighters.cpp).
constexpr float SoulFigureSize = 0.88f;

InGameMgr& BuildCamera(Object& root) {
    // It starts well away from the mage, who waits at x = 0 between fights.
    Object& object = root.AddChild("Main Camera", {.offset = {20, 0}});
    auto& camera = object.Add<Camera>();
    auto& follower = object.Add<InGameCameraFllow>();
    follower.maxMoveX = 230;
    follower.xOffset = 2.5f;
    auto& battle = object.Add<InGameMgr>();
    // The manager points into the Camera component's own fields, so what it changes there takes
    // effect on the camera directly. Both components sit on the same object.
    battle.Ctr_BloomOpt = &camera.bloom;
    battle.Ctr_Vignette = &camera.vignette;
    return battle;
}

void BuildPortal(Object& root, InGameMgr& battle) {
    Object& portal = root.AddChild("Portal");
    battle.Obj_Portal = &portal;
    battle.Ani_Portal = &portal.Add<Animator>("effects/portal");
    battle.Ani_Portal->layer = WorldLayer::Portal;
    battle.Obj_PortalSpawn = &AddOneShotEffect(portal, "portal_spawn");
    battle.snd_portal = "portal";
}

// Adds one look per grade to `looks`, in rising order, so grade g is at index g - 1:
// "soul_shoot_1" is entry 0. The looks hang under a hidden parent, which is returned so that the
// whole attack can be switched at once.
Object* BuildSoulAttack(Object& soul, const std::string& kind, std::vector<Object*>& looks) {
    Object& attack = soul.AddHiddenChild(kind);
    for (int grade = 1; grade <= kTopSoulGrade; ++grade) {
        looks.push_back(&AddLastingEffect(attack, kind + "_" + std::to_string(grade)));
    }
    return &attack;
}

MobSoulCtr& BuildSoul(Object& root) {
    Object& object = root.AddHiddenChild("Soul");
    auto& soul = object.Add<MobSoulCtr>();
    soul.TR_Root = &object.AddChild("Root");
    Object& body = soul.TR_Root->AddChild("Body");
    body.scale = {1.f / 3, 1.f / 4};  // Undoes the root's scale at grade 1.
    // The soul's own monster, small and pale, floating in a glow of its grade's colour.
    auto& glow = body.Add<Animator>("effects/soul_body");
    glow.layer = WorldLayer::Soul;
    Object& floating = body.AddChild("Float");
    glow.Attach(floating, "float");
    auto& figure = floating.AddChild("Figure").Add<Animator>();
    figure.layer = WorldLayer::Soul;
    soul.ani_figure = &figure;
    soul.figureSize = SoulFigureSize;
    soul.renders = {&glow, &figure};
    for (Color grade : theme::Grades) soul.colors_grade.push_back(grade.WithAlpha(0.9f));

    // The assignment inside the call names the sound and passes the same string on as the effect's
    // kind, so each attack's sound and effects share one name.
    soul.TR_ShootRoot = BuildSoulAttack(object, soul.snd_shoot = "soul_shoot", soul.ShootObjs);
    soul.Obj_AtkThunderRoot = BuildSoulAttack(object, soul.snd_thunder = "soul_thunder", soul.ThunderObjs);
    soul.Obj_AtkSprayRoot = BuildSoulAttack(object, soul.snd_spray = "soul_spray", soul.SprayObjs);
    soul.AreaHitSize = {5, 20};
    return soul;
}

}  // namespace

void RegisterBackgrounds(Engine& engine) {
    for (const std::string_view name : BattleBackgrounds) {
        engine.RegisterTemplate(fmt::format("prefab/bg/{}", name),
                                [name = std::string(name)](Object& parent) -> Object& {
                                    return parent.AddChild(name).Add<Backdrop>(name).Owner();
                                });
    }
}

InGameMgr& BuildBattleWorld(Object& root) {
    InGameMgr& battle = BuildCamera(root);
    // One layer below the other backdrops, so it shows only where none of them covers the view.
    root.AddChild("Void").Add<Backdrop>("Void").layer = Backdrop::Layer - 1;
    battle.Trans_BG = &root.AddChild("Backgrounds");
    battle.Pool_Char = &root.AddHiddenChild("Pool_Char");
    battle.Pool_Eff = &root.AddChild("Pool_Eff");
    battle.Pool_Bullet = &root.AddChild("Pool_Bullet");
    BuildPortal(root, battle);

    // The template is dereferenced without a check, so "prefab/chr/mage" must already be
    // registered.
    auto& mage = root.Instantiate(*Engine::Current().FindTemplate("prefab/chr/mage")).Get<ChrController>();
    battle.chr_PlayerList = {&mage};
    // One soul object for each of the mage's slots, in the same order, so an index into
    // `MobSoulList` is also a slot number.
    for (size_t slot = 0; slot < mage.Equip_MobSouls.size(); ++slot) battle.MobSoulList.push_back(&BuildSoul(root));
    return battle;
}
