/*
 * Works out particles from a clock instead of stepping them. OnFrame moves the clock on and ends
 * the effect; WorldBounds adds the births that are due and drops the dead; Draw then places what
 * is left by formula. WorldBounds must therefore come before Draw in a pass. Sprays are held by
 * index, so particles and birth counts refer to positions in the public list.
 */
#include "platform/render/ParticleEmitter.h"

#include "platform/math/Numbers.h"
#include "platform/render/PaintList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();
constexpr float kFadeInShare = 0.15f;  // of the life of a steady spray's particle
constexpr int kFewParticles = 3;       // so many of a spray are drawn at any quality

float Within(RandomSource& random, Spray::Range range) { return random.Range(range.min, range.max); }

// Evenly over the cap of the sphere within `degrees` of the axis.
Vec3 WithinCone(RandomSource& random, Vec3 axis, float degrees) {
  // Equal heights along the axis cut equal areas from a sphere, so the cosine is drawn evenly
  // rather than the angle. At 180 degrees it runs from -1 to 1, the whole sphere.
  const float along = random.Range(std::cos(Radians(degrees)), 1.f);
  const float around = random.Range(0.f, 2 * kPi);
  const float across = std::sqrt(std::max(1 - along * along, 0.f));
  return FromToRotation(kForward, axis) * Vec3{across * std::cos(around), across * std::sin(around), along};
}

// Quick at first, as smoke swells.
float SizeShare(const Spray& spray, float lived) {
  const float left = 1 - lived;
  // With growth 3, half a life gives 1 - 0.125 = 0.875 of the way, or 2.75 times the size.
  // Shrinking to 0 starts slowly: at half a life 0.75 is left.
  return Lerp(1.f, spray.growth, spray.growth > 1 ? 1 - left * left * left : lived * lived);
}

}  // namespace

ParticleEmitter::ParticleEmitter(std::vector<Spray> sprays) : sprays(std::move(sprays)) {
  castsShadow = false;
}

void ParticleEmitter::Play() {
  _started = true;
  _hasBegun = false;
  _clock = 0;
  _stoppedAt.reset();
  // An empty list also tells CatchUp to seed the random stream anew.
  _emitted.clear();
  _particles.clear();
}

void ParticleEmitter::Stop() {
  // The first Stop counts; a later one does not move the end.
  if (!_stoppedAt) _stoppedAt = _clock;
}

bool ParticleEmitter::IsPlaying() const {
  return _started && std::ranges::any_of(sprays, [this](const Spray& spray) {
           // A steady spray with delay 1, duration 3 and lives of up to 2 seconds plays until 5:
           // duration counts from the start of the clock, not from the delay.
           const float lastBirth = spray.perSecond > 0 ? std::max(spray.delay, SteadyEnd()) : spray.delay;
           return _clock < lastBirth + spray.life.max;
         });
}

Bounds ParticleEmitter::WorldBounds() {
  if (!IsPlaying()) return {};
  CatchUp();
  Bounds bounds;
  for (const Particle& particle : _particles) {
    const Spray& spray = sprays[particle.spray];
    // The mark's edge is half its size away, but a square's corner is 1.41 times further. The
    // whole size covers it at any angle.
    const float reach = particle.size * std::max(spray.growth, 1.f) * std::max(spray.stretch, 1.f);
    bounds.Include(Bounds::Around(FlightOf(particle).position, Vec3{reach}));
  }
  return bounds;
}

// The sprays are laid over each other in their order.
void ParticleEmitter::Draw(PaintList& list, const Pass& pass, const Bounds& bounds) {
  // One distance serves the whole emitter, so its particles are not sorted among themselves.
  list.BeginRun(glm::distance(pass.view.eye, bounds.Centre()));
  for (int spray = 0; spray < CountOf(sprays); ++spray) {
    for (const Particle& particle : _particles) {
      if (particle.spray == spray && (pass.allParticles || !particle.dispensable))
        DrawParticle(particle, list, pass);
    }
  }
}

void ParticleEmitter::OnEnable() {
  Renderer::OnEnable();
  // Without playsOnEnable the emitter stays idle until Play is called.
  _started = false;
  if (playsOnEnable) Play();
}

void ParticleEmitter::OnFrame() {
  if (!_started) return;
  if (IsPlaying()) {
    // The first frame shows the very start, or a flash could be over before it was seen.
    if (_hasBegun) _clock += usesRealTime ? Time::RealDelta() : Time::Delta();
    _hasBegun = true;
    return;
  }
  _started = false;
  if (deactivatesWhenDone) Object().SetActive(false);
}

float ParticleEmitter::SteadyEnd() const {
  return std::min(duration > 0 ? duration : kNever, _stoppedAt.value_or(kNever));
}

void ParticleEmitter::CatchUp() {
  // Frame and distance from the origin are mixed, so effects begun together in different places
  // need not look alike.
  if (_emitted.empty())
    _random = RandomSource{Time::Frame() * 7919 + ToInt(glm::length(Object().Position()) * 1000)};
  _emitted.resize(sprays.size());
  for (int index = 0; index < CountOf(sprays); ++index) {
    const Spray& spray = sprays[index];
    if (_clock < spray.delay) continue;
    int& serial = _emitted[index];
    for (; serial < spray.burst; ++serial) Emit(index, serial, spray.delay);
    if (spray.perSecond <= 0) continue;

    const auto bornBy = [&](float time) {
      // Counts the births up to a time, burst included. With burst 2, 10 a second and no delay,
      // 0.25 gives 2 + 3 = 5: serials 2, 3 and 4 were born at 0, 0.1 and 0.2.
      return spray.burst + CeilToInt((time - spray.delay) * spray.perSecond);
    };
    // After a minute unseen, with lives of up to 2 seconds, that spray resumes at serial 582 and
    // emits 20 instead of 600. The max keeps a young spray from counting backwards.
    serial = std::max(serial, bornBy(_clock - spray.life.max));  // the earlier ones died unseen
    for (const int due = bornBy(std::min(_clock, SteadyEnd())); serial < due; ++serial) {
      Emit(index, serial, spray.delay + (serial - spray.burst) / spray.perSecond);
    }
  }
  // Particles whose spray has been taken off the list go too, since they are drawn by its index.
  std::erase_if(_particles, [this](const Particle& particle) {
    return _clock >= particle.birth + particle.life || particle.spray >= CountOf(sprays);
  });
}

void ParticleEmitter::Emit(int sprayIndex, int serial, float birth) {
  const Spray& spray = sprays[sprayIndex];
  const float scale = std::abs(Object().WorldScale().x);
  const Vec3 origin = spray.offset + _random.InsideUnitSphere() * spray.scatter;
  const Vec3 velocity = WithinCone(_random, spray.direction, spray.spread) * Within(_random, spray.speed);
  // A loose particle gets the emitter's turn and scale here, once; an attached one stays in local
  // space and FlightOf applies them anew. Serials 3, 5, 7 and so on are dispensable, so a low
  // quality keeps 0, 1, 2, 4, 6.
  _particles.push_back({
      .spray = sprayIndex,
      .birth = birth,
      .life = Within(_random, spray.life),
      .origin = spray.attached ? origin : Object().PointToWorld(origin),
      .velocity = spray.attached ? velocity : Object().Rotation() * velocity * scale,
      .axis = _random.OnUnitSphere(),
      .size = Within(_random, spray.size) * scale,
      .angle = spray.upright ? 0 : _random.Range(0.f, 360.f),
      .spin = _random.Range(-spray.spin, spray.spin),
      .color = spray.colors.at(_random.Range(0, CountOf(spray.colors))),
      .dispensable = serial >= kFewParticles && serial % 2 == 1,
  });
}

// Steady acceleration against drag has a closed form, so nothing is stepped.
ParticleEmitter::Flight ParticleEmitter::FlightOf(const Particle& particle) const {
  const Spray& spray = sprays[particle.spray];
  const float age = _clock - particle.birth;
  const float scale = std::abs(Object().WorldScale().x);
  const Vec3 origin = spray.attached ? Object().PointToWorld(particle.origin) : particle.origin;
  const Vec3 launch = spray.attached ? Object().Rotation() * particle.velocity * scale : particle.velocity;
  const Vec3 pull{0, -spray.fall * scale, 0};
  // Handled apart because the formula below divides by drag.
  if (spray.drag <= 0) return {origin + launch * age + pull * (age * age / 2), launch + pull * age};

  // The velocity at which drag balances the pull: fall 10 with drag 2 settles at 5 downwards. What
  // the launch had beyond it dies away exponentially.
  const Vec3 drift = pull / spray.drag;
  const float kept = std::exp(-spray.drag * age);
  return {origin + drift * age + (launch - drift) * ((1 - kept) / spray.drag),
          drift + (launch - drift) * kept};
}

void ParticleEmitter::DrawParticle(const Particle& particle, PaintList& list, const Pass& pass) const {
  const Spray& spray = sprays[particle.spray];
  const float age = _clock - particle.birth;
  const float lived = age / particle.life;
  const auto [position, velocity] = FlightOf(particle);
  const float angle = particle.angle + particle.spin * age;

  // The tint reaches the full cooling colour two thirds of the way through the life.
  Color color = particle.color * Lerp(kWhite, spray.cooling, lived * 1.5f) * material.color;
  color.a *= 1 - InverseLerp(spray.fadeFrom, 1, lived);
  // Burst particles are born exactly at the delay and show at once, so a flash is not dimmed.
  // Steady ones born later ease in.
  if (particle.birth > spray.delay) color.a *= Clamp01(lived / kFadeInShare);

  Quat turn = pass.view.rotation * AngleAxis(angle, kForward);
  switch (spray.facing) {
    case Spray::Facing::Camera:
      break;
    case Spray::Facing::Motion: {
      const Vec3 along = Normalized(velocity);
      const Vec3 sight = position - pass.view.eye;
      // Taking the part along the path out of the line of sight leaves a facing square to the
      // motion, so the mark lies along its path and turns to the eye as far as it can.
      turn = LookRotation(sight - along * glm::dot(sight, along), along);
      break;
    }
    case Spray::Facing::Ground:
      turn = FromToRotation(kForward, Object().Rotation() * spray.direction) * AngleAxis(angle, kForward);
      break;
    case Spray::Facing::Tumbling:
      turn = AngleAxis(angle, particle.axis) * turn;
      // Full brightness when seen face on, three quarters when edge on.
      color =
          color.Shaded(0.75f + 0.25f * std::abs(glm::dot(turn * kForward, pass.view.rotation * kForward)));
      break;
  }
  // AddMark wants the reach from the centre, which is half the size across. Only the up side is
  // stretched.
  const float radius = particle.size * SizeShare(spray, lived) / 2;
  list.AddMark(spray.mark, position, turn * kRight * radius, turn * kUp * (radius * spray.stretch),
               Premultiplied(color, spray.additive));
}
