// The stars-for-a-video offer that appears on the home screen from the second chapter on, and drains away.
#pragma once

class SceneFrame;
class SceneObject;

void AddStarOffer(const SceneFrame& frame, SceneObject& front);
