#pragma once
#include <stdlib.h>

#include <QAction>
#include <QMenu>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "FormFixture.h"

// The form with a configuration home of the test's own, so that showing it writes its
// autostart entry there and not into the user's.
class SettingsFixture : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldXdg_ = old;
    setenv("XDG_CONFIG_HOME", (folder_ / "xdg").c_str(), 1);
  }
  void TearDown() override {
    FormFixture::TearDown();
    if (oldXdg_) {
      setenv("XDG_CONFIG_HOME", oldXdg_->c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
  }

  std::filesystem::path SettingsFile() const { return folder_ / "config" / "FREEGlimmerpine.ini"; }
  std::filesystem::path AutostartEntry() const {
    return folder_ / "xdg" / "autostart" / "glimmerpine.desktop";
  }
  void WriteSettings(const std::string& mainForm) {
    std::filesystem::create_directories(SettingsFile().parent_path());
    std::ofstream(SettingsFile(), std::ios::binary) << "[MainForm]\n" << mainForm;
  }
  static std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The settings file's lines of [MainForm] as name, value.
  std::vector<std::pair<std::string, std::string>> Saved() const {
    std::vector<std::pair<std::string, std::string>> values;
    std::istringstream lines(ReadFile(SettingsFile()));
    std::string line;
    while (std::getline(lines, line)) {
      const auto equals = line.find('=');
      if (equals != std::string::npos)
        values.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    return values;
  }
  std::string SavedValue(const std::string& name) const {
    for (const auto& [key, value] : Saved()) {
      if (key == name) return value;
    }
    return "<missing>";
  }

  // A file item of a submenu by its caption.
  static QAction* Item(QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions()) {
      if (action->text() == caption) return action;
    }
    return nullptr;
  }
  std::optional<std::string> oldXdg_;
};
