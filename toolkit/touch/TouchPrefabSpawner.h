// Puts the next object of a list under a finger, which then drags it.
#pragma once

#include <vector>

#include "platform/input/ScreenDepth.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class ObjectTemplate;
struct Finger;

class TouchPrefabSpawner : public Component {
 public:
  ::ScreenDepth ScreenDepth;
  Vec3 worldOffset{0};
  Ref<SceneObject> worldRelativeTo;  // when set, the offset is a point of this object
  std::vector<Ref<ObjectTemplate>> Objects;
  int IndexNumber = 0;  // the next template
  bool Activate = false;
  Event<> SpawnObject;
  Event<> ObjectFinished;  // at the last object, and at every request after it
  Ref<SceneObject> _CreatedThisObject;
  std::vector<Ref<SceneObject>> _CreatedObjects;

  Vec3& WorldOffset() { return worldOffset; }
  Ref<SceneObject>& WorldRelativeTo() { return worldRelativeTo; }

  void ActivatedSpawner() { Activate = true; }
  void CreateObject(const Finger& finger);
  void DeselectLastObject(const Finger& finger);
  // Starts the list over. The copies stay in the scene.
  void ResetSettings();
  // Puts the object there at the end of the frame.
  static Routine DelayPosition(Vec3 Pos, Ref<SceneObject> Obje);

 private:
  void SpawnNext(Vec2 screenPoint);
};
