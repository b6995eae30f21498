/*
 * Dresses two parallel figures by switching the models of a list on and off and hanging a hat on
 * each figure's hat parent. The checked operations pick one model and then decide whether the
 * shared default body shows under it. Each hat operation empties its figure's list before it puts
 * a hat on, so hats do not pile up.
 */
#include "loadout/characters/CharacterPreview.h"

#include <algorithm>

#include "loadout/characters/CharacterData.h"
#include "loadout/hats/PlayerPreviewData.h"
#include "platform/math/Numbers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr int kModelWithOwnBody = 3;

bool HasModel(int index) { return index >= 0 && index < CharacterPreview::kModelCount; }

void ActivateOnly(const std::vector<Ref<SkinnedRenderer>>& models, int index) {
  // An index that matches no model hides them all: -1 through ChangePreview leaves none active, as
  // only ShowPreview and ShowPlayer check the range.
  for (int i = 0; i < CountOf(models); ++i) models[i]->Object().SetActive(i == index);
}

}  // namespace

void CharacterPreview::ShowPreview(int index) {
  if (!HasModel(index)) return;
  ChangePreview(index);
  // Index 3 hides the shared body, which would otherwise show together with that model's own;
  // index 2 or 4 shows it again.
  _BodyManDefaultPreview->Object().SetActive(index != kModelWithOwnBody);
}

void CharacterPreview::ShowPlayer(int index) {
  if (!HasModel(index)) return;
  ChangePlayer(index);
  _BodyManDefaultPlayer->Object().SetActive(index != kModelWithOwnBody);
}

void CharacterPreview::ChangePreview(int index) { ActivateOnly(_cowboyPreview, index); }

void CharacterPreview::ChangePlayer(int index) { ActivateOnly(_cowboyPlayer, index); }

void CharacterPreview::CreateHatsPreview() {
  TakeOff(HatsPreview);
  if (const PlayerPreviewData* hat = WornAmong(_Hats)) ShowPreviewHat(*hat);
}

void CharacterPreview::CreateHatsPlayer() {
  TakeOff(HatsPlayer);
  if (const PlayerPreviewData* hat = WornAmong(_Hats)) HatsPlayer.push_back(hat->PutOn(*_hatParentPlayer));
}

void CharacterPreview::ShowPreviewHat(const PlayerPreviewData& hat) {
  TakeOff(HatsPreview);
  // The search compares addresses, so an equal copy of a hat is not found. The old hat is already
  // off by then, and the figure stays bareheaded.
  if (std::ranges::find(_Hats, &hat, &Ref<PlayerPreviewData>::Get) == _Hats.end()) return;
  SceneObject& model = hat.PutOn(*_hatParentPreview);
  if (auto* mesh = model.FindInChildren<MeshRenderer>()) mesh->castsShadow = false;
  HatsPreview.push_back(model);
}

void CharacterPreview::SetCharacterInLevelStart() {
  ShowPlayer(_characterDatas->SelectedIndex());
  CreateHatsPlayer();
}
