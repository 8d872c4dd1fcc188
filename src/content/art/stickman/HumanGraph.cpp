#include "content/art/stickman/HumanGraph.h"

#include "content/art/stickman/Motions.h"

namespace stickworks {
namespace {

constexpr NameId SPEED = "Speed";
constexpr NameId STAMINA = "Stamina";
constexpr NameId CONTROLLER = "WorkAnimController";

constexpr float BREATH_SECONDS = 0.55f;

using WorkMotion = Pose (*)(float phase, float tired);

/// How fast a clip plays at a work speed: 1 at the 2 of a new human, and never 3.5, beyond which limbs would strobe.
float Pace(float speed) {
    return speed > 0 ? 3.5f * speed / (speed + 5) : 0;
}

float Stillness(const AnimationParameters& parameters) {
    return Ramp(parameters[SPEED], 0.7f, 0.05f);
}

/// He sags as his stamina runs out, and stays so while he rests, until just before he starts again.
float Tiredness(const AnimationParameters& parameters) {
    return std::max(Ramp(parameters[STAMINA], 0.2f, 0), Stillness(parameters) * Ramp(parameters[STAMINA], 1, 0.85f));
}

float Frenzy(const AnimationParameters& parameters) {
    return Ramp(parameters[SPEED], 6, 16);
}

AnimationState Looped(std::string name, float seconds, const Motion& motion) {
    return {.name = std::move(name), .clip = Perform(AnimationClip::Loop(seconds), motion), .staggered = true};
}

AnimationState Single(std::string name, float seconds, const Motion& motion) {
    return {std::move(name), Perform(AnimationClip::Once(seconds), motion)};
}

/// Work at the pace of "Speed", with the wild face of a boost and the slump of a spent worker mixed in. Without a
/// motion to rest in, he stops wherever the machine does.
AnimationState Work(std::string name, const AnimationClip& cycle, WorkMotion work, const Motion& rest = {}) {
    const AnimationClip breath = AnimationClip::Loop(BREATH_SECONDS);
    const auto wild = [](float) { return Pose{.face = {1.25f, 1, 1}}; };

    AnimationState state{.name = std::move(name),
                         .clip = Perform(cycle, [work](float phase) { return work(phase, 0); }),
                         .speed = [](const AnimationParameters& parameters) { return Pace(parameters[SPEED]); },
                         .staggered = true};
    state.blends.push_back({Perform(cycle, wild, BodyPart::Face), Frenzy});
    state.blends.push_back({Perform(cycle, [work](float phase) { return work(phase, 1); }), Tiredness});
    if (rest) state.blends.push_back({Perform(breath, rest), Stillness, true});
    state.blends.push_back({Perform(breath, Motions::Pant, BodyPart::HeadAndFace), Tiredness, true});
    return state;
}

AnimationState Swinging() {
    AnimationState state = Work("Swing", AnimationClip::Once(1), Motions::Swing);
    state.scrub = [](const AnimationParameters& parameters) { return 0.5f + 0.5f * parameters[CONTROLLER]; };
    return state;
}

AnimationState Hammering() {
    AnimationState state = Looped("RepairUsedHammer", 0.8f, Motions::Hammer);
    state.clip.Mark(Motions::HAMMER_BLOW_PHASE * state.clip.Length());
    // The controller is 0.5 for a human of the first level.
    state.speed = [](const AnimationParameters& parameters) { return Pace(4 * parameters[CONTROLLER]); };
    return state;
}

}  // namespace

AnimationGraphRef MakeHumanGraph() {
    using namespace Motions;
    const auto cycle = AnimationClip::Loop;
    return MakeGraph(
        {Looped("Idle", 10, Idle),
         Looped("Falling", 0.4f, Fall),
         Single("Grounding", 0.5f, Land),
         Looped("Pinched", 1.2f, Dangle),
         Looped("Glad0", 0.7f, JumpForJoy),
         Looped("Glad1", 0.8f, Dance),
         Looped("BlowingForward", 1, Fly),
         Single("Jumping", 1, Somersault),
         Looped("RunToUFO", 0.36f, Sprint),
         Hammering(),
         Looped("ShittingIdle", 10, Sit),
         // Rowers keep time.
         {"Padding", Perform(cycle(1.1f), Row)},
         Looped("Hanging", 3, Hang),
         Looped("Floating", 3.5f, Float),
         Work("Bicycle", cycle(0.8f), Pedal),
         Work("Run", cycle(0.68f), Run, RestFromRun),
         Work("Pump", cycle(0.9f), Pump),
         Work("Seesaw", cycle(1.5f), Seesaw),
         Work("Push", cycle(1), Push, RestFromPush),
         Swinging(),
         Work("Crank", cycle(0.9f), TurnCrank),
         Work("ConveyorHandle", cycle(0.9f), TurnConveyor),
         Work("Fan", cycle(0.75f), Fan)},
        {{"Falling", "Grounding", When::Triggered("Grounding"), 0.04f}, {"Grounding", "Idle", When::Ended(), 0.25f}},
        {{SPEED, 1}, {STAMINA, 1}, {CONTROLLER, 0}});
}

}  // namespace stickworks
