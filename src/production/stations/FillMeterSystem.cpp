/*
 * Sets up and charges station meters made of segments, where fillAmount counts the full segments
 * and is also the index of the one being charged. Setup writes that count and the segments' look;
 * charges then add to the current segment until it passes its limit, which moves the count on.
 * Listeners hear of a finished segment first and of a full meter after it.
 */
#include "production/stations/FillMeterSystem.h"

#include "engine/render/Renderer.h"
#include "framework/util/Lists.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "production/batteries/BatteryChargeSystem.h"

namespace stickworks {
namespace {

constexpr float DEBUG_BOOST = 10000;

bool IsFull(const FillMeterComponent& meter) {
    return meter.fillAmount >= CountOf(meter.meterInfos);
}

}  // namespace

void FillMeterSystem::SetupEvents() {
    gameEvent->onFillMeterSetup.Add(&FillMeterSetup);
    gameEvent->onMeterCharge.Add(this, &FillMeterSystem::MeterCharge);
}

void FillMeterSystem::FillMeterSetup(FillMeterComponent& fillMeterComponent, int initFillAmount) {
    std::vector<MeterInfo>& segments = fillMeterComponent.meterInfos;
    // Asking for 7 on 5 segments gives 5, so the count stays a valid index or equals the size,
    // which means full.
    fillMeterComponent.fillAmount = std::clamp(initFillAmount, 0, CountOf(segments));
    for (int i = 0; i < CountOf(segments); ++i) {
        const bool isFilled = i < initFillAmount;
        segments[i].fillRate = isFilled ? 1 : 0;
        segments[i].renderer->SetMaterial(isFilled ? Resources().fillMeterFillMaterial
                                                   : Resources().fillMeterEmptyMaterial);
        segments[i].renderer->properties.Set(FillAmountParam, segments[i].fillRate);
    }
}

void FillMeterSystem::MeterCharge(FillMeterComponent& meter, float chargeAmount) {
    if (IsFull(meter)) return gameEvent->onMeterFilledMaximize(meter);

    MeterInfo& segment = meter.meterInfos[meter.fillAmount];
    segment.fillRate += chargeAmount * (gameStat->debug_isBoostRocket ? DEBUG_BOOST : 1);
    // Strictly greater: with a limit of 10, a charge that reaches exactly 10 shows a full bar, and
    // the next one completes the segment. Any excess is not carried over.
    if (segment.fillRate > segment.fillMax) {
        MeterFill(meter);
    } else {
        segment.renderer->properties.Set(FillAmountParam, segment.fillRate / segment.fillMax);
    }
}

void FillMeterSystem::MeterFill(FillMeterComponent& meter) {
    // The count moves on before the events, so listeners already read the new one.
    meter.meterInfos[meter.fillAmount++].renderer->SetMaterial(Resources().fillMeterFillMaterial);
    gameEvent->onMeterElementFilled(meter);
    if (IsFull(meter)) gameEvent->onMeterFilledMaximize(meter);
}

}  // namespace stickworks
