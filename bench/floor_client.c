// The floor: the least an X client can do to show the ornament's frames. A 32-bit window of
// the frame's size at the ornament's place puts each frame's changed boxes (from frame_boxes),
// each with a request of its own, every 220 ms, and nothing else; the frames loop (the first
// frame's boxes then put what changed since the whole frame, which costs the same).
//   floor_client FRAMES_FILE [X Y]
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <xcb/xcb.h>

// The pixels are borrowed: they point into the loaded file or into the shown copy, so neither
// buffer may be freed while a box is in use. Rows follow each other without padding, w * 4 bytes
// apart.
struct box {
  int x, y, w, h;
  const uint8_t* pixels;
};

// The size comes from seeking to the end and back. NULL stands for a file that cannot be opened as
// well as for one that cannot be read in full.
static uint8_t* slurp(const char* path, size_t* size) {
  FILE* in = fopen(path, "rb");
  if (!in) return NULL;
  fseek(in, 0, SEEK_END);
  *size = (size_t)ftell(in);
  fseek(in, 0, SEEK_SET);
  uint8_t* data = malloc(*size);
  if (data && fread(data, 1, *size, in) != *size) data = NULL;
  fclose(in);
  return data;
}

static uint32_t word(const uint8_t** at) {
  uint32_t v;
  memcpy(&v, *at, 4);
  *at += 4;
  return v;
}

// Takes the first visual of depth 32, or returns 0 when the screen offers none.
static xcb_visualid_t argb_visual(xcb_screen_t* screen) {
  for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem;
       xcb_depth_next(&d)) {
    if (d.data->depth != 32) continue;
    xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data);
    if (v.rem) return v.data->visual_id;
  }
  return 0;
}

static void put(xcb_connection_t* c, xcb_window_t w, xcb_gcontext_t gc, const struct box* b) {
  xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, gc, (uint16_t)b->w, (uint16_t)b->h, (int16_t)b->x,
                (int16_t)b->y, 0, 32, (uint32_t)(b->w * b->h * 4), b->pixels);
}

int main(int argc, char** argv) {
  size_t size = 0;
  const uint8_t* data = argc > 1 ? slurp(argv[1], &size) : NULL;
  if (!data || size < 16) {
    fprintf(stderr, "usage: floor_client FRAMES_FILE [X Y]\n");
    return 2;
  }
  const uint8_t* at = data;
  if (word(&at) != 0x42465047) return 2;
  // Each declarator is complete before the next one starts, so the three words are read in file
  // order.
  const int width = (int)word(&at), height = (int)word(&at), frames = (int)word(&at);
  const struct box whole = {0, 0, width, height, at};
  at += (size_t)width * height * 4;
  int* counts = calloc((size_t)frames, sizeof *counts);
  struct box** boxes = calloc((size_t)frames, sizeof *boxes);
  for (int f = 0; f < frames; ++f) {
    counts[f] = (int)word(&at);
    // The one extra element keeps the request above zero bytes for a frame in which nothing
    // changed.
    boxes[f] = calloc((size_t)counts[f] + 1, sizeof **boxes);
    for (int i = 0; i < counts[f]; ++i) {
      struct box* b = &boxes[f][i];
      b->x = (int)word(&at), b->y = (int)word(&at), b->w = (int)word(&at), b->h = (int)word(&at);
      b->pixels = at;
      // The next box starts right after these pixels: a box of 10 by 4 takes 16 bytes for its
      // fields and 160 for its pixels.
      at += (size_t)b->w * b->h * 4;
    }
  }

  xcb_connection_t* c = xcb_connect(NULL, NULL);
  if (xcb_connection_has_error(c)) return 1;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_visualid_t visual = argb_visual(screen);
  const xcb_colormap_t colormap = xcb_generate_id(c);
  xcb_create_colormap(c, XCB_COLORMAP_ALLOC_NONE, colormap, screen->root, visual);
  const xcb_window_t window = xcb_generate_id(c);
  // X reads the values in the order of their mask bits, lowest first, whatever the order in the
  // mask expression. Border pixel and colormap must be given, because a window whose depth differs
  // from its parent's cannot inherit them. The 1 is override-redirect, which keeps the window
  // manager from placing or framing the window.
  const uint32_t values[] = {0, 0, 1, XCB_EVENT_MASK_EXPOSURE, colormap};
  xcb_create_window(c, 32, window, screen->root, (int16_t)(argc > 3 ? atoi(argv[2]) : 366),
                    (int16_t)(argc > 3 ? atoi(argv[3]) : 216), (uint16_t)width, (uint16_t)height, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, visual,
                    XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT |
                        XCB_CW_EVENT_MASK | XCB_CW_COLORMAP,
                    values);
  const xcb_gcontext_t gc = xcb_generate_id(c);
  xcb_create_gc(c, gc, window, 0, NULL);
  xcb_map_window(c, window);
  xcb_flush(c);

  // The window's content as last put, for an expose.
  uint8_t* shown = malloc((size_t)width * height * 4);
  // Nothing is put when the window is mapped; the first expose brings the whole frame from this
  // copy.
  memcpy(shown, whole.pixels, (size_t)width * height * 4);
  const struct box all = {0, 0, width, height, shown};
  struct timespec next;
  clock_gettime(CLOCK_MONOTONIC, &next);
  for (int f = 0;; f = (f + 1) % frames) {
    // The deadline moves on from the last deadline, not from the present time, so lateness does
    // not add up. With 900000000 ns the sum is 1120000000, which becomes 120000000 and one second
    // more.
    next.tv_nsec += 220000000;
    if (next.tv_nsec >= 1000000000) next.tv_nsec -= 1000000000, ++next.tv_sec;
    for (;;) {
      struct timespec now;
      clock_gettime(CLOCK_MONOTONIC, &now);
      // A negative nanosecond difference is made good by the seconds: from 4.95 s to 5.12 s it is
      // 1000 - 830 = 170 ms.
      const long left = (next.tv_sec - now.tv_sec) * 1000 + (next.tv_nsec - now.tv_nsec) / 1000000;
      if (left <= 0) break;
      struct pollfd wait = {xcb_get_file_descriptor(c), POLLIN, 0};
      poll(&wait, 1, (int)left);
      xcb_generic_event_t* event;
      // The queue is emptied before the next poll, since events xcb has already read from the
      // socket would not wake it.
      while ((event = xcb_poll_for_event(c)) != NULL) {
        if ((event->response_type & 0x7f) == XCB_EXPOSE) put(c, window, gc, &all);
        free(event);
      }
      // A lost connection is the way out of the endless loop, so it counts as a normal end.
      if (xcb_connection_has_error(c)) return 0;
      xcb_flush(c);
    }
    for (int i = 0; i < counts[f]; ++i) {
      const struct box* b = &boxes[f][i];
      put(c, window, gc, b);
      // Keeps the copy in step with the window. The two strides differ: in a window 200 wide, row
      // 2 of a box at 10,3 goes to byte (5 * 200 + 10) * 4 = 4040.
      for (int y = 0; y < b->h; ++y)
        memcpy(shown + ((size_t)(b->y + y) * width + b->x) * 4, b->pixels + (size_t)y * b->w * 4,
               (size_t)b->w * 4);
    }
    xcb_flush(c);
  }
}
