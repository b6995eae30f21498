/*
 * Runs a scene load to its end while updating whichever loading widgets are set.
 */
#include "core/flow/LoadingBar.h"

#include "platform/math/Numbers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Service.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "toolkit/pool/KRV_ObjectPooler.h"

void RecallPooledObjects() {
  if (KRV_ObjectPooler::instance) KRV_ObjectPooler::instance->GetParentObjectChildOnMe();
}

// `loading` is taken by value because the routine outlives the call that built it.
Routine LoadSceneBehind(LoadingBar loading, int buildIndex) {
  auto& scenes = Service<Scenes>();
  // A refused load ends here, before the loading screen could be left covering the game.
  if (!scenes.LoadWithProgress(buildIndex)) co_return;
  if (loading.screen) loading.screen->SetActive(true);
  while (scenes.IsLoading()) {
    // In every frame, since the scene plays on and may take more out.
    RecallPooledObjects();
    // A progress of 0.5 fills half the bar and reads 50%.
    const float fill = Clamp01(scenes.Progress());
    if (loading.bar) loading.bar->SetFillAmount(fill);
    if (loading.percentage) {
      loading.percentage->SetText((loading.wholeNumbers ? ToText(ToInt(fill * 100)) : ToText(fill * 100)) +
                                  "%");
    }
    co_await NextFrame{};
  }
}
