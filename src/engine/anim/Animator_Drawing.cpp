/*
 * Turns the animator's present time into a picture and into measurements of it. PlaceParts is the
 * core: it takes each part's pose from BlendedPose, hangs it on the part's parent and passes
 * opacity and visibility down. Draw places the attached objects from that list, then paints the
 * emitters behind, the parts, and the emitters in front. The loops over the parts need each parent
 * to stand before its children in the rig's list.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/draw/Painter.h"

namespace {

constexpr float BlendSeconds = 0.09f;

}  // namespace

Vec2 Animator::PartPosition(std::string_view id) const {
    const int part = rig_ ? rig_->FindPart(id) : -1;
    return part < 0 ? Vec2(0) : PlaceParts()[part].transform.origin * rig_->scale;
}

Rect Animator::Bounds() const {
    if (!rig_) return {};
    std::vector<Affine> transforms;
    std::vector<bool> shown;
    for (const RigPart& part : rig_->parts) {
        transforms.push_back((part.parent < 0 ? Affine() : transforms[part.parent]) * part.rest.ToParent());
        shown.push_back(!part.hidden);
    }
    return BoxAround(transforms, shown);
}

Rect Animator::PosedBounds() const {
    if (!rig_) return {};
    std::vector<Affine> transforms;
    std::vector<bool> shown;
    for (const Placed& part : PlaceParts()) {
        transforms.push_back(part.transform);
        shown.push_back(part.shown && part.alpha > 0);
    }
    return BoxAround(transforms, shown);
}

Rect Animator::BoxAround(const std::vector<Affine>& transforms, const std::vector<bool>& shown) const {
    // Both corners start at the origin, so the box takes in the rig's origin even when no part
    // reaches it: a part from x 10 to 30 gives 0 to 30. With no part that counts, the box is
    // empty.
    Vec2 min(0), max(0);
    for (size_t i = 0; i < rig_->parts.size(); ++i) {
        const RigPart& part = rig_->parts[i];
        if (part.frames.empty() || !shown[i] || part.additive > 0) continue;
        // The first frame's size stands for all frames. A pivot is a share of that size, so 0.5 of
        // a width of 40 spans -20 to 20 before the transform.
        const Vec2 size = part.frames.front()->size;
        const Rect box = transforms[i].BoundsOf(Rect::Between(-part.pivot * size, (1.f - part.pivot) * size));
        min = glm::min(min, box.Min());
        max = glm::max(max, box.Max());
    }
    return Rect::Between(min * rig_->scale, max * rig_->scale);
}

void Animator::Draw(Painter& painter) {
    if (!rig_) return;
    const std::vector<Placed> placed = PlaceParts();
    // Read before artScale is set to 1 below. Attached objects stand outside the rig's transform,
    // so their offsets need both scales multiplied in.
    const float scale = painter.state.artScale * rig_->scale;
    for (const Attachment& attached : attachments_)
        if (attached.object) attached.object->place.offset = placed[attached.part].transform * attached.offset * scale;

    const Painter::Scope scope(painter);
    // The art scale moves into the transform and is then set to 1, or it would count twice.
    painter.state.transform = painter.state.transform * Affine::From({0, 0}, 0, Vec2(scale));
    painter.state.artScale = 1;
    DrawEmitters(painter, placed, true);
    DrawParts(painter, placed);
    DrawEmitters(painter, placed, false);
}

// Only the new state moves during a blend, as the old one is frozen. At a time of 0.045 s the two
// poses weigh the same.
Pose Animator::BlendedPose(int part) const {
    const Pose pose = rig_->PoseOf(part, *state_, time_);
    if (!blendState_ || time_ >= BlendSeconds) return pose;
    return Pose::Mix(rig_->PoseOf(part, *blendState_, blendTime_), pose, float(time_) / BlendSeconds);
}

std::vector<Animator::Placed> Animator::PlaceParts() const {
    std::vector<Placed> placed;
    placed.reserve(rig_->parts.size());
    for (int i = 0; i < std::ssize(rig_->parts); ++i) {
        const int parentIndex = rig_->parts[i].parent;
        // Opacity multiplies down the tree, so a part at 0.5 on a parent at 0.5 is drawn at 0.25.
        const Placed parent = parentIndex < 0 ? Placed{Affine(), 1, true} : placed[parentIndex];
        const Pose pose = BlendedPose(i);
        placed.push_back({parent.transform * pose.ToParent(), parent.alpha * pose.alpha, parent.shown && !hidden_[i]});
    }
    return placed;
}

// Carries the part's own origin up through each parent to the root. It takes any time of the
// present state and leaves the blend out.
Vec2 Animator::OriginAt(int part, double time) const {
    Vec2 point(0);
    for (; part >= 0; part = rig_->parts[part].parent) point = rig_->PoseOf(part, *state_, time).ToParent() * point;
    return point;
}

void Animator::DrawParts(Painter& painter, const std::vector<Placed>& placed) const {
    for (const int index : rig_->drawOrder) {
        if (!placed[index].shown || placed[index].alpha <= 0) continue;
        const RigPart& part = rig_->parts[index];
        const Painter::Scope scope(painter);
        painter.state.transform = painter.state.transform * placed[index].transform;
        painter.state.opacity *= placed[index].alpha;
        painter.state.additive = part.additive;
        // Frames go round from the part's delay on: at 12 a second, 0.5 s in, four frames show
        // number 6 % 4 = 2. The draw order lists only parts with frames, so the count is not zero.
        const auto frame = Cut<std::size_t>((time_ - part.delay) * part.framesPerSecond) % part.frames.size();
        painter.DrawAbout(*part.frames[frame], part.pivot, part.color * color);
    }
}

void Animator::DrawEmitters(Painter& painter, const std::vector<Placed>& placed, bool behind) const {
    for (std::size_t i = 0; i < rig_->emitters.size(); ++i) {
        const auto& [emitter, part] = rig_->emitters[i];
        if (emitter.behind != behind || !placed[part].shown) continue;
        if (!emitter.state.empty() && emitter.state != state_->name) continue;
        const float delay = rig_->parts[part].delay;
        // A following emitter carries its living particles along with the part. Otherwise each
        // stays where the part was at its birth; the delay is added back because the emitter's
        // clock starts that much later than the state's.
        const auto placeAt = [&](double birthTime) {
            return emitter.follows ? placed[part].transform : Affine::From(OriginAt(part, birthTime + delay));
        };
        emitter.Draw(painter, {time_ - delay, state_->length, state_->loops, seed_ + i, color, placeAt});
    }
}
