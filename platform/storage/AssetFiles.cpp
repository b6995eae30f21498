/*
 * Maps asset names to paths beside the program, and lists and reads files whole. ReadAsset turns
 * the empty result of ReadFile into a DataError.
 */
#include "platform/storage/AssetFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::string AssetPath(std::string_view name) {
  // Taken from the running program's own link, so the working directory does not matter. It is
  // looked up once.
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
  return (folder / name).string();
}

bool HasAsset(std::string_view name) {
  std::error_code error;
  return fs::is_regular_file(AssetPath(name), error);
}

std::string ReadAsset(std::string_view name) {
  std::optional<std::string> bytes = ReadFile(AssetPath(name));
  if (!bytes) throw DataError("assets/" + std::string(name) + ": the file cannot be read");
  return std::move(*bytes);
}

std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error argument, a missing folder gives an empty list and no exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(AssetPath(folder), error)) {
    if (entry.path().extension() == extension) names.push_back((folder / entry.path().filename()).string());
  }
  // A directory is listed in no particular order.
  std::ranges::sort(names);
  return names;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  // On Linux a directory can be opened as a stream, so it is ruled out here.
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}
