/*
 * Fills the catalog by passing it to the define function of each subject in turn, and adds the
 * consent dialog and the main scene itself. The templates are stored as functions to run later, so
 * a build function may use assets that are defined after it.
 */
#include "content/Content.h"

#include "boot/config/ResourcesLoader.h"
#include "content/MainScene.h"
#include "content/art/Parts.h"
#include "content/art/Sounds.h"
#include "content/art/skins/Skins.h"
#include "content/art/stickman/StickMan.h"
#include "content/map/PlanetMap.h"
#include "content/screens/hud/GainEffects.h"
#include "content/screens/shop/BundleIcons.h"
#include "content/screens/shop/Offers.h"
#include "content/screens/shop/SkinShopTab.h"
#include "content/spin/SpinCourse.h"
#include "content/stage/Stage.h"
#include "content/templates/Batteries.h"
#include "content/templates/Feedback.h"
#include "content/templates/Humans.h"
#include "content/templates/Stations.h"
#include "content/templates/balloons/Balloons.h"
#include "services/GDPRChecker.h"
#include "services/GDPRDialogManager.h"

namespace stickworks {

void DefineContent(Catalog& catalog) {
    DefineResourcesData(catalog);
    DefineSounds(catalog);
    DefineStickMan(catalog);
    DefineSkins(catalog);
    DefineBatteries(catalog);
    DefineStationParts(catalog);
    DefineStage(catalog);
    DefinePlanetMap(catalog);
    DefineHumans(catalog);
    DefineBalloons(catalog);
    DefineFeedback(catalog);
    DefineSpin(catalog);
    screens::DefineGainEffects(catalog);
    screens::DefineOfferPreview(catalog);
    screens::DefineBundleIcons(catalog);
    screens::DefineSkinButton(catalog);
    // Registered under the checker's own constant, so that the name is written in one place.
    DefineTemplate(catalog, GDPRChecker::DIALOG_TEMPLATE, [](Part root) { root.Add<GDPRDialogManager>(); });
    // The scene is built when this template is, by which time the definitions above have been
    // made.
    DefineTemplate(catalog, "Main", [](Part root) { BuildMainScene(root.Object()); });
}

}  // namespace stickworks
