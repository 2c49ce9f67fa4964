#include "scenes/game/Fighters.h"

#include <algorithm>
#include <array>

#include "battle/ChrController.h"
#include "battle/ObjAniEventMgr.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/data/Json.h"
#include "engine/draw/SpriteRenderer.h"

namespace {

constexpr float GroundY = 1.1f;
constexpr float ArtUnit = 0.01f;
constexpr float HeadBelowTop = 0.85f;  // Bars and numbers hang about this far above the head point.
constexpr float AreaHeight = 20;       // An area reaches whoever stands in its width, however tall the target.
constexpr int LevelUpEffects = 4;
// Where each slot's soul floats, from the mage's feet, in world units. The first two stand on the mage's left, at head
// and knee height; the next three float in a row above its hat, under the stage's bar and over the speech bubble. At
// 9:16, where the room is least, a top-grade soul is about 1.4 across, and each keeps between the screen's left edge
// and the mage, below Rankings and above the mage's bars, or between the side buttons and the monsters' heads. The
// sixth slot never opens.
constexpr std::array<Vec2, 6> SoulAnchors{
    {{-2.01f, 2.45f}, {-2.01f, 0.53f}, {-0.66f, 5.15f}, {0.84f, 5.11f}, {2.34f, 5.11f}, {-2.01f, 4.f}}};

// Fades with its falling figure.
class Shadow : public SpriteRenderer {
public:
    explicit Shadow(const Animator& figure) : SpriteRenderer("fx/shadow"), figure_(figure) {
        layer = WorldLayer::Shadow;
    }

    void Draw(Painter& painter) override {
        color.a = figure_.IsPlaying("death") ? std::max(0.f, 1 - figure_.StateTime() / figure_.StateLength()) : 1;
        SpriteRenderer::Draw(painter);
    }

private:
    const Animator& figure_;
};

BodyPoint ReadPoint(const Json& name, BodyPoint fallback) {
    constexpr std::array Names{"myHead", "myBody", "myFeet", "targetHead", "targetBody", "targetFeet"};
    const auto found = std::ranges::find(Names, name.String());
    return found == Names.end() ? fallback : static_cast<BodyPoint>(found - Names.begin());
}

AtkInfo ReadAttack(const Json& source) {
    const Json &cast = source["cast"], &projectile = source["projectile"], &hit = source["hit"];
    return {
        .atkEffObj = cast["effect"].String(),
        .DelayAtkEff = cast["at"].Float(),
        .atkEffPoint = ReadPoint(cast["point"], BodyPoint::myBody),
        .atkSFX = cast["sound"].String(),
        .DelayAtkSFX = cast["sound_at"].Float(cast["at"].Float()),
        .projectile = projectile["effect"].String(),
        .projectileDelay = projectile["at"].Float(),
        .projectileArc = projectile["arc"].Float(),
        .DelayHit = hit.IsNull() ? AtkInfo::NoDelay : hit["at"].Float(),
        .hitEffObj = hit["effect"].String(),
        .hitEffPoint = ReadPoint(hit["point"], BodyPoint::targetBody),
        .hitSFX = hit["sound"].String(),
        .DelayHitSFX = hit["sound_at"].Float(AtkInfo::NoDelay),
        .isAreaHit = source.Has("area"),
        .AreaHitSize = {source["area"].Float(), AreaHeight},
    };
}

void FitToFigure(ChrController& chr, const Animator& figure) {
    const Vec2 min = figure.Bounds().Min() * ArtUnit, max = figure.Bounds().Max() * ArtUnit;
    chr.posHeadPoint_ = {0, max.y - HeadBelowTop, 0};
    chr.posBodyPoint_ = {0, max.y * 0.45f, 0};
    chr.posMuzzlePoint_ = {max.x * 0.8f, max.y * 0.55f, 0};
    chr.posFront_ = max.x;
    chr.Obj_EffStun = &AddLastingEffect(chr.Owner(), "stun");
    chr.Obj_EffStun->place.offset.y = max.y;

    Object& shadow = chr.Owner().AddChild("Shadow");
    shadow.scale = Vec2((max.x - min.x) * 0.42f);
    shadow.Add<Shadow>(figure);
}

Object* AddAura(Object& mage, const std::string& effect) {
    Object& aura = AddLastingEffect(mage, effect);
    if (auto* animator = aura.Find<Animator>()) animator->layer = WorldLayer::Aura;
    return &aura;
}

void MakeMage(ChrController& chr) {
    Object& mage = chr.Owner();
    chr.SetPlayer(true);
    chr.posMuzzlePoint_ = {1.35f, 1.7f, 0};  // The head of the staff, thrust out.
    chr.Obj_revive = &AddOneShotEffect(mage, "revive");
    chr.Obj_EffRobe5 = AddAura(mage, "robe_5");
    chr.Obj_EffRobe6 = AddAura(mage, "robe_6");
    chr.Obj_EffRobe7 = AddAura(mage, "robe_7");

    chr.TR_RootPlayerUpEff = &mage.AddChild("UpgradeEffects");
    for (int i = 0; i < LevelUpEffects; ++i) AddOneShotEffect(*chr.TR_RootPlayerUpEff, "level_up");
    chr.TR_RootSkillBuffEff = &mage.AddChild("BuffEffects");
    for (const char* buff : {"iceguard", "bufint", "managuard"}) AddLastingEffect(*chr.TR_RootSkillBuffEff, buff);
    for (const char* buff : {"heal", "timereduce"}) AddOneShotEffect(*chr.TR_RootSkillBuffEff, buff);
    for (Vec2 anchor : SoulAnchors) chr.Equip_MobSouls.push_back(&mage.AddChild("SoulAnchor", {.offset = anchor}));
}

// Each copy keeps to a lane and a distance of its own, so that a crowd doesn't stand on one spot.
void MakeMonster(ChrController& chr) {
    Object& monster = chr.Owner();
    monster.scale = chr.OriLocalScale = {-1, 1};
    const float lane = RandomFloat(-0.2f, 0.2f);
    monster.place.offset.y += lane;
    monster.z = lane;
    chr.atkDist_ += RandomFloat(0, 0.9f);
}

Object& BuildFighter(Object& parent, const std::string& id, const Json& content) {
    const Json& source = content["fighters"][id];
    Object& fighter = parent.AddChild(id, {.offset = {0, GroundY}});
    const auto& figure = fighter.Add<Animator>("characters/" + id);
    auto& chr = fighter.Add<ChrController>();
    chr.atkDist_ = source["reach"].Float(4);
    chr.moveSpeed_ = source["speed"].Float(1.8f);
    chr.keepWalking_ = source["walks_for"].Float(1.2f);
    chr.deadRemoveDelay_ = 1.2f;
    for (const Json& attack : source["attacks"].Items()) {
        chr.AtkInfo_List.push_back(ReadAttack(content["attacks"][attack.String()]));
    }
    for (const Json& sound : source["sounds"].Items()) chr.sfxClip_List.push_back(sound.String());

    FitToFigure(chr, figure);
    if (id == "mage") {
        MakeMage(chr);
    } else {
        MakeMonster(chr);
    }
    return fighter;
}

}  // namespace

void RegisterFighters(Engine& engine) {
    const auto content = std::make_shared<Json>(Json::Parse(ReadAsset("fighters.json").value()).value());
    for (const Json::Member& fighter : (*content)["fighters"].Members()) {
        engine.RegisterTemplate(
            "prefab/chr/" + fighter.first,
            [content, id = fighter.first](Object& parent) -> Object& { return BuildFighter(parent, id, *content); });
    }
}
