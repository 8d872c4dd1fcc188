#include "services/GDPRChecker.h"

#include "engine/Engine.h"
#include "services/GDPRDialogManager.h"

namespace stickworks {

void GDPRChecker::Init(std::function<void()> onCompleteGDPRCheck) {
    SceneObject& dialog = Asset<Template>(DIALOG_TEMPLATE)->Instantiate(Engine::Current().MainScene());
    dialog.Get<GDPRDialogManager>()->Init(std::move(onCompleteGDPRCheck), GDPRDialogManager::TargetPlatform::Android);
}

}  // namespace stickworks
