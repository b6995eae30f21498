// The base of tests that need a currency hub: the real one, with plain counters and no level around it.
#pragma once

#include "battle/player/PlayerController.h"
#include "core/analytics/OstraAnalytics.h"
#include "core/economy/MoneyController.h"
#include "levelflow/widgets/UIAnimation.h"
#include "meta/league/RankData.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "tests/rules/RemoteTest.h"

class HubTest : public RemoteTest {
 protected:
  // On an element of its own.
  template <class T>
  T& Element() {
    if (!_canvas) _canvas = Make<Canvas>().Object();
    return AddRect(*_canvas, "Element").Object().Add<T>();
  }

  UIAnimation& MakeFlight(int icons) {
    auto& flight = Element<UIAnimation>();
    flight.SpawnPoint = flight.Object();
    flight.TargetPointToGo = Element<UiImage>().Object();
    flight.image = CreateTemplate("Icon", [](SceneObject& icon) { icon.Add<UiRect>(); });
    flight.SpawnNumber = icons;
    return flight;
  }

  // It holds its data, but never wakes to look for the rest of a level.
  template <class T>
  T& Dormant() {
    SceneObject& object = CreateObject("Dormant");
    object.SetActive(false);
    return object.Add<T>();
  }

  void StartHub(std::string_view settings = "{}") {
    StartManagerWith(settings);
    hub = Make<MoneyController>([this](MoneyController& made) {
      made.PlayerRankData = CreateAsset<RankData>("Player");
      for (auto* asset : {&made.Money, &made.Star, &made.Hammer, &made.Key})
        *asset = CreateAsset<KRVIntVariables>("Currency");
      for (auto* text : {&made.MoneyText, &made.StarText, &made.HammerText, &made.KeyText})
        *text = Element<UiText>();
      for (auto* icon : {&made.MoneyImage, &made.StarImage, &made.HammerImage, &made.KeyImage})
        *icon = Element<UiImage>();
      made.playerController = Dormant<PlayerController>();
      made.playerController->ostraAnalytics = made._OstraAnalytics = Dormant<OstraAnalytics>();
    });
    RunFrames();
  }

  Ref<MoneyController> hub;

 private:
  Ref<SceneObject> _canvas;
};
