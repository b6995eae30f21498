// The saved key-value pairs. They are read and changed in memory; a store opened on a folder also writes
// them to preferences.db there, all changes since the last commit as one transaction. A store outlives the
// runtimes that use it, so a new runtime over the same store is a relaunch.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

class PreferenceFile;

class SaveFolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PreferenceStore {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  enum class Trouble { None, SaveSetAside, CannotWrite };

  // In memory only.
  PreferenceStore();
  // Makes the folder if need be. Throws SaveFolderInUse when another copy of the game has it open; any
  // other trouble is logged, and the store then works as well as it can.
  explicit PreferenceStore(const std::string& folder);
  ~PreferenceStore();

  const Values& All() const { return _values; }
  // Null for a key that is absent.
  const Value* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  void Delete(std::string_view key);
  void DeleteAll();

  // A commit survives the end of the process; with `toDisk` it also survives a power cut. What a failed
  // commit could not write goes with the next change.
  void Commit(bool toDisk = false);

  // What the player has not yet been told about.
  Trouble TakeTrouble();

 private:
  class FolderLock;

  void Load(const std::string& path);
  void NoteChanged(std::string_view key);
  void ReportUnwritable(std::string_view reason);

  Values _values;
  Keys _unwritten;
  bool _commitDue = false;
  bool _writesFail = false;
  Trouble _trouble = Trouble::None;
  std::unique_ptr<FolderLock> _lock;
  std::unique_ptr<PreferenceFile> _file;
};
