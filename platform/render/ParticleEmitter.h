// Sprays marks into the world. An emitter only keeps a clock; its particles are worked out when they are
// drawn, from a random stream of their own, so an effect that nobody sees costs next to nothing.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/RandomSource.h"
#include "platform/render/Mark.h"
#include "platform/render/Renderer.h"

// One kind of particle. Directions and places are in the space of the emitter's object.
struct Spray {
  struct Range {
    float min = 0;
    float max = min;
  };
  enum class Facing {
    Camera,
    Motion,  // stretched along its path
    Ground,  // lying across the spray's direction
    Tumbling,
  };

  Mark mark = Mark::Glow;
  Facing facing = Facing::Camera;

  int burst = 0;        // particles at the start
  float perSecond = 0;  // and from then on, while the emitter plays
  float delay = 0;      // seconds before the start
  Range life{1};

  Vec3 offset{0};
  Vec3 scatter{0};  // half the size of the ellipsoid they are born in
  Vec3 direction = kUp;
  float spread = 0;  // degrees from the direction; 180 is every way
  Range speed{0};
  float drag = 0;  // per second
  float fall = 0;  // downward acceleration in the world; negative rises

  Range size{0.2f};   // metres across, at birth
  float growth = 1;   // the size at death over the size at birth
  float stretch = 1;  // length over width
  float spin = 0;     // at most this many degrees a second, either way
  bool upright = false;

  std::vector<Color> colors{kWhite};  // each is born with one of these
  Color cooling = kWhite;             // multiplied in more and more as it ages
  float fadeFrom = 0.5f;              // the share of its life after which it fades out
  float additive = 0;                 // 0 hides what is behind, 1 only adds light

  bool attached = false;  // moves with the emitter instead of staying behind
};

class ParticleEmitter : public Renderer {
 public:
  explicit ParticleEmitter(std::vector<Spray> sprays = {});

  std::vector<Spray> sprays;
  float duration = 0;  // seconds that the steady sprays run; 0 is for ever
  bool playsOnEnable = true;
  bool deactivatesWhenDone = false;  // which returns a pooled effect to its pool
  bool usesRealTime = false;

  // Starts over.
  void Play();
  // Ends the steady sprays; what is in the air lives on.
  void Stop();
  // Whether any particle is in the air or still to come.
  bool IsPlaying() const;

  Bounds WorldBounds() override;
  void Draw(PaintList& list, const Pass& pass, const Bounds& bounds) override;

  void OnEnable() override;
  void OnFrame() override;

 private:
  struct Particle {
    int spray;
    float birth;
    float life;
    Vec3 origin;  // in the world, or in the emitter's space when attached
    Vec3 velocity;
    Vec3 axis;
    float size;
    float angle;
    float spin;
    Color color;
    bool dispensable;  // left out at low quality
  };
  struct Flight {
    Vec3 position;
    Vec3 velocity;
  };

  float SteadyEnd() const;
  void CatchUp();
  void Emit(int sprayIndex, int serial, float birth);
  Flight FlightOf(const Particle& particle) const;
  void DrawParticle(const Particle& particle, PaintList& list, const Pass& pass) const;

  bool _started = false;
  bool _hasBegun = false;
  float _clock = 0;
  std::optional<float> _stoppedAt;
  std::vector<int> _emitted;  // by spray
  std::vector<Particle> _particles;
  RandomSource _random{0};
};
