#include "platform/storage/NoFollowWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "platform/storage/FileErrors.h"

namespace platform {
namespace {

constexpr std::string_view kTempSuffix = ".tmp-";
constexpr std::string_view kNameLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLetters = 6;

[[noreturn]] void ThrowErrno(int error, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what);
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int Get() const { return fd_; }
  int Close() {
    const int result = close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// The folder, opened once, and the name of the file in it.
struct Place {
  Descriptor folder;
  std::string name;
};

// A path that names a folder itself ("out/", ".", "..") has no entry to look at in a parent.
bool NamesAFolder(const std::filesystem::path& file) {
  const std::filesystem::path name = file.filename();
  return name.empty() || name == "." || name == "..";
}

Place Open(const std::filesystem::path& file) {
  if (NamesAFolder(file)) {
    struct stat st = {};
    if (stat(file.c_str(), &st) != 0) ThrowErrno(errno, "stat");
    throw UnsafeTarget(S_ISDIR(st.st_mode) ? "it is a directory" : "it is not a regular file");
  }
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  // O_PATH: a folder the user may write to but not list will still do.
  Descriptor fd(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno == ENOENT) throw UnsafeTarget("no such folder");
    if (errno == ENOTDIR) throw UnsafeTarget("a folder on its path is a file");
    ThrowErrno(errno, "open the folder");
  }
  Place place{std::move(fd), file.filename().string()};
  struct stat st = {};
  if (fstat(place.folder.Get(), &st) != 0) ThrowErrno(errno, "stat the folder");
  // Its owner could swap the file after the rename, or put a link in its place before. A sticky
  // folder (/tmp) keeps everyone to their own entries; root owns what it likes anyway.
  const bool owner = st.st_uid == geteuid() || st.st_uid == 0;
  if (!owner && (st.st_mode & S_IWUSR) != 0 && (st.st_mode & S_ISVTX) == 0) {
    throw UnsafeTarget("its folder belongs to another user, who may write in it (uid " +
                       std::to_string(st.st_uid) + ", no sticky bit)");
  }
  return place;
}

// The entry as it is, not what a link there points to: false when there is none.
bool LookAt(const Place& place, struct stat& st) {
  if (fstatat(place.folder.Get(), place.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISLNK(st.st_mode)) throw UnsafeTarget("it is a symbolic link, which is not followed");
    if (S_ISDIR(st.st_mode)) throw UnsafeTarget("it is a directory");
    if (!S_ISREG(st.st_mode)) throw UnsafeTarget("it is not a regular file");
    return true;
  }
  if (errno != ENOENT) ThrowErrno(errno, "stat");
  return false;
}

// A new name beside the target that nobody else has, made with O_EXCL.
Descriptor MakeTemporary(const Place& place, std::string& name) {
  std::random_device seed;
  std::mt19937 random(seed());
  std::uniform_int_distribution<std::size_t> letter(0, kNameLetters.size() - 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = place.name + std::string(kTempSuffix);
    for (std::size_t i = 0; i < kRandomLetters; ++i) name += kNameLetters[letter(random)];
    const int fd = openat(place.folder.Get(), name.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) return Descriptor(fd);
    if (errno != EEXIST) ThrowErrno(errno, "create a temporary file");
  }
  ThrowErrno(EEXIST, "create a temporary file");
}

void WriteAll(int fd, std::string_view contents) {
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    const ssize_t n = write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno, "write");
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
}

// A temporary file of an earlier write that was killed before its rename: named as ours are, a
// regular file of this user's, and not written to for a minute, so a write running right now in
// another process keeps its own.
bool IsStaleTemporary(int folder, const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + kRandomLetters || !name.starts_with(prefix)) return false;
  if (name.find_first_not_of(kNameLetters, prefix.size()) != std::string::npos) return false;
  struct stat st = {};
  return fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
         st.st_uid == geteuid() && time(nullptr) - st.st_mtime > 60;
}

// Makes the rename durable and clears what killed writes left; a failure here no longer
// endangers either file.
void Settle(const Place& place) {
  const int fd = openat(place.folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  DIR* listing = fdopendir(fd);
  if (listing == nullptr) {
    close(fd);
    return;
  }
  const std::string prefix = place.name + std::string(kTempSuffix);
  while (const dirent* entry = readdir(listing)) {
    if (IsStaleTemporary(fd, entry->d_name, prefix)) unlinkat(fd, entry->d_name, 0);
  }
  closedir(listing);
}

}  // namespace

void CheckNoFollowTarget(const std::filesystem::path& file) {
  const Place place = Open(file);
  struct stat st = {};
  LookAt(place, st);
}

void WriteFileNoFollow(const std::filesystem::path& file, std::string_view contents,
                       NewFileAccess access) {
  const Place place = Open(file);
  struct stat existing = {};
  const bool replacing = LookAt(place, existing);

  std::string tempName;
  Descriptor temp = MakeTemporary(place, tempName);
  try {
    // A replaced file keeps its permissions; a new one stays private to the user unless asked.
    if (replacing) {
      fchmod(temp.Get(), existing.st_mode & 07777);
    } else if (access == NewFileAccess::AsUmaskAllows) {
      const mode_t mask = umask(0);
      umask(mask);
      fchmod(temp.Get(), 0666 & ~mask);
    }
    WriteAll(temp.Get(), contents);
    if (fsync(temp.Get()) != 0) ThrowErrno(errno, "sync");
    if (temp.Close() != 0) ThrowErrno(errno, "close");
    // The rename replaces whatever entry is there now, a link itself and not what it points to.
    if (renameat(place.folder.Get(), tempName.c_str(), place.folder.Get(), place.name.c_str()) !=
        0) {
      ThrowErrno(errno, "rename");
    }
  } catch (...) {
    unlinkat(place.folder.Get(), tempName.c_str(), 0);
    throw;
  }
  Settle(place);
}

}  // namespace platform
