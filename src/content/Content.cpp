#include "content/Content.h"

#include "boot/config/ResourcesLoader.h"
#include "content/MainScene.h"
#include "content/art/Sounds.h"
#include "content/art/stickman/StickMan.h"
#include "content/screens/hud/GainEffects.h"
#include "content/stage/Stage.h"
#include "content/templates/Batteries.h"
#include "content/templates/Humans.h"
#include "engine/scene/Template.h"
#include "services/GDPRChecker.h"
#include "services/GDPRDialogManager.h"

namespace stickworks {
namespace {

void DefineTemplate(Catalog& catalog, const std::string& name, Template::Build build) {
    catalog.Define<Template>(name, [name, build] { return std::make_shared<Template>(name, build); });
}

}  // namespace

void DefineContent(Catalog& catalog) {
    DefineResourcesData(catalog);
    DefineSounds(catalog);
    DefineStickMan(catalog);
    DefineBatteries(catalog);
    DefineStage(catalog);
    DefineHumans(catalog);
    screens::DefineGainEffects(catalog);
    DefineTemplate(catalog, GDPRChecker::DIALOG_TEMPLATE, [](SceneObject& root) { root.Add<GDPRDialogManager>(); });
    DefineTemplate(catalog, "Main", BuildMainScene);
}

}  // namespace stickworks
