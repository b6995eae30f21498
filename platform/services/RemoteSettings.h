// The publisher's remote settings, served on this machine from one JSON object of keys and values. Until it
// is given that object the service is not initialized, and holds no values.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Ref.h"

namespace RemoteSettings {

// The service reports initialized a moment later. If the file is missing or unreadable it logs that and
// never does.
void FetchFromFile(const std::string& path);
// The service reports initialized inside this call. Throws a DataError unless the text is a JSON object.
void InitializeWith(std::string_view json);

bool IsInitialized();
// Calls `handler` once: at once if the service is initialized, else when it is and `owner` still lives.
void WhenInitialized(const Referent& owner, std::function<void()> handler);

// The fallback answers for a key the service does not hold. A value of another type throws a DataError that
// names the key.
int Int(std::string_view key, int fallback);
double Float(std::string_view key, double fallback);
bool Bool(std::string_view key, bool fallback);
// A JSON list may stand in the file as the object itself, without the quotes.
std::string Text(std::string_view key, std::string_view fallback);

}  // namespace RemoteSettings
