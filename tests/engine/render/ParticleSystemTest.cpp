/*
 * Steps particle systems through time and checks how many particles they show and where, without
 * drawing them. The expected values rest on 60 steps to a second.
 */
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace stickworks {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, ABurstPlaysOnceEachTimeItIsEnabledAndLeavesTheDiceAlone) {
    // A copy taken beforehand. If the effect drew from the shared dice, the next values of the two
    // would differ at the end.
    Random untouched = Dice();
    SceneObject& effect = scene.CreateObject("Effect");
    const auto& system = effect.Add<ParticleSystem>(ParticleSettings{.bursts = {{0, 5}, {0.5f, 2}}, .lifetime = 2});
    for (int use = 0; use < 2; ++use) {
        Step();
        EXPECT_THAT(system.Looks(), SizeIs(5));
        // After 1.5 seconds the burst at 0.5 has gone off and the first five, with 2 seconds to
        // live, are still there. IsPlaying is false all the same, so it does not wait for the last
        // particle.
        Step(90);
        EXPECT_THAT(system.Looks(), SizeIs(7));
        EXPECT_FALSE(system.IsPlaying());
        effect.SetActive(false);
        // Enabling plays the bursts anew, and the count of 5 rather than 12 shows that the old
        // particles are gone.
        effect.SetActive(true);
    }
    EXPECT_EQ(Dice().Value(), untouched.Value());
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheSystemsBelowAndWhatIsInTheAirLivesOn) {
    SceneObject& chimney = scene.CreateObject("Chimney");
    auto& top = chimney.Add<ParticleSystem>(ParticleSettings{.playOnEnable = false});
    const auto& smoke = chimney.AddChild("Smoke").Add<ParticleSystem>(
        ParticleSettings{.rate = 10, .loop = true, .playOnEnable = false});
    Step(30);
    EXPECT_THAT(smoke.Looks(), IsEmpty());

    top.Play();
    Step(200);
    // Ten a second, each living one second, settle at about ten.
    EXPECT_NEAR(smoke.Looks().size(), 10, 1);
    top.Stop();
    Step(30);
    EXPECT_NEAR(smoke.Looks().size(), 5, 1);
    // With the 30 steps before it makes 61, just over the second that the youngest particle lives.
    Step(31);
    EXPECT_THAT(smoke.Looks(), IsEmpty());
}

TEST_F(ParticleSystemTest, ParticlesFlyAndChangeAndFollowTheirObjectOnlyInLocalSpace) {
    for (const bool local : {false, true}) {
        SceneObject& jet = scene.CreateObject("Jet");
        // Tips the object's up axis, along which particles leave, onto +z.
        jet.transform.SetRotation(Euler(90, 0, 0));
        const auto& system = jet.Add<ParticleSystem>(ParticleSettings{.bursts = {{0, 1}},
                                                                      .coneAngle = 0,
                                                                      .localSpace = local,
                                                                      .lifetime = 2,
                                                                      .speed = 3,
                                                                      .gravity = 2,
                                                                      .size = 4,
                                                                      .sizeOverLife = Curve::Lines({{0, 1}, {1, 0}}),
                                                                      .colorOverLife = {Color(1), Color(0)}});
        Step(60);
        jet.transform.SetPosition({10, 0, 0});

        const ParticleSystem::Look look = system.Looks().at(0);
        // After one second: 3 units along z at speed 3, and half of 2 times 1 squared down.
        // Gravity pulls down the world's y, not the tipped object's. Size and alpha are halfway
        // through a life of 2 seconds.
        EXPECT_THAT(look.position, IsAt({local ? 10 : 0, -1, 3}, 0.05f));
        EXPECT_NEAR(look.size, 2, 0.01f);
        EXPECT_NEAR(look.color.a, 0.5f, 0.01f);
    }
}

}  // namespace
}  // namespace stickworks
