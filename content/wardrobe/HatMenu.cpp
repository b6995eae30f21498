/*
 * Builds the hat menu inside the character detail view and joins it to the hat list, a manager
 * whose object AddGrid moves into the menu's scroll list. AddCounter gives the shop its star
 * balance, texts and hat parents, and AddHatMenu then points the list and the shop at each other.
 * The open button toggles the menu, the close button hides it, and hiding it makes the preview
 * create its hats again.
 */
#include "content/wardrobe/HatMenu.h"

#include "content/scenes/SceneFrame.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "content/wardrobe/CharacterDetail.h"
#include "content/wardrobe/WardrobeTemplates.h"
#include "core/economy/MoneyController.h"
#include "core/flow/SaveLoadManager.h"
#include "levelflow/results/UnlockController.h"
#include "levelflow/start/UiWindowManager.h"
#include "loadout/characters/CharacterPreview.h"
#include "loadout/characters/CharacterSettings.h"
#include "loadout/hats/PlayerPreview.h"
#include "loadout/hats/PlayerPreviewButtonCreater.h"
#include "platform/scene/Visibility.h"
#include "platform/ui/Layouts.h"
#include "toolkit/events/StepRelays.h"

namespace {

constexpr int kColumns = 3;
constexpr float kGap = 16;

// The list's own object becomes the grid. A layout does not see the scale that the list gives its buttons.
void AddGrid(SceneObject& menu, PlayerPreviewButtonCreater& list) {
  constexpr Vec2 kCell = WardrobeTemplates::kHatButtonSize;
  // The buttons are drawn larger than their cells, so the gap must include the excess. At a scale
  // of 1.1 a cell of 200 overhangs by 20 in all, and a gap of 36 leaves 16 between the drawn
  // edges. Half the overhang as padding keeps the outer rows inside the list.
  const Vec2 overhang = kCell * (PlayerPreviewButtonCreater::kButtonScale - 1);
  SceneObject& content = kit::ScrollList(menu, "Rack", {}, {980, 900}, 0);
  SceneObject& grid = list.Object();
  grid.SetParent(&content, Keep::LocalPose);
  grid.Add<UiRect>(Vec2{980, 0});
  auto& layout = grid.Add<GridLayout>(kColumns, kCell, overhang + kGap);
  layout.padding = Margins::Sides(0, overhang.y / 2);
  // The grid was given no height, so it takes its height from its rows.
  layout.fitsContent = true;
}

PlayerPreview& AddCounter(const SceneFrame& frame, const CharacterPreview& figures) {
  auto& hub = frame.Manager<MoneyController>();
  auto& shop = frame.Manager<PlayerPreview>();
  shop.unlockController = frame.Manager<UnlockController>();
  shop._uiWindowManager = frame.Manager<UiWindowManager>();
  // The shop and its score updater share one Star object, so both work on the same balance.
  shop._money = hub.Star;
  shop.scoreUpdater = shop.Object().Add<KRVScoreUpdater>();
  shop.scoreUpdater->Score = hub.Star;
  shop.scoreUpdater->Text1 = hub.StarText;
  shop.NotEnoughMoney = hub.StarNotEnough;
  shop._notEnoughStarSound = frame.catalog.Get<Sounds>().refusal;
  shop.HatPlayerParent = figures._hatParentPlayer;
  shop.HatPreviewParent = figures._hatParentPreview;
  return shop;
}

}  // namespace

void AddHatMenu(const SceneFrame& frame, CharacterSettings& view) {
  // Needs the preview that AddCharacterDetail has set, so the view must be built first.
  CharacterPreview& figures = *view._characterPreview;
  auto& list = frame.Manager<PlayerPreviewButtonCreater>();
  list.moneyController = frame.Manager<MoneyController>();
  list.saveLoadManager = frame.Manager<SaveLoadManager>();
  list._PreviewButton = frame.catalog.Get<WardrobeTemplates>().hatButton;
  list.characterPreview = figures;
  list.Hat = true;
  list._LockColor = {0.2f, 0.12f, 0.07f, 0.55f};
  list.playerPreview = view._playerPreview = AddCounter(frame, figures);
  list.playerPreview->Hats = list;

  UiButton& open = kit::SideButton(view.Object(), "Hats", "hat", "hats.title");
  open.Rect().SetAnchoredPosition({430, 700});
  view.HatButton = open.Object();

  // Spans y from -960 to -20, which covers the sheet and the action buttons and ends at the page's
  // foot.
  SceneObject& menu =
      kit::Panel(view.Object(), "HatMenu", {0, -490}, {1030, 940}, kit::Surface::Leather).Object();
  Hide(menu);
  kit::PopIn(menu);
  view.HatMenus = menu;
  AddGrid(menu, list);
  UiButton& close = kit::CloseButton(menu, {440, 530});
  close.Clicked.Wire(menu, &SceneObject::SetActive, false);
  // Adds to the padding that the close button already has instead of replacing it.
  close.touchPadding += kDetailSpareReach;
  open.Clicked.Wire(menu, [&menu] { menu.SetActive(!menu.ActiveSelf()); });
  // A hat that was only tried on comes off.
  menu.Add<OnDisableEvent>().OnDisableEvents.Wire(figures, &CharacterPreview::CreateHatsPreview);
}
