#include "program/RenderFrame.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "forms/uFrmVQCountdownClock.h"
#include "platform/clock/DateTime.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/Shell.h"
#include "platform/graphics/StraightAlpha.h"
#include "platform/storage/ConfigFiles.h"
#include "platform/storage/DataFolders.h"
#include "platform/storage/FileErrors.h"
#include "platform/storage/NoFollowWrite.h"

namespace program {
namespace {

// Stars from a fixed seed, advanced far enough that every star is placed and shining.
constexpr std::uint32_t kStarSeed = 2412;
constexpr int kStarSteps = 8;

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

platform::TDateTime ParseMoment(const std::string& text) {
  const QDateTime moment =
      QDateTime::fromString(QString::fromStdString(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (!moment.isValid()) {
    throw Failure("option '--at': wants a local time as \"YYYY-MM-DD HH:MM:SS\", not \"" + text +
                  "\"");
  }
  const QDate d = moment.date();
  const QTime t = moment.time();
  return platform::EncodeDateTime(
      {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), 0});
}

// In the order of FrameOccasions.
std::array<QAction*, 4> OccasionItems(const TfrmVQCountdownClock& form) {
  return {form.ChristmasDecember2420071, form.Christmas1, form.NewYear1, form.ChristmasJanuary71};
}

// A name is looked up as the ornament looks it up; a path (with a slash or ending in .png) is
// read as it stands. Either must exist: a preview of the fallback skin would mislead.
void LoadSkin(TfrmVQCountdownClock& form, const std::string& text) {
  try {
    if (text.find('/') != std::string::npos || text.ends_with(".png")) {
      form.LoadSkinFile(text);
    } else {
      form.LoadSkin(text);
      if (form.FSkinName != text) {
        throw Failure(platform::NotFoundMessage(
                          QT_TRANSLATE_NOOP("Errors", "There is no skin file \"%1\" in %2"),
                          form.DataFolders(), "skins", text + ".png")
                          .English());
      }
    }
  } catch (const Failure&) {
    throw;
  } catch (const std::exception& error) {
    // The loader's text names the file and what is wrong with it.
    throw Failure(error.what());
  }
}

std::string CannotWrite(const std::string& output, std::string_view problem) {
  return platform::FileErrorText("cannot write", output, problem);
}

// The output is replaced through a rename, so only a regular file or a new one in a folder that
// is there will do: a FIFO or a device would take the frame somewhere else, or block for good.
// It may lie in a folder other users write to: a link one of them put at its name is refused,
// never followed.
void CheckOutput(const std::string& output) {
  try {
    platform::CheckNoFollowTarget(output);
  } catch (const platform::UnsafeTarget& unsafe) {
    throw Failure(CannotWrite(output, unsafe.what()));
  } catch (const std::system_error& error) {
    throw Failure(CannotWrite(output, platform::FileProblem(error.code()).English()));
  }
}

// Through a temporary file beside the output: a write that fails leaves an existing output as
// it was. Checked again as it is written, for what may have changed since.
void WriteOutput(const std::string& output, std::string_view png) {
  try {
    platform::WriteFileNoFollow(output, png, platform::NewFileAccess::AsUmaskAllows);
  } catch (const platform::UnsafeTarget& unsafe) {
    throw Failure(CannotWrite(output, unsafe.what()));
  } catch (const std::system_error& error) {
    throw Failure(CannotWrite(output, platform::FileProblem(error.code()).English()));
  }
}

class FixedClock final : public platform::Clock {
 public:
  explicit FixedClock(platform::TDateTime now) : now_(now) {}
  platform::TDateTime Now() const override { return now_; }

 private:
  platform::TDateTime now_;
};

int Render(const FrameRequest& request) {
  // The form saves its settings when it goes; here they go to a folder of their own.
  const QTemporaryDir settings;
  if (!settings.isValid()) throw Failure("cannot make a temporary folder");
  const FixedClock clock(request.at ? ParseMoment(*request.at) : platform::SystemClock().Now());
  std::string problem;
  platform::RedirectMessageBoxes([&problem](const QString& text, bool) {
    if (problem.empty()) problem = text.toStdString();
  });
  const std::filesystem::path program = platform::ProgramPath();
  TfrmVQCountdownClock form({&clock, platform::ShippedDataFolder(program), program,
                             settings.filePath(QStringLiteral("x.ini")).toStdString(),
                             platform::UserDataFolder()});
  form.RestoreFont();  // the settings' defaults: no settings have been read
  if (request.skin) LoadSkin(form, *request.skin);
  if (!form.FSkinBitmap) throw Failure(problem.empty() ? "no skin to draw" : problem);
  QAction* occasion = OccasionItems(form)[static_cast<std::size_t>(request.occasion)];
  occasion->setChecked(true);
  form.DueDateClick(occasion);
  form.DisplayShadow1->setChecked(request.shadow);
  form.ShowRandomStars1->setChecked(request.stars);
  form.FStars = {};
  form.SeedStars(kStarSeed);
  for (int step = 0; step < kStarSteps; ++step) form.tStartsTimer();

  std::unique_ptr<platform::Bitmap> frame;
  try {
    frame = form.ComposeCountdownFrame(request.scale);
  } catch (const std::exception& error) {
    throw Failure(error.what());  // over the limits, or a HiDPI drawing that cannot be read
  }
  // Straight alpha by the program's own rounding: the file has the same bytes on every processor.
  const QImage image = platform::StraightAlphaImage(*frame);
  // Encoded in memory, where it cannot fail half-way; the file is then written in one step.
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
    throw Failure("cannot encode the frame as PNG");
  }
  WriteOutput(request.output,
              std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
  platform::RedirectMessageBoxes(nullptr);
  return 0;
}

// Only what goes wrong reaches standard error: the renderer is run by scripts, and the form's
// parts that have no use here (the tray icon) would otherwise talk about the missing display.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  }
}

}  // namespace

int RenderFrame(int argc, char** argv, const FrameRequest& request) {
  // A picture in a file: no display needed, whatever the session.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietMessages);
  try {
    CheckOutput(request.output);
  } catch (const Failure& failure) {
    std::fprintf(stderr, "glimmerpine: %s\n", failure.what());
    return 2;
  }
  const QApplication application(argc, argv);
  try {
    return Render(request);
  } catch (const Failure& failure) {
    std::fprintf(stderr, "glimmerpine: %s\n", failure.what());
    return 2;
  }
}

}  // namespace program
