// The story card of one chapter.
#pragma once

#include <string>

#include "platform/scene/Asset.h"

class Sprite;

class MissionData : public Asset {
 public:
  Ref<Sprite> _sprite;
  std::string _title;
  std::string _Description;  // "{Name}" is filled in by the typewriter
};
