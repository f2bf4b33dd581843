#include "platform/FileAccess.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {

// Links followed before a save gives up (the kernel's own limit).
constexpr int kMaxLinks = 40;
constexpr std::string_view kTempMark = ".tw-";
constexpr std::size_t kTempRandomChars = 6;
constexpr std::string_view kTempAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";

std::string Reason(int error) { return std::strerror(error); }

std::string NotAFile(mode_t mode) {
  if (S_ISDIR(mode)) return "It is a folder, not a file";
  if (S_ISFIFO(mode)) return "It is a named pipe, not a file";
  if (S_ISSOCK(mode)) return "It is a socket, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "It is a device, not a file";
  return "It is not a regular file";
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor() { reset(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

// The file a save through `path` writes: symbolic links followed to the end,
// also to a target that does not exist yet. Empty with `error` set when the
// chain cannot be followed.
std::optional<fs::path> FinalTarget(fs::path p, int& error) {
  for (int i = 0; i < kMaxLinks; ++i) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) {
      if (errno == ENOENT) return p;  // a new name (or a missing folder, which the open reports)
      error = errno;
      return std::nullopt;
    }
    if (!S_ISLNK(st.st_mode)) return p;
    std::error_code ec;
    const fs::path next = fs::read_symlink(p, ec);
    if (ec) {
      error = ec.value();
      return std::nullopt;
    }
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  error = ELOOP;
  return std::nullopt;
}

bool IsTempOf(std::string_view entry, std::string_view prefix) {
  if (entry.size() != prefix.size() + kTempRandomChars || !entry.starts_with(prefix)) return false;
  return entry.substr(prefix.size()).find_first_not_of(kTempAlphabet) == std::string_view::npos;
}

// Removes the temporaries of `name` a killed save left in the folder: regular
// files of this user with exactly the temporary pattern.
void RemoveStaleTemporaries(int dirfd, const std::string& prefix) {
  const int listFd = ::openat(dirfd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return;
  DIR* dir = ::fdopendir(listFd);
  if (!dir) {
    ::close(listFd);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTempOf(entry->d_name, prefix)) continue;
    struct stat st {};
    if (::fstatat(dirfd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        st.st_uid == ::geteuid())
      ::unlinkat(dirfd, entry->d_name, 0);
  }
  ::closedir(dir);
}

std::string TempName(const std::string& prefix) {
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kTempAlphabet.size() - 1);
  std::string name = prefix;
  for (std::size_t i = 0; i < kTempRandomChars; ++i) name += kTempAlphabet[pick(random)];
  return name;
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

// The old file's owner and permission bits onto the new one. The owner only
// where the process may (root, or a group it belongs to); the bits always,
// and after the owner, as a change of owner clears set-id bits.
int KeepOwnerAndMode(int fd, const struct stat& old) {
  if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  }
  return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

// Writes `bytes` into a new file in the folder and leaves it under a
// temporary name, returned in `temp`. Returns 0 or the error.
int WriteTemporary(int dirfd, const std::string& prefix, const struct stat* old, std::string_view bytes,
                   std::string& temp, bool tryNameless = true) {
  // First without a name: nothing is left behind while the bytes are written.
  FileDescriptor fd(tryNameless ? ::openat(dirfd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666) : -1);
  const bool nameless = fd.valid();
  if (tryNameless && !nameless && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
  for (int attempt = 0; !nameless && !fd.valid(); ++attempt) {
    temp = TempName(prefix);
    fd.reset(::openat(dirfd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.valid() && (errno != EEXIST || attempt > 100)) return errno;
  }
  int error = old ? KeepOwnerAndMode(fd.get(), *old) : 0;
  if (error == 0) error = WriteAll(fd.get(), bytes);
  if (error != 0) {
    if (!nameless) ::unlinkat(dirfd, temp.c_str(), 0);
    return error;
  }
  if (!nameless) return 0;
  const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
  for (int attempt = 0;; ++attempt) {
    temp = TempName(prefix);
    if (::linkat(AT_FDCWD, self.c_str(), dirfd, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    // Without /proc a nameless file cannot be linked in: write under a name.
    if (errno == ENOENT && attempt == 0) return WriteTemporary(dirfd, prefix, old, bytes, temp, false);
    if (errno != EEXIST || attempt > 100) return errno;
  }
}

}  // namespace

std::string ReadFileStart(const fs::path& path, std::size_t limit, std::string& bytes) {
  struct stat st {};
  // Looked at before it is opened: opening a pipe or a device can already block or act.
  if (::stat(path.c_str(), &st) != 0) return Reason(errno);
  if (!S_ISREG(st.st_mode)) return NotAFile(st.st_mode);
  // Non-blocking, in case the name was swapped for a pipe in between.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid()) return Reason(errno);
  if (::fstat(fd.get(), &st) != 0) return Reason(errno);
  if (!S_ISREG(st.st_mode)) return NotAFile(st.st_mode);
  bytes.assign(limit, '\0');
  std::size_t got = 0;
  while (got < limit) {
    const ssize_t n = ::read(fd.get(), bytes.data() + got, limit - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      bytes.clear();
      return Reason(error);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return {};
}

std::string WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  int error = 0;
  const std::optional<fs::path> target = FinalTarget(path, error);
  if (!target) return Reason(error);
  const fs::path folder = target->has_parent_path() ? target->parent_path() : fs::path(".");
  const std::string name = target->filename().string();
  FileDescriptor dirfd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dirfd.valid()) return Reason(errno);

  struct stat old {};
  const bool exists = ::fstatat(dirfd.get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) return Reason(errno);
  if (exists && !S_ISREG(old.st_mode)) return NotAFile(old.st_mode);

  const std::string prefix = "." + name + std::string(kTempMark);
  RemoveStaleTemporaries(dirfd.get(), prefix);
  std::string temp;
  error = WriteTemporary(dirfd.get(), prefix, exists ? &old : nullptr, bytes, temp);
  if (error != 0) return Reason(error);
  if (::renameat(dirfd.get(), temp.c_str(), dirfd.get(), name.c_str()) != 0) {
    error = errno;
    ::unlinkat(dirfd.get(), temp.c_str(), 0);
    return Reason(error);
  }
  ::fsync(dirfd.get());  // the rename itself survives a crash
  return {};
}

}  // namespace platform
