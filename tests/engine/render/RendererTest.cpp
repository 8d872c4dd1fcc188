/*
 * Moves a mesh past a camera and checks, after a step at each position, what the renderer reports
 * and which changes a listener on the same object has heard.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace stickworks {
namespace {

struct Lookout : Attachment, IVisibilityListener {
    void OnVisibilityChanged(bool visible) override { changes.push_back(visible); }

    std::vector<bool> changes;
};

using RendererTest = EngineTest;

TEST_F(RendererTest, AListenerHearsOnceWhenItsBoundsEnterAndLeaveTheViewOfAllCameras) {
    Camera& camera = scene.CreateObject("Camera").Add<Camera>();
    SceneObject& balloon = scene.CreateObject("Balloon");
    // Two corners and no triangles are enough, because visibility goes by the bounds, here one
    // unit to each side of the balloon: at -4 they reach to -3 and show, at 5 they begin at 4 and
    // do not.
    const std::vector<Vertex> corners{{.position = -ONE}, {.position = ONE}};
    const auto& renderer =
        balloon.Add<Renderer>(std::make_shared<Mesh>(corners, std::vector<std::uint32_t>()), nullptr);
    const auto& changes = balloon.Add<Lookout>().changes;

    // The view is 3.2 to each side at this depth.
    for (const auto& [x, visible] : {std::pair(-9, false), {-4, true}, {0, true}, {5, false}, {9, false}, {0, true}}) {
        balloon.transform.SetPosition({x, 0, 10});
        Step();
        EXPECT_EQ(renderer.IsVisible(), visible) << x;
    }
    camera.layers = {Layer{3}};
    Step();
    EXPECT_EQ(changes, std::vector({true, false, true, false}));
}

}  // namespace
}  // namespace stickworks
