// The windows that can come before a level: the pick of a premium level, and the community pages.
#pragma once

class SceneFrame;

void AddPreLevelWindows(const SceneFrame& frame);
