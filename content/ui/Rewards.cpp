/*
 * Supplies the effects and offers around rewards. Flight sets up a burst of icons, whose template
 * comes from a shared store that makes one per icon name on first use, and picks the chime to go
 * with it. OfferVideo adds two components to the button's object: one handles the greyed look, the
 * other the video, with its failures wired to messages.
 */
#include "content/ui/Rewards.h"

#include <map>

#include "content/Catalog.h"
#include "content/sounds/Sounds.h"
#include "core/economy/MoneyController.h"
#include "levelflow/start/UiWindowManager.h"
#include "platform/scene/Find.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/services/AdService.h"
#include "platform/ui/UiParticles.h"

namespace kit {
namespace {

constexpr float kFlyingIconSize = 92;

// One template for each icon, made when it is first flown.
struct FlyingIcons : Referent {
  Ref<ObjectTemplate> Of(const std::string& icon) {
    // The reference stays valid while the template is made, since a std::map does not move its
    // entries.
    Ref<ObjectTemplate>& made = templates[icon];
    if (made) return made;
    return made = CreateTemplate("Flying-" + icon, [icon](SceneObject& object) {
             object.Add<UiRect>(Vec2{kFlyingIconSize});
             object.Add<UiImage>(Sprite::Named(icon));
           });
  }

  std::map<std::string, Ref<ObjectTemplate>> templates;
};

SimpleAudioEvent& ChimeOf(std::string_view icon) {
  const auto& sounds = Service<Catalog>().Get<Sounds>();
  if (icon == "star") return *sounds.star;
  if (icon == "key") return *sounds.key;
  // Other names, "money" among them, get the coin's sound.
  return icon == "hammer" ? *sounds.hammer : *sounds.coin;
}

void SayUnavailable(const std::string& message) { GetInScene<UiWindowManager>().ShowMessage(message); }

}  // namespace

Ref<ObjectTemplate> FlyingIcon(const std::string& icon) { return Service<FlyingIcons>().Of(icon); }

UIAnimation& Flight(SceneObject& parent, const std::string& icon, Vec2 position) {
  auto& flight = Group(parent, "Flight-" + icon, position).Add<UIAnimation>();
  // The flight is its own starting point, so the icons leave from `position`.
  flight.SpawnPoint = flight.Object();
  flight.image = FlyingIcon(icon);
  flight.SpawnNumber = 5;
  flight.Radius = 170;
  flight.DelaySpawn = 0.03f;
  flight.FirstMoveSpeed = 0.35f;
  flight.MoveSpeed = 0.5f;
  flight.Jump1 = -160;
  flight.CompletedByOnBy.Wire(ChimeOf(icon), &SimpleAudioEvent::Play, nullptr);
  return flight;
}

OstraAdIntegration& OfferVideo(UiButton& button, const std::string& placement) {
  SceneObject& object = button.Object();
  auto& looks = object.Add<ButtonAvailabilityCheck>();
  looks._button = button;
  const BoxStyle veil{.color = theme::kGrey.WithAlpha(0.65f), .radius = StyleOf(Tone::Grey).radius};
  // The veil is added behind the existing children in index, so call OfferVideo after the text and
  // icon are in place, or their indices shift. It takes the face's corner radius so as not to
  // stick out at the corners.
  looks.NotAvailableObject = Box(object, "Unavailable", {}, button.Rect().Size(), veil).Object();
  looks.NotAvailableObject->SetActive(false);

  auto& video = object.Add<OstraAdIntegration>();
  // One ready video of either value is enough to stay silent. This is wired even when `placement`
  // is empty, so the player gets an explanation also where the rules make the request.
  button.Clicked.Wire(video, [&video] {
    const AdService& ads = AdService::Get();
    if (ads.IsVideoReady(AdValue::Normal) || ads.IsVideoReady(AdValue::High)) return;
    SayUnavailable(video.NoAvailableMessage);
  });
  if (!placement.empty()) button.Clicked.Wire(video, &OstraAdIntegration::ShowRewardedVideo, placement);
  video.NoAvailableEvent.Wire(video, SayUnavailable);
  // The controller is looked up when a video fails, not while the button is built.
  video.RWFailedEvent.Wire(video, [] { GetInScene<MoneyController>().ShowVideoFailure(); });
  return video;
}

void Confetti(SceneObject& parent, Vec2 position) {
  Group(parent, "Confetti", position)
      .Add<UiParticles>(
          UiParticleStyle{.colors = {theme::kGold, theme::kRed, theme::kCream, theme::kBlue, theme::kGreen},
                          .count = 70,
                          .seconds = {1.4f, 2.4f},
                          .size = {26, 44},
                          .speed = {500, 1700},
                          .heading = {10, 170},
                          .spin = {-540, 540},
                          .birthArea = {400, 60},
                          .gravity = 700});
}

}  // namespace kit
