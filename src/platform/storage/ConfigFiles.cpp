#include "platform/storage/ConfigFiles.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/storage/IniFile.h"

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
};

// A temporary file of an earlier save of `target` that never reached its rename: named as
// mkostemp names ours, a regular file of this user, and not written to for a minute, so a
// save running in another instance right now keeps its own.
bool IsStaleTemporary(const std::filesystem::path& file, const std::string& prefix) {
  const std::string name = file.filename().string();
  if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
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
  throw std::runtime_error("Cannot find the home folder: HOME is not set");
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
  std::filesystem::path target = file;
  if (std::filesystem::is_symlink(target) && std::filesystem::exists(target)) {
    target = std::filesystem::canonical(target);
  }
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::filesystem::create_directories(folder);

  std::string pattern = target.string() + ".tmp-XXXXXX";
  const int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) ThrowErrno(errno, "create a temporary file");
  TempFile temp(fd, pattern);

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

}  // namespace platform
