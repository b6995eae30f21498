/*
 * Applies the chosen flags once, on waking. Garment outfits go on first, from a table of mesh,
 * material, skin and hat indices; whole models follow and hide the default model. Each applied
 * flag also raises one source of the position constraint to weight 1. Nothing here lowers a weight
 * again, so flags with different sources leave several at 1.
 */
#include "battle/enemy/EnemyClothSetter.h"

#include "platform/animation/PositionConstraint.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Visibility.h"

namespace {

const Vec3 kSeventhHatPosition{0.0045f, 0.1426f, -0.0016f};
constexpr float kNinthHatScale = 1.1414f;

struct Garment {
  Ref<SkinnedRenderer> mesh;
  // Refers to the setter's own list instead of copying it, so a garment must not outlive the
  // setter.
  const std::vector<Material>& materials;
  int material;

  void PutOn() const {
    if (!mesh) return;
    mesh->SetEnabled(true);
    // An index outside the list throws. The mesh is checked first, so a garment without a mesh
    // never gets as far as its material.
    mesh->material = materials.at(material);
  }
};

struct Outfit {
  bool worn;
  Garment bottom;
  int skin;
  Garment top;
  int hat;
};

template <class T>
Ref<T> ElementOrNone(const std::vector<Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index] : nullptr;
}

}  // namespace

void EnemyClothSetter::OnWake() {
  // These two meshes are also real garments, so they are switched off before the outfits, which
  // may switch them on again. The other order would undress the enemy.
  for (const Ref<SkinnedRenderer>& placeholder : {bottomMesh1, ElementOrNone(topMeshCloseCSLvl3, 0)}) {
    if (placeholder) placeholder->SetEnabled(false);
  }
  WearOutfits();
  ShowModels();
}

void EnemyClothSetter::WearOutfits() {
  const auto bottom1 = [this](int material) { return Garment{bottomMesh1, bottom1Material, material}; };
  const auto bottom2 = [this](int material) { return Garment{bottomMesh2, bottom2Material, material}; };
  const auto closed = [this](int mesh, int material) {
    return Garment{ElementOrNone(topMeshCloseCSLvl3, mesh), topCloseMaterials, material};
  };
  const auto open = [this](int mesh, int material) {
    return Garment{ElementOrNone(topMeshOpenCSLvl2, mesh), topOpenMaterials, material};
  };
  const auto simple = [this](int mesh, int material) {
    return Garment{ElementOrNone(topMeshSimpleCSLvl2, mesh), topSimpleMaterials, material};
  };
  // The character5 row, for example, takes the first bottom mesh with material 0, skin 3, the
  // first open top with material 1, and hat 0. The garments of all nine rows are built even when
  // not worn, so a missing mesh must give null here and not throw.
  const Outfit outfits[] = {
      {character1, bottom1(0), 0, closed(0, 0), 0},  //
      {character2, bottom1(1), 1, closed(1, 1), 1},  //
      {character3, bottom2(1), 1, closed(1, 2), 2},  //
      {character4, bottom2(0), 2, open(0, 0), 3},    //
      {character5, bottom1(0), 3, open(0, 1), 0},    //
      {character6, bottom1(1), 4, open(0, 2), 1},    //
      {character7, bottom1(0), 0, simple(1, 0), 2},  //
      {character8, bottom2(2), 1, simple(0, 1), 3},  //
      {character9, bottom2(3), 2, simple(1, 1), 0},
  };
  // Rows don't undo one another. With character1 and character4 both set, the bottoms, tops and
  // hats of both are shown, while the shared skin mesh keeps the later one's material.
  for (const Outfit& outfit : outfits) {
    if (!outfit.worn) continue;
    outfit.bottom.PutOn();
    if (skinMesh) skinMesh->material = skin.at(outfit.skin);
    outfit.top.PutOn();
    Show(ElementOrNone(_hats, outfit.hat));
    FollowSource(0);
  }
}

void EnemyClothSetter::ShowModels() {
  if (WesternGuy01) {
    // The first model's skeleton and its mesh are separate objects, because the body-only models
    // below use the skeleton without the mesh.
    Show(WesternGuy01Mesh);
    ShowModel(WesternGuy01Model, 1);
  }
  if (WesternGuy02) ShowModel(WesternGuy02Model, 2);
  if (WesternGuy03) ShowModel(WesternGuy03Model, 3);
  if (WesternGuy04) ShowModel(WesternGuy04Model, 4);
  if (WesternGuy05) ShowModel(WesternGuy05Model, 5);
  if (WesternGuy06) ShowBodyOnFirstModel(WesternGuy06Model);
  if (WesternGuy07) {
    ShowBodyOnFirstModel(WesternGuy07Model);
    Show(WesternGuy01ModelHat);
    if (WesternGuy01ModelHat) WesternGuy01ModelHat->SetLocalPosition(kSeventhHatPosition);
  }
  if (WesternGuy08) ShowBodyOnFirstModel(WesternGuy08Model);
  if (WesternGuy09) {
    ShowBodyOnFirstModel(WesternGuy09Model);
    // Only the hat's size changes; whether it is shown stays as it was.
    if (WesternGuy01ModelHat) WesternGuy01ModelHat->SetLocalScale(kNinthHatScale);
  }
}

void EnemyClothSetter::ShowModel(Ref<SceneObject> model, int source) {
  Hide(DefaultModel);
  Show(model);
  FollowSource(source);
}

void EnemyClothSetter::ShowBodyOnFirstModel(Ref<SceneObject> body) {
  // Runs after the WesternGuy01 step, so a body-only model wins when both flags are set: the mesh
  // shown there is hidden again.
  Hide(WesternGuy01Mesh);
  ShowModel(WesternGuy01Model, 1);
  Show(body);
}

void EnemyClothSetter::FollowSource(int source) {
  // The constraint may be unset, but when it is there it must hold this source, or at() throws.
  if (parentConstraint) parentConstraint->sources.at(source).weight = 1;
}
