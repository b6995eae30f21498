/*
 * Holds the scene builders and at most one pending request. Loading only fills that request
 * through Ask, so the present scene lives on until SwitchIfDue has counted the frames down. That
 * method then destroys the old scene, builds the new one and raises Loaded.
 */
#include "platform/scene/Scenes.h"

#include <algorithm>

#include "platform/scene/Log.h"
#include "platform/scene/RuntimeParts.h"

namespace {

constexpr int kFramesOfProgress = 8;

}  // namespace

void Scenes::Register(std::string path, std::function<void()> build) {
  _scenes.push_back({std::move(path), std::move(build)});
}

void Scenes::WakeFirst(Component& component) { Parts().hierarchy.WakeFirst(component); }

std::string Scenes::NameOf(int index) const {
  const std::string& path = PathOf(index);
  const std::string file = path.substr(path.rfind('/') + 1);
  return file.substr(0, file.rfind('.'));
}

int Scenes::IndexOf(std::string_view name) const {
  for (int index = 0; index < Count(); ++index) {
    if (NameOf(index) == name) return index;
  }
  return -1;
}

bool Scenes::Load(int index) { return Ask(index, 0); }

bool Scenes::Load(std::string_view name) {
  const int index = IndexOf(name);
  if (index < 0) Log::Error("Refused to load the scene \"{}\": the build has none of that name", name);
  return index >= 0 && Load(index);
}

bool Scenes::LoadWithProgress(int index) { return Ask(index, kFramesOfProgress); }

float Scenes::Progress() const {
  // With 8 frames left this gives 0, with 2 left 1 - 2/8 = 0.75.
  return _request ? 1 - static_cast<float>(_request->framesLeft) / kFramesOfProgress : 1;
}

bool Scenes::Ask(int index, int frames) {
  if (!Has(index)) {
    Log::Error("Refused to load scene {}: the build has scenes 0 to {}", index, Count() - 1);
    return false;
  }
  // With 5 frames left, another LoadWithProgress keeps the 5 and a plain Load cuts them to 0.
  _request = Request{index, _request ? std::min(frames, _request->framesLeft) : frames};
  return true;
}

void Scenes::SwitchIfDue() {
  if (!_request || _request->framesLeft-- > 0) return;
  const int index = _request->index;
  Parts().hierarchy.DestroyScene();
  // Cleared between teardown and build: a load requested during teardown is dropped, while one
  // requested during the build or by a Loaded handler stays pending.
  _request.reset();
  _active = index;
  Parts().hierarchy.BuildScene(_scenes[index].build);
  Loaded();
}
