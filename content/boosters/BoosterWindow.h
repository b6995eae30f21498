#pragma once

class SceneFrame;

// Gives the player the list of boosters, and the window manager the window in which he draws three of them.
void AddBoosters(const SceneFrame& frame);
