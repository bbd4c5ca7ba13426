// The files of an SQLite store on the disk.
#include "engine/store/StoreFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <fstream>

namespace engine::store_files {

namespace fs = std::filesystem;

namespace {

// The files SQLite keeps beside a database while it is open or after a crash.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// The status is that of the path itself, not of what a link points to, so a dangling symbolic link
// counts as existing. A rename or a new file would still meet that name.
bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// The first `count` bytes of `path` (fewer when it is shorter, none when it cannot be read).
std::string ReadStart(const fs::path& path, std::size_t count) {
  std::string bytes(count, '\0');
  std::ifstream in(path, std::ios::binary);
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return bytes;
}

// The unsigned big-endian number of `size` bytes at `offset` of `bytes`.
std::uint32_t BigEndian(const std::string& bytes, std::size_t offset, std::size_t size) {
  std::uint32_t number = 0;
  for (std::size_t index = offset; index < offset + size; ++index) {
    number = (number << 8) | static_cast<unsigned char>(bytes[index]);
  }
  return number;
}

// Whether the effective user may write `path` (read-only file systems included).
bool Writable(const fs::path& path, int mode = W_OK) {
  // A path that does not exist fails this test too, so callers check Exists first where a missing
  // file is acceptable.
  return faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

}  // namespace

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file.string() + std::string(suffix));
}

std::error_code MakeFolders(const fs::path& folder) {
  fs::path partial;
  std::error_code error;
  // Walks down from the top, so each folder's parent is there before the folder is made. An empty
  // path, from a file named without a folder, makes nothing and succeeds.
  for (const fs::path& part : folder) {
    partial /= part;
    if (fs::is_directory(partial, error)) continue;
    // EEXIST is let through because another process may have made the folder since the check
    // above. If the name belongs to a plain file instead, the next mkdir or the check after the
    // loop reports it.
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return {errno, std::generic_category()};
  }
  if (!folder.empty() && !fs::is_directory(folder, error)) return std::make_error_code(std::errc::not_a_directory);
  return {};
}

std::optional<Unwritable> WhyUnwritable(const fs::path& file) {
  std::error_code error;
  // The journal files come first, so a problem with one of them is reported with canReplace false
  // even when the database is read-only as well.
  for (const char* suffix : kCompanionSuffixes) {
    const fs::path companion = WithSuffix(file, suffix);
    if (!Exists(companion)) continue;
    if (!fs::is_regular_file(companion, error)) {
      return Unwritable{companion.string() + ", where SQLite keeps its journal, is " +
                        (fs::is_directory(companion, error) ? "a folder" : "not a plain file") +
                        " (move it away to save progress again)"};
    }
    if (!Writable(companion)) return Unwritable{companion.string() + ", its journal, is read-only"};
  }
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  // Adding or renaming a name in a folder takes both write and search permission on it.
  if (!Writable(folder, W_OK | X_OK)) {
    return Unwritable{file.string() +
                      " cannot be written: its folder is read-only, and SQLite keeps its journal there"};
  }
  // Tested last: canReplace is true only once the folder and the journal files have passed, since
  // moving the file aside needs a writable folder, not a writable file.
  if (Exists(file) && !Writable(file)) return Unwritable{file.string() + " is read-only", true};
  return std::nullopt;
}

bool HasWriteAheadLog(const fs::path& file) {
  const fs::path wal = WithSuffix(file, "-wal");
  std::error_code error;
  return fs::is_regular_file(wal, error) && fs::file_size(wal, error) > 0 && !error;
}

std::optional<std::string> WhyNotItsWriteAheadLog(const fs::path& file) {
  if (!HasWriteAheadLog(file)) return std::nullopt;
  // A write-ahead log opens with a magic number (one for each byte order of its checksums), the
  // format's version and its database's page size (big-endian, at byte 8).
  constexpr std::string_view kLittleEndian("\x37\x7f\x06\x82\x00\x2d\xe2\x18", 8);
  constexpr std::string_view kBigEndian("\x37\x7f\x06\x83\x00\x2d\xe2\x18", 8);
  const std::string log = ReadStart(WithSuffix(file, "-wal"), 32);
  if (log.size() < 32 || (!log.starts_with(kLittleEndian) && !log.starts_with(kBigEndian))) {
    return "is not a write-ahead log SQLite can read";
  }
  // A database opens with its header string, then its page size (big-endian, at byte 16; 1 stands
  // for 65536).
  constexpr std::string_view kDatabaseHeader("SQLite format 3\0", 16);
  const std::string database = ReadStart(file, 18);
  if (database.size() < 18 || !database.starts_with(kDatabaseHeader)) return std::nullopt;
  const std::uint32_t logPageSize = BigEndian(log, 8, 4);
  const std::uint32_t pageSize = BigEndian(database, 16, 2) == 1 ? 65536 : BigEndian(database, 16, 2);
  if (logPageSize == pageSize) return std::nullopt;
  return "holds pages of " + std::to_string(logPageSize) + " bytes where the file's are " + std::to_string(pageSize) +
         ": it is another database's write-ahead log";
}

std::string AsideName(const fs::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const std::string base = file.string() + ".corrupt-" + stamp;
  // A name is also taken when only a journal of that name is left, because rename would silently
  // replace that journal.
  const auto taken = [](const std::string& name) {
    if (Exists(name)) return true;
    for (const char* suffix : kCompanionSuffixes) {
      if (Exists(name + suffix)) return true;
    }
    return false;
  };
  std::string name = base;
  // Each try starts again from the base, giving "-1" and then "-2", never "-1-2".
  for (int suffix = 1; taken(name); ++suffix) name = base + "-" + std::to_string(suffix);
  return name;
}

std::error_code MoveAside(const fs::path& file, const std::string& aside, bool withCompanions) {
  std::error_code error;
  // The database moves first: if that fails, nothing has moved and its journal still lies beside
  // it.
  fs::rename(file, aside, error);
  if (error || !withCompanions) return error;
  for (const char* suffix : kCompanionSuffixes) {
    const fs::path companion = WithSuffix(file, suffix);
    if (!Exists(companion)) continue;
    fs::rename(companion, aside + suffix, error);
    // By now the database has moved, so after an error the old name may be free while a journal
    // still lies there. The caller must not make a fresh database at that name.
    if (error) return error;
  }
  return {};
}

}  // namespace engine::store_files
