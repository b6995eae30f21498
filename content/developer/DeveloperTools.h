// What every scene carries for the developers' sake: the overlay of a development build, and the watch on the
// frame rate.
#pragma once

class SceneFrame;

void AddDeveloperTools(const SceneFrame& frame);
