// A level's way from its home screen through the battle to the win or fail screen and on: builds those
// screens, and wires the managers behind them to each other. Features join in through `Moments`.
#pragma once

class SceneFrame;
struct HomeLayout;
struct LevelDescription;
struct PlayerRig;

void AddLevelLoop(const SceneFrame& frame, const HomeLayout& home, const PlayerRig& rig,
                  const LevelDescription& level);
