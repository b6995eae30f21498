/*
 * Puts a sink of its own on the log for the life of the fixture and steps the runtime in fixed
 * frames. Errors gather beside the plain log lines until a test takes them, and those left at the
 * end fail it.
 */
#include "tests/support/RuntimeTest.h"

#include "platform/math/Numbers.h"

RuntimeTest::RuntimeTest() {
  _outerSink = Log::SetSink([this](Log::Level level, std::string_view line) {
    logLines.emplace_back(line);
    if (level == Log::Level::Error) _errors.emplace_back(line);
  });
  Relaunch();
}

RuntimeTest::~RuntimeTest() {
  // The runtime ends while the sink still listens, so errors from its teardown count too.
  runtime.reset();
  Log::SetSink(_outerSink);
  EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged";
}

void RuntimeTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) runtime->RunFrame(kFrame);
}

void RuntimeTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

bool RuntimeTest::RunUntil(const std::function<bool()>& done, float seconds) {
  // The condition is asked before a frame is spent, so one that already holds costs none.
  for (int left = RoundToInt(seconds / kFrame); left > 0 && !done(); --left) RunFrames();
  return done();
}

void RuntimeTest::Relaunch(uint64_t seed) {
  runtime.reset();
  runtime.emplace(seed);
}

std::vector<std::string> RuntimeTest::TakeErrors() { return std::exchange(_errors, {}); }
