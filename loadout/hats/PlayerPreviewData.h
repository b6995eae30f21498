#pragma once

#include <string>

#include "platform/math/Math.h"
#include "platform/scene/Asset.h"

class ObjectTemplate;
class Sprite;

// A cosmetic item. The remote hat list rewrites its price and unlock level, going by its code.
class PlayerPreviewData : public Asset {
 public:
  enum class Type { Hat, Top, Bottom, Head };

  Type type = Type::Hat;
  Ref<Sprite> _sprite;
  std::string _title;  // its name in analytics
  int _price = 0;      // stars
  int _code = 0;
  bool _purchase = false;  // owned
  bool _selected = false;  // worn
  bool _lock = false;      // coming soon
  int UnlockLevel = 0;
  // The model, and its pose under a head socket.
  Ref<ObjectTemplate> _Object;
  Vec3 _position{0}, _rotation{0}, _scale{0};
};
