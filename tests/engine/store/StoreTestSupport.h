// What the SQLite store's tests share: a connection of their own to a store's file, random bytes,
// a child process to kill, and running a check as a user without root's rights.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace engine::testing_support {

// A connection of the test's own to a store's file, to look at or change it behind the store.
class RawDatabase {
 public:
  explicit RawDatabase(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &database_) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(database_);
    sqlite3_busy_timeout(database_, 0);
  }
  ~RawDatabase() { sqlite3_close(database_); }
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  void Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(database_, sql, nullptr, nullptr, &message) != SQLITE_OK) ADD_FAILURE() << sql << ": " << message;
    sqlite3_free(message);
  }
  // Every row of `sql`, its columns joined by '|', NULL shown as "NULL".
  std::vector<std::string> Rows(const char* sql) {
    std::vector<std::string> rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(database_);
      return rows;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::string row;
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row += (column > 0 ? "|" : "") + std::string(text != nullptr ? text : "NULL");
      }
      rows.push_back(row);
    }
    sqlite3_finalize(statement);
    return rows;
  }

 private:
  sqlite3* database_ = nullptr;
};

inline std::string RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(count, '\0');
  for (char& b : bytes) b = static_cast<char>(byte(generator));
  return bytes;
}

// Runs `body` in a child process that then dies by SIGKILL, with no clean-up of any kind, and
// waits for it. The child must not return from `body` by other means than the kill.
inline void RunAndKill(const std::function<void()>& body) {
  std::fflush(stdout);
  const pid_t child = fork();
  ASSERT_NE(child, -1) << "fork failed";
  if (child == 0) {
    body();
    raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed; status " << status;
}

// Runs `check` as a user without root's rights, so that file permissions bind as they do for a
// player. As root that is a child process running as "nobody" (65534), which is given `folder`
// and everything in it first; the child's failures print as it meets them and fail the test.
// Skips the test when root's rights cannot be dropped.
inline void AsUnprivilegedUser(const std::filesystem::path& folder, const std::function<void()>& check) {
  if (geteuid() != 0) {
    check();
    return;
  }
  constexpr uid_t kNobody = 65534;
  constexpr int kCannotDropRights = 3;
  std::error_code error;
  if (lchown(folder.c_str(), kNobody, kNobody) != 0) ADD_FAILURE() << "cannot give " << folder << " to nobody";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    if (lchown(entry.path().c_str(), kNobody, kNobody) != 0)
      ADD_FAILURE() << "cannot give " << entry.path() << " to nobody";
  }
  std::fflush(stdout);
  const pid_t child = fork();
  ASSERT_NE(child, -1) << "fork failed";
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(kCannotDropRights);
    check();
    std::fflush(stdout);
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged check ended by signal; status " << status;
  if (WEXITSTATUS(status) == kCannotDropRights) GTEST_SKIP() << "root's rights cannot be dropped here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the check run as nobody failed (its failures are printed above)";
}

}  // namespace engine::testing_support
