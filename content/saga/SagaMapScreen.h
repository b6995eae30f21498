// The trail map: the level run laid out in 3D, shown from the win screen's map button. Its own camera takes
// over the screen while it is open, and a button leads back to the win screen.
#pragma once

class SceneFrame;

// Comes after the win screen.
void AddSagaMap(const SceneFrame& frame);
