/*
 * Sets up who the player is: a character manager, a hat list, and two sets of bodies held by one
 * CharacterPreview, one set on the player's rig and one on a figure in a separate studio.
 * AddWardrobe makes the manager first, because the preview takes its character list from it, then
 * the studio, and then adds the hats and the player's own bodies to that same preview. Both
 * figures can therefore follow one choice.
 */
#include "content/wardrobe/Wardrobe.h"

#include "battle/player/PlayerController.h"
#include "content/Layers.h"
#include "content/figures/FirstPersonArms.h"
#include "content/models/Guns.h"
#include "content/player/PlayerRig.h"
#include "content/scenes/SceneFrame.h"
#include "content/wardrobe/HatRack.h"
#include "content/wardrobe/Heroes.h"
#include "core/economy/MoneyController.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/characters/CharacterManager.h"
#include "loadout/characters/CharacterPreview.h"
#include "loadout/hats/PlayerPreviewButtonCreater.h"
#include "loadout/weapons/WeaponManager.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "toolkit/events/StepRelays.h"

namespace {

// Far from the level and from the gun shop's preview, which shares its layer.
constexpr Vec3 kStudioPosition{200, -300, 0};

// Every body starts switched off, and body i wears look i, an order that DressPlayer relies on.
std::vector<Ref<SkinnedRenderer>> AddBodies(const Figure& figure, const Heroes& heroes) {
  std::vector<Ref<SkinnedRenderer>> bodies;
  for (const Look look : heroes.looks) {
    bodies.push_back(AddBody(figure, look));
    bodies.back()->Object().SetActive(false);
  }
  return bodies;
}

CharacterPreview& AddStudio(const SceneFrame& frame) {
  SceneObject& studio = frame.root.AddChild("CharacterStudio", kStudioPosition);
  studio.layer = layers::kPreview;
  // Switched off before its enable events are added, so these wait until the studio is shown.
  studio.SetActive(false);
  const Figure figure = BuildSkeleton(studio.AddChild("Figure"));
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Showcase", FigureClip(Motion::Showcase));
  figure.animator->SetGraph(graph);
  figure.root->SetLocalEuler({0, -18, 0});

  auto& gun = figure.rightHandSocket->Add<MeshRenderer>();
  auto& weapons = frame.Manager<WeaponManager>();
  // Asks for the selected pistol at each showing, so that a gun chosen in the meantime turns up in
  // his hand.
  studio.Add<OnEnableEvent>().OnEnableEvents.Wire(
      weapons, [&] { gun.mesh = GunNamed(weapons.SelectedPistolIndex).mesh; });

  auto& preview = studio.Add<CharacterPreview>();
  preview._cowboyPreview = AddBodies(figure, frame.catalog.Get<Heroes>());
  preview._BodyManDefaultPreview = AddGunBelt(figure);
  preview._hatParentPreview = figure.hatSocket;
  // A hat may have been won since it was last shown.
  studio.Get<OnEnableEvent>().OnEnableEvents.Wire(preview, &CharacterPreview::CreateHatsPreview);
  return preview;
}

void DressPlayer(CharacterPreview& preview, const PlayerRig& rig, const Heroes& heroes) {
  preview._cowboyPlayer = AddBodies(rig.figure, heroes);
  preview._BodyManDefaultPlayer = AddGunBelt(rig.figure);
  preview._hatParentPlayer = rig.figure.hatSocket;

  // The first-person sleeves follow whichever body comes on.
  SkinnedRenderer& arms = *rig.controller->_armMesh;
  for (size_t i = 0; i < heroes.looks.size(); ++i) {
    // The bodies are still off here, so the handler is in place before the first of them comes on.
    // The closure copies its look, as the loop variable is gone by then.
    auto& shown = preview._cowboyPlayer[i]->Object().Add<OnEnableEvent>();
    shown.OnEnableEvents.Wire(arms, [&arms, look = heroes.looks[i]] { DressArms(arms, look); });
  }
}

CharacterManager& AddCharacters(const SceneFrame& frame, PlayerController& player) {
  const auto& heroes = frame.catalog.Get<Heroes>();
  auto& manager = frame.Manager<CharacterManager>();
  manager.characterDatas = heroes.characters;
  manager._playerController = player;
  manager._moneyController = frame.Manager<MoneyController>();
  manager.IncreaseHealth = heroes.healthStep;
  manager.IncreaseAimSpeed = heroes.aimStep;
  manager.IncreaseReloadSpeed = heroes.reloadStep;
  player._characterManager = manager;
  frame.Manager<UiWindowManager>()._characterManager = manager;
  return manager;
}

PlayerPreviewButtonCreater& AddHatList(const SceneFrame& frame) {
  auto& list = frame.Manager<PlayerPreviewButtonCreater>();
  list.SaveName = "Hat";
  list._Datas = frame.catalog.Get<HatRack>().hats;
  // Loading waits for the awake event, by which time the save name and the hats are set.
  list.Object().Add<AwakeEvent>().AwakeEvents.Wire(list, &PlayerPreviewButtonCreater::LoadIndex);
  frame.Manager<UnlockController>()._playerPreviewButtonCreater_Hats = list;
  return list;
}

}  // namespace

void AddWardrobe(const SceneFrame& frame, const PlayerRig& rig) {
  CharacterManager& manager = AddCharacters(frame, *rig.controller);
  CharacterPreview& preview = AddStudio(frame);
  manager._characterPreview = preview;
  preview._characterDatas = manager.characterDatas;
  preview._Hats = AddHatList(frame)._Datas;
  DressPlayer(preview, rig, frame.catalog.Get<Heroes>());
  // The studio, which owns the preview, is switched off, so the call hangs on the manager's
  // object. It is wired last, once both figures have their bodies, belts and hat sockets.
  manager.Object().Add<StartEvent>().StartEvents.Wire(preview, &CharacterPreview::SetCharacterInLevelStart);
}
