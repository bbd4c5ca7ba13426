// An exclusive advisory lock on a file of its own, held for the life of the object: what keeps two
// sessions from writing one store. A second holder, in this process or another, is refused at once
// (nothing waits). The system drops the lock when the holding process ends in any way, a kill
// included, so a lock never outlives its session. The lock file itself stays where it is (an empty
// file): removing it would let a session lock a file that another has just made.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class FileLock {
 public:
  enum class State {
    Held,           // this object holds the lock
    HeldElsewhere,  // another session holds it
    Unavailable,    // the lock file cannot be made or locked (see failure())
  };

  // Makes `file` when absent (readable by the user alone) and tries to lock it once.
  explicit FileLock(const std::filesystem::path& file);
  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&&) = delete;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  State state() const { return state_; }
  // Why the lock is Unavailable; empty otherwise.
  const std::string& failure() const { return failure_; }

 private:
  int descriptor_ = -1;
  State state_ = State::Unavailable;
  std::string failure_;
};

}  // namespace engine
