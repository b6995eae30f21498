/*
 * Forwards the game's reads and changes to the one store held by the Keeper service. Changes reach
 * the store's memory at once and can be read back in the same frame, while the Keeper's per-frame
 * task commits them. Getters check the type and range of what they find, and report a value they
 * cannot use before giving the fallback.
 */
#include "platform/storage/Preferences.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/scene/Log.h"
#include "platform/scene/Service.h"
#include "platform/storage/PreferenceStore.h"

namespace Preferences {
namespace {

class Keeper : public Referent {
 public:
  Keeper() {
    // Reads the store member anew each frame, so a store set by UseStore is the one committed. The
    // exchange lets one Flush affect a single commit.
    RunEveryFrame(Phase::Commit, *this, [this] { store->Commit(std::exchange(flushAsked, false)); });
  }

  void ReportUnusable(std::string_view key, std::string_view expected) {
    // One warning for each key, however often a getter asks for it.
    if (!_reported.emplace(key).second) return;
    Log::Warning("The saved value of \"{}\" is not {}, and is ignored.", key, expected);
  }

  std::shared_ptr<PreferenceStore> store = std::make_shared<PreferenceStore>();
  bool flushAsked = false;

 private:
  PreferenceStore::Keys _reported;
};

}  // namespace

const std::shared_ptr<PreferenceStore>& Store() { return Service<Keeper>().store; }

void UseStore(std::shared_ptr<PreferenceStore> store) { Service<Keeper>().store = std::move(store); }

bool Has(std::string_view key) { return Store()->Find(key) != nullptr; }

int GetInt(std::string_view key, int fallback) {
  const PreferenceStore::Value* value = Store()->Find(key);
  // get_if returns null for a null pointer, so an absent key falls through to the fallback without
  // a report.
  const auto* whole = std::get_if<std::int64_t>(value);
  // A stored 3000000000 does not fit an int, so it is reported and the fallback is returned.
  if (whole && std::in_range<int>(*whole)) return static_cast<int>(*whole);
  if (value) Service<Keeper>().ReportUnusable(key, "a 32-bit whole number");
  return fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const PreferenceStore::Value* value = Store()->Find(key);
  // A stored whole 3 reads as 3.0f. The reverse does not hold: GetInt refuses a stored 3.0.
  if (const auto* whole = std::get_if<std::int64_t>(value)) return static_cast<float>(*whole);
  const auto* real = std::get_if<double>(value);
  // Infinity and NaN fail this comparison as well. The check precedes the cast, which is undefined
  // for finite values beyond the float range.
  if (real && std::abs(*real) <= std::numeric_limits<float>::max()) return static_cast<float>(*real);
  if (value) Service<Keeper>().ReportUnusable(key, "a number in range");
  return fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const PreferenceStore::Value* value = Store()->Find(key);
  if (const auto* text = std::get_if<std::string>(value)) return *text;
  if (value) Service<Keeper>().ReportUnusable(key, "a text");
  return std::string(fallback);
}

void SetInt(std::string_view key, int value) { Store()->Set(key, std::int64_t{value}); }
// Every float is exact as a double, so GetFloat returns the same number.
void SetFloat(std::string_view key, float value) { Store()->Set(key, double{value}); }
void SetString(std::string_view key, std::string_view value) { Store()->Set(key, std::string(value)); }

void Delete(std::string_view key) { Store()->Delete(key); }
void DeleteAll() { Store()->DeleteAll(); }

void Flush() { Service<Keeper>().flushAsked = true; }

}  // namespace Preferences
