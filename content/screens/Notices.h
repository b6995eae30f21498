// Short messages over everything else. None of them stops a press.
#pragma once

#include <string_view>

class SceneFrame;
class SceneObject;

// Hidden until a rule shows it; it then goes away by itself.
SceneObject& AddNotice(const SceneFrame& frame, std::string_view term, std::string_view icon);

// While `banner` shows, every notice sits clear of it, so that what it says stays readable.
void KeepNoticesClearOf(SceneObject& banner);

// The window manager's toast and its network warning.
void AddToastAndNetworkWarning(const SceneFrame& frame);
