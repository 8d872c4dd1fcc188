#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "framework/ecs/Entity.h"
#include "game/systems/AGameSystemAndManagers.h"

namespace stickworks {

class Template;
class WindowQueue;
struct AllCanvases;
struct MainGameCanvasItems;

/// Base of a manager of the HUD or of a window. It lasts one run, while the screens last for all of them. The hub
/// fills the pointers before SetupEvent.
class AUISystemSubManager : public ASystemSubManager {
public:
    AllCanvases* allCanvases = nullptr;
    MainGameCanvasItems* mainGameCanvasItems = nullptr;
    GameFunction* gameFunction = nullptr;
    EntityManager* entityManager = nullptr;
    /// Where a window that the game opens by itself waits for its turn.
    WindowQueue* windowQueue = nullptr;

protected:
    /// Listens, until the manager ends, to something that outlives the run: a widget, a service, the language.
    template <class... Handler>
    void Listen(auto& event, Handler&&... handler) {
        connections.push_back(event.Connect(std::forward<Handler>(handler)...));
    }

    /// A pooled effect on a canvas, for the caller to fill and announce.
    Entity& SpawnEffect(const Template* template_, Transform& parent) const;
    /// Sends diamonds that have already been credited from one screen point to another. The counters show the gain
    /// when they arrive.
    void SpawnGetDiamondEffect(int amount, Transform& parent, const Vector3& from, const Vector3& to) const;
    /// Where a point of the world lies on a screen canvas.
    Vector3 ScreenPointOf(const Vector3& position) const;

private:
    std::vector<Connection> connections;
};

}  // namespace stickworks
