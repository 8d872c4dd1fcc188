/*
 * The chosen skins are held in the save as names, in GameStat as pointers, and on each human in
 * its equipment. After a load the save fills the other two, and only then does the system listen
 * for spawned entities. A change passes through onChangeSkin to ChangeSkinData, which writes all
 * three and redraws the humans, while a human spawned later copies from GameStat. An unlock
 * changes the save and is announced, but does not put the skin on.
 */
#include "rules/skins/SkinControllSystem.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "framework/ecs/EntityManager.h"
#include "framework/util/Lists.h"
#include "game/components/HumanComponents.h"
#include "game/data/SkinUnlockRequireInfos.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/world/Layers.h"
#include "ui/skins/SkinViews.h"

namespace stickworks {
namespace {

const Layer humanLayer = Layers::HUMAN;
const Layer mergeAreaHumanLayer = Layers::HUMAN_ON_MERGE_AREA;

// Null means that nothing is worn. A saved name that no skin bears any more gives null as well, so
// that point is simply left bare.
const SkinData* SkinNamed(const std::string& skinName) {
    if (skinName.empty()) return nullptr;
    const auto& skins = Resources().skinDatas;
    const auto found = std::ranges::find(skins, skinName, &SkinData::skinName);
    return found == skins.end() ? nullptr : *found;
}

void SetLayers(SkinWearerComponent& wearer, bool isSeated) {
    for (auto& [point, wearing] : wearer.equipSkinInfos.elementList) {
        wearing.meshRenderer->Object().layer = isSeated ? humanLayer : mergeAreaHumanLayer;
    }
}

}  // namespace

void SkinControllSystem::SetupEvents() {
    gameEvent->onWorkerHold.Add([](WorkerComponent& worker) { ChangeSkinLayer(worker); });
    // The generator is taken from the event and not from the worker, so it does not matter whether
    // the worker's own field has been updated yet.
    gameEvent->onHumanPutGenerator.Add([](WorkerComponent& worker, PowerGeneratorComponent* targetGenerator) {
        ChangeSkinLayer(worker, targetGenerator);
    });
    gameEvent->onSkinUnlock.Assign(this, &SkinControllSystem::SkinUnlock);
    gameEvent->onSkinButtonPushed.Add(this, &SkinControllSystem::ChooseOrUnlockSkin);
    gameEvent->onChangeSkin.Add(this, &SkinControllSystem::ChangeSkinData);
}

void SkinControllSystem::SetupAfterLoadSaveData() {
    const auto& points = Resources().wearingPoints;
    gameStat->currentSkins = {};
    // The saved index is a position in wearingPoints, so reordering that list would move saved
    // skins to other points. An index outside the list is passed over.
    for (const auto& [index, skinName] : Saved().wearingSkins.elementList) {
        if (index >= 0 && index < CountOf(points)) gameStat->currentSkins.Add(points[index], SkinNamed(skinName));
    }
    // Walks the points and not the saved list, because ChangeSkinData writes to that list during
    // the loop.
    for (int index = 0; index < CountOf(points); ++index) {
        const SkinData* skin = SkinNamed(Saved().wearingSkins.ValueOr(index, ""));
        if (skin) ChangeSkinData(*points[index], skin);
    }
    // Connected last: humans spawned earlier have been given their saved skins by the loop above.
    gameEvent->onSpawnedEntity.Add(this, &SkinControllSystem::SetupSkinComponent);
}

// No skin means taking off what is worn. A locked skin is only unlocked by this press, not put on,
// and one already worn is left alone, which spares a save and a redraw.
void SkinControllSystem::ChooseOrUnlockSkin(const WearingPointType& wearingPointType, const SkinData* skinData) {
    if (!skinData) return gameEvent->onChangeSkin(wearingPointType, nullptr);
    if (!IsSkinUnlocked(*skinData)) return SkinUnlock(*skinData);
    if (gameStat->currentSkins.ValueOr(&wearingPointType, nullptr) == skinData) return;
    gameEvent->onChangeSkin(wearingPointType, skinData);
}

void SkinControllSystem::SkinUnlock(const SkinData& skinData) {
    // A second grant of the same skin would pay or count an ad again.
    if (IsSkinUnlocked(skinData)) return;
    SkinButton* button = FindSkinButton(skinData);
    if (!button) return;
    // A requirement may call this after SkinUnlock has returned, so the skin must be a lasting
    // object: it is held by reference.
    const auto unlocked = [this, &skinData] {
        Saved().skinUnlockInfos[skinData.skinName] = true;
        Singleton::Instance().Save();
        gameEvent->onSkinUnlocked(skinData);
    };
    ASkinUnlockRequireInfo& requirement = *button->skinUnlockRequireInfo.data;
    if (requirement.RequireTypeName() != SkinUnlockRequireInfo_LoopDiamond::TYPE_NAME) {
        return requirement.Unlock(*button, *gameStat, *gameEvent, unlocked);
    }
    // Diamonds are saved as they are paid, at once: with the skin marked first, that one write holds both.
    bool isPaid = false;
    Saved().skinUnlockInfos[skinData.skinName] = true;
    // This callback refers to a local variable, so the branch suits only a requirement that calls
    // back before Unlock returns.
    requirement.Unlock(*button, *gameStat, *gameEvent, [&] {
        isPaid = true;
        unlocked();
    });
    // Without payment the mark is taken back and the skin counts as locked again.
    if (!isPaid) Saved().skinUnlockInfos[skinData.skinName] = false;
}

void SkinControllSystem::ChangeSkinData(const WearingPointType& wearingPointType, const SkinData* skinData) {
    gameStat->currentSkins[&wearingPointType] = skinData;
    const int index = IndexOf(Resources().wearingPoints, &wearingPointType);
    Saved().wearingSkins[index] = skinData ? skinData->skinName : "";
    Singleton::Instance().Save();

    entityManager->Foreach<HumanComponentGroup>([&](HumanComponentGroup& human) {
        SkinWearerComponent& wearer = *human.data3;
        // A human without an entry for this point keeps its equipment as it was.
        if (auto* element = wearer.equipSkinInfos.GetElement(&wearingPointType)) element->value.skinData = skinData;
        RenewSkinRendering(wearer, human.data1->targetPowerGenerator != nullptr);
    });
}

void SkinControllSystem::SetupSkinComponent(Entity& entity) {
    WorkerComponent* worker = entity.GetComponent<WorkerComponent>();
    SkinWearerComponent* wearer = entity.GetComponent<SkinWearerComponent>();
    // The event comes for spawned effects too, so whatever is not a human with equipment leaves
    // here.
    if (!worker || !wearer || wearer->equipSkinInfos.Count() == 0) return;
    for (const auto& [point, skin] : gameStat->currentSkins.elementList) {
        if (auto* element = wearer->equipSkinInfos.GetElement(point)) element->value.skinData = skin;
    }
    RenewSkinRendering(*wearer, worker->targetPowerGenerator != nullptr);
    // The redraw sets layers only where a skin is worn; this call covers the bare points as well.
    ChangeSkinLayer(*worker);
}

void SkinControllSystem::ChangeSkinLayer(WorkerComponent& worker) {
    ChangeSkinLayer(worker, worker.targetPowerGenerator);
}

void SkinControllSystem::ChangeSkinLayer(WorkerComponent& worker, PowerGeneratorComponent* targetGenerator) {
    // The pointer is turned into a bool: no generator means not seated.
    if (auto* wearer = worker.owner->GetComponent<SkinWearerComponent>()) SetLayers(*wearer, targetGenerator);
}

void SkinControllSystem::RenewSkinRendering(SkinWearerComponent& wearer, bool isSeated) {
    for (auto& [point, wearing] : wearer.equipSkinInfos.elementList) {
        const SkinData* skin = wearing.skinData;
        Renderer& renderer = *wearing.meshRenderer;
        if (!skin) {
            // The mesh and materials of the last skin stay on the hidden renderer until the next
            // skin replaces them.
            renderer.SetEnabled(false);
            wearing.transform->Object().SetActive(false);
            continue;
        }
        renderer.Object().layer = isSeated ? humanLayer : mergeAreaHumanLayer;
        wearing.transform->Object().SetActive(true);
        renderer.SetEnabled(true);
        renderer.mesh = skin->mesh;
        renderer.materials = skin->materials;
        wearing.transform->SetLocalPosition(skin->localPosition);
        wearing.transform->SetLocalRotation(skin->localRotation);
        wearing.transform->SetLocalScale(skin->localScale);
    }
}

SkinButton* SkinControllSystem::FindSkinButton(const SkinData& skinData) const {
    // Each skin's button is in the list of its own wearing point.
    const auto* infos = skinShopUI ? skinShopUI->buttons.GetElement(skinData.wearingPointType) : nullptr;
    if (infos) {
        // Skins are compared by address, so a copy of a skin's data would not be found.
        const auto found = std::ranges::find(infos->value, &skinData, &SkinButtonInfo::skinData);
        if (found != infos->value.end()) return found->skinButton;
    }
    Log::Error("[SkinControllSystem] The skin {} has no button in the shop.", skinData.skinName);
    return nullptr;
}

}  // namespace stickworks
