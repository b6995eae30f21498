/*
 * Keeps the saved pairs in a map and copies changed ones to preferences.db when asked. Opening a
 * folder takes its lock, loads the file and then opens it for writing; a store without an open
 * file works on the map alone. Set, Delete and DeleteAll alter the map and note the keys in
 * _unwritten, which Commit hands to the file together with the map. Failures end up in _trouble,
 * which TakeTrouble hands out once and clears.
 */
#include "platform/storage/PreferenceStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/scene/Log.h"
#include "platform/storage/PreferenceFile.h"

namespace fs = std::filesystem;

// The system drops the lock with the process, however that ends.
class PreferenceStore::FolderLock {
 public:
  explicit FolderLock(const std::string& folder)
      : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // LOCK_NB makes a held lock fail at once instead of waiting. Only EWOULDBLOCK means another
    // holder; a folder that cannot be opened or locked for some other reason is used without a
    // lock.
    if (_descriptor < 0 || flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // The destructor does not run for a constructor that throws, so the descriptor is closed here.
    close(_descriptor);
    throw SaveFolderInUse("another copy of the game is using the save folder " + folder);
  }
  FolderLock(const FolderLock&) = delete;
  ~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
  }

 private:
  int _descriptor;
};

namespace {

// Renames the file, with its write-ahead log, to a name that no earlier casualty has taken.
std::string SetAside(const std::string& path) {
  std::string aside = path + ".unreadable";
  // The first casualty ends in .unreadable, the second in .unreadable-2, so earlier ones are not
  // overwritten.
  for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.unreadable-{}", path, number);
  fs::rename(path, aside);
  if (fs::exists(path + "-wal")) fs::rename(path + "-wal", aside + "-wal");
  fs::remove(path + "-shm");
  return aside;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::string& folder) {
  std::error_code reportedByTheOpening;
  fs::create_directories(folder, reportedByTheOpening);
  // The lock comes before Load, which may rename files, and outside the try, whose handler would
  // swallow SaveFolderInUse as a runtime_error.
  _lock = std::make_unique<FolderLock>(folder);
  const std::string path = (fs::path(folder) / "preferences.db").string();
  try {
    // Load runs first, so that an unreadable file has been moved away before the path is opened
    // for writing. If the move itself throws, the opening is skipped and the old file stays
    // untouched.
    Load(path);
    _file = std::make_unique<PreferenceFile>(path);
  } catch (const std::runtime_error& error) {
    ReportUnwritable(error.what());
  }
}

// Members are destroyed in reverse order of declaration, so _file goes before _lock lets another
// process in.
PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::Load(const std::string& path) {
  if (!fs::exists(path)) return;
  try {
    _values = PreferenceFile::Read(path);
  } catch (const PreferenceFile::Failure& failure) {
    const std::string aside = SetAside(path);
    Log::Warning("The save could not be read ({}). It is kept as {}, and the game starts afresh.",
                 failure.what(), aside);
    _trouble = Trouble::SaveSetAside;
  }
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
  // An equal value costs no write. The type counts too: a whole 1 and a real 1.0 differ.
  if (const Value* stored = Find(key); stored && *stored == value) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  NoteChanged(key);
}

void PreferenceStore::Delete(std::string_view key) {
  const auto found = _values.find(key);
  if (found == _values.end()) return;
  // The key may be a view into the entry itself, so it is noted before the entry is erased.
  NoteChanged(key);
  _values.erase(found);
}

void PreferenceStore::DeleteAll() {
  for (const auto& [key, value] : _values) NoteChanged(key);
  _values.clear();
}

void PreferenceStore::NoteChanged(std::string_view key) {
  if (!_file) return;
  _unwritten.emplace(key);
  _commitDue = true;
}

void PreferenceStore::Commit(bool toDisk) {
  // A commit to disk runs even with no change due, because earlier commits may have been written
  // without a sync.
  if (!_file || !(_commitDue || toDisk)) return;
  // Cleared before the attempt, so a failing write is not repeated every frame; _unwritten still
  // holds its keys.
  _commitDue = false;
  try {
    _file->Write(_unwritten, _values);
    _unwritten.clear();
    if (toDisk) _file->Sync();
    _writesFail = false;
  } catch (const PreferenceFile::Failure& failure) {
    ReportUnwritable(failure.what());
  }
}

void PreferenceStore::ReportUnwritable(std::string_view reason) {
  // Warns once for a run of failures; a commit that succeeds resets the flag.
  if (std::exchange(_writesFail, true)) return;
  Log::Warning("The save cannot be written ({}). Play goes on, but progress is not being saved.", reason);
  _trouble = Trouble::CannotWrite;
}

PreferenceStore::Trouble PreferenceStore::TakeTrouble() { return std::exchange(_trouble, Trouble::None); }
