// One refresh tick's picture work with the default skin, shadow and stars: the countdown text and
// the composed frame, then the same with the hand-over to the window.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "countdown/Countdown.h"
#include "forms/uFrmVQCountdownClock.h"
#include "platform/clock/DateTime.h"

namespace {

class BenchClock final : public platform::Clock {
 public:
  platform::TDateTime Now() const override { return now; }
  platform::TDateTime now = platform::EncodeDateTime({2026, 12, 15, 12, 0, 0, 0});
};

constexpr double kTickDays = 0.220 / 86400;
constexpr int kStarTicksPerRefresh = 9;  // 220 ms / 25 ms

// The form on the real program data, its settings in a folder of its own, stars already placed.
class Ornament {
 public:
  Ornament()
      : folder_(std::filesystem::temp_directory_path() /
                ("glimmer-frame-bench-" + std::to_string(::getpid()))),
        form_(std::make_unique<TfrmVQCountdownClock>(
            FormEnvironment{&clock, GLIMMER_DATA_DIR, folder_ / "glimmerpine",
                            folder_ / "FREEGlimmerpine.ini", folder_ / "user-data"})) {
    form_->SetVisible(true);
    form_->DueDateClick(form_->Christmas1);
    form_->DisplayShadow1->setChecked(true);
    form_->ShowDays1->setChecked(true);
    form_->ShowRandomStars1->setChecked(true);
    for (int i = 0; i < 40; ++i) form_->tStartsTimer();
  }
  ~Ornament() {
    form_.reset();
    std::filesystem::remove_all(folder_);
  }
  TfrmVQCountdownClock& Form() { return *form_; }

  BenchClock clock;

 private:
  std::filesystem::path folder_;
  std::unique_ptr<TfrmVQCountdownClock> form_;
};

// What OnDrawWidget does before the window gets the frame, on a fixed clock.
void BM_CountdownTextAndComposeFrame(benchmark::State& state) {
  Ornament ornament;
  TfrmVQCountdownClock& form = ornament.Form();
  for (auto _ : state) {
    form.FCountdownText = countdown::CountdownText(form.FDueDate, ornament.clock.Now());
    auto frame = form.ComposeFrame();
    benchmark::DoNotOptimize(frame->Bits());
  }
}
BENCHMARK(BM_CountdownTextAndComposeFrame)->Unit(benchmark::kMicrosecond);

// One frame in a large font: with the text of the last frame (four refreshes in five, the text
// showing seconds) and with a text one second on. Arguments: font size in points, whether the
// text changed.
void BM_LargeFontFrame(benchmark::State& state) {
  Ornament ornament;
  TfrmVQCountdownClock& form = ornament.Form();
  form.Font.Size = static_cast<int>(state.range(0));
  const bool textChanges = state.range(1) != 0;
  int width = 0;
  for (auto _ : state) {
    if (textChanges) ornament.clock.now += 1.0 / 86400;
    form.FCountdownText = countdown::CountdownText(form.FDueDate, ornament.clock.Now());
    auto frame = form.ComposeFrame();
    benchmark::DoNotOptimize(frame->Bits());
    width = frame->Width();
  }
  state.counters["frame_width"] = width;
}
BENCHMARK(BM_LargeFontFrame)
    ->ArgNames({"pt", "changed"})
    ->ArgsProduct({{128, 256}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The whole OnDrawWidget as the running program sees it: the clock moves on a tick and the stars
// step between two ticks, so the window gets a changed frame each time (offscreen platform).
void BM_OnDrawWidgetWithHandOver(benchmark::State& state) {
  Ornament ornament;
  TfrmVQCountdownClock& form = ornament.Form();
  for (auto _ : state) {
    state.PauseTiming();
    ornament.clock.now += kTickDays;
    for (int i = 0; i < kStarTicksPerRefresh; ++i) form.tStartsTimer();
    state.ResumeTiming();
    form.OnDrawWidget();
    QApplication::processEvents();  // the repaint of the changed area
  }
}
BENCHMARK(BM_OnDrawWidgetWithHandOver)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
