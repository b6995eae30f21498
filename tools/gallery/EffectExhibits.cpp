/*
 * Turns a table of effects into gallery exhibits, each photographed from the side at four moments
 * of its life. A static object registers the family at program start, and the list is filled when
 * the gallery asks for it. The tracers stand apart from the table because they need to be moved to
 * look right.
 */
#include "content/effects/Effects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "tools/gallery/Exhibit.h"

namespace {

struct Showing {
  const char* name;
  void (*build)(SceneObject&);
  float height;   // of the effect's object above the ground
  float reach;    // metres in view
  float seconds;  // of its life that are worth a look
};

const Showing kShowings[] = {
    {"muzzle-flash", effects::MuzzleFlash, 0.5f, 0.8f, 0.3f},
    {"distant-muzzle-flash", effects::DistantMuzzleFlash, 1, 2, 0.3f},
    {"dust-impact", effects::DustImpact, 0, 1.6f, 0.5f},
    {"wood-impact", effects::WoodImpact, 0.6f, 1.6f, 0.5f},
    {"ricochet", effects::Ricochet, 0.6f, 1.6f, 0.3f},
    {"glass-burst", effects::GlassBurst, 0.6f, 1.6f, 0.5f},
    {"hit-puff", effects::HitPuff, 0.8f, 1.6f, 0.3f},
    {"head-shot-burst", effects::HeadShotBurst, 0.8f, 1.6f, 0.4f},
    {"bullet-hole", effects::BulletHole, 0, 0.5f, 3.6f},
    {"explosion", effects::Explosion, 0, 6, 1.1f},
    {"heal", effects::Heal, 0, 2.2f, 1.4f},
    {"poof", effects::Poof, 0.3f, 3, 0.7f},
    {"confetti", effects::Confetti, 0, 4, 2},
    {"smoke", effects::Smoke, 0, 3, 4},
    {"campfire", effects::Campfire, 0, 1.4f, 3},
    {"sparkle", effects::Sparkle, 0.6f, 1.2f, 3},
    {"burning-fuse", effects::BurningFuse, 0.2f, 0.4f, 1},
    {"hoof-dust", effects::HoofDust, 0, 4, 2},
};

// Moves the whole stand at 12 m a second, taking its children along.
class Flight : public Component {
  void OnFrame() override { Object().MoveBy(kForward * 12.f * Time::Delta()); }
};

const Exhibits kEffects{
    "effects", [](ExhibitList& list) {
      const Vec3 fromTheSide{12, 240, 0};
      for (const Showing& showing : kShowings) {
        // Holding a reference is sound here although the build runs after the loop, because it
        // refers to an element of the static table.
        const auto build = [&showing](SceneObject& stand) {
          showing.build(stand.AddChild(showing.name, kUp * showing.height));
        };
        // The first picture catches the start, the others follow the effect's own length: an
        // explosion of 1.1 s is shown at 0.03, 0.242, 0.55 and 1.1 s.
        list.push_back(
            {.name = showing.name,
             .build = build,
             .moments{0.03f, showing.seconds * 0.22f, showing.seconds * 0.5f, showing.seconds},
             .views{fromTheSide},
             .focus = Bounds::Around(kUp * showing.reach / 2.f, Vec3{0.6f, 1, 0.6f} * showing.reach)});
      }
      // Both tracers start 2 m behind the origin. By the last picture, at 0.22 s, they have flown
      // 2.64 m and are just past it.
      const auto buildTracers = [](SceneObject& stand) {
        effects::Tracer(stand.AddChild("Tracer", {0, 1.3f, -2}));
        effects::EnemyTracer(stand.AddChild("EnemyTracer", {0, 0.7f, -2}));
        stand.Add<Flight>();
      };
      list.push_back({.name = "tracers",
                      .build = buildTracers,
                      .moments{0.05f, 0.1f, 0.15f, 0.22f},
                      .views{fromTheSide},
                      .focus = Bounds::Around(kUp, {1, 2, 2})});
    }};

}  // namespace
