// preferences.db: an SQLite database with the one table preferences(key TEXT PRIMARY KEY, value).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/storage/PreferenceStore.h"

class PreferenceFile {
 public:
  class Failure : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Checks the whole file and changes nothing in it. Every operation here throws Failure.
  static PreferenceStore::Values Read(const std::string& path);

  // Opens the file for writing, making it if need be.
  explicit PreferenceFile(const std::string& path);
  ~PreferenceFile();

  // One transaction: each of the keys takes its value, or is deleted when `values` has none.
  void Write(const PreferenceStore::Keys& keys, const PreferenceStore::Values& values);
  // Waits until the disk holds everything written.
  void Sync();

 private:
  class Database;

  std::unique_ptr<Database> _database;
};
