/*
 * Takes a file's identity, size and times from one stat call, so two stamps can be compared to
 * notice a change.
 */
#include "platform/storage/FileStamp.h"

#include <sys/stat.h>

namespace platform {
namespace {

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

// Changed also catches a rewrite of equal size whose modification time was set back.
bool FileStamp::operator==(const FileStamp& other) const {
  return Device == other.Device && Inode == other.Inode && Size == other.Size &&
         SameTime(Modified, other.Modified) && SameTime(Changed, other.Changed);
}

std::optional<FileStamp> StampOf(const std::filesystem::path& path) {
  struct stat st = {};
  // Any stat failure gives nullopt, not just a missing file.
  if (stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

}  // namespace platform
