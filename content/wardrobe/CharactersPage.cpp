#include "content/wardrobe/CharactersPage.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "content/scenes/SceneFrame.h"
#include "content/screens/FailScreen.h"
#include "content/screens/Moments.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "content/ui/Portraits.h"
#include "content/wardrobe/CharacterDetail.h"
#include "content/wardrobe/HatMenu.h"
#include "content/wardrobe/HatRack.h"
#include "content/wardrobe/Heroes.h"
#include "content/wardrobe/WardrobeTemplates.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/characters/CharacterButtonCreater.h"
#include "loadout/characters/CharacterData.h"
#include "loadout/characters/CharacterManager.h"
#include "loadout/characters/CharacterPreview.h"
#include "loadout/characters/CharacterSettings.h"
#include "loadout/hats/PlayerPreviewButtonCreater.h"
#include "loadout/hats/PlayerPreviewData.h"
#include "platform/scene/Visibility.h"
#include "platform/ui/Canvas.h"
#include "toolkit/events/StepRelays.h"

namespace {

// The heroes' portraits wear the hat that their figures wear, which is the one the player has on.
class PortraitsInWornHat : public InWornHat {
 public:
  Ref<CharacterButtonCreater> list;
  std::vector<Look> looks;  // of the characters, in their order

 private:
  void Dress(std::optional<Hat> hat) override {
    const auto& characters = list->_characterData->characterDatas;
    for (size_t i = 0; i < characters.size(); ++i)
      characters[i]->_characterImage = PortraitOf(looks.at(i), hat);
    if (list->CharacterButtonParent->ActiveInHierarchy()) list->UpdateSelected();
  }
};

// Under the fail screen's banner, from the top of the name at y = 855 to the foot of the continue button at
// y = -1140.
constexpr Vec2 kOnFailPlace{0, -95};

// The list's component is a manager, so that the hat list starts although the page is hidden.
CharacterButtonCreater& AddList(const SceneFrame& frame, SceneObject& listWindow) {
  auto& list = frame.Manager<CharacterButtonCreater>();
  constexpr float kHeight = theme::kPageTop - theme::kPageBottom;
  list.CharacterButtonParent =
      kit::Column(listWindow, "CharacterList", {0, theme::kPageTop - kHeight / 2}, {1000, kHeight}, 20);
  list.CharacterButtonParent->Add<OnEnableEvent>().OnEnableEvents.Wire(
      list, &CharacterButtonCreater::UpdateSelected);
  list._characterData = frame.Manager<CharacterManager>().characterDatas;
  list.CharacterButtonPrefab = frame.catalog.Get<WardrobeTemplates>().characterButton;
  list._LevelIndexColor = theme::kGreen;
  list._LevelIndexNoneColor = Color::Hex(0xB79B6C);
  list._hatCreater = frame.Manager<PlayerPreviewButtonCreater>();
  list._ClickSound = frame.catalog.Get<Sounds>().window;

  auto& portraits = list.Object().Add<PortraitsInWornHat>();
  portraits.list = list;
  portraits.looks = frame.catalog.Get<Heroes>().looks;
  portraits.rack = &frame.catalog.Get<HatRack>();
  return list;
}

// Not the kit's button, which wires its sound first: the fail screen switches off the first listener.
UiButton& AddContinueButton(const SceneFrame& frame, SceneObject& parent) {
  SceneObject& face =
      kit::Box(parent, "Continue", {0, -1028}, {520, 144}, kit::StyleOf(kit::Tone::Brown)).Object();
  kit::Label(face, "characters.continue", {0, 8}, {440, 100}, kit::Light(60));
  auto& button = face.Add<UiButton>();
  button.touchPadding = Vec2{kDetailSpareReach};
  button.Clicked.Wire(frame.Manager<UnlockController>(), &UnlockController::UpgradeWindowContinue);
  button.Clicked.Wire(*frame.catalog.Get<Sounds>().button, &SimpleAudioEvent::Play, nullptr);
  return button;
}

// As an offer, the view has the continue button where the tabs are at home. After a win it lies over a shade
// of its own; after a fail it opens inside the fail screen, over that screen's shade and under its banner.
void AddOfferParts(const SceneFrame& frame, CharacterSettings& view, SceneObject& shade) {
  auto& unlock = frame.Manager<UnlockController>();
  UiButton& goOn = AddContinueButton(frame, view.Object());
  goOn.Object().Add<OnEnableEvent>().OnEnableEvents.Wire(
      shade, [&view, &shade] { shade.SetActive(view.CharacterWindowRoot->Parent() != view.FailRoot.Get()); });
  Hide(goOn.Object());
  view.ContinueButton = goOn;
  view.WinRoot = kit::Screen(frame.Layer(UiLayer::UnderCounters), "WinUpgrade");

  SceneObject& failScreen = *unlock.FailScreenWindow;
  view.FailRoot = kit::Group(failScreen, "FailUpgrade", kOnFailPlace, Canvas::kSize);
  view.FailRoot->SetLocalScale(kDetailOnFailScale);
  // The buttons, and the revive countdown with them, wait under the banner.
  view.FailButtonsRoot = failScreen.FindNamed(kFailScreenBody);
  unlock._characterSettings = view;

  // A level can still be won after the fail screen's offer, which leaves the counters hidden.
  auto& windows = frame.Manager<UiWindowManager>();
  Event<>& won = frame.Manager<Moments>().levelWon;
  won.Wire(*view.CharacterWindowRoot, &SceneObject::SetActive, false);
  won.Wire(*windows.UIScoreRestartButton, &SceneObject::SetActive, false);
  won.Wire(*windows.UIScoreGroupRoot, &SceneObject::SetActive, true);
}

}  // namespace

void AddCharactersPage(const SceneFrame& frame, SceneObject& page) {
  SceneObject& root = kit::Screen(page, "CharacterWindow");
  SceneObject& shade = kit::Dimmer(root, 0.85f).Object();
  SceneObject& backdrop = kit::Backdrop(root).Object();
  Hide(shade);
  Hide(backdrop);
  SceneObject& listWindow = kit::Screen(root, "ListWindow");
  CharacterButtonCreater& list = AddList(frame, listWindow);

  CharacterSettings& view = AddCharacterDetail(frame, root);
  view._characterButtonCreater = list;
  view.CharacterButtonParent = list.CharacterButtonParent;
  view.CharacterWindowRoot = root;
  view.CharacterButtonWindow = listWindow;
  view.UpgradeScreenBackground = backdrop;
  list._characterSettings = view;
  AddHatMenu(frame, view);
  AddOfferParts(frame, view, shade);

  auto& manager = frame.Manager<CharacterManager>();
  manager._characterButtonCreater = list;
  manager._characterSettings = view;
  // The home screen shows the player where he stands, so he changes at once.
  manager.SelectionChanged.Wire(*manager._characterPreview, &CharacterPreview::SetCharacterInLevelStart);

  auto& windows = frame.Manager<UiWindowManager>();
  windows._SelectableCharacter = true;
  windows.SelectableCharacterWindow = root;
  view.MainMenuRoot = windows.MainMenuRoot;
  // The offer may have brought the stars that a red price was short of.
  windows.NoStarOfferWindow->Add<OnDisableEvent>().OnDisableEvents.Wire(view, [&view] {
    if (view.ActiveAndEnabled()) view.CheckButton(view.CurrentIndexOfCharacter);
  });
}
