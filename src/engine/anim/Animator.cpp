/*
 * Plays the states of a rig. AnimatorClock advances each live animator once a frame by its own
 * speed, and Advance moves the time, raises the events passed on the way and goes on to the next
 * state where one is named. Every change of state goes through Start, which keeps the old state
 * for blending and counts the start, so that RaiseEvents notices when a handler has switched
 * states.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/Rig.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/draw/ArtFiles.h"

// Advances the live animators once a frame, in the order that they came alive.
class AnimatorClock : public Subsystem {
public:
    void Add(Animator& animator) {
        // The flag keeps an animator from being listed twice when it is disabled and enabled again
        // before the clock has dropped it.
        if (!std::exchange(animator.onClock_, true)) animators_.push_back(&animator);
    }

    void OnAnimate() override {
        // The assignment inside the test clears onClock_ for an animator that drops out, so that
        // Add accepts it again later.
        std::erase_if(animators_,
                      [](Animator* animator) { return !animator || !(animator->onClock_ = animator->IsLive()); });
        Engine& engine = Engine::Current();
        // Event handlers may add to the list; the newcomers wait for the next frame.
        for (std::size_t i = 0, count = animators_.size(); i < count; ++i) {
            Animator* animator = animators_[i];
            // Checked again because a handler run earlier in this loop may have destroyed or
            // disabled it.
            if (!animator || !animator->IsLive()) continue;
            const float seconds = animator->realTime ? engine.time.realDelta : engine.time.delta;
            engine.Guarded([&] { animator->Advance(seconds * animator->speed); });
        }
    }

private:
    std::vector<Handle<Animator>> animators_;
};

bool Animator::RigExists(std::string_view rigName) {
    return ArtJsonExists(rigName);
}

void Animator::SetRig(std::string_view rigName) {
    SetRig(Rig::Load(rigName));
}

// Only a pointer is kept, so the rig must outlive its use here, and it needs at least one state
// for Rewind. Attachments hold part numbers of the old rig and are dropped; hidden_ runs parallel
// to the new parts.
void Animator::SetRig(const Rig& rig) {
    rig_ = &rig;
    attachments_.clear();
    hidden_.clear();
    for (const RigPart& part : rig.parts) hidden_.push_back(part.hidden);
    Rewind();
}

void Animator::Play(std::string_view state) {
    if (const RigState* found = rig_ ? rig_->FindState(state) : nullptr) return Start(*found);
    LogWarning("An animator has no state \"{}\"", state);
}

bool Animator::HasState(std::string_view state) const {
    return rig_ && rig_->FindState(state);
}

const std::string& Animator::StateName() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

float Animator::StateLength() const {
    return state_ ? state_->length : 0;
}

// Time left over at the end of a state is spent in the next. At 0.9 of a state 1 second long, a
// step of 0.3 uses 0.1 there and carries 0.2 over. If a handler starts a state itself, the rest of
// the step is dropped.
void Animator::Advance(float seconds) {
    for (double left = seconds; state_ && left > 0;) {
        const double from = time_, to = time_ + left;
        const bool ends = !state_->loops && !state_->next.empty() && to > state_->length;
        time_ = to;
        if (!RaiseEvents(from, to) || !ends) return;
        left = to - state_->length;
        Start(*rig_->FindState(state_->next));
    }
}

void Animator::ShowPart(std::string_view id, bool shown) {
    for (std::size_t i = 0; i < hidden_.size(); ++i)
        if (rig_->parts[i].id == id) hidden_[i] = !shown;
}

bool Animator::IsPartShown(std::string_view id) const {
    const int part = rig_ ? rig_->FindPart(id) : -1;
    return part >= 0 && !hidden_[part];
}

void Animator::Attach(Object& child, std::string_view partId, Vec2 offset) {
    if (const int part = rig_ ? rig_->FindPart(partId) : -1; part >= 0) attachments_.push_back({&child, part, offset});
}

void Animator::OnEnabled() {
    seed_ = Engine::Current().looksRandom.Next();
    Engine::Current().Get<AnimatorClock>().Add(*this);
}

void Animator::OnDisabled() {
    if (rig_) Rewind();
}

void Animator::Start(const RigState& state) {
    // A state that was left at once never showed, so the blend still starts from the one before it.
    if (time_ > 0) {
        blendState_ = state_;
        blendTime_ = time_;
    }
    state_ = &state;
    time_ = 0;
    // A count rather than a comparison of states, so that restarting the same state is noticed
    // too.
    ++starts_;
}

void Animator::Rewind() {
    Start(rig_->states.front());
    // Start has just set up a blend from the old state; a rewind has to begin without one.
    blendState_ = nullptr;
}

// Raises those in [from, to). False when a handler has started another state.
bool Animator::RaiseEvents(double from, double to) {
    const RigState& state = *state_;
    if (state.events.empty() || !onEvent) return true;
    const unsigned starts = starts_;
    const auto loopAt = [&](double time) { return state.loops ? Cut(time / state.length) : 0; };
    // Visits each loop that the step touches. With a length of 1 and a step from 0.9 to 2.1, loops
    // 0 to 2 are tried, and an event at 0.5 fires once, at 1.5. As the end is left out, an event
    // right on it waits for the next step and isn't raised twice.
    for (auto loop = loopAt(from); loop <= loopAt(to); ++loop) {
        for (const RigState::Event& event : state.events) {
            const double time = double(loop) * state.length + event.time;
            if (time >= from && time < to) onEvent(event.key);
            if (starts_ != starts) return false;
        }
    }
    return true;
}
