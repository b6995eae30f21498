/*
 * Puts an item's model on a socket, removes models and finds the worn item of a list.
 */
#include "loadout/hats/PlayerPreviewData.h"

#include <array>

#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/SceneObject.h"

namespace {

// Destruction waits for the end of the frame, which has been drawn by then.
void Discard(SceneObject& model) {
  model.SetActive(false);
  Destroy(model);
}

}  // namespace

std::string_view PlayerPreviewData::TypeName() const {
  // The names stand in the order of the Type enumerators, whose values index them.
  constexpr std::array kNames{"Hat", "Top", "Bottom", "Head"};
  return kNames.at(static_cast<size_t>(type));
}

SceneObject& PlayerPreviewData::PutOn(SceneObject& socket) const {
  // The old models go before the new one is made, which becomes a child of the socket too and
  // would otherwise be discarded with them.
  for (SceneObject* worn : socket.Children()) Discard(*worn);
  SceneObject& model = _Object->Instantiate(&socket);
  model.SetLocalPosition(_position);
  model.SetLocalEuler(_rotation);
  model.SetLocalScale(_scale);
  model.SetLayerWithChildren(socket.layer);
  return model;
}

PlayerPreviewData* WornAmong(const std::vector<Ref<PlayerPreviewData>>& items) {
  for (const Ref<PlayerPreviewData>& item : items) {
    if (item->_selected) return item.Get();
  }
  return nullptr;
}

void TakeOff(std::vector<Ref<SceneObject>>& models) {
  for (const Ref<SceneObject>& model : models) {
    if (model) Discard(*model);
  }
  models.clear();
}
