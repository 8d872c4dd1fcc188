#pragma once

// The stage's part of the save record: which machines are locked, and how far each area has grown.
namespace stickworks {

class GameEnvironment;
struct GameStat;

/// Records a stage that has just been built: its locks as they stand, and only its first area open. Does not save.
void InitializeSavedStage(const GameEnvironment& stage);
/// Brings a stage that has just been built to the recorded state, and the camera to the furthest point that has been
/// opened. The record gains entries for what is new on the stage and loses those for what is gone.
void LoadSavedStage(GameStat& gameStat);

}  // namespace stickworks
