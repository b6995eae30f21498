/*
 * Holds one JSON object of settings and answers typed lookups from it. The object arrives at once
 * through InitializeWith, or from a file through a callback that waits a moment; both ways end in
 * Initialize, which stores it and then tells the waiting handlers. The presence of the stored
 * object is itself the initialized state.
 */
#include "platform/services/RemoteSettings.h"

#include <optional>

#include "platform/scene/Event.h"
#include "platform/scene/Log.h"
#include "platform/scene/Service.h"
#include "platform/scene/Time.h"
#include "platform/text/Json.h"

namespace RemoteSettings {
namespace {

// Long enough to follow the first scene's start steps, as an answer over a network would, however slow the
// first frame is.
constexpr double kFetchSeconds = 0.2;
constexpr int kFetchFrames = 3;

struct Source : Referent {
  std::optional<Json> values;
  Event<> Initialized;
};

Json ParseSettings(std::string_view text, std::string source) {
  Json settings = Json::Parse(text, std::move(source));
  if (!settings.IsObject()) settings.Refuse("expected an object");
  return settings;
}

void Initialize(Json settings) {
  Source& source = Service<Source>();
  source.values = std::move(settings);
  // The values are stored first, so handlers can already read them. Clearing afterwards keeps a
  // second InitializeWith, which replaces the values, from calling the same handlers again.
  source.Initialized();
  source.Initialized.Clear();
}

void InitializeAfterAMoment(Json settings) {
  const double dueTime = Time::PreciseRealNow() + kFetchSeconds;
  const uint64_t dueFrame = Time::Frame() + kFetchFrames;
  RunEveryFrame(Phase::Callbacks, Service<Source>(), [=] {
    // Both limits must pass: a fetch at 5.0 s in frame 10 is answered no earlier than 5.2 s and
    // frame 13. The callback stays registered, so the first test keeps it from running twice, and
    // lets settings given meanwhile by InitializeWith stand.
    if (!IsInitialized() && Time::PreciseRealNow() >= dueTime && Time::Frame() >= dueFrame)
      Initialize(settings);
  });
}

std::optional<Json> Find(std::string_view key) {
  const std::optional<Json>& values = Service<Source>().values;
  // A service without values and a missing key look the same to the callers, which then use their
  // fallback.
  if (!values || !values->Has(key)) return std::nullopt;
  return (*values)[key];
}

}  // namespace

void FetchFromFile(const std::string& path) {
  try {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw DataError(path + ": the file cannot be read");
    // The text is parsed now, so a faulty file is reported during this call and no callback is
    // registered for it.
    InitializeAfterAMoment(ParseSettings(*text, path));
  } catch (const DataError& error) {
    Log::Warning("There are no remote settings. {}", error.what());
  }
}

void InitializeWith(std::string_view json) { Initialize(ParseSettings(json, "remote settings")); }

bool IsInitialized() { return Service<Source>().values.has_value(); }

void WhenInitialized(const Referent& owner, std::function<void()> handler) {
  if (IsInitialized()) return handler();
  Service<Source>().Initialized.Add(owner, std::move(handler));
}

int Int(std::string_view key, int fallback) {
  const std::optional<Json> value = Find(key);
  return value ? value->Int() : fallback;
}

double Float(std::string_view key, double fallback) {
  const std::optional<Json> value = Find(key);
  return value ? value->Float() : fallback;
}

bool Bool(std::string_view key, bool fallback) {
  const std::optional<Json> value = Find(key);
  return value ? value->Bool() : fallback;
}

std::string Text(std::string_view key, std::string_view fallback) {
  const std::optional<Json> value = Find(key);
  if (!value) return std::string(fallback);
  return value->IsObject() ? value->Written() : value->Text();
}

}  // namespace RemoteSettings
