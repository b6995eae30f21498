/*
 * Builds the map once at the start. CreateMap walks the areas in order while CreateStop numbers
 * their stops from 1 straight through, gives each its button and marks, and adds the reached ones
 * to the path. Index decides which stops are locked and CurrentStop where the flag stands; the two
 * differ once the level number has passed the last stop. The zoom must follow the build, which
 * sets the field of view it aims for.
 */
#include "meta/saga/SagaMap.h"

#include "core/flow/LoadingBar.h"
#include "core/flow/MenuController.h"
#include "core/flow/SaveLoadManager.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "levelflow/start/UiWindowManager.h"
#include "platform/camera/Spline.h"
#include "platform/math/Numbers.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Find.h"
#include "platform/scene/Log.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Service.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/values/KRV_Math.h"

namespace {

SceneObject& PutOn(SceneObject& stop, const Ref<ObjectTemplate>& piece) {
  SceneObject& copy = piece->Instantiate(&stop);
  copy.SetLocalPosition(Vec3{0});
  return copy;
}

}  // namespace

void SagaMapButton::ChangeScene() {
  // Tested first, since a locked stop is not the current one either and would otherwise get the
  // answer of a won one.
  if (IsLocked) return GetInScene<UiWindowManager>().ShowMessage("LOCKED");
  if (!IsCurrent) return GetInScene<UiWindowManager>().ShowMessage(kWonAlready);
  if (!GetInScene<MenuController>().IsLevelScene(SceneIndex)) return;
  // Leaving a picked ride's win screen for the saved level, as its next button would.
  Remote().IgnorePickLevel = false;
  RecallPooledObjects();
  Service<Scenes>().Load(SceneIndex);
}

// Rises evenly from 0.1 at level 0 to 4 at level 100; level 50 gives 2.05.
float SagaMap::LineRepeatsAt(int level) {
  return KRV_Math::Remap(static_cast<float>(level), 0, 100, 0.1f, 4);
}

void SagaMap::OnStart() {
  CreateMap();
  StartCameraZoom();
}

// Meant for one run per map: CurrentIndex and LinePosition go on from where they stand.
void SagaMap::CreateMap() {
  Index = Test ? TestStartLevelNumber : _saveLoadManager->_OutputSceneIndexNumber;
  _lineMat.textureScale = {1, LineRepeatsAt(Index)};
  const int currentStop = CurrentStop();
  for (const Ref<SagaMapStates>& area : States) {
    for (const Ref<SceneObject>& stop : area->_points) CreateStop(*stop, currentStop);
    // Tested after a whole area, so its later stops appear too, locked. With areas of 10 stops,
    // level 10 builds one area and level 12 builds two.
    if (CurrentIndex >= Index) break;
  }

  const SagaMapStates& current = *States.at(CalculateStatesFromLevelNumber(currentStop));
  CameraFollowPoint->SetPosition(current._centerPoint->Position());
  current.Object().Get<MeshRenderer>().material = _DarkMat;
  CameraEndFOV = current.Fov;
}

int SagaMap::CurrentStop() const {
  const int stops = StopCount();
  // No stops must end here as well, or the remainder below would divide by zero.
  if (Index <= stops || stops == 0) return Index;
  // A save that names no stop's scene still leaves the player at the stop of his level's turn of the cycle.
  const int scene = _saveLoadManager->_CurrentSceneIndex;
  // With 20 stops and no usable scene, level 40 stands at stop 20 (39 % 20 + 1) and level 41 at
  // stop 1.
  return scene >= 1 && scene <= stops ? scene : (Index - 1) % stops + 1;
}

int SagaMap::StopCount() const {
  int stops = 0;
  for (const Ref<SagaMapStates>& area : States) stops += CountOf(area->_points);
  return stops;
}

void SagaMap::CreateStop(SceneObject& stop, int currentStop) {
  ++CurrentIndex;
  SceneObject& button = PutOn(stop, Buttons);
  Ref { PutOn(stop, _text).FindInChildren<UiText>() } -> SetText(ToText(CurrentIndex));
  auto& link = button.Get<SagaMapButton>();
  link.SceneIndex = CurrentIndex;
  link.IsCurrent = CurrentIndex == currentStop;
  // Measured against the level, not the flag: past the last stop nothing is locked, and stops
  // beyond the flag answer as won.
  link.IsLocked = CurrentIndex > Index;
  Ref { button.FindInChildren<UiButton>() } -> Clicked.Add(link, &SagaMapButton::ChangeScene);

  if (link.IsCurrent) PutOn(stop, _CurrentNextScene);
  const bool reached = CurrentIndex <= Index;
  PutOn(stop, reached ? SagaMapCircle : SagaMapLock);
  // The path ends at the last reached stop, and LinePosition counts only the points really set.
  if (!reached) return;
  _splineComputer->SetKind(Spline::Kind::BSpline);
  _splineComputer->SetPoint(LinePosition++, stop.Position());
}

// Compares the number with a running total: with areas of 5 and 8 stops, stop 6 is in area 1,
// since 5 < 6 <= 13.
int SagaMap::CalculateStatesFromLevelNumber(int value) {
  int stopsBefore = 0;
  for (int area = 0; area < CountOf(States); ++area) {
    const int stops = CountOf(States[area]->_points);
    if (value > stopsBefore && value <= stopsBefore + stops) _CalculateStatesFromLevelNumber = area;
    stopsBefore += stops;
  }
  return _CalculateStatesFromLevelNumber;
}

void SagaMap::StartCameraZoom() {
  tween::Field(*mapCamera, mapCamera->fieldOfView, CameraEndFOV, CameraMoveSpeed);
}

// The sprites take turns: three of them give 0, 1, 2, 0. The list must not be empty, or at()
// throws.
void SagaMap::CreateImageFromList(SceneObject& value) {
  Ref {
    PutOn(value, ImagesAroundMission).FindInChildren<UiImage>()
    } -> sprite = ImagesSpriteAroundMission.at(destPoint);
  destPoint = (destPoint + 1) % CountOf(ImagesSpriteAroundMission);
}

void SagaMap::test(int value) { Log::Info("Test Area :{}", CalculateStatesFromLevelNumber(value)); }
