// Blur and text picture timings, beside OpenCV's Gaussian blur of the same size as a yardstick.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <random>

#include "imaging/AlphaBitmap.h"
#include "imaging/GBlur3.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"

#ifdef GLIMMER_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

// The fixed seed gives the same bytes in every run, so timings compare the same input.
void Randomise(std::uint8_t* bytes, std::size_t count) {
  std::mt19937 random(42);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(random());
}

void PerPixel(benchmark::State& state, int width, int height) {
  // The rate flag multiplies the pixels by the iterations and divides by the time; the inversion
  // turns that into seconds per pixel. At 200 by 30, an iteration of 6 microseconds shows as 1 ns.
  state.counters["per_pixel"] = benchmark::Counter(
      static_cast<double>(width) * height,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The cost does not depend on the content, so blurring the same bitmap again and again is fair.
void BM_BlurBitmap(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  // Built ahead of the loop, so that the kernel's cost stays out of the timing.
  GBlur3::BuildBlurKernel(GBlur3::GShadowKernel, 1, 255, 1);
  platform::Bitmap bitmap(width, height);
  Randomise(bitmap.Bits(), static_cast<std::size_t>(bitmap.BytesPerLine()) * height);
  for (auto _ : state) {
    GBlur3::BlurBitmap(bitmap);
    benchmark::DoNotOptimize(bitmap.Bits());
  }
  PerPixel(state, width, height);
}
// The sizes must match those of the OpenCV run below, or the two per_pixel figures cannot be set
// side by side.
BENCHMARK(BM_BlurBitmap)->Args({200, 30})->Args({1024, 1024});

#ifdef GLIMMER_HAVE_OPENCV
void BM_OpenCvGaussianBlur(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  // With more threads the elapsed time per pixel would depend on the number of cores.
  cv::setNumThreads(1);
  // OpenCV takes rows before columns, so the height comes first.
  cv::Mat source(height, width, CV_8UC4);
  cv::Mat target;
  Randomise(source.data, source.total() * source.elemSize());
  for (auto _ : state) {
    // The source is left unchanged here, whereas BlurBitmap works on its own bitmap in place.
    cv::GaussianBlur(source, target, cv::Size(5, 5), 1, 1, cv::BORDER_REPLICATE);
    benchmark::DoNotOptimize(target.data);
  }
  PerPixel(state, width, height);
}
BENCHMARK(BM_OpenCvGaussianBlur)->Args({200, 30})->Args({1024, 1024});
#endif

void BM_RenderTextBitmap(benchmark::State& state) {
  GBlur3::BuildBlurKernel(GBlur3::GShadowKernel, 1, 255, 1);
  platform::Font font;
  font.Size = 16;
  const bool shadow = state.range(0) != 0;
  for (auto _ : state) {
    auto picture = AlphaBitmap::RenderTextBitmap("45 days, 12:34:56", font, shadow, 0);
    benchmark::DoNotOptimize(picture->Bits());
  }
}
BENCHMARK(BM_RenderTextBitmap)->ArgName("shadow")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

// Text needs a GUI application; the offscreen platform needs no display.
int main(int argc, char** argv) {
  // Must come before the application object, which picks its platform when constructed. A value
  // already set by the caller wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Takes the benchmark's own flags out of argv, so whatever is left is reported as an error.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
