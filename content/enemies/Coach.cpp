/*
 * Demonstrates the aiming gesture with a looping hand over the focus button. AddCoach builds the
 * hidden screen once and gives its parts to a component on the host. In its late frame the
 * component finds the standing bottle nearest the crosshair, reads the due lesson from the
 * player's state, and sets the caption, ring and hand to match. No lesson is remembered between
 * frames, so the picture goes back a step as soon as the player does.
 */
#include "content/enemies/Coach.h"

#include <algorithm>

#include "battle/player/PlayerController.h"
#include "content/models/Items.h"
#include "content/ui/Kit.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Service.h"
#include "platform/scene/Time.h"
#include "platform/scene/Visibility.h"
#include "platform/ui/Interface.h"

namespace {

constexpr float kBeatSeconds = 1.1f;  // of one showing of a motion
constexpr float kDragUnits = 210;
constexpr float kLiftUnits = 120;
const Vec2 kCaptionAboveButton{0, 290};

class Coach : public Component {
 public:
  Ref<PlayerController> player;
  std::vector<Ref<SceneObject>> bottles;
  Ref<SceneObject> screen, hand, touch, ring;
  Ref<SceneObject> pressCaption, dragCaption, releaseCaption;

 private:
  enum class Lesson { None, Press, Drag, Release };

  // The screen is built under the player's InGame, so the host's going inactive need not hide it.
  void OnDisable() override { Hide(screen); }

  void OnLateFrame() override {
    const SceneObject* bottle = NearestBottle();
    const Lesson lesson = bottle ? DueLesson() : Lesson::None;
    screen->SetActive(lesson != Lesson::None);
    if (lesson == Lesson::None) return;

    const Vec2 target = OnCanvas(*bottle);
    ring->SetActive(lesson != Lesson::Press);
    ring->SetPosition({target, 0});
    pressCaption->SetActive(lesson == Lesson::Press);
    dragCaption->SetActive(lesson == Lesson::Drag);
    releaseCaption->SetActive(lesson == Lesson::Release);
    MoveHand(lesson, target);
  }

  // While the focus button is active he has yet to press it. After that there is nothing to teach
  // without both the zoom and a finger on the glass. A ray along the view parts the last two
  // lessons: Release when it meets one of the bottles, even one that is not ringed, otherwise
  // Drag.
  Lesson DueLesson() const {
    if (player->_focusButton->ActiveInHierarchy()) return Lesson::Press;
    if (!player->_shootZoom || Service<Input>().Fingers().empty()) return Lesson::None;
    const auto hit = Physics::Raycast({player->_camera->Position(), player->_camera->Forward()});
    return hit && std::ranges::count(bottles, hit->object) > 0 ? Lesson::Release : Lesson::Drag;
  }

  void MoveHand(Lesson lesson, Vec2 target) {
    // Runs from 0 to 1 and starts over. At 0.55 s beat is 0.5, motion about 0.7, and a dragging
    // hand about 147 units on its way; from beat 0.7 it rests at 210.
    const float beat = Repeat(Time::Now(), kBeatSeconds) / kBeatSeconds;
    const float motion = glm::smoothstep(0.15f, 0.7f, beat);
    Vec3 offset{0};
    float height = 0;  // of the finger above the glass, 0 to 1
    if (lesson == Lesson::Press) height = 1 - glm::smoothstep(0.0f, 0.35f, beat);
    if (lesson == Lesson::Drag) offset = Normalized({target, 0}) * kDragUnits * motion;
    if (lesson == Lesson::Release) height = motion;

    const Vec3 fingertip = player->_focusButton->Position() + offset;
    touch->SetPosition(fingertip);
    touch->SetActive(height < 0.1f);
    // A full lift moves the hand 72 right and 96 down and enlarges it by a quarter.
    hand->SetPosition(fingertip + Vec3{0.6f, -0.8f, 0} * kLiftUnits * height);
    hand->SetLocalScale(1 + 0.25f * height);
  }

  // To the crosshair, which is in the middle of the canvas.
  const SceneObject* NearestBottle() const {
    // Stays null when no bottle is active; of two equally near, the first in the list wins.
    const SceneObject* nearest = nullptr;
    for (const Ref<SceneObject>& bottle : bottles) {
      if (!bottle->ActiveSelf()) continue;
      if (!nearest || glm::length(OnCanvas(*bottle)) < glm::length(OnCanvas(*nearest)))
        nearest = bottle.Get();
    }
    return nearest;
  }

  Vec2 OnCanvas(const SceneObject& bottle) const {
    const Vec3 middle = bottle.Position() + kUp * (items::kBottleHeight / 2);
    return Service<Interface>().ScreenToCanvas(Vec2{player->_camera->Get<Camera>().WorldToScreen(middle)});
  }
};

SceneObject& AddCaption(SceneObject& screen, const char* term, Vec2 position, Color ink) {
  SceneObject& plate = kit::Panel(screen, term, position, {520, 120}, kit::Surface::Plate).Object();
  kit::Label(plate, term, {}, {470, 100}, kit::Light(theme::kLargeText).In(ink));
  kit::PopIn(plate);
  return plate;
}

}  // namespace

void AddCoach(SceneObject& host, PlayerController& player, std::vector<Ref<SceneObject>> bottles) {
  auto& coach = host.Add<Coach>();
  coach.player = player;
  coach.bottles = std::move(bottles);

  SceneObject& screen = kit::Screen(*player.InGame, "Coach");
  screen.SetActive(false);
  coach.screen = screen;
  // Read once, so the captions stay put if the button moves later, while MoveHand reads its
  // position anew.
  const Vec2 caption = Vec2{player._focusButton->Position()} + kCaptionAboveButton;
  coach.pressCaption = AddCaption(screen, "CoachPress", caption, theme::kCream);
  coach.dragCaption = AddCaption(screen, "CoachDrag", caption, theme::kCream);
  coach.releaseCaption = AddCaption(screen, "CoachRelease", caption, theme::kGold);

  UiImage& ring = kit::Icon(screen, "ring", {}, 330);
  ring.color = theme::kGold;
  kit::Pulse(ring.Object(), 0.12f);
  coach.ring = ring.Object();
  UiImage& touch = kit::Icon(screen, "circle", {}, 130);
  touch.color = theme::kCream.WithAlpha(0.6f);
  coach.touch = touch.Object();
  coach.hand = kit::Group(screen, "Hand");
  kit::Icon(*coach.hand, "hand", {33, -120}, 260);
}
