// Every audio clip of the game, by name.
#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

// An unknown name throws.
AudioClipPtr ClipNamed(std::string_view name);
const std::vector<AudioClipPtr>& AllClips();
