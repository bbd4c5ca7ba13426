// The files of an SQLite store on the disk.
#include "engine/store/StoreFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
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

bool HasForeignWriteAheadLog(const fs::path& file) {
  // A write-ahead log opens with a magic number (one for each byte order of its checksums) and the
  // format's version.
  constexpr std::array<unsigned char, 8> kLittleEndian{0x37, 0x7f, 0x06, 0x82, 0x00, 0x2d, 0xe2, 0x18};
  constexpr std::array<unsigned char, 8> kBigEndian{0x37, 0x7f, 0x06, 0x83, 0x00, 0x2d, 0xe2, 0x18};
  const fs::path wal = WithSuffix(file, "-wal");
  std::error_code error;
  // An empty log holds nothing worth keeping and does not count as foreign; neither does one whose
  // size cannot be read.
  if (!fs::is_regular_file(wal, error) || fs::file_size(wal, error) == 0 || error) return false;
  // Zeroed first, so a log shorter than eight bytes keeps zeros at its end, matches neither header
  // and counts as foreign.
  std::array<unsigned char, 8> header{};
  std::ifstream(wal, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size());
  return header != kLittleEndian && header != kBigEndian;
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
