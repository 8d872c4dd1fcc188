/*
 * Queues the local services' put-off work as routines and advances each by one step per frame.
 */
#include "platform/desktop/Backstage.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace stickworks {
namespace {

// Takes the action by value, so that the coroutine keeps its own copy until it is stepped.
Routine Once(std::function<void()> action) {
    action();
    co_return;
}

}  // namespace

void Backstage::Later(std::function<void()> answer) {
    Start(Once(std::move(answer)));
}

void Backstage::Step(float deltaTime) {
    frameTime = deltaTime;
    // The list is emptied first, so a routine that starts another does not disturb this loop; the
    // new one waits for the next Step.
    for (Routine& routine : std::exchange(routines, {})) {
        if (routine.Step()) Start(std::move(routine));
    }
}

void Backstage::Write(const std::string& name, std::string_view text) const {
    if (const std::error_code error = ReplaceFile(dataFolder / name, text)) {
        Log::Warning("[Backstage] {} could not be written: {}", name, error.message());
    }
}

}  // namespace stickworks
