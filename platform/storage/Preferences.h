// The running game's view of the preference store. The changes of a frame are committed together at its end,
// so a kill at any instant leaves the save of some frame's end. A runtime starts on an empty store in memory.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class PreferenceStore;

namespace Preferences {

bool Has(std::string_view key);

// The fallback answers for an absent key, and for a stored value of another type or out of range.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void Delete(std::string_view key);
void DeleteAll();

// Has this frame's commit wait for the disk.
void Flush();

// Call before the first scene is built.
void UseStore(std::shared_ptr<PreferenceStore> store);
const std::shared_ptr<PreferenceStore>& Store();

}  // namespace Preferences
