/*
 * Checks that saved preferences outlive relaunches, kills, damaged files, read-only folders and
 * full disks. Opening relaunches the runtime and puts a store on the test's own folder, so
 * whatever is read afterwards came from disk. Changes are held in memory and written when a frame
 * ends or the runtime quits, which is why the tests run frames between setting a value and opening
 * again. What went wrong with a save is reported through the store's trouble value.
 */
#include "platform/storage/Preferences.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "platform/storage/AssetFiles.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TempFolder.h"

using testing::Contains;
using testing::HasSubstr;
using Trouble = PreferenceStore::Trouble;

namespace {

// For as long as it lives: nothing is read-only for root.
class OrdinaryUser {
 public:
  // Only the effective user changes, so a process started by root can change back in the
  // destructor. For anyone else both calls set the user that is already in effect.
  OrdinaryUser() { EXPECT_EQ(seteuid(_usual == 0 ? kNobody : _usual), 0); }
  ~OrdinaryUser() { EXPECT_EQ(seteuid(_usual), 0); }

 private:
  static constexpr uid_t kNobody = 65534;
  uid_t _usual = geteuid();
};

class PreferencesTest : public RuntimeTest {
 protected:
  void Open() {
    // The old store has to let go of the folder first, as a second store on a folder in use
    // throws.
    Relaunch();
    Preferences::UseStore(std::make_shared<PreferenceStore>(folder.Path()));
  }

  // Returns the bytes of the closed file.
  std::string SaveManyKeys() {
    Open();
    for (int i = 0; i < 500; ++i) Preferences::SetInt("key " + std::to_string(i), i);
    RunFrames();
    // Closes the store, so that the bytes are read from a file no longer in use.
    Relaunch();
    return *ReadFile(folder / "preferences.db");
  }

  TempFolder folder;
};

TEST_F(PreferencesTest, ValuesAndDeletionsSurviveARelaunch) {
  Open();
  Preferences::SetInt("Rifle W1876  Level", -7);
  Preferences::SetFloat("speed", 52.5f);
  Preferences::SetString("date", "0123");
  Preferences::SetInt("gone", 1);
  RunFrames();
  Preferences::Delete("gone");
  // No frame runs after the deletion, so quitting has to write it.
  runtime->Quit();

  Open();
  EXPECT_EQ(Preferences::GetInt("Rifle W1876  Level"), -7);
  EXPECT_EQ(Preferences::GetFloat("speed"), 52.5f);
  EXPECT_EQ(Preferences::GetString("date"), "0123");
  EXPECT_FALSE(Preferences::Has("gone"));

  Preferences::DeleteAll();
  RunFrames();
  Open();
  EXPECT_TRUE(Preferences::Store()->All().empty());
}

TEST_F(PreferencesTest, AKillLeavesTheSaveOfTheLastFinishedFrame) {
  const auto playAndBeKilled = [this] {
    Open();
    Preferences::SetInt("stars", 50);
    RunFrames();
    Preferences::SetInt("stars", 0);
    // A flush in the middle of a frame must not save that frame's half-done changes, so the 50 of
    // the finished frame has to survive and not the 0.
    Preferences::Flush();
    std::raise(SIGKILL);
  };
  // The death test runs this in a child process. The kill skips all destructors there, and the
  // parent then opens the folder the child left behind.
  EXPECT_EXIT(playAndBeKilled(), testing::KilledBySignal(SIGKILL), "");

  Open();
  EXPECT_EQ(Preferences::GetInt("stars"), 50);
  EXPECT_EQ(Preferences::Store()->TakeTrouble(), Trouble::None);
}

TEST_F(PreferencesTest, EveryDamagedSaveIsKeptAsideUntouched) {
  const std::string sound = SaveManyKeys();
  std::string scrambled = sound;
  // The first 4096 bytes stay as they were, so the file still begins like a sound save and the
  // damage shows only further in.
  for (size_t at = 4096; at < scrambled.size(); at += 7) scrambled[at] ^= 0x5A;
  const std::pair<std::string, std::string> cases[] = {
      {"preferences.db.unreadable", "not a database at all"},
      {"preferences.db.unreadable-2", sound.substr(0, sound.size() / 2)},
      {"preferences.db.unreadable-3", scrambled}};
  // The rounds share one folder, so each needs a new name for its file, or it would overwrite one
  // set aside before.
  for (const auto& [aside, bytes] : cases) {
    // The store of the round before has to be closed before its file is replaced.
    Relaunch();
    folder.Write("preferences.db", bytes);
    Open();
    EXPECT_EQ(Preferences::Store()->TakeTrouble(), Trouble::SaveSetAside) << aside;
    // Nothing is salvaged from a damaged save: the game starts empty, and the old bytes stay as
    // they were under the other name.
    EXPECT_TRUE(Preferences::Store()->All().empty());
    EXPECT_EQ(ReadFile(folder / aside), bytes);
  }
  Preferences::SetInt("afresh", 1);
  RunFrames();
  Open();
  EXPECT_EQ(Preferences::GetInt("afresh"), 1);
}

TEST_F(PreferencesTest, ASaveBesideALogOfNoiseStillReadsAndAFolderInItsPlaceIsKeptAside) {
  SaveManyKeys();
  // A log of noise beside a sound save holds no commit, and the save reads as it was.
  folder.Write("preferences.db-wal", std::string(5000, '\x7F'));
  Open();
  EXPECT_EQ(Preferences::GetInt("key 499"), 499);
  EXPECT_EQ(Preferences::Store()->TakeTrouble(), Trouble::None);
  Relaunch();

  // A folder in its place is no save, and goes aside with its contents.
  namespace fs = std::filesystem;
  fs::remove_all(folder / "preferences.db");
  fs::create_directory(folder / "preferences.db");
  folder.Write("preferences.db/notes", "mine");
  Open();
  EXPECT_EQ(Preferences::Store()->TakeTrouble(), Trouble::SaveSetAside);
  EXPECT_EQ(ReadFile(folder / "preferences.db.unreadable/notes"), "mine");
  Preferences::SetInt("afresh", 1);
  RunFrames();
  Open();
  EXPECT_EQ(Preferences::GetInt("afresh"), 1);
}

TEST_F(PreferencesTest, AValueOfTheWrongTypeOrOutOfRangeGivesTheFallback) {
  Preferences::SetString("money", "plenty");
  // Goes straight to the store to plant what the typed setters cannot: 2 to the power of 40 does
  // not fit an int, nor 1e300 a float. Either gives the fallback instead of a cut-off number.
  Preferences::Store()->Set("level", std::int64_t{1} << 40);
  Preferences::Store()->Set("speed", 1e300);
  EXPECT_EQ(Preferences::GetInt("money", 3), 3);
  EXPECT_EQ(Preferences::GetInt("level", 1), 1);
  EXPECT_EQ(Preferences::GetFloat("speed", 2), 2);
  EXPECT_EQ(Preferences::GetString("level", "none"), "none");
  EXPECT_THAT(logLines, Contains(HasSubstr("\"money\"")));
}

TEST_F(PreferencesTest, ASecondCopyIsRefusedUntilTheFirstHasEnded) {
  Open();
  EXPECT_THROW(PreferenceStore{folder.Path()}, SaveFolderInUse);
  // Open relaunches first, which ends the first copy and frees the folder.
  EXPECT_NO_THROW(Open());
}

TEST_F(PreferencesTest, AReadOnlyFolderIsReportedAndItsSaveStillLoads) {
  SaveManyKeys();
  // Read and enter, but not write. The save has to be made before this.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms{0555});
  // Destroyed when the test body ends, so the usual user is back before the fixture clears up its
  // folder.
  const OrdinaryUser user;
  Open();
  Preferences::SetInt("key 7", 70);
  RunFrames();
  EXPECT_EQ(Preferences::Store()->TakeTrouble(), Trouble::CannotWrite);
  // The change could not be written but still holds in memory, beside the values loaded from the
  // save.
  EXPECT_EQ(Preferences::GetInt("key 7"), 70);
  EXPECT_EQ(Preferences::GetInt("key 8"), 8);
}

TEST_F(PreferencesTest, WhatAFullDiskRefusedIsWrittenWithTheNextChange) {
  Open();
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Files may not grow past one byte. The hard limit stays as it was, because an ordinary user
  // could not raise it again.
  const rlimit full{1, roomy.rlim_max};
  // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error as on a full disk.
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Preferences::SetInt("gun", 1);
  RunFrames();
  // The limit is lifted before the handler returns, so that no write in between can raise the
  // signal with its deadly default.
  setrlimit(RLIMIT_FSIZE, &roomy);
  std::signal(SIGXFSZ, usualHandler);
  EXPECT_EQ(Preferences::Store()->TakeTrouble(), Trouble::CannotWrite);

  Preferences::SetInt("stars", 2);
  RunFrames();
  Open();
  // Only the stars were set after the failure, so the gun shows that the refused change was kept
  // for the next write.
  EXPECT_EQ(Preferences::GetInt("gun"), 1);
  EXPECT_EQ(Preferences::GetInt("stars"), 2);
}

}  // namespace
