// The exclusive lock on a lock file, by flock(2): it belongs to the open file, so two opens in one
// process exclude each other as two processes do, and closing (or dying) releases it.
#include "engine/store/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

FileLock::FileLock(const std::filesystem::path& file) {
  descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor_ < 0) {
    failure_ = "cannot open " + file.string() + " (" + std::strerror(errno) + ")";
    return;
  }
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Held;
    return;
  }
  const int error = errno;
  ::close(descriptor_);
  descriptor_ = -1;
  if (error == EWOULDBLOCK) {
    state_ = State::HeldElsewhere;
  } else {
    failure_ = "cannot lock " + file.string() + " (" + std::strerror(error) + ")";
  }
}

FileLock::~FileLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

FileLock::FileLock(FileLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      state_(std::exchange(other.state_, State::Unavailable)),
      failure_(std::move(other.failure_)) {}

}  // namespace engine
