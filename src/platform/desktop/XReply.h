#pragma once
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace platform {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using Freed = std::unique_ptr<Reply, FreeReply>;

// A reply, with an error (a window or pixmap gone meanwhile) taken as no reply.
template <typename Reply, typename Cookie>
Freed<Reply> Ask(xcb_connection_t* c, Cookie cookie,
                 Reply* (*read)(xcb_connection_t*, Cookie, xcb_generic_error_t**)) {
  xcb_generic_error_t* error = nullptr;
  Reply* reply = read(c, cookie, &error);
  std::free(error);
  return Freed<Reply>(reply);
}

}  // namespace platform
