#pragma once

class DualController;
class SceneFrame;

// The duel's interface: the opponent's name, the countdown, the timing bar and the shot button.
void AddDuelScreen(const SceneFrame& frame, DualController& duel);
