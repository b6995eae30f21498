// Short messages over everything else. None of them stops a press.
#pragma once

#include <string_view>

class SceneFrame;
class SceneObject;

// Hidden until a rule shows it; it then goes away by itself.
SceneObject& AddNotice(const SceneFrame& frame, std::string_view term, std::string_view icon);

// The window manager's toast and its network warning.
void AddToastAndNetworkWarning(const SceneFrame& frame);
