// Prints each rectangle the X server damages on a window, as "X Y WIDTH HEIGHT", for a while.
// The whole window, which the server reports once as the damage object is made, is left out
// at the start.
//   damage_boxes WINDOW SECONDS
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: damage_boxes WINDOW SECONDS\n");
    return 2;
  }
  const xcb_window_t window = (xcb_window_t)strtoul(argv[1], NULL, 0);
  xcb_connection_t* c = xcb_connect(NULL, NULL);
  if (xcb_connection_has_error(c)) return 1;
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_damage_id);
  if (!extension || !extension->present) return 1;
  free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL));
  xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), NULL);
  if (!size) return 1;
  xcb_damage_create(c, xcb_generate_id(c), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
  xcb_flush(c);
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long end = now.tv_sec * 1000 + now.tv_nsec / 1000000 + atol(argv[2]) * 1000;
  int first = 1;
  for (;;) {
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long left = end - (now.tv_sec * 1000 + now.tv_nsec / 1000000);
    if (left <= 0) break;
    struct pollfd wait = {xcb_get_file_descriptor(c), POLLIN, 0};
    poll(&wait, 1, (int)left);
    xcb_generic_event_t* event;
    while ((event = xcb_poll_for_event(c)) != NULL) {
      if ((event->response_type & 0x7f) == extension->first_event + XCB_DAMAGE_NOTIFY) {
        const xcb_damage_notify_event_t* damage = (const xcb_damage_notify_event_t*)event;
        const int whole = damage->area.x == 0 && damage->area.y == 0 &&
                          damage->area.width == size->width && damage->area.height == size->height;
        if (!(first && whole))
          printf("%d %d %d %d\n", damage->area.x, damage->area.y, damage->area.width,
                 damage->area.height);
        first = 0;
      }
      free(event);
    }
    if (xcb_connection_has_error(c)) break;
  }
  const int status = xcb_connection_has_error(c) ? 1 : 0;
  free(size);
  xcb_disconnect(c);
  return status;
}
