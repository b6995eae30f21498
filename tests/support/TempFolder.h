// An empty folder that is removed again, with whatever a test put into it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    // mkdtemp writes the name it chose over the X's in _path's own buffer, so _path is the real
    // folder from here on.
    if (!mkdtemp(_path.data())) throw std::runtime_error("no temporary folder");
  }
  // A copy would remove the same folder a second time.
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    // A test may have taken rights away, which would stop the removal. Failures are swallowed
    // because a destructor must not throw.
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(_path, ignored);
  }

  const std::string& Path() const { return _path; }
  std::string operator/(const std::string& name) const { return _path + "/" + name; }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(*this / name, std::ios::binary) << bytes;
  }

 private:
  std::string _path = std::filesystem::temp_directory_path() / "dustvane-XXXXXX";
};
