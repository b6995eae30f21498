// The two win screens: first the statistics and the reward, then the hat that the wins add up to.
#pragma once

class SceneFrame;
class SceneObject;

// The first screen comes in three steps, one for each of the roster's level-completed stages.
struct WinScreen {
  SceneObject& root;
  SceneObject& earnings;
  SceneObject& choice;  // the wheel and the two buttons
};

WinScreen AddWinScreen(const SceneFrame& frame);
