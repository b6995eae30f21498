// The 3D overview of the level run: numbered stops laid over a row of areas, the path through those that the
// player has reached, and a camera that zooms in on the area he is in. Its start step builds it.
#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

class Camera;
class ObjectTemplate;
class SaveLoadManager;
class Spline;
class Sprite;

// One area. Its object also carries the area's mesh.
class SagaMapStates : public Component {
 public:
  std::vector<Ref<SceneObject>> _points;  // its stops, in order
  Ref<SceneObject> _centerPoint;
  float Fov = 50;
};

// One stop's button.
class SagaMapButton : public Component {
 public:
  // At once, and only from the current stop, whose scene is the saved level's: the one that the win screen's
  // next button loads. Any other stop's scene would play under that level's number and label and move the
  // run on from the wrong scene, so a locked stop answers "LOCKED" and a won one sends the player on to the
  // flag. A number that is no level's scene loads nothing either.
  void ChangeScene();

  // The answer of a stop behind the player, and its term.
  static constexpr const char* kWonAlready = "saga.wonAlready";

  int SceneIndex = 0;  // the stop's number
  // Set by the map as it builds the stop.
  bool IsCurrent = false;
  bool IsLocked = false;
};

class SagaMap : public Component {
 public:
  // Every area up to and including the current one.
  void CreateMap();
  void StartCameraZoom();
  // The area that holds that stop, or the last answer when none does.
  int CalculateStatesFromLevelNumber(int value);
  // The stop where the player stands in the run: his level's stop while the level number is a stop's, and
  // past the last stop that of his saved level's scene, since the scenes come round again while the number
  // goes on. Once the map is built, the map shows its flag there and only its button plays.
  int CurrentStop() const;
  // Puts the next decoration there.
  void CreateImageFromList(SceneObject& value);
  void test(int value);
  // How often the path's texture repeats along it at that level.
  static float LineRepeatsAt(int level);

  bool Test = false;  // show `TestStartLevelNumber` in place of the saved level
  int TestStartLevelNumber = 0;
  Ref<SaveLoadManager> _saveLoadManager;
  std::vector<Ref<SagaMapStates>> States;
  Material _DarkMat;  // for the current area

  // What goes on a stop: its button and number, and the marks of the current, a reached and a later one.
  Ref<ObjectTemplate> Buttons, _text, _CurrentNextScene, SagaMapCircle, SagaMapLock;
  Ref<ObjectTemplate> ImagesAroundMission;
  std::vector<Ref<Sprite>> ImagesSpriteAroundMission;

  Ref<Spline> _splineComputer;
  Material _lineMat;

  Ref<Camera> mapCamera;
  Ref<SceneObject> CameraFollowPoint;
  float CameraMoveSpeed = 2;  // seconds of the zoom
  float CameraEndFOV = 50;

  int Index = 0;         // the current level's number
  int CurrentIndex = 0;  // the number of the stop built last
  int destPoint = 0;     // the next decoration
  int LinePosition = 0;  // the next point of the path
  int _CalculateStatesFromLevelNumber = 0;

 private:
  void OnStart() override;

  void CreateStop(SceneObject& stop, int currentStop);
  int StopCount() const;
};
