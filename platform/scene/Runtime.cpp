/*
 * Drives the game frame by frame and keeps the state that free functions reach through Parts.
 * RunFrame moves the clocks, then goes through input, fixed steps, frame steps, timed work and
 * drawing in a set order, and only afterwards destroys, commits and switches scenes. Work
 * registered with RunEveryFrame joins its phase and runs there while its owner lives.
 */
#include "platform/scene/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/Find.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Random.h"
#include "platform/scene/RuntimeParts.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/scene/TypeName.h"

namespace {

// A longer frame, such as the one after a load, counts as this much game time.
constexpr float kLongestFrame = 0.1f;

Runtime* currentRuntime = nullptr;
RuntimeParts* currentParts = nullptr;

// The latest first, since it may lean on the earlier ones.
template <class Owned>
void DestroyInReverse(std::vector<std::unique_ptr<Owned>>& list) {
  while (!list.empty()) {
    // Taken off the list before it dies, so its destructor finds only the earlier ones there.
    const std::unique_ptr<Owned> last = std::move(list.back());
    list.pop_back();
  }
}

template <class Tell>
void TellActiveComponents(Tell tell) {
  for (Component* component : FindAllInScene<Component>()) Guarded(component, [&] { tell(*component); });
}

}  // namespace

Runtime::Runtime(uint64_t seed) : _parts(new RuntimeParts{.random = RandomSource{seed}}) {
  if (currentRuntime) throw std::logic_error("there is a runtime already");
  currentRuntime = this;
  currentParts = _parts.get();
  Time::_clocks = {};
}

Runtime::~Runtime() {
  // Objects go first, while assets, services and the current pointers still stand for their
  // components to use.
  _parts->hierarchy.DestroyAll();
  _parts->routines = {};
  _parts->invocations = {};
  DestroyInReverse(_parts->assets);
  DestroyInReverse(_parts->services);
  currentRuntime = nullptr;
  currentParts = nullptr;
}

Runtime& Runtime::Current() {
  if (!currentRuntime) throw std::logic_error("there is no runtime");
  return *currentRuntime;
}

void Runtime::RunFrame(float realSeconds) {
  AdvanceClocks(realSeconds);
  for (const Phase phase : {Phase::Input, Phase::Pointers, Phase::Callbacks}) Run(phase);
  _parts->steps.RunStarts();
  RunFixedSteps();

  // Again, because a fixed step may have made components that must start before their first frame
  // step.
  _parts->steps.RunStarts();
  _parts->steps.RunFrame();
  _parts->invocations.RunDue();
  _parts->routines.RunTimed();
  for (const Phase phase : {Phase::Tweens, Phase::Navigation, Phase::Animation}) Run(phase);

  // What was made during this frame starts before it is first drawn.
  _parts->steps.RunStarts();
  _parts->steps.RunLateFrame();
  for (const Phase phase : {Phase::InverseKinematics, Phase::Bodies, Phase::Cameras, Phase::Effects,
                            Phase::Layout, Phase::Audio, Phase::Draw}) {
    Run(phase);
  }

  _parts->routines.RunEndOfFrame();
  _parts->hierarchy.DestroyCondemned();
  Run(Phase::Commit);
  Service<Scenes>().SwitchIfDue();
}

void Runtime::SetFocus(bool focused) {
  if (std::exchange(_focused, focused) == focused) return;
  TellActiveComponents([focused](Component& component) { component.OnFocus(focused); });
}

void Runtime::Quit() {
  TellActiveComponents([](Component& component) { component.OnQuit(); });
  Run(Phase::Commit);
}

void Runtime::AdvanceClocks(float realSeconds) {
  Time::Clocks& clocks = Time::_clocks;
  clocks.realDelta = realSeconds;
  // Only game time is capped: a frame of 0.25 s adds 0.25 to the real clock but 0.1 to the game
  // clock.
  clocks.delta = _gameTimeHeld ? 0 : std::min(realSeconds, kLongestFrame);
  clocks.real += clocks.realDelta;
  clocks.game += clocks.delta;
  ++clocks.frame;
}

void Runtime::RunFixedSteps() {
  // During the steps the delta reads as one fixed step; the frame's own is put back below. What is
  // left over carries to the next frame: half a step left plus a frame of 1.75 steps runs two and
  // leaves a stepFraction of 0.25.
  const float frameDelta = std::exchange(Time::_clocks.delta, Time::kFixedStep);
  for (_unsteppedTime += frameDelta; _unsteppedTime >= Time::kFixedStep; _unsteppedTime -= Time::kFixedStep) {
    _parts->steps.RunFixedStep();
    Run(Phase::Physics);
  }
  Time::_clocks.delta = frameDelta;
  Time::_clocks.stepFraction = static_cast<float>(_unsteppedTime / Time::kFixedStep);
}

void Runtime::Run(Phase phase) {
  auto& works = _parts->phases[static_cast<size_t>(phase)];
  // Rereads the size, so work registered during the phase still runs in this pass. The deque keeps
  // the running entry in place as it grows.
  for (size_t i = 0; i < works.size(); ++i) {
    if (works[i].owner) Guarded(works[i].owner, works[i].run);
  }
  // Left until after the loop, so that no index shifts while work runs.
  std::erase_if(works, [](const RuntimeParts::Work& work) { return !work.owner; });
}

RuntimeParts& Parts() {
  if (!currentParts) throw std::logic_error("there is no runtime");
  return *currentParts;
}

RandomSource& Random() { return Parts().random; }

void RunEveryFrame(Phase phase, const Referent& owner, std::function<void()> work) {
  Parts().phases[static_cast<size_t>(phase)].push_back({owner, std::move(work)});
}

void detail::KeepAsset(std::unique_ptr<Asset> asset) { Parts().assets.push_back(std::move(asset)); }

void detail::KeepService(std::unique_ptr<Referent> service) {
  Parts().services.push_back(std::move(service));
}

void detail::ThrowAboutService(const std::type_info& type, const char* trouble) {
  throw std::logic_error("the service " + NameOfType(type) + " " + trouble);
}
