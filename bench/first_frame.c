// Milliseconds from the exec of a program to the first pixel of its first window on the screen:
// starts the program, waits for a window of its to be mapped, then reads the screen there until
// a pixel differs from the wallpaper (read at 0,0 before the start). The program is ended then.
//   first_frame PROGRAM [ARGS...]
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static int differs(xcb_connection_t* c, xcb_window_t root, int x, int y, int w, int h,
                   uint32_t wallpaper) {
  xcb_get_image_reply_t* image =
      xcb_get_image_reply(c,
                          xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, (int16_t)x, (int16_t)y,
                                        (uint16_t)w, (uint16_t)h, ~0u),
                          NULL);
  if (!image) return 0;
  const uint32_t* p = (const uint32_t*)xcb_get_image_data(image);
  const int n = xcb_get_image_data_length(image) / 4;
  int found = 0;
  for (int i = 0; i < n && !found; ++i) found = (p[i] & 0xffffff) != wallpaper;
  free(image);
  return found;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: first_frame PROGRAM [ARGS...]\n");
    return 2;
  }
  xcb_connection_t* c = xcb_connect(NULL, NULL);
  if (xcb_connection_has_error(c)) return 1;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_get_image_reply_t* corner = xcb_get_image_reply(
      c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, 1, 1, ~0u), NULL);
  if (!corner) return 1;
  const uint32_t wallpaper = *(const uint32_t*)xcb_get_image_data(corner) & 0xffffff;
  free(corner);

  const double start = now_ms();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 1;
  xcb_generic_event_t* event;
  while ((event = xcb_wait_for_event(c)) != NULL) {
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) {
      free(event);
      continue;
    }
    const xcb_window_t mapped = ((xcb_map_notify_event_t*)event)->window;
    free(event);
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, mapped), NULL);
    if (!g) continue;
    const int x = g->x, y = g->y, w = g->width, h = g->height;
    free(g);
    if (w < 8 || h < 8) continue;  // a tray icon's or a window manager's helper
    const double deadline = now_ms() + 10000;
    while (now_ms() < deadline && !differs(c, screen->root, x, y, w, h, wallpaper)) usleep(1000);
    printf("%.1f\n", now_ms() - start);
    status = 0;
    break;
  }
  kill(child, SIGTERM);
  waitpid(child, NULL, 0);
  return status;
}
