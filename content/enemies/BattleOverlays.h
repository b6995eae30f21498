#pragma once

class SceneFrame;

// Gives the frame's window manager what it puts over a running level: the boss's title, the two booster
// tutorials, and the puff of dust with which a tap on the town answers before the battle.
void AddBattleOverlays(const SceneFrame& frame);
