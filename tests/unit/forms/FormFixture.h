#pragma once
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "forms/uFrmVQCountdownClock.h"
#include "platform/clock/DateTime.h"
#include "platform/desktop/MessageBox.h"

class FixedClock final : public platform::Clock {
 public:
  platform::TDateTime Now() const override { return now; }
  platform::TDateTime now = platform::EncodeDateTime({2026, 12, 15, 12, 0, 0, 0});
};

// A monotonic clock the test moves by hand.
class ManualMonotonicClock final : public platform::MonotonicClock {
 public:
  std::chrono::nanoseconds Now() const override { return now; }
  std::chrono::nanoseconds now = std::chrono::hours(1);
};

// A program folder of the test's own with generated skins and star, the form created in it,
// and every message box captured instead of shown.
class FormFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("glimmer-form-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "skins");
    std::filesystem::create_directories(folder_ / "sounds");
    WriteSkin("nice4", 200, 300, QColor(200, 30, 30, 255));
    WriteSkin("white", 120, 100, QColor(250, 250, 250, 255));
    WritePng(folder_ / "star.png", 5, 5, QColor(255, 255, 200, 255));
    platform::RedirectMessageBoxes(
        [this](const QString& text, bool) { boxes.push_back(text.toStdString()); });
  }
  void TearDown() override {
    form.reset();
    platform::RedirectMessageBoxes(nullptr);
    std::filesystem::remove_all(folder_);
  }

  void CreateForm() {
    form = std::make_unique<TfrmVQCountdownClock>(FormEnvironment{
        &clock, folder_, folder_ / "glimmerpine", folder_ / "config" / "FREEGlimmerpine.ini",
        UserFolder(), &monotonic, language,
        [this](const QString& summary) { notifications.push_back(summary); }});
  }

  static void WritePng(const std::filesystem::path& path, int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
  }
  void WriteSkin(const std::string& name, int w, int h, QColor colour) {
    WritePng(folder_ / "skins" / (name + ".png"), w, h, colour);
  }
  void Touch(const std::filesystem::path& relative) { std::ofstream(folder_ / relative) << "x"; }
  // The user's own skins and sounds; no test makes it unless it needs it.
  std::filesystem::path UserFolder() const { return folder_ / "user-data"; }

  std::filesystem::path folder_;
  FixedClock clock;
  ManualMonotonicClock monotonic;
  std::unique_ptr<TfrmVQCountdownClock> form;
  std::vector<std::string> boxes;
  std::string language;                // of the catalogue the test loads, for the autostart entry
  std::vector<QString> notifications;  // the desktop notifications the form asked for
};
