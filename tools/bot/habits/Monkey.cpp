#include "platform/host/Screen.h"
#include "platform/input/Input.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Interface.h"
#include "tools/bot/Bot.h"
#include "tools/bot/Habits.h"
#include "tools/bot/Sight.h"

namespace {

// Phones upright and on their side, a tablet, a desktop window, and one far too small.
constexpr glm::ivec2 kWindowShapes[] = {{432, 960}, {1080, 2400}, {1536, 2048},
                                        {960, 432}, {1600, 900},  {180, 320}};

Vec2 Anywhere(RandomSource& random) {
  return Service<Interface>().ScreenSize() * Vec2{random.Value(), random.Value()};
}

// Mostly on a control, or a blind finger would hardly ever get off the first screen.
Vec2 SomewhereTempting(RandomSource& random) {
  const std::vector<UiControl*> controls = Sight::Pressables();
  if (controls.empty() || random.Chance(0.2f)) return Anywhere(random);
  return *Sight::PointOf(*controls[random.Range(0, CountOf(controls))]);
}

// The window goes behind another with a finger still down, which it will not hear lift, and comes back.
void LookAway(Bot& bot) {
  bot.hands.Down(SomewhereTempting(bot.random));
  Service<Input>().ReleaseEverything();
  Runtime::Current().SetFocus(false);
  bot.hands.Wait(bot.random.Range(0.f, 3.f));
  Runtime::Current().SetFocus(true);
}

void Reshape(Bot& bot) {
  const glm::ivec2 shape = kWindowShapes[bot.random.Range(0, CountOf(kWindowShapes))];
  SetScreenSize(shape.x, shape.y);
  bot.hands.Wait(0.1f);
}

}  // namespace

bool TouchAtRandom(Bot& bot) {
  const float whim = bot.random.Value();
  if (whim < 0.005f) {
    LookAway(bot);
    return true;
  }
  if (whim < 0.01f) {
    Reshape(bot);
    return true;
  }
  const Vec2 point = SomewhereTempting(bot.random);
  if (whim < 0.2f) {
    const Vec2 end = Anywhere(bot.random);
    bot.hands.Swipe(point, end, bot.random.Range(0.05f, 1.f));
  } else {
    const int taps = whim < 0.45f ? bot.random.Range(2, 6) : 1;
    for (int tap = 0; tap < taps; ++tap) bot.hands.TapAt(point);
  }
  if (bot.random.Chance(0.6f)) bot.hands.Wait(bot.random.Range(0.f, 0.8f));
  return true;
}
