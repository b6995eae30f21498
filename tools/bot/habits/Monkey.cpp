#include "platform/math/Numbers.h"
#include "platform/ui/Interface.h"
#include "tools/bot/Bot.h"
#include "tools/bot/Habits.h"
#include "tools/bot/Sight.h"

namespace {

Vec2 Anywhere(RandomSource& random) {
  return Service<Interface>().ScreenSize() * Vec2{random.Value(), random.Value()};
}

// Mostly on a control, or a blind finger would hardly ever get off the first screen.
Vec2 SomewhereTempting(RandomSource& random) {
  const std::vector<UiControl*> controls = Sight::Pressables();
  if (controls.empty() || random.Chance(0.2f)) return Anywhere(random);
  return *Sight::PointOf(*controls[random.Range(0, CountOf(controls))]);
}

}  // namespace

bool TouchAtRandom(Bot& bot) {
  const Vec2 point = SomewhereTempting(bot.random);
  const float whim = bot.random.Value();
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
