/*
 * Exercises the SQLite prefs store on real files in temporary folders, both through the shared
 * contract suite and through tests of what is particular to a file: reopening, refused writes, a
 * second process and damaged contents. A damaged-file row builds its bad state, the folder is
 * snapshotted, the store is opened, and the row's outcome picks the checks made against that
 * snapshot, the captured log and the error text. Stores are closed before the same path is
 * reopened, so a value found afterwards came from the file. File size limits and environment
 * variables belong to the whole process, so guard objects change them and put them back.
 */
#include "engine/prefs/sqlite_prefs_store.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>

#include "engine/log/log.hpp"
#include "tests/engine/prefs/prefs_test_support.hpp"

namespace engine::test {
namespace {
namespace fs = std::filesystem;

// Returns null after recording the failure, because an ASSERT cannot be used in a function that
// returns a value. Callers therefore check the pointer before using it.
std::unique_ptr<SqlitePrefsStore> OpenStore(const fs::path& file) {
  std::string error;
  std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(file, &error);
  EXPECT_NE(store, nullptr) << error;
  return store;
}

INSTANTIATE_TEST_SUITE_P(Sqlite, PrefsStoreContract,
                         ::testing::Values(PrefsBackend{"Sqlite",
                                                        [](const TempFolder& folder) -> std::unique_ptr<PrefsStore> {
                                                          return OpenStore(folder / "prefs.db");
                                                        }}),
                         BackendName);

// A file that cannot be opened reads as an empty string, the same as an empty file. A check that a
// file exists needs non-empty expected bytes or a separate test.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole contents. Writing no bytes still creates the file, or cuts it to zero length,
// which the empty-file rows rely on.
void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Equal bytes; on a difference, says where rather than print kilobytes.
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  // The four-iterator form stops at the end of the shorter string, so lengths may differ: "abc"
  // against "abcd" reports byte 3.
  const auto diff = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  return ::testing::AssertionFailure() << actual.size() << " bytes where " << expected.size()
                                       << " were expected; the first difference at byte "
                                       << (diff.first - actual.begin());
}

// The same seed gives the same 4096 bytes on each call, so a test can compute the expected
// contents again instead of keeping them. Different seeds tell the files of one case apart. The
// readable start also keeps the bytes from passing for a SQLite header.
std::string Garbage(unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes = "these bytes were never a prefs store ";
  while (bytes.size() < 4096) bytes.push_back(static_cast<char>(random()));
  return bytes;
}

// Every file and folder below folder, by relative path, with the bytes of the files.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  // The map sorts by path, so two snapshots compare equal whatever order the directory iterator
  // used.
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    // Folders get a marker value so that one being added or removed shows up even when it is
    // empty.
    entries[fs::relative(entry.path(), folder).string()] = entry.is_directory() ? "<folder>" : ReadBytes(entry.path());
  }
  return entries;
}

// Whether name is "<store>.corrupt-YYYYMMDDTHHMMSSZ", maybe with "-<n>" after it.
bool IsMovedAsideName(std::string_view name, std::string_view store) {
  const std::string prefix = std::string(store) + ".corrupt-";
  if (!name.starts_with(prefix)) return false;
  name.remove_prefix(prefix.size());
  const std::string_view shape = "ddddddddTddddddZ";  // d: a digit
  if (name.size() < shape.size()) return false;
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (size_t i = 0; i < shape.size(); ++i) {
    // A 'd' in the shape accepts any digit, and other positions must match exactly. Only the form
    // is checked, not whether the digits make a real time.
    if (shape[i] == 'd' ? !digit(name[i]) : name[i] != shape[i]) return false;
  }
  name.remove_prefix(shape.size());
  if (name.empty()) return true;
  // With the stamp removed, "-1" passes, "-" fails on its length and "-wal" fails on its letters.
  // So the -wal and -shm moved along with a store are not counted as further moved stores.
  return name.size() > 1 && name[0] == '-' && std::all_of(name.begin() + 1, name.end(), digit);
}

// The names damaged stores were moved to, beside file.
std::vector<fs::path> MovedAsideFiles(const fs::path& file) {
  std::vector<fs::path> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
    if (IsMovedAsideName(entry.path().filename().string(), file.filename().string())) found.push_back(entry.path());
  }
  // Directory order is unspecified; sorting lets two listings be compared directly.
  std::sort(found.begin(), found.end());
  return found;
}

// Uses += because / would add a separator: "prefs.db" with "-wal" must give "prefs.db-wal", not a
// file inside a folder.
fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

// A plain SQLite connection, to make files by hand or to look inside the store.
class RawDb {
 public:
  // sqlite3_open creates a missing file once something is written, which is how the foreign
  // databases come about.
  explicit RawDb(const fs::path& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK); }
  ~RawDb() { sqlite3_close(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  // Runs several statements separated by semicolons in one call. SQLite allocates the message on
  // failure and leaves it null on success; sqlite3_free accepts both.
  void Exec(const std::string& sql) {
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
  }

  // Leaves the WAL as it is when the connection closes, as a killed process would.
  void KeepWalOnClose() { sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

  // Every key of the prefs table with the SQL type of its value.
  std::map<std::string, std::string> KeyTypes() {
    std::map<std::string, std::string> types;
    sqlite3_stmt* stmt = nullptr;
    // If this fails, stmt stays null: sqlite3_step then returns an error, the loop is skipped and
    // finalizing does nothing.
    EXPECT_EQ(sqlite3_prepare_v2(db_, "SELECT key, typeof(value) FROM prefs", -1, &stmt, nullptr), SQLITE_OK);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      // The length comes from SQLite, not from a terminating zero, so a key with a zero byte
      // inside is compared whole. The text is fetched before its byte count, so the count is that
      // of the converted text.
      types[std::string(key, static_cast<size_t>(sqlite3_column_bytes(stmt, 0)))] =
          reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    }
    // A statement left open would make sqlite3_close in the destructor refuse to close the
    // connection.
    sqlite3_finalize(stmt);
    return types;
  }

 private:
  sqlite3* db_ = nullptr;
};

class SqlitePrefsStoreTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  // Built from folder_, so it must stay declared after it.
  fs::path path_ = folder_ / "prefs.db";
};

TEST_F(SqlitePrefsStoreTest, SamplesSurviveReopenStoredLiterallyWithTheirTypes) {
  {
    std::unique_ptr<SqlitePrefsStore> store = OpenStore(path_);
    ASSERT_NE(store, nullptr);
    for (const Sample& sample : Samples()) ASSERT_TRUE(Write(*store, sample.key, sample.value)) << sample.key;
  }
  {
    std::unique_ptr<SqlitePrefsStore> store = OpenStore(path_);
    ASSERT_NE(store, nullptr);
    for (const Sample& sample : Samples()) EXPECT_TRUE(Holds(*store, sample.key, sample.value));
  }
  // In the file each key is its own text, byte for byte, and each value has its own SQL type.
  std::map<std::string, std::string> expected;
  for (const Sample& sample : Samples()) {
    // The order must match the alternatives of the sample's variant, since its index picks the
    // name: index 1 expects "real".
    const char* types[] = {"integer", "real", "text"};
    expected[sample.key] = types[sample.value.index()];
  }
  // The block above has already closed the store, so this plain connection does not compete with
  // it for the file.
  RawDb raw(path_);
  EXPECT_EQ(raw.KeyTypes(), expected);
}

TEST_F(SqlitePrefsStoreTest, OverwritesAndDeletesSurviveReopen) {
  {
    std::unique_ptr<SqlitePrefsStore> store = OpenStore(path_);
    ASSERT_NE(store, nullptr);
    // A fatal failure inside a helper returns from the helper alone; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(WriteKnownState(*store));
    EXPECT_TRUE(store->SetString("moedas", "muitas"));
    EXPECT_TRUE(store->DeleteKey("corCarro"));
  }
  {
    std::unique_ptr<SqlitePrefsStore> store = OpenStore(path_);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(Holds(*store, "moedas", std::string("muitas")));
    EXPECT_TRUE(Holds(*store, "volume", 0.75f));
    EXPECT_FALSE(store->HasKey("corCarro"));
    // The last act before closing, so the third open shows whether the deletion reached the file.
    EXPECT_TRUE(store->DeleteAll());
  }
  std::unique_ptr<SqlitePrefsStore> store = OpenStore(path_);
  ASSERT_NE(store, nullptr);
  for (const char* key : {"volume", "corCarro", "moedas"}) EXPECT_FALSE(store->HasKey(key)) << key;
}

// Lets no file of this process grow past its present size, as a full disk would; as root too.
class FileSizeLimit {
 public:
  // The limit is an absolute size that holds for each file the process writes, not an allowance
  // for one file. With a WAL of N bytes, an append to it fails, while a smaller file could still
  // grow up to N.
  explicit FileSizeLimit(rlim_t bytes) {
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);  // so that a write past the limit fails instead
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limited = old_;
    // Lowers the soft limit and keeps the hard one, because an unprivileged process may raise its
    // soft limit again but not its hard limit.
    limited.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  }
  ~FileSizeLimit() {
    // Undone in reverse order: if the signal's default action came back first, a write past the
    // limit in between would kill the process.
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST_F(SqlitePrefsStoreTest, AWriteTheDiskRefusesFailsOnceAndLeavesValuesAsTheyWere) {
  std::unique_ptr<SqlitePrefsStore> store = OpenStore(path_);
  ASSERT_NE(store, nullptr);
  ASSERT_NO_FATAL_FAILURE(WriteKnownState(*store));
  {
    // Every write appends to the WAL, which may not grow now.
    FileSizeLimit full(static_cast<rlim_t>(fs::file_size(WithSuffix(path_, "-wal"))));
    for (const ChangingWrite& write : ChangingWrites()) {
      SCOPED_TRACE(write.name);
      // A new capture for each write makes the count of one apply to that write alone.
      LogCapture log;
      EXPECT_FALSE(write.run(*store));
      EXPECT_EQ(log.Count(LogLevel::Error), 1);
      EXPECT_TRUE(log.ContainsSubstring(path_.string()));
      ExpectKnownState(*store);
    }
  }
  // With room again the same store writes, and the file took none of the refused writes.
  EXPECT_TRUE(store->SetInt("novo", 1));
  // Closed explicitly, because the assignment below would otherwise open the second store while
  // the first still held the file.
  store.reset();
  store = OpenStore(path_);
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(Holds(*store, "novo", 1));
  // Takes away the extra key so that the reopened store can be compared with the known state.
  ASSERT_TRUE(store->DeleteKey("novo"));
  ExpectKnownState(*store);
}

TEST_F(SqlitePrefsStoreTest, SettingTheValueAlreadyHeldNeedsNoWrite) {
  std::unique_ptr<SqlitePrefsStore> store = OpenStore(path_);
  ASSERT_NE(store, nullptr);
  ASSERT_NO_FATAL_FAILURE(WriteKnownState(*store));
  // With the WAL unable to grow, a setter that had to append would return false, so success below
  // shows that nothing needed writing.
  FileSizeLimit full(static_cast<rlim_t>(fs::file_size(WithSuffix(path_, "-wal"))));
  LogCapture log;
  EXPECT_TRUE(store->SetFloat("volume", 0.75f));
  EXPECT_TRUE(store->SetString("corCarro", "azul"));
  EXPECT_TRUE(store->SetInt("moedas", 120));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // The same number under another type is a change and must reach the file.
  EXPECT_FALSE(store->SetFloat("moedas", 120.0f));
  ExpectKnownState(*store);
}

TEST_F(SqlitePrefsStoreTest, AStoreIsOpenInOneProcessAtATime) {
  std::unique_ptr<SqlitePrefsStore> first = OpenStore(path_);
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->SetInt("moedas", 120));
  // A second copy of the game (a child process here) cannot open it while the first has it.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child reports through its exit code, since test failures recorded in its copy of the
  // process would never reach the parent.
  if (child == 0) {
    std::string error;
    const bool refused =
        SqlitePrefsStore::Open(path_, &error) == nullptr && error.find(path_.string()) != std::string::npos;
    // _exit skips destructors and exit handlers, so the child does not close its inherited copy of
    // the first store or run the test program's own shutdown.
    _exit(refused ? 0 : 1);
  }
  int status = 0;
  // Waiting here keeps the first store open during the whole of the child's attempt.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The exit code has meaning only after a normal exit, so a child killed by a signal fails here
  // too.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second open should fail, naming the file";
  // The refused open must not have disturbed the holder, and once the holder closes, the path can
  // be opened again.
  EXPECT_TRUE(first->SetInt("moedas", 121));
  first.reset();
  std::unique_ptr<SqlitePrefsStore> again = OpenStore(path_);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(Holds(*again, "moedas", 121));
}

// Sets or unsets an environment variable for the life of the object.
class ScopedEnv {
 public:
  // Keeps the name pointer for the destructor, so the name must outlive the object; the literals
  // used here do. A null value unsets the variable.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copies the old value, because the pointer from getenv may stop being valid when the variable
    // changes. The optional tells a variable that was unset from one that was set to nothing.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SqlitePrefsStoreDefaultPathTest, FollowsXdgDataHomeThenHome) {
  struct Case {
    const char* name;
    const char* xdgDataHome;  // nullptr: unset
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"XDG_DATA_HOME wins", "/dados/ana", "/home/ana", "/dados/ana/carro/prefs.db"},
      {"an empty XDG_DATA_HOME is not used", "", "/home/ana", "/home/ana/.local/share/carro/prefs.db"},
      {"no XDG_DATA_HOME", nullptr, "/home/ana", "/home/ana/.local/share/carro/prefs.db"},
      {"neither", nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both guards end with each pass of the loop, so no row sees the variables of the row before.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(SqlitePrefsStore::DefaultPath(), fs::path(c.expected));
  }
}

TEST(SqlitePrefsStoreDefaultPathTest, OpeningTheDefaultPathMakesItsFolders) {
  TempFolder folder;
  // The temporary path lasts to the end of this statement, which is long enough because setenv
  // copies the value.
  ScopedEnv xdg("XDG_DATA_HOME", (folder / "dados").c_str());
  std::unique_ptr<SqlitePrefsStore> store = OpenStore(SqlitePrefsStore::DefaultPath());
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->SetInt("moedas", 1));
  EXPECT_TRUE(fs::is_regular_file(folder / "dados" / "carro" / "prefs.db"));
}

// A store file in some bad state, and what opening it must do.
enum class Outcome {
  FreshStore,  // opens as an empty store; nothing moved, nothing logged
  MovedAside,  // the file (and its -wal, -shm) moved aside, one error naming both paths, a fresh store
  OpenFails,   // nullptr and a reason; nothing in the folder changed
};

struct DamagedSetup {
  fs::path open;      // the path given to Open
  fs::path readOnly;  // for the rows about file modes: what was made read-only
};

struct DamagedCase {
  // Becomes part of the test's name through CaseName, so it must be unique and made of letters and
  // digits.
  const char* name;
  std::function<DamagedSetup(const fs::path& folder)> make;
  Outcome outcome;
};

fs::path MakeGarbage(const fs::path& folder) {
  WriteBytes(folder / "prefs.db", Garbage(1));
  return folder / "prefs.db";
}

// The store is closed on return, so callers can resize the file or change its mode. A failed
// ASSERT leaves this function alone; the wrapper around make in the test is what stops the test.
void MakeStore(const fs::path& file, int keys) {
  std::unique_ptr<SqlitePrefsStore> store = OpenStore(file);
  ASSERT_NE(store, nullptr);
  for (int i = 0; i < keys; ++i) {
    // The fill letter cycles through the alphabet: key 0 holds a hundred 'a', key 27 a hundred
    // 'b'.
    ASSERT_TRUE(store->SetString("chave." + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26))));
  }
}

void MakeForeign(const fs::path& file, const std::string& sql) {
  RawDb raw(file);
  raw.Exec(sql);
}

// A row that expects MovedAside must put its store at "prefs.db" directly in the folder, because
// the test looks up the original bytes under that name.
const DamagedCase kDamagedCases[] = {
    {"GarbageBytes",
     [](const fs::path& folder) {
       return DamagedSetup{MakeGarbage(folder), {}};
     },
     Outcome::MovedAside},
    {"GarbageWithStaleWalAndShm",
     [](const fs::path& folder) {
       // Each file gets its own seed, so a main file and a WAL that changed places would not pass
       // the byte comparison.
       WriteBytes(folder / "prefs.db-wal", Garbage(2));
       WriteBytes(folder / "prefs.db-shm", Garbage(3));
       return DamagedSetup{MakeGarbage(folder), {}};
     },
     Outcome::MovedAside},
    {"EmptyFile",
     [](const fs::path& folder) {
       WriteBytes(folder / "prefs.db", "");
       return DamagedSetup{folder / "prefs.db", {}};
     },
     Outcome::FreshStore},
    {"EmptyFileWithStaleWal",  // SQLite alone would delete the WAL, which may hold the whole store
     [](const fs::path& folder) {
       WriteBytes(folder / "prefs.db", "");
       WriteBytes(folder / "prefs.db-wal", Garbage(5));
       return DamagedSetup{folder / "prefs.db", {}};
     },
     Outcome::MovedAside},
    {"TruncatedStore",
     [](const fs::path& folder) {
       MakeStore(folder / "prefs.db", 300);
       // The 300 values alone take 30000 bytes, so half the file cannot hold what was stored.
       fs::resize_file(folder / "prefs.db", fs::file_size(folder / "prefs.db") / 2);
       return DamagedSetup{folder / "prefs.db", {}};
     },
     Outcome::MovedAside},
    {"ForeignDatabase",
     [](const fs::path& folder) {
       MakeForeign(folder / "prefs.db",
                   "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('ana', 3)");
       return DamagedSetup{folder / "prefs.db", {}};
     },
     Outcome::MovedAside},
    {"ForeignDatabaseWithLiveWal",  // opening must not fold the WAL into the file it moves aside
     [](const fs::path& folder) {
       RawDb raw(folder / "prefs.db");
       raw.Exec("PRAGMA journal_mode=WAL; CREATE TABLE scores(name TEXT); INSERT INTO scores VALUES('ana')");
       // Must come before raw closes at the end of this lambda. Otherwise the last close would
       // fold the WAL into the database and delete it, leaving the same case as the row above.
       raw.KeepWalOnClose();
       return DamagedSetup{folder / "prefs.db", {}};
     },
     Outcome::MovedAside},
    {"PrefsTableOfAnotherLayout",
     [](const fs::path& folder) {
       // The table has the expected name but calls its first column "name" where the store uses
       // "key", so finding a prefs table is not enough.
       MakeForeign(folder / "prefs.db",
                   "CREATE TABLE prefs(name TEXT, value BLOB); INSERT INTO prefs VALUES('moedas', x'01')");
       return DamagedSetup{folder / "prefs.db", {}};
     },
     Outcome::MovedAside},
    {"FolderAtThePath",
     [](const fs::path& folder) {
       fs::create_directory(folder / "prefs.db");
       // Gives the folder contents, so the snapshot also shows whether they were left alone.
       WriteBytes(folder / "prefs.db" / "inside", "kept");
       return DamagedSetup{folder / "prefs.db", {}};
     },
     Outcome::OpenFails},
    {"ParentIsAFile",
     [](const fs::path& folder) {
       WriteBytes(folder / "carro", "a file, not a folder");
       return DamagedSetup{folder / "carro" / "prefs.db", {}};
     },
     Outcome::OpenFails},
    {"ReadOnlyFolder",
     [](const fs::path& folder) {
       fs::create_directory(folder / "locked");
       // Read and execute still let the owner list and enter the folder, as the snapshot must,
       // while creating a file in it is refused.
       fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
       return DamagedSetup{folder / "locked" / "prefs.db", folder / "locked"};
     },
     Outcome::OpenFails},
    {"StoreInReadOnlyFolder",
     [](const fs::path& folder) {
       fs::create_directory(folder / "locked");
       // The store has to be made while the folder can still be written; the mode is taken away
       // afterwards.
       MakeStore(folder / "locked" / "prefs.db", 3);
       fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
       return DamagedSetup{folder / "locked" / "prefs.db", folder / "locked"};
     },
     Outcome::OpenFails},
    {"ReadOnlyStoreFile",
     [](const fs::path& folder) {
       MakeStore(folder / "prefs.db", 3);
       fs::permissions(folder / "prefs.db", fs::perms::owner_read);
       return DamagedSetup{folder / "prefs.db", folder / "prefs.db"};
     },
     Outcome::OpenFails},
};

// Whether this user can write to what was made read-only (root can), so the OS refuses nothing.
bool ModesAreIgnored(const fs::path& readOnly) {
  if (fs::is_directory(readOnly)) {
    const fs::path probe = readOnly / ".write-probe";
    const int fd = open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
    if (fd < 0) return false;
    close(fd);
    // The snapshot was taken before this probe, so a probe left behind would look like a change
    // made by Open.
    unlink(probe.c_str());
    return true;
  }
  // Opened without O_TRUNC and never written to, so the store's bytes stay as they are.
  const int fd = open(readOnly.c_str(), O_WRONLY);
  if (fd < 0) return false;
  close(fd);
  return true;
}

// Sets a value, and finds it again after a reopen that moves and logs nothing.
void ExpectWorkingStore(std::unique_ptr<SqlitePrefsStore> store, const fs::path& file) {
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->SetInt("moedas", 9));
  EXPECT_TRUE(Holds(*store, "moedas", 9));
  store.reset();
  // Listed before the reopen, so a file moved aside by the earlier open appears in both lists and
  // only a new one makes a difference.
  const std::vector<fs::path> movedBefore = MovedAsideFiles(file);
  LogCapture log;
  store = OpenStore(file);
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(Holds(*store, "moedas", 9));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(MovedAsideFiles(file), movedBefore);
}

class DamagedStoreTest : public ::testing::TestWithParam<DamagedCase> {
 protected:
  TempFolder folder_;
};

TEST_P(DamagedStoreTest, OpenHandlesIt) {
  const DamagedCase& row = GetParam();
  DamagedSetup setup;
  ASSERT_NO_FATAL_FAILURE(setup = row.make(folder_.Path()));
  // Must follow make and precede Open, as it is the state that later checks compare with.
  const std::map<std::string, std::string> before = Snapshot(folder_.Path());
  if (!setup.readOnly.empty() && ModesAreIgnored(setup.readOnly)) {
    // Root writes through any mode. Play the game's part as an ordinary user instead: a child
    // that owns the folder, drops to that user and tries to open the store.
    if (geteuid() != 0) GTEST_SKIP() << "this user writes to " << setup.readOnly << " despite its mode";
    // This branch checks nothing but a refused open, so a row with another outcome must not reach
    // it.
    ASSERT_EQ(row.outcome, Outcome::OpenFails);
    constexpr uid_t kNobody = 65534;
    // The modes grant access to the owner alone. Without owning the entries the child would be
    // shut out of them altogether, a different refusal from the one the row describes. Snapshots
    // do not record owners, so the comparison below still holds.
    for (const auto& entry : fs::recursive_directory_iterator(folder_.Path()))
      ASSERT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
    // The recursive iterator visits what is below the folder but not the folder itself.
    ASSERT_EQ(chown(folder_.Path().c_str(), kNobody, kNobody), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The group goes first, because after giving up root the process could no longer change it.
      // A separate exit code tells a failed switch from a wrong answer by Open.
      if (setresgid(kNobody, kNobody, kNobody) != 0 || setresuid(kNobody, kNobody, kNobody) != 0) _exit(3);
      std::string childError;
      const bool failedClearly = SqlitePrefsStore::Open(setup.open, &childError) == nullptr &&
                                 childError.find(setup.open.string()) != std::string::npos;
      _exit(failedClearly ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "as an ordinary user, Open must fail with an error naming the path";
    EXPECT_EQ(Snapshot(folder_.Path()), before) << "nothing is moved or written when the path cannot be used";
    return;
  }

  // Starts after the setup, so messages from building the files are not counted.
  LogCapture log;
  std::string error;
  // Calls Open directly, since OpenStore would report a failure for the rows where null is the
  // right answer.
  std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(setup.open, &error);

  switch (row.outcome) {
    case Outcome::FreshStore:
      EXPECT_EQ(log.Count(LogLevel::Error), 0);
      EXPECT_TRUE(MovedAsideFiles(setup.open).empty());
      ExpectWorkingStore(std::move(store), setup.open);
      break;

    case Outcome::MovedAside: {
      const std::vector<fs::path> moved = MovedAsideFiles(setup.open);
      ASSERT_EQ(moved.size(), 1u);
      const fs::path& aside = moved.front();
      EXPECT_TRUE(SameBytes(ReadBytes(aside), before.at("prefs.db"))) << "the damaged file keeps its bytes";
      // Looked up in the snapshot because not each row has a WAL when the store is opened.
      if (const auto wal = before.find("prefs.db-wal"); wal != before.end()) {
        EXPECT_TRUE(SameBytes(ReadBytes(WithSuffix(aside, "-wal")), wal->second)) << "the -wal went along, untouched";
      }
      // The -shm is an index SQLite rebuilds from the -wal: it must go along, whatever its bytes.
      if (before.count("prefs.db-shm")) {
        EXPECT_TRUE(fs::exists(WithSuffix(aside, "-shm")));
      }
      ASSERT_EQ(log.Count(LogLevel::Error), 1);
      const std::string& line = log.Entries().back().text;
      // The space matters: the new name starts with the old path, so without it
      // "prefs.db.corrupt-..." alone would satisfy this check.
      EXPECT_NE(line.find(setup.open.string() + " "), std::string::npos) << line;
      EXPECT_NE(line.find(aside.string()), std::string::npos) << line;
      ExpectWorkingStore(std::move(store), setup.open);
      break;
    }

    case Outcome::OpenFails:
      EXPECT_EQ(store, nullptr);
      EXPECT_NE(error.find(setup.open.string()), std::string::npos) << error;
      EXPECT_EQ(Snapshot(folder_.Path()), before) << "nothing is moved or written when the path cannot be used";
      break;
  }
}

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the raw
// bytes of the struct.
void PrintTo(const DamagedCase& row, std::ostream* out) { *out << row.name; }

std::string CaseName(const ::testing::TestParamInfo<DamagedCase>& row) { return row.param.name; }

INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest, ::testing::ValuesIn(kDamagedCases), CaseName);

// Gives the sixteen characters that IsMovedAsideName expects, in UTC so that the local time zone
// has no effect.
std::string UtcStamp(std::time_t time) {
  std::tm utc{};
  gmtime_r(&time, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

TEST_F(SqlitePrefsStoreTest, MovingAsideNeverReplacesAnEarlierDamagedFile) {
  WriteBytes(path_, Garbage(4));
  // Earlier damaged files under the names this second and the next two would give.
  std::vector<fs::path> earlier;
  const std::time_t now = std::time(nullptr);
  // Open may run a second or two after now was read. Taking three successive names means the plain
  // name is in use whichever of those seconds it gets.
  for (int second = 0; second < 3; ++second) {
    earlier.push_back(WithSuffix(path_, ".corrupt-" + UtcStamp(now + second)));
    WriteBytes(earlier.back(), "earlier " + std::to_string(second));
  }

  LogCapture log;
  std::unique_ptr<SqlitePrefsStore> store = OpenStore(path_);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);

  for (size_t i = 0; i < earlier.size(); ++i) EXPECT_EQ(ReadBytes(earlier[i]), "earlier " + std::to_string(i));
  std::vector<fs::path> moved = MovedAsideFiles(path_);
  ASSERT_EQ(moved.size(), earlier.size() + 1);
  // Four names match at first; removing the three made above leaves the one from this open.
  std::erase_if(moved,
                [&](const fs::path& p) { return std::find(earlier.begin(), earlier.end(), p) != earlier.end(); });
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_TRUE(SameBytes(ReadBytes(moved.front()), Garbage(4)));
  // The plain stamp was taken, so the name must carry the first number after it.
  EXPECT_TRUE(moved.front().string().ends_with("-1")) << moved.front();
}

}  // namespace
}  // namespace engine::test
