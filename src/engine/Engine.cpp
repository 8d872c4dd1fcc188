/*
 * Keeps the list of loaded scenes and drives them. A frame takes in the input, steps the scenes in
 * the order they were loaded, and only then destroys what was doomed or unloaded, so nothing
 * vanishes while scripts still run.
 */
#include "engine/Engine.h"

#include <cassert>

#include "engine/animation/Animator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Script.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/PointerRouter.h"

namespace stickworks {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(const EngineSetup& setup)
    : assetFolder(setup.assetFolder),
      clock(*setup.clock),
      audio(setup.audio),
      random(setup.seed),
      files(setup.dataFolder),
      pointers(std::make_unique<PointerRouter>()),
      screenSize(setup.screenSize) {
    assert(!current);
    Font::LoadInto(catalog);
    DefineSprites(catalog, assetFolder / "icons");
    // Set last, so the font and sprite loading above can't go through Current().
    current = this;
}

Engine::~Engine() {
    // Later scenes may refer to earlier ones, and all of them to the engine.
    while (!scenes.empty()) {
        // Moved off the list before it is destroyed, so scripts that end with it no longer find it
        // there.
        const std::unique_ptr<Scene> last = std::move(scenes.back());
        scenes.pop_back();
    }
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current);
    return *current;
}

Scene& Engine::LoadScene(const Template& content) {
    // On the list before its content is built, so that content can already find it. The reference
    // stays good when the list grows, as only the pointers move.
    Scene& scene = *scenes.emplace_back(std::make_unique<Scene>(content.name));
    content.Instantiate(scene);
    return scene;
}

void Engine::UnloadScene(const std::string& name) {
    // A name that isn't loaded is ignored.
    if (const Scene* scene = FindScene(name)) unloading.push_back(scene);
}

Scene* Engine::FindScene(const std::string& name) const {
    const auto found = std::ranges::find(scenes, name, &Scene::name);
    return found == scenes.end() ? nullptr : found->get();
}

void Engine::Step(InputFrame frameInput, float deltaTime) {
    input = std::move(frameInput);
    // Before routing, so that widgets and scripts see the same cut touches.
    touchCutoff.Apply(input.touches);
    frameTime = deltaTime;
    time += deltaTime;
    pointers->Route(input);

    // By index: a script may load a scene.
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        // The size is read anew each round, so a scene loaded during the loop is stepped in this
        // same frame.
        if (!scenes[i]->paused) StepScene(*scenes[i]);
    }
    EndFrame();
    files.Step(deltaTime);
}

void Engine::SetScreenSize(Vector2 size) {
    screenSize = size;
    for (const auto& scene : scenes) scene->Live<Canvas>().ForEach([](Canvas& canvas) { canvas.FitScreen(); });
}

// Scripts see this frame's physics, animation follows what scripts have just started, and
// visibility is judged once everything has moved.
void Engine::StepScene(Scene& scene) {
    scene.Service<PhysicsWorld>().Step(frameTime);
    Script::StepAll(scene, frameTime);
    Animator::StepAll(scene, frameTime);
    ParticleSystem::StepAll(scene, frameTime);
    Renderer::ReportVisibility(scene);
}

void Engine::EndFrame() {
    for (const auto& scene : scenes) scene->DestroyDoomed();
    // The queue is emptied first, so an unload requested by a dying script waits for the next
    // frame.
    for (const Scene* ended : std::exchange(unloading, {})) {
        const auto found = std::ranges::find(scenes, ended, &std::unique_ptr<Scene>::get);
        // A scene unloaded twice in a frame is queued twice, and the second entry finds nothing.
        // Addresses are only compared, as the scene may be gone.
        if (found == scenes.end()) continue;
        // Off the list first: its scripts may look at the list as they end.
        const std::unique_ptr<Scene> scene = std::move(*found);
        scenes.erase(found);
    }
}

void Engine::ForEachScript(auto&& visit) {
    for (std::size_t i = 0; i < scenes.size(); ++i) scenes[i]->Live<Script>().ForEach(visit);
}

void Engine::NotifyFocus(bool focus) {
    ForEachScript([focus](Script& script) { script.OnFocusChanged(focus); });
}

void Engine::NotifyPause(bool pause) {
    ForEachScript([pause](Script& script) { script.OnPauseChanged(pause); });
    // After the scripts, so that what they save on pausing is synced too.
    if (pause) files.Sync();
}

void Engine::NotifyQuit() {
    ForEachScript([](Script& script) { script.OnQuit(); });
    files.Sync();
}

}  // namespace stickworks
