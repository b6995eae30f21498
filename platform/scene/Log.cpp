/*
 * Routes each line to one process-wide sink, empty at first; without a sink, Info lines vanish and
 * the rest reach stderr.
 */
#include "platform/scene/Log.h"

#include <cstdio>
#include <utility>

namespace Log {
namespace {

Sink currentSink;

}  // namespace

Sink SetSink(Sink sink) { return std::exchange(currentSink, std::move(sink)); }

void Write(Level level, std::string_view line) {
  if (currentSink) {
    currentSink(level, line);
  } else if (level != Level::Info) {
    fmt::print(stderr, "{}: {}\n", level == Level::Error ? "error" : "warning", line);
  }
}

}  // namespace Log
