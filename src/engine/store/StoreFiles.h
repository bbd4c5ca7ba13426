// The files of an SQLite store on the disk: its folder, the journal files SQLite keeps beside it,
// whether the session may write them, and moving a file that cannot be read aside under a name of
// its own. Internal to the store library.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace engine::store_files {

// `file` with `suffix` added to its name.
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);

// Makes the missing folders of `folder`, each readable by the user alone.
std::error_code MakeFolders(const std::filesystem::path& folder);

// Why this session cannot write `file` and its journal, when it cannot.
struct Unwritable {
  std::string why;
  // Only the file itself is read-only: a damaged one can still be moved aside and replaced.
  bool canReplace = false;
};
std::optional<Unwritable> WhyUnwritable(const std::filesystem::path& file);

// Whether `file`'s write-ahead log is there, with bytes in it.
bool HasWriteAheadLog(const std::filesystem::path& file);

// Why the write-ahead log beside `file` is not `file`'s own, when its header says so: bytes that
// are not a write-ahead log (SQLite would ignore them and write over them), or the log of a
// database whose pages have another size (a database cannot change its page size while it keeps
// such a log; SQLite would replay the log into the file all the same). Nothing when there is no
// log, or when `file` is not a database SQLite can judge by its header.
std::optional<std::string> WhyNotItsWriteAheadLog(const std::filesystem::path& file);

// "<file>.corrupt-<UTC time>", with "-1", "-2", ... added until no file of that name (or of its
// journal's) exists.
std::string AsideName(const std::filesystem::path& file);

// Moves `file` to `aside`, and when `withCompanions` the journal files SQLite keeps beside it
// along with it (`aside`-wal, ...): a stale journal must never meet a fresh database, or SQLite
// would replay it into that database.
std::error_code MoveAside(const std::filesystem::path& file, const std::string& aside, bool withCompanions);

}  // namespace engine::store_files
