#pragma once

class SceneFrame;

// The card with which the frame's roster opens each later chapter. The stories are
// assets/tables/stories.json.
void AddStoryCard(const SceneFrame& frame);
