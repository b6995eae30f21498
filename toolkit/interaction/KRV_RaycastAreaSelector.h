// Among the colliders that it is handed, selects the selectable one that lies most squarely in view.
#pragma once

#include "platform/scene/Layers.h"
#include "toolkit/interaction/Selectable.h"

class KRV_RaycastAreaSelector : public Component {
 public:
  Ref<SceneObject> _SelectSourceObject;  // direction and distance are measured from it; it is also the sender
  Ref<SceneObject> _SelectHeadObject;    // angle and line of sight are measured from it
  LayerMask lineCastMask;                // what blocks the line of sight
  // Nothing is selected unless the first exceeds the second.
  float LookPercentage = 1;
  float threshold = 0.97f;
  float AngleGrab = 25;  // degrees
  float MaxDistance = 30;
  bool DisableComponent = false;
  Ref<SceneObject> SelectedObject;
  KRVEventGameObject SelectedObjectEvent;
  KRVEventGameObject NotSelectedObjectEvent;
  bool LineCastCheck = false;  // the last line of sight was blocked
  Selection _HitObject;        // the winner of this check
  Selection _PreviousObject;   // and of the one before
  Ref<SceneObject> _Temp;      // the winner's object

  void Check(const std::vector<Ref<Collider>>& selectables);
  // Does nothing while the winner is the same as before.
  void SelectObject(Selection Value, Ref<SceneObject> Obje);

 private:
  Ref<SceneObject> Sender() const { return _SelectSourceObject ? _SelectSourceObject : Ref{Object()}; }
  void FindWinner(const std::vector<Ref<Collider>>& selectables);
  bool CanSee(Vec3 position);
};
