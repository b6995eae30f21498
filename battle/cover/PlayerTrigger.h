// A cover point, on its trigger volume. It seats the player when he walks in, owns the cameras of that cover,
// and turns his touches into leaning out, firing and ducking back.
#pragma once

#include "platform/physics/Listeners.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class PitchYawController;
class PlayerController;

class PlayerTrigger : public Component, public TriggerListener {
 public:
  bool DisableSetForCamera = false;  // leaves the camera's limits alone
  // The limits of the view in cover, in degrees; the start step takes them from `_pitchYaw`.
  float _pitchMinView = 1, _pitchMaxView = 1, _yawMinView = 1, _yawMaxView = 1;
  // The limits while aiming.
  float _pitchMinZoom = 1, _pitchMaxZoom = 1, _yawMinZoom = 1, _yawMaxZoom = 1;
  float _zoomSensetive = 0.1f;
  float _LookSensetive = 0.2f;
  bool _LeftTurn = false;  // a left-hand cover
  Ref<SceneObject> _pivotPoint;
  Ref<PlayerController> _playerController;  // known once he has arrived
  Ref<SceneObject> _LookingCamera;
  Ref<SceneObject> _ShootingSniperCamera;
  Ref<SceneObject> DeadEyeCamera;
  Ref<SceneObject> _ShootingPistolCamera;
  Ref<PitchYawController> _pitchYaw;
  Ref<SceneObject> _playerPosition;  // the seat
  Event<> EnterArea;
  bool _playerEnterArea = false;  // never cleared

  void RecordDefaultViewCamera();

  // The touch going down and coming up.
  void DownFunc();
  void UpFunc();
  void Fire();
  // Ducks back at once.
  void DisableShootAim();

  // The camera that leaning out takes: the scope's with the rifle in hand, else the pistol's.
  SceneObject& AimCamera() const;
  void ShootingStartCamActive();
  void LookingStartCamActive();
  // The cover view without the focus button.
  void DisableAllSettings();
  // He walks on: closes an aim view that is still up, and gives up the camera.
  void Leave();
  void SetZoomCamera();
  void SetViewCamera();
  void ZoomCameraLayerDelay();

 private:
  void OnStart() override { RecordDefaultViewCamera(); }
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  void TakeAimCamera();
  void DuckBack();
  // What ducking back and the last bullet have in common.
  void LeaveAimView();
  void SetSensitivity(float degreesPerPoint);
  void SetLimits(float pitchMin, float pitchMax, float yawMin, float yawMax);
  Routine HideWeaponsAfter(float seconds);
};
