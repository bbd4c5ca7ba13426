// The files of an SQLite store on the disk: its folder, the journal files SQLite keeps beside it,
// and moving a file that cannot be used aside under a name of its own. Internal to the store
// library.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace platform::store_files {

// Makes the missing folders of `folder`, each readable by the user alone.
std::error_code MakeFolders(const std::filesystem::path& folder);

// "<file>.corrupt-<UTC time>", with "-1", "-2", ... added until no file of that name (or of its
// journal's) exists.
std::string AsideName(const std::filesystem::path& file);

// Moves `file` to `aside`, and the journal files SQLite keeps beside it along with it
// (`aside`-wal, ...): a stale journal must never meet a fresh database, or SQLite would replay it
// into that database.
std::error_code MoveAside(const std::filesystem::path& file, const std::string& aside);

}  // namespace platform::store_files
