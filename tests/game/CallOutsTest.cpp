#include <fmt/format.h>

#include "battle/enemy/EnemyController.h"
#include "battle/hits/HeadShot.h"
#include "battle/hits/KRV_Combo.h"
#include "content/ui/Theme.h"
#include "platform/animation/Animator.h"
#include "platform/host/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "tests/game/FightTest.h"
#include "toolkit/ai/StateController.h"

namespace {

// The nearest and the farthest that the levels put an enemy from the player, and a little beyond.
constexpr float kNear = 8;
constexpr float kFar = 30;

// Where the words of a text lie on the screen, in pixels, as it is drawn now.
Area ScreenAreaOf(const UiText& text) {
  const Canvas& canvas = *text.Object().FindInParents<Canvas>();
  const Mat4 toPlane = canvas.ElementToPlane(text.Object());
  const Area lines = text.LinesArea();
  Area area{Vec2{1e9f}, Vec2{-1e9f}};
  for (const Vec2& corner :
       {lines.min, lines.max, Vec2{lines.min.x, lines.max.y}, Vec2{lines.max.x, lines.min.y}}) {
    const Vec2 seen = canvas.PlaneToScreen(Vec2{toPlane * Vec4{corner, 0, 1}});
    area = {glm::min(area.min, seen), glm::max(area.max, seen)};
  }
  return area;
}

// How tall its letters stand on the screen, in pixels.
float LetterPixels(const UiText& text) {
  const Canvas& canvas = *text.Object().FindInParents<Canvas>();
  const Mat4 toPlane = canvas.ElementToPlane(text.Object());
  return glm::distance(canvas.PlaneToScreen(Vec2{toPlane * Vec4{0, 0, 0, 1}}),
                       canvas.PlaneToScreen(Vec2{toPlane * Vec4{0, text.ShownSize(), 0, 1}}));
}

class CallOutsTest : public FightTest {
 protected:
  // In the first cover of the level, in a window of that size, with an enemy who holds still `distance`
  // metres out, where nothing else stops a shot; he is the one returned.
  EnemyController& FaceEnemyAt(int level, float distance, Vec2 window, bool head) {
    EnterLevel(level);
    SetScreenSize(static_cast<int>(window.x), static_cast<int>(window.y));
    bot.gunman.headShotShare = head ? 1 : 0;
    const auto inSight = [&] {
      _target = Gunman::ReadyPlayer() ? bot.gunman.ChooseTarget(*player) : nullptr;
      return _target && (_target->Object().Find<HeadShot>() != nullptr) == head;
    };
    if (!hands.WaitUntil(inSight, 20)) throw std::runtime_error("no enemy shows himself");
    auto& enemy = *_target->Object().FindInParents<EnemyController>();
    enemy._CurrentAnimator->speed = 0;
    enemy._stateController->SetEnabled(false);
    for (Collider* collider : FindAllInScene<Collider>()) {
      if (collider->Object().FindInParents<EnemyController>() != &enemy) collider->SetEnabled(false);
    }
    const Vec3 eyes = player->_camera->Position();
    const Vec3 out = Flattened(_target->WorldBounds().Centre() - eyes);
    enemy.Object().MoveBy(Normalized(out) * (distance - glm::length(out)));
    hands.Wait(0.1f);
    return enemy;
  }

  // By touch, at the part of him that was chosen.
  void Shoot() {
    if (!bot.gunman.ShootAt(_target)) throw std::runtime_error("the sights never found him");
  }

  static std::vector<const UiText*> Shown(const std::function<bool(const UiText&)>& which) {
    std::vector<const UiText*> shown;
    for (const UiText* text : FindAllInScene<UiText>())
      if (which(*text)) shown.push_back(text);
    return shown;
  }
  static std::vector<const UiText*> Shown(std::string_view words) {
    return Shown([&](const UiText& text) { return text.Text() == words; });
  }

  // The least a player reads in the fight without effort: the size of the interface's ordinary text.
  static float ReadablePixels() { return theme::kBodyText * Service<Interface>().PixelsPerUnit(); }

  // Whether the words cover the ring round the crosshair, or what it holds.
  bool CoversTheSights(const UiText& text) const {
    const Area area = ScreenAreaOf(text);
    const Vec2 middle = Service<Interface>().ScreenSize() / 2.f;
    const float ring = player->_attentionBar->Object().Get<UiRect>().Size().x / 2;
    return glm::distance(glm::clamp(middle, area.min, area.max), middle) <
           ring * Service<Interface>().PixelsPerUnit();
  }

  bool InsideTheWindow(const UiText& text) const {
    const Area area = ScreenAreaOf(text);
    return Area{Vec2{0}, Service<Interface>().ScreenSize()}.Intersection(area).Size() == area.Size();
  }

 private:
  Ref<Collider> _target;
};

TEST_F(CallOutsTest, HeadShotReadsAtEveryDistanceOverTheMarksAndOffTheSights) {
  for (const Vec2& window : {Vec2{432, 960}, Vec2{1920, 1080}}) {
    for (const int level : {kStreetLevel, kRifleLevel}) {
      for (const float distance : {kNear, kFar}) {
        const std::string name =
            fmt::format("head-shot-{}-{}m-{}", level == kRifleLevel ? "scope" : "pistol", distance, window.x);
        SCOPED_TRACE(name);
        FaceEnemyAt(level, distance, window, true);
        Shoot();
        Snapshot(name);
        const std::vector<const UiText*> callOuts = Shown("HEAD SHOT");
        ASSERT_EQ(callOuts.size(), 1u);
        const UiText& callOut = *callOuts.front();
        EXPECT_GE(LetterPixels(callOut), ReadablePixels());
        EXPECT_FALSE(CoversTheSights(callOut));
        EXPECT_TRUE(InsideTheWindow(callOut));
        const Canvas& canvas = *callOut.Object().FindInParents<Canvas>();
        EXPECT_FALSE(canvas.inWorld) << "drawn over the marks and the sights";
        EXPECT_GT(canvas.sortOrder, player->_indicator->Get<Canvas>().sortOrder);
        EXPECT_GT(canvas.sortOrder, player->InGame->FindInParents<Canvas>()->sortOrder);
      }
    }
  }
  SetScreenSize(432, 960);
}

// The second of two quick hits shows the combo, and its damage number takes the place of the first.
TEST_F(CallOutsTest, QuickHitsShowOneDamageNumberAndTheComboReadablyBesideTheSights) {
  for (const float distance : {kNear, kFar}) {
    SCOPED_TRACE(distance);
    FaceEnemyAt(kStreetLevel, distance, {432, 960}, false);
    player->_damage = 1 - player->GetBonusDamage();  // so that he stays on his feet
    Shoot();
    hands.Down(Service<Interface>().ScreenSize() * Vec2{0.5f, 0.42f});  // again, while he is still out
    hands.Wait(0.1f);
    hands.Up();
    hands.Wait(0.25f);
    Snapshot(fmt::format("combo-{}m", distance));
    ASSERT_EQ(player->_combo->IncreaseCurrentCombo, 2);

    const auto damage = Shown([](const UiText& text) { return text.Object().name == "Damage"; });
    const auto count =
        Shown([](const UiText& text) { return text.Object().name == "Count" && text.Text() == "2"; });
    const auto combo = Shown("COMBO ×");
    ASSERT_FALSE(damage.empty());
    EXPECT_EQ(damage.size(), 1u) << "the numbers of the two hits do not run together";
    ASSERT_EQ(count.size(), 1u);
    ASSERT_EQ(combo.size(), 1u);
    for (const UiText* text : {damage.front(), count.front(), combo.front()}) {
      SCOPED_TRACE(text->Text());
      EXPECT_GE(LetterPixels(*text), ReadablePixels());
      EXPECT_FALSE(CoversTheSights(*text));
      EXPECT_TRUE(InsideTheWindow(*text));
    }
  }
}

}  // namespace
