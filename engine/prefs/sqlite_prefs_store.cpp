#include "engine/prefs/sqlite_prefs_store.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/log/log.hpp"

namespace engine {
namespace fs = std::filesystem;
namespace {

// The store's one table. A file is ours only when SQLite keeps exactly this text for it; a new
// layout means a new kSchemaVersion and a migration, not an edit here.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
    "value ANY NOT NULL CHECK(typeof(value) <> 'blob')) STRICT, WITHOUT ROWID";
// The check is a comparison, not an IN list: SQLite builds a temporary table per upsert for an IN
// list, which doubled the cost of a set.
constexpr int kSchemaVersion = 1;
// Small pages: a set writes one page to the WAL, and the copy of a 4 KiB page was most of its cost.
constexpr int kPageSize = 1024;
// How long (ms) opening waits for a store that another process holds before giving up.
constexpr int kBusyTimeoutMs = 200;
// Files SQLite keeps beside the store. They belong to it: a stale WAL or journal left beside a
// fresh store would be replayed into it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// Owners that close what they hold unless it was handed on.
struct Connection {
  sqlite3* db = nullptr;
  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { sqlite3_close_v2(db); }
};

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt); }
};

// Prepares sql and steps it once: SQLITE_ROW, SQLITE_DONE or the error.
int PrepareAndStep(sqlite3* db, const char* sql, Statement& statement) {
  const int rc = sqlite3_prepare_v2(db, sql, -1, &statement.stmt, nullptr);
  return rc == SQLITE_OK ? sqlite3_step(statement.stmt) : rc;
}

std::string_view ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string_view();
}

// How a look at an existing file ended.
enum class Verdict { Ours, Fresh, Damaged, Unusable };

struct Probe {
  Verdict verdict;
  std::string why;  // for Damaged and Unusable
};

// SQLite reports a file that is not a database, or a damaged one, with these codes. Every other
// failure (cannot open, read-only, locked, disk full) is about the path or the machine and is no
// reason to move the file.
Probe Failed(sqlite3* db, int rc) {
  const int primary = rc & 0xff;
  if (primary == SQLITE_BUSY) return {Verdict::Unusable, "another process has it open"};
  const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
  return {damaged ? Verdict::Damaged : Verdict::Unusable, sqlite3_errmsg(db)};
}

// Checks that the file is a sound store of ours and reads every value into values. Reads only, so
// that a file found damaged is moved aside with the bytes it had.
Probe Examine(sqlite3* db, MemoryPrefsStore& values) {
  int rc = SQLITE_OK;
  {
    Statement check;
    if ((rc = PrepareAndStep(db, "PRAGMA quick_check", check)) != SQLITE_ROW) return Failed(db, rc);
    if (ColumnText(check.stmt, 0) != "ok")
      return {Verdict::Damaged, "integrity check: " + std::string(ColumnText(check.stmt, 0))};
  }
  int version = 0;
  {
    Statement pragma;
    if ((rc = PrepareAndStep(db, "PRAGMA user_version", pragma)) != SQLITE_ROW) return Failed(db, rc);
    version = sqlite3_column_int(pragma.stmt, 0);
  }
  int objects = 0;
  bool namedPrefs = false;
  bool ourTable = false;
  {
    Statement schema;
    for (rc = PrepareAndStep(db, "SELECT type, name, sql FROM sqlite_schema", schema); rc == SQLITE_ROW;
         rc = sqlite3_step(schema.stmt)) {
      ++objects;
      if (ColumnText(schema.stmt, 1) != "prefs") continue;
      namedPrefs = true;
      ourTable = ColumnText(schema.stmt, 0) == "table" && ColumnText(schema.stmt, 2) == kCreateTable;
    }
    if (rc != SQLITE_DONE) return Failed(db, rc);
  }
  // An empty file, or one SQLite made but nobody filled, is a store that was never written.
  if (objects == 0 && version == 0) return {Verdict::Fresh, {}};
  if (!namedPrefs) return {Verdict::Damaged, "no prefs table"};
  if (!ourTable) return {Verdict::Damaged, "the prefs table has another layout"};
  if (objects > 1) return {Verdict::Damaged, "it holds tables other than prefs"};
  if (version != kSchemaVersion) {
    return {Verdict::Damaged,
            "schema version " + std::to_string(version) + ", expected " + std::to_string(kSchemaVersion)};
  }

  // Reading every row also walks every page of the table.
  Statement all;
  for (rc = PrepareAndStep(db, "SELECT key, value FROM prefs", all); rc == SQLITE_ROW; rc = sqlite3_step(all.stmt)) {
    const std::string_view key = ColumnText(all.stmt, 0);
    switch (sqlite3_column_type(all.stmt, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 value = sqlite3_column_int64(all.stmt, 1);
        if (value < INT_MIN || value > INT_MAX) {
          return {Verdict::Damaged, "key \"" + std::string(key) + "\" holds an integer no int can hold"};
        }
        values.SetInt(key, static_cast<int>(value));
        break;
      }
      case SQLITE_FLOAT:
        values.SetFloat(key, static_cast<float>(sqlite3_column_double(all.stmt, 1)));
        break;
      case SQLITE_TEXT:
        values.SetString(key, ColumnText(all.stmt, 1));
        break;
      default:
        return {Verdict::Damaged, "key \"" + std::string(key) + "\" holds a value of no known type"};
    }
  }
  if (rc != SQLITE_DONE) return Failed(db, rc);
  return {Verdict::Ours, {}};
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

// Why the file, by its first bytes, cannot be a store; nothing when SQLite should look further.
// An empty file with a WAL beside it is damaged too: SQLite would delete that WAL, which may be all
// that is left of the store.
std::optional<std::string> HeaderDamage(const fs::path& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;  // missing (a fresh store), or SQLite will say why it cannot open it
  char header[16];
  size_t got = 0;
  while (got < sizeof header) {
    const ssize_t n = read(fd, header + got, sizeof header - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  if (got == 0) {
    std::error_code ec;
    const fs::path wal = WithSuffix(file, "-wal");
    if (fs::exists(wal, ec) && fs::file_size(wal, ec) > 0 && !ec) return "the file is empty but its -wal is not";
    return std::nullopt;
  }
  static constexpr char kMagic[16] = "SQLite format 3";  // with its closing NUL, as in the file
  if (got < sizeof header || std::memcmp(header, kMagic, sizeof header) != 0) return "not an SQLite database";
  return std::nullopt;
}

// Puts the file in its working journal mode, creating the table in a fresh store.
bool MakeReady(sqlite3* db, bool fresh, std::string& why) {
  // Only takes effect while the file is still empty.
  const std::string pageSize = "PRAGMA page_size=" + std::to_string(kPageSize);
  if (fresh && sqlite3_exec(db, pageSize.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db);
    return false;
  }
  // WAL with synchronous=NORMAL: every commit is in the WAL file (the system's cache at least)
  // before the set returns, so a killed or crashed game loses nothing it was told was saved. The
  // WAL is not flushed to the disk at each commit, so this does not claim to survive a power cut,
  // which may take the last few sets.
  {
    Statement mode;
    if (PrepareAndStep(db, "PRAGMA journal_mode=WAL", mode) != SQLITE_ROW) {
      why = sqlite3_errmsg(db);
      return false;
    }
    if (ColumnText(mode.stmt, 0) != "wal") {
      why = "cannot use a WAL journal (the journal stays " + std::string(ColumnText(mode.stmt, 0)) + ")";
      return false;
    }
  }
  if (sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db);
    return false;
  }
  if (!fresh) return true;
  const std::string create = std::string("BEGIN IMMEDIATE; ") + kCreateTable +
                             "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT";
  if (sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  return true;
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// A rename that fails with EEXIST rather than replace a file. Returns 0 or an errno value.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL) return errno;
  // The file system cannot rename without replacing; a hard link refuses to replace as well.
  if (link(from.c_str(), to.c_str()) != 0) return errno;
  return unlink(from.c_str()) == 0 ? 0 : errno;
}

std::string OfKey(std::string_view action, std::string_view key) {
  return std::string(action) + " key \"" + std::string(key) + "\"";
}

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

struct MovedAside {
  fs::path aside;          // empty when the move failed
  std::string companions;  // ", -wal, -shm" for those that went along
  std::string error;
};

// Moves file, with its companions, to the first free "<file>.corrupt-<UTC time>[-n]".
MovedAside MoveAside(const fs::path& file) {
  MovedAside result;
  const std::string stamp = ".corrupt-" + UtcStamp();
  for (int n = 0; n < 1000; ++n) {
    const fs::path aside = WithSuffix(file, n == 0 ? stamp : stamp + "-" + std::to_string(n));
    bool taken = Exists(aside);
    for (const char* companion : kCompanions) taken = taken || Exists(WithSuffix(aside, companion));
    if (taken) continue;
    if (const int err = RenameNoReplace(file, aside)) {
      if (err == EEXIST) continue;
      result.error = "cannot rename it to " + aside.string() + ": " + ErrnoText(err);
      return result;
    }
    for (const char* companion : kCompanions) {
      if (!Exists(WithSuffix(file, companion))) continue;
      if (const int err = RenameNoReplace(WithSuffix(file, companion), WithSuffix(aside, companion))) {
        result.error =
            "moved it to " + aside.string() + " but cannot move its " + companion + " file: " + ErrnoText(err);
        return result;
      }
      result.companions += std::string(", ") + companion;
    }
    result.aside = aside;
    return result;
  }
  result.error = "every name for it beside the store is taken";
  return result;
}

int BindKey(sqlite3_stmt* statement, std::string_view key) {
  // SQLITE_STATIC: SQLite reads the text during the step that follows, while the caller's key lives.
  // An empty view may have no data pointer, which SQLite would bind as NULL.
  return sqlite3_bind_text64(statement, 1, key.empty() ? "" : key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

// Prepared once for the life of the store; keys and values only ever reach SQLite as bound values.
struct SqlitePrefsStore::Handles {
  Handles() = default;
  Handles(const Handles&) = delete;
  Handles& operator=(const Handles&) = delete;
  ~Handles() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(deleteKey);
    sqlite3_finalize(deleteAll);
    sqlite3_close_v2(db);
  }

  // Steps a statement whose parameters were bound with result `bound`; on failure logs one error
  // "could not <action> [key "<key>"]" and returns false.
  bool Commit(const fs::path& path, sqlite3_stmt* statement, int bound, std::string_view action,
              std::optional<std::string_view> key) const {
    const int rc = bound == SQLITE_OK ? sqlite3_step(statement) : bound;
    const bool done = rc == SQLITE_DONE;
    if (!done) {
      const std::string what = key ? OfKey(action, *key) : std::string(action);
      Log::Error("prefs store " + path.string() + ": could not " + what + ": " + sqlite3_errmsg(db));
    }
    sqlite3_reset(statement);
    return done;
  }

  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* deleteKey = nullptr;
  sqlite3_stmt* deleteAll = nullptr;
};

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const fs::path& file, std::string* error) {
  const std::string name = file.string();
  auto fail = [&](const std::string& why) {
    if (error) *error = "prefs store " + name + ": " + why;
    return std::unique_ptr<SqlitePrefsStore>();
  };
  if (file.empty()) return fail("no file given");

  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (fs::is_directory(status)) return fail("a folder is at that path");
  if (fs::exists(status) && !fs::is_regular_file(status)) return fail("not a regular file");
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  fs::create_directories(folder, ec);
  if (ec) return fail("cannot create the folder " + folder.string() + ": " + ec.message());
  // The WAL is a file beside the store, made as it opens and removed as it closes.
  if (access(folder.c_str(), W_OK | X_OK) != 0) return fail("the folder " + folder.string() + " cannot be written");

  for (bool movedAside = false;; movedAside = true) {
    MemoryPrefsStore values;
    Connection connection;
    Probe probe{Verdict::Ours, {}};
    if (std::optional<std::string> damage = HeaderDamage(file)) {
      probe = {Verdict::Damaged, std::move(*damage)};
    } else {
      if (sqlite3_open_v2(name.c_str(), &connection.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
          SQLITE_OK) {
        return fail(std::string("cannot open: ") + sqlite3_errmsg(connection.db));
      }
      // Until the file is known to be ours, closing it must not checkpoint a WAL into it.
      sqlite3_db_config(connection.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      sqlite3_busy_timeout(connection.db, kBusyTimeoutMs);
      // SQLite quietly opens read-only what it cannot open for writing.
      if (sqlite3_db_readonly(connection.db, "main") == 1) return fail("the file cannot be written");
      // The store holds its file alone from the first read until it closes. Reads come from the
      // copy in memory, which another writer would silently leave behind; a second copy of the
      // game is refused at its open instead. Set before the first read, this also keeps the WAL
      // index in memory (no -shm file) and saves the file locking a set would otherwise do.
      if (sqlite3_exec(connection.db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail(std::string("cannot lock: ") + sqlite3_errmsg(connection.db));
      }
      probe = Examine(connection.db, values);
    }
    if (probe.verdict == Verdict::Unusable) return fail("cannot read: " + probe.why);
    if (probe.verdict == Verdict::Damaged) {
      // The file just made at this path cannot be damaged; give up rather than move files in a loop.
      if (movedAside) return fail("a fresh store reads as damaged (" + probe.why + ")");
      sqlite3_close_v2(std::exchange(connection.db, nullptr));
      const MovedAside moved = MoveAside(file);
      if (moved.aside.empty()) return fail("cannot be read (" + probe.why + ") and " + moved.error);
      Log::Error("prefs store " + name + " cannot be read (" + probe.why + "); moved it aside to " +
                 moved.aside.string() + moved.companions + " and started a fresh store");
      continue;
    }

    sqlite3* db = connection.db;
    std::string why;
    if (!MakeReady(db, probe.verdict == Verdict::Fresh, why)) return fail("cannot be written: " + why);
    Statement upsert;
    Statement deleteKey;
    Statement deleteAll;
    const auto prepare = [db](const char* sql, Statement& statement) {
      return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement.stmt, nullptr) == SQLITE_OK;
    };
    if (!prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                 upsert) ||
        !prepare("DELETE FROM prefs WHERE key = ?1", deleteKey) || !prepare("DELETE FROM prefs", deleteAll)) {
      return fail(std::string("cannot prepare its statements: ") + sqlite3_errmsg(db));
    }
    // The file is ours now: let the last close fold the WAL back into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    auto handles = std::make_unique<Handles>();
    handles->db = std::exchange(connection.db, nullptr);
    handles->upsert = std::exchange(upsert.stmt, nullptr);
    handles->deleteKey = std::exchange(deleteKey.stmt, nullptr);
    handles->deleteAll = std::exchange(deleteAll.stmt, nullptr);
    return std::unique_ptr<SqlitePrefsStore>(new SqlitePrefsStore(file, std::move(handles), std::move(values)));
  }
}

fs::path SqlitePrefsStore::DefaultPath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return fs::path(data) / "carro" / "prefs.db";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "carro" / "prefs.db";
  return {};
}

SqlitePrefsStore::SqlitePrefsStore(fs::path path, std::unique_ptr<Handles> handles, MemoryPrefsStore values)
    : path_(std::move(path)), handles_(std::move(handles)), values_(std::move(values)) {}

SqlitePrefsStore::~SqlitePrefsStore() = default;

// A set of the value the file already holds has nothing to commit: the file is locked to
// this store, so the copy in memory is what the file says. The car's look writes its choices
// back on every load; this keeps those loads off the disk.
bool SqlitePrefsStore::SetInt(std::string_view key, int value) {
  if (values_.HoldsInt(key, value)) return true;
  sqlite3_stmt* upsert = handles_->upsert;
  int rc = BindKey(upsert, key);
  if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert, 2, value);
  if (!handles_->Commit(path_, upsert, rc, "save", key)) return false;
  return values_.SetInt(key, value);
}

bool SqlitePrefsStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    Log::Error("prefs store " + path_.string() + ": could not " + OfKey("save", key) + ": NaN cannot be stored");
    return false;
  }
  if (values_.HoldsFloat(key, value)) return true;
  sqlite3_stmt* upsert = handles_->upsert;
  int rc = BindKey(upsert, key);
  if (rc == SQLITE_OK) rc = sqlite3_bind_double(upsert, 2, static_cast<double>(value));
  if (!handles_->Commit(path_, upsert, rc, "save", key)) return false;
  return values_.SetFloat(key, value);
}

bool SqlitePrefsStore::SetString(std::string_view key, std::string_view value) {
  if (values_.HoldsString(key, value)) return true;
  sqlite3_stmt* upsert = handles_->upsert;
  int rc = BindKey(upsert, key);
  if (rc == SQLITE_OK) {
    rc = sqlite3_bind_text64(upsert, 2, value.empty() ? "" : value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  if (!handles_->Commit(path_, upsert, rc, "save", key)) return false;
  return values_.SetString(key, value);
}

int SqlitePrefsStore::GetInt(std::string_view key, int defaultValue) const { return values_.GetInt(key, defaultValue); }

float SqlitePrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  return values_.GetFloat(key, defaultValue);
}

std::string SqlitePrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return values_.GetString(key, defaultValue);
}

bool SqlitePrefsStore::HasKey(std::string_view key) const { return values_.HasKey(key); }

bool SqlitePrefsStore::DeleteKey(std::string_view key) {
  sqlite3_stmt* deleteKey = handles_->deleteKey;
  if (!handles_->Commit(path_, deleteKey, BindKey(deleteKey, key), "delete", key)) return false;
  return values_.DeleteKey(key);
}

bool SqlitePrefsStore::DeleteAll() {
  if (!handles_->Commit(path_, handles_->deleteAll, SQLITE_OK, "delete every key", std::nullopt)) return false;
  return values_.DeleteAll();
}

}  // namespace engine
