/*
 * Stores preferences as rows of an SQLite table. Read uses a connection of its own, which checks
 * the file before it turns rows into values and closes when done. A PreferenceFile object keeps a
 * second kind of connection open for writing, with a write-ahead log: Write commits changes to the
 * log, and Sync has them carried over into the main file.
 */
#include "platform/storage/PreferenceFile.h"

#include <sqlite3.h>

#include <filesystem>

#include "platform/scene/Log.h"
#include "platform/text/Strings.h"

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// A connection whose every error becomes a Failure.
class PreferenceFile::Database {
 public:
  Database(const std::string& name, int openFlags) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &connection, openFlags, nullptr);
    // Taken over before the check, because SQLite hands out a connection even when opening fails.
    // Check needs it for the message, and it must still be closed.
    _connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, kLongestWaitMilliseconds);
  }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement, sqlite3_finalize);
  }

  // True while there is a row to read.
  bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

  void Run(const char* sql) { Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr)); }

  // A full disk may already have ended the transaction.
  void RollBack() { sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

  PreferenceStore::Values ReadChecked();

 private:
  // For someone looking into the save with another program.
  static constexpr int kLongestWaitMilliseconds = 200;

  // Returns the code, so that Step can tell a row from the end of the rows.
  int Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    throw Failure(sqlite3_errmsg(_connection.get()));
  }

  // sqlite3_close refuses while a statement is still alive, so each Statement must end before its
  // Database does.
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _connection{nullptr, sqlite3_close};
};

namespace {

std::string TextAt(const Statement& row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  // The text is fetched before its length, as fetching may convert the value and change the byte
  // count. Passing the length keeps zero bytes inside a text.
  return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void TakeRow(const Statement& row, PreferenceStore::Values& values) {
  const std::string key = TextAt(row, 0);
  // The value column has no declared type, so each row keeps the type it was written with: a whole
  // number comes back as an integer and not as a double.
  switch (sqlite3_column_type(row.get(), 1)) {
    case SQLITE_INTEGER:
      values[key] = std::int64_t{sqlite3_column_int64(row.get(), 1)};
      break;
    case SQLITE_FLOAT:
      values[key] = sqlite3_column_double(row.get(), 1);
      break;
    case SQLITE_TEXT:
      values[key] = TextAt(row, 1);
      break;
    default:
      Log::Warning("The saved value of \"{}\" is neither a number nor a text, and is ignored.", key);
  }
}

void Bind(const Statement& statement, int place, const std::string& text) {
  // SQLITE_STATIC means that SQLite makes no copy, so the text must stay alive and unchanged until
  // the statement has run. In Write it belongs to the caller's keys and values.
  sqlite3_bind_text64(statement.get(), place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}
void Bind(const Statement& statement, int place, std::int64_t number) {
  sqlite3_bind_int64(statement.get(), place, number);
}
void Bind(const Statement& statement, int place, double number) {
  sqlite3_bind_double(statement.get(), place, number);
}

// Names the file so that SQLite reads it without making its index file beside it.
std::string AsUnchangingFile(const std::string& path) {
  const std::string absolute = std::filesystem::absolute(path).string();
  // The percent sign goes first, or it would escape the escapes: "/a?b" becomes "/a%3Fb", but with
  // the percent sign last it would end as "/a%253Fb".
  return "file:" + ReplaceAll(ReplaceAll(ReplaceAll(absolute, "%", "%25"), "?", "%3F"), "#", "%23") +
         "?immutable=1";
}

}  // namespace

PreferenceStore::Values PreferenceFile::Database::ReadChecked() {
  // The argument 1 stops the check at the first problem. A sound file gives the single row "ok".
  const Statement verdict = Prepare("PRAGMA integrity_check(1)");
  if (!Step(verdict) || TextAt(verdict, 0) != "ok") throw Failure("the file is damaged");

  PreferenceStore::Values values;
  const bool killedBeforeTheFirstWrite = !Step(Prepare("SELECT 1 FROM sqlite_schema"));
  // With no table in the file, the SELECT below would throw. Such a file counts as holding no
  // values, not as damaged.
  if (killedBeforeTheFirstWrite) return values;
  const Statement row = Prepare("SELECT key, value FROM preferences");
  while (Step(row)) TakeRow(row, values);
  return values;
}

PreferenceStore::Values PreferenceFile::Read(const std::string& path) {
  // After a clean exit there is no log to take into account. Reading the file alone also works in a folder
  // that is full or read-only, where a sound save must not be taken for a damaged one.
  if (!std::filesystem::exists(path + "-wal")) {
    return Database(AsUnchangingFile(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).ReadChecked();
  }
  // The log can hold commits that the main file lacks, so SQLite has to open the file in the
  // normal way and read both.
  return Database(path, SQLITE_OPEN_READONLY).ReadChecked();
}

PreferenceFile::PreferenceFile(const std::string& path)
    : _database(std::make_unique<Database>(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
  // In this mode a commit is not forced to the disk at once, which makes writes cheap and is the
  // reason for Sync. The table is made only if absent, so existing rows stay.
  _database->Run(
      "PRAGMA journal_mode = WAL;"
      "PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
}

// Defined here because Database is an incomplete type in the header, and the unique_ptr must see
// all of it to delete it.
PreferenceFile::~PreferenceFile() = default;

void PreferenceFile::Write(const PreferenceStore::Keys& keys, const PreferenceStore::Values& values) {
  // Both statements are prepared before BEGIN, so a failure here leaves no transaction open.
  const Statement replace = _database->Prepare("REPLACE INTO preferences(key, value) VALUES(?, ?)");
  const Statement remove = _database->Prepare("DELETE FROM preferences WHERE key = ?");
  _database->Run("BEGIN");
  try {
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      // With keys a and b and a value for a alone, a is replaced and b is deleted.
      const Statement& statement = found == values.end() ? remove : replace;
      Bind(statement, 1, key);
      if (found != values.end())
        std::visit([&](const auto& value) { Bind(statement, 2, value); }, found->second);
      _database->Step(statement);
      // A statement that has run takes no new bindings until it is reset, and the next key may
      // need the same one.
      sqlite3_reset(statement.get());
    }
    _database->Run("COMMIT");
  } catch (const Failure&) {
    // A failed COMMIT lands here too. Without the rollback the transaction could stay open, and
    // the next BEGIN would fail.
    _database->RollBack();
    throw;
  }
}

// PASSIVE copies what it can from the log without waiting for other connections to finish reading.
void PreferenceFile::Sync() { _database->Run("PRAGMA wal_checkpoint(PASSIVE)"); }
