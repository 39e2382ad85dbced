// Writes the frames the ornament shows over a span, as its window gets them: the first frame
// whole, then each frame's changed boxes (the same boxes the window compares and repaints), for
// floor_client to put on a display. One frame every 220 ms, the stars stepped between them.
//   frame_boxes OUT FRAMES [FONT_SIZE]
#include <unistd.h>

#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "forms/uFrmVQCountdownClock.h"
#include "platform/clock/DateTime.h"
#include "platform/desktop/FrameChanges.h"

namespace {

class BenchClock final : public platform::Clock {
 public:
  platform::TDateTime Now() const override { return now; }
  platform::TDateTime now = platform::EncodeDateTime({2026, 12, 15, 12, 0, 0, 0});
};

void Put(std::FILE* out, std::uint32_t value) {
  std::fwrite(&value, sizeof value, 1, out);
}

void PutPixels(std::FILE* out, const QImage& image, const QRect& box) {
  for (int y = box.top(); y <= box.bottom(); ++y)
    std::fwrite(image.constScanLine(y) + box.left() * 4, 4, static_cast<std::size_t>(box.width()),
                out);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: frame_boxes OUT FRAMES [FONT_SIZE]\n");
    return 2;
  }
  const int frames = std::stoi(argv[2]);
  const auto folder = std::filesystem::temp_directory_path() /
                      ("glimmer-frame-boxes-" + std::to_string(::getpid()));
  BenchClock clock;
  int status = 0;
  {
    TfrmVQCountdownClock form(FormEnvironment{&clock, GLIMMER_DATA_DIR, folder / "glimmerpine",
                                              folder / "FREEGlimmerpine.ini", folder / "data"});
    if (argc > 3) form.Font.Size = std::stoi(argv[3]);
    form.SetVisible(true);
    form.OnDrawWidget();
    QApplication::processEvents();
    QImage shown = form.Window.Frame().copy();
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
      std::perror(argv[1]);
      status = 1;
    } else {
      Put(out, 0x42465047);  // "GPFB"
      Put(out, static_cast<std::uint32_t>(shown.width()));
      Put(out, static_cast<std::uint32_t>(shown.height()));
      Put(out, static_cast<std::uint32_t>(frames));
      PutPixels(out, shown, shown.rect());
      for (int i = 0; i < frames; ++i) {
        clock.now += 0.220 / 86400;
        for (int step = 0; step < 9; ++step) form.tStartsTimer();  // 220 ms of 25 ms steps
        form.OnDrawWidget();
        QApplication::processEvents();
        const platform::FrameChange change =
            platform::CopyChanges(shown, form.Window.Frame(), {shown.rect()});
        Put(out, static_cast<std::uint32_t>(change.region.rectCount()));
        for (const QRect& box : change.region) {
          for (const int v : {box.x(), box.y(), box.width(), box.height()})
            Put(out, static_cast<std::uint32_t>(v));
          PutPixels(out, shown, box);
        }
      }
      std::fclose(out);
    }
  }
  std::filesystem::remove_all(folder);
  return status;
}
