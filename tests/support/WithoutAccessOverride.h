#pragma once
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

// Root opens every file whatever its mode. For the time of a check the calling thread gives up
// that power (capabilities are per thread), so that a file of mode 000 is refused to the
// program as it is to any user.
class WithoutAccessOverride {
 public:
  WithoutAccessOverride() {
    syscall(SYS_capget, &header_, saved_.data());
    auto dropped = saved_;
    dropped[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &header_, dropped.data());
  }
  ~WithoutAccessOverride() { syscall(SYS_capset, &header_, saved_.data()); }
  WithoutAccessOverride(const WithoutAccessOverride&) = delete;
  WithoutAccessOverride& operator=(const WithoutAccessOverride&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, 2> saved_{};
};
