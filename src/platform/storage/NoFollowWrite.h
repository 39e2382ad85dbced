#pragma once
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "platform/storage/ConfigFiles.h"

// A file written where other users may also write, such as a sticky /tmp: nothing they plant at
// its name can make the writer change a file elsewhere.
namespace platform {

// Why the file may not be written, in the words a user reads after its name ("it is a symbolic
// link, which is not followed").
class UnsafeTarget : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What WriteFileNoFollow would refuse, found before anything is made: UnsafeTarget, or
// std::system_error when the folder or the entry cannot be looked at.
void CheckNoFollowTarget(const std::filesystem::path& file);

// Replaces the file in one step, as WriteFileAtomically does, but only a regular file or a new
// one, never through a symbolic link in its last component, and only in a folder that exists and
// that no other user may change under it (another user's folder open to its owner, without a
// sticky bit). Everything goes through one descriptor of the folder: the entry is looked at
// without following it, the temporary file made there with O_EXCL, and renamed within it.
// Throws UnsafeTarget or std::system_error; the target is then untouched.
void WriteFileNoFollow(const std::filesystem::path& file, std::string_view contents,
                       NewFileAccess access);

}  // namespace platform
