#include "platform/storage/ConfigFiles.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/storage/IniFile.h"
#include "platform/storage/Message.h"

namespace platform {
namespace {

// Settings files are small; anything bigger is not ours and is not read into memory.
constexpr std::size_t kMaxFileSize = 16 * 1024 * 1024;

[[noreturn]] void ThrowErrno(int error, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what);
}

// Closes the descriptor and removes the temporary file unless released.
class TempFile {
 public:
  TempFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (fd_ >= 0) close(fd_);
    if (!path_.empty()) unlink(path_.c_str());
    if (lock_ >= 0) close(lock_);
  }
  // Holds a lock on the file until this is destroyed, through a descriptor of its own so that
  // Close still reports the write's errors: a start's clean-up leaves a locked temporary alone.
  // False when the clean-up took the file before the lock was held.
  bool Lock() {
    lock_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (lock_ < 0) return false;
    if (flock(lock_, LOCK_EX) != 0) return true;  // no locks on this file system
    struct stat named = {};
    struct stat ours = {};
    return stat(path_.c_str(), &named) == 0 && fstat(fd_, &ours) == 0 &&
           named.st_dev == ours.st_dev && named.st_ino == ours.st_ino;
  }
  int Fd() const { return fd_; }
  const std::filesystem::path& Path() const { return path_; }
  int Close() {
    const int result = close(fd_);
    fd_ = -1;
    return result;
  }
  void Release() { path_.clear(); }

 private:
  int fd_;
  std::filesystem::path path_;
  int lock_ = -1;
};

// The file a save replaces: a symbolic link's target, so that the link is kept.
std::filesystem::path SaveTarget(const std::filesystem::path& file) {
  if (std::filesystem::is_symlink(file) && std::filesystem::exists(file)) {
    return std::filesystem::canonical(file);
  }
  return file;
}

// Named as mkostemp names the temporary files of saves of the file with this prefix.
bool IsTemporaryName(const std::filesystem::path& file, const std::string& prefix) {
  const std::string name = file.filename().string();
  if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// A temporary file of an earlier save of `target` that never reached its rename: named as
// mkostemp names ours, a regular file of this user, and not written to for a minute, so a
// save running in another instance right now keeps its own.
bool IsStaleTemporary(const std::filesystem::path& file, const std::string& prefix) {
  if (!IsTemporaryName(file, prefix)) return false;
  struct stat st = {};
  if (lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
    return false;
  }
  return time(nullptr) - st.st_mtime > 60;
}

// Saves killed between writing their temporary file and the rename leave it behind.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
  const std::string prefix = target.filename().string() + ".tmp-";
  std::error_code error;
  for (std::filesystem::directory_iterator entry(target.parent_path(), error), end;
       !error && entry != end; entry.increment(error)) {
    if (IsStaleTemporary(entry->path(), prefix)) unlink(entry->path().c_str());
  }
}

}  // namespace

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* result = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 &&
      result != nullptr && result->pw_dir != nullptr) {
    return result->pw_dir;
  }
  throw UserError(
      Message(QT_TRANSLATE_NOOP("Errors", "Cannot find the home folder: HOME is not set")));
}

std::filesystem::path ConfigHome() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') {
    return xdg;
  }
  return HomeFolder() / ".config";
}

std::filesystem::path SettingsFilePath(std::string_view key) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= key.size()) {
    std::size_t end = key.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = key.size();
    const std::string_view part = key.substr(start, end - start);
    // No part may lead out of the configuration folder.
    if (!part.empty() && part != "." && part != "..") parts.emplace_back(part);
    start = end + 1;
  }
  if (!parts.empty() && EqualsIgnoreAsciiCase(parts.front(), "Software"))
    parts.erase(parts.begin());
  if (parts.empty()) parts.emplace_back("settings");
  std::filesystem::path file = ConfigHome();
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) file /= parts[i];
  return file / (parts.back() + ".ini");
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  // Opened without waiting and checked on what was opened: a FIFO would block for good.
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    ThrowErrno(errno, "open");
  }
  struct stat st = {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const bool folder = S_ISDIR(st.st_mode);
    close(fd);
    if (folder) ThrowErrno(EISDIR, "open");
    throw NotRegularFile(file.string() + " is not a regular file");
  }
  std::string text;
  char buffer[8192];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      ThrowErrno(error, "read");
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > kMaxFileSize) {
      close(fd);
      ThrowErrno(EFBIG, "read");
    }
  }
  close(fd);
  return text;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         NewFileAccess access) {
  const std::filesystem::path target = SaveTarget(file);
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::filesystem::create_directories(folder);

  std::optional<TempFile> made;
  do {
    std::string pattern = target.string() + ".tmp-XXXXXX";
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) ThrowErrno(errno, "create a temporary file");
    made.emplace(fd, pattern);
  } while (!made->Lock());
  TempFile& temp = *made;

  // A replaced file keeps its permissions; a new one stays private to the user unless asked.
  struct stat existing = {};
  if (stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    fchmod(temp.Fd(), existing.st_mode & 07777);
  } else if (access == NewFileAccess::AsUmaskAllows) {
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(temp.Fd(), 0666 & ~mask);
  }

  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    const ssize_t n = write(temp.Fd(), data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno, "write");
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (fsync(temp.Fd()) != 0) ThrowErrno(errno, "sync");
  if (temp.Close() != 0) ThrowErrno(errno, "close");
  if (rename(temp.Path().c_str(), target.c_str()) != 0) ThrowErrno(errno, "rename");
  temp.Release();
  RemoveStaleTemporaries(target);

  // Make the rename itself durable; a failure here no longer endangers either file.
  if (const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    fsync(dir);
    close(dir);
  }
}

std::filesystem::path KeepAside(const std::filesystem::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm local = {};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = file.string() + ".bad-" + stamp;
  std::string aside = base;
  struct stat st = {};
  for (int n = 2; lstat(aside.c_str(), &st) == 0; ++n) aside = base + '-' + std::to_string(n);
  if (rename(file.c_str(), aside.c_str()) != 0) ThrowErrno(errno, "rename");
  return aside;
}

void RemoveLeftoverTemporaries(const std::filesystem::path& file) {
  std::filesystem::path target;
  try {
    target = SaveTarget(file);
  } catch (const std::filesystem::filesystem_error&) {
    return;  // a link that leads nowhere usable: no save could have made a temporary there
  }
  std::error_code error;
  const std::string prefix = target.filename().string() + ".tmp-";
  for (std::filesystem::directory_iterator entry(target.parent_path(), error), end;
       !error && entry != end; entry.increment(error)) {
    if (!IsTemporaryName(entry->path(), prefix)) continue;
    const int fd = open(entry->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat st = {};
    // A save under way holds its lock until its rename.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
        flock(fd, LOCK_EX | LOCK_NB) == 0) {
      unlink(entry->path().c_str());
    }
    close(fd);
  }
}

}  // namespace platform
