#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Asset.h"

class ObjectTemplate;
class SceneObject;
class Sprite;

// A cosmetic item. The remote hat list rewrites its price and unlock level, going by its code.
class PlayerPreviewData : public Asset {
 public:
  enum class Type { Hat, Top, Bottom, Head };

  // The name of its type, for analytics.
  std::string_view TypeName() const;
  // A copy of the model in its pose under `socket`, on the socket's layer. A head wears one hat, so whatever
  // sat there goes.
  SceneObject& PutOn(SceneObject& socket) const;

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

// The first item that is worn, or null.
PlayerPreviewData* WornAmong(const std::vector<Ref<PlayerPreviewData>>& items);
// Destroys the models and forgets them.
void TakeOff(std::vector<Ref<SceneObject>>& models);
