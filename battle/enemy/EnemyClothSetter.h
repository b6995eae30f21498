// Dresses an enemy's model when it wakes: an outfit of separate garments, or a whole model in place of the
// default one. Every flag that is set is applied, the later over the earlier. Unset parts are skipped.
#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

class PositionConstraint;
class SkinnedRenderer;

class EnemyClothSetter : public Component {
 public:
  bool character1 = false, character2 = false, character3 = false, character4 = false, character5 = false,
       character6 = false, character7 = false, character8 = false, character9 = false;
  bool WesternGuy01 = false, WesternGuy02 = false, WesternGuy03 = false, WesternGuy04 = false,
       WesternGuy05 = false, WesternGuy06 = false, WesternGuy07 = false, WesternGuy08 = false,
       WesternGuy09 = false;

  std::vector<Material> bottom1Material, bottom2Material, skin;
  std::vector<Material> topCloseMaterials, topOpenMaterials, topSimpleMaterials;
  Ref<SkinnedRenderer> bottomMesh1, bottomMesh2, skinMesh;
  std::vector<Ref<SkinnedRenderer>> topMeshCloseCSLvl3, topMeshOpenCSLvl2, topMeshSimpleCSLvl2;
  std::vector<Ref<SceneObject>> _hats;

  Ref<SceneObject> WesternGuy01ModelHat, DefaultModel, WesternGuy01Model, WesternGuy01Mesh;
  Ref<SceneObject> WesternGuy02Model, WesternGuy03Model, WesternGuy04Model, WesternGuy05Model,
      WesternGuy06Model, WesternGuy07Model, WesternGuy08Model, WesternGuy09Model;
  Ref<PositionConstraint> parentConstraint;  // source 0 is the default model's, 1 to 5 those of the models

 private:
  void OnWake() override;
  void WearOutfits();
  void ShowModels();
  void ShowModel(Ref<SceneObject> model, int source);
  // For the models that are only a body over the first one's skeleton.
  void ShowBodyOnFirstModel(Ref<SceneObject> body);
  void FollowSource(int source);
};
