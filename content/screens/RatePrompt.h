// The window that asks for a rating, once the reward of a run's fifth win is paid.
#pragma once

class SceneFrame;

void AddRatePrompt(const SceneFrame& frame);
