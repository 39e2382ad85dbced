#pragma once
#include <sys/types.h>
#include <ctime>
#include <filesystem>
#include <optional>

namespace platform {

// Tells one state of a file from another without reading it: the file itself (device and
// inode), its size and the times of its last change, to the nanosecond.
struct FileStamp {
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  timespec Modified = {};
  timespec Changed = {};
  bool operator==(const FileStamp& other) const;
};

// The stamp of the file at the path, following links as a read does; nothing when it has none.
std::optional<FileStamp> StampOf(const std::filesystem::path& path);

}  // namespace platform
