// Finds and reads the data files under assets/. Names are relative to that folder, with forward slashes.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A data file or a text that cannot be used. The message names the source and what is wrong with it.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The full path of an asset: the folder lies beside the program.
std::string AssetPath(std::string_view name);

bool HasAsset(std::string_view name);

// Throws DataError when the file cannot be read.
std::string ReadAsset(std::string_view name);

// The names of a folder's files that end in `extension` (".xml"), sorted, each ready for ReadAsset.
std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension);

// The bytes of any file, or nothing when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::string& path);
