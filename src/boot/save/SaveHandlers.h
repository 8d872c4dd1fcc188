#pragma once

namespace stickworks {

class SavedHumans;
struct GameEvent;
struct GameStat;

/// Has every change that matters copied into its record and saved at once, and gives the stations their records.
/// Comes after all other subscriptions, so that what is saved is what every handler has left.
void AddSaveHandlers(GameEvent& gameEvent, const GameStat& gameStat, SavedHumans& humans);

}  // namespace stickworks
