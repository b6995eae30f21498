// The window that celebrates a boss's defeat before the win screen opens.
#pragma once

class SceneFrame;

void AddBossDefeat(const SceneFrame& frame);
