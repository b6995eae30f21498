// A collect effect on an overlay canvas: icons scatter around one point of the world and home on another,
// while a total counts up by what was earned. Saving the total is the scene's business.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "toolkit/values/SharedValues.h"

class Camera;
class ObjectTemplate;
class UiText;

class CollectSystem : public Component {
 public:
  Ref<SceneObject> TargetPoint;
  Ref<SceneObject> StartPoint;
  Ref<ObjectTemplate> ImagePrefab;
  int MaxPoolSize = 20;
  int PoolImageSize = 0;  // the icons of the present effect
  float Radius = 50;      // canvas units
  int EarnNumber = 0;
  float MoveSpeed = 5;  // the share of the way a second
  bool _moveStart = false;
  Ref<KRVIntVariables> TotalScore;
  Ref<KRVIntVariables> LevelScore;
  Ref<UiText> ScoreText, ScoreText2;  // either may be left unset

  std::vector<Ref<SceneObject>> _Images;
  std::vector<Vec2> _firstPoint;    // where each icon scatters to
  std::vector<bool> _TargetArrive;  // whether it has got there
  Vec2 StartpointCache{0};
  Ref<Camera> cam;
  Vec2 StartPointResult{0};
  float elapsedTime = 0;  // of the count-up

  // Starts one effect.
  void MoveStartActivate();
  void UpdateScore(int Value);

  void CreateImageAndSet();
  // Appends a scatter point for each icon; the movement uses the earliest.
  void CalculateRandomPoint();
  void ResetImage();
  void Clearlist();
  void MoveStartNow();

 private:
  void OnStart() override;
  void OnFrame() override;
  Vec2 PointOver(const SceneObject& object) const;
  // True once the icon is on the target.
  bool MoveIcon(int index);
  Routine CountUp(int earned);
};
