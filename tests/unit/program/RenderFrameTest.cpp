// The frame renderer run as the program: golden frames, and its refusals.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

namespace {

struct Outcome {
  int status;
  QString errors;
};

// `inChild` runs in the program's process before it starts (limits, signal dispositions).
Outcome Render(const QStringList& arguments, std::function<void()> inChild = {}) {
  QProcess program;
  if (inChild) program.setChildProcessModifier(inChild);
  program.start(QStringLiteral(GLIMMER_PROGRAM_DIR "/glimmerpine"), arguments);
  // Frames at the size limit take seconds, more in the sanitizer build on a busy machine.
  if (!program.waitForFinished(300000)) return {-1, QStringLiteral("did not finish")};
  return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
          QString::fromUtf8(program.readAllStandardError())};
}

// The golden frames are the default skin, default font and occasion, stars from the fixed seed,
// at a fixed moment, in straight alpha by the program's own rounding, so the same on every
// processor; they are compared pixel for pixel, not as compressed bytes. After a deliberate change
// of the picture, render them again with
//   glimmerpine --render-frame tests/fixtures/frames/nice4-xR.png --at "2026-12-20 18:30:00"
//   --scale R
TEST(RenderFrame, DefaultSkinMatchesTheGoldenFramesAtRatios1And2) {
  QTemporaryDir dir;
  for (const char* scale : {"1", "2"}) {
    const QString golden =
        QStringLiteral(GLIMMER_FIXTURES_DIR "/frames/nice4-x%1.png").arg(QLatin1String(scale));
    const QString out = dir.filePath(QStringLiteral("frame-%1.png").arg(QLatin1String(scale)));
    const Outcome run =
        Render({"--render-frame", out, "--at", "2026-12-20 18:30:00", "--scale", scale});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    const QImage expected = QImage(golden).convertToFormat(QImage::Format_ARGB32);
    const QImage actual = QImage(out).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(expected.isNull()) << golden.toStdString();
    ASSERT_EQ(actual.size(), expected.size()) << "scale " << scale;
    int differing = 0;
    for (int y = 0; y < actual.height(); ++y)
      for (int x = 0; x < actual.width(); ++x)
        differing += actual.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels differ at scale " << scale << "; see " << out.toStdString();
    if (differing) dir.setAutoRemove(false);
  }
}

TEST(RenderFrame, SwitchesChangeWhatIsDrawn) {
  const QTemporaryDir dir;
  auto frame = [&](QStringList extra) {
    const QString out = dir.filePath(QStringLiteral("f.png"));
    extra << "--render-frame" << out << "--at"
          << "2026-12-20 18:30:00";
    EXPECT_EQ(Render(extra).status, 0);
    return QImage(out);
  };
  const QImage plain = frame({});
  EXPECT_NE(frame({"--no-stars"}), plain);
  EXPECT_NE(frame({"--no-shadow"}), plain);
  EXPECT_NE(frame({"--occasion", "jan7"}), plain);
  EXPECT_EQ(frame({"--occasion", "dec25", "--skin", "nice4"}), plain);  // the defaults
  EXPECT_NE(frame({"--skin", "snowman"}), plain);
}

// The frame's cost is bounded in device pixels: 2^24 in all, 16384 a side. Skins made here so
// that the frame is just within or just over, at scales 1 and 2 (in all) and 4 (a side).
TEST(RenderFrame, FramesUpToTheLimitAreWrittenAndLargerOnesRefused) {
  const QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("f.png"));
  const auto skin = [&](int width, int height) {
    const QString path = dir.filePath(QStringLiteral("skin-%1x%2.png").arg(width).arg(height));
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(30, 90, 200, 255));
    EXPECT_TRUE(image.save(path));
    return path;
  };
  const auto render = [&](const QString& skinPath, int scale) {
    QFile::remove(out);
    return Render({"--render-frame", out, "--skin", skinPath, "--scale", QString::number(scale),
                   "--at", "2026-12-20 18:30:00"});
  };
  for (const int scale : {1, 2}) {
    ASSERT_EQ(render(skin(16, 16), scale).status, 0);
    const int textHeight = QImage(out).height() - 16 * scale;
    const int width = 4096 / scale;
    const int rows = (4096 - textHeight) / scale;
    const Outcome within = render(skin(width, rows), scale);
    EXPECT_EQ(within.status, 0) << within.errors.toStdString();
    EXPECT_EQ(QImage(out).size(), QSize(4096, rows * scale + textHeight)) << "scale " << scale;
    const Outcome over = render(skin(width, rows + 1), scale);
    EXPECT_EQ(over.status, 2) << "scale " << scale;
    // Refused when the skin is read (at scale 1, the offscreen screen's) or when drawn.
    const std::string errors = over.errors.toStdString();
    const std::string why = "4096 x " + std::to_string((rows + 1) * scale + textHeight) +
                            " pixels at scale " + std::to_string(scale) +
                            ", over the limit of 16384 pixels a side and 16777216 pixels in all\n";
    EXPECT_TRUE(errors.starts_with("glimmerpine: ") && errors.ends_with(why)) << errors;
    EXPECT_EQ(over.errors.count('\n'), 1) << errors;
    EXPECT_FALSE(QFile::exists(out));
  }
  // As wide as a skin may be, at the largest scale: as wide as a frame may be.
  const Outcome widest = render(skin(4096, 16), 4);
  EXPECT_EQ(widest.status, 0) << widest.errors.toStdString();
  EXPECT_EQ(QImage(out).width(), 16384);
}

TEST(RenderFrame, BadOptionsAndUnreadableSkinsExitWith2AndOneLine) {
  const QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("f.png"));
  const QString notPng = dir.filePath(QStringLiteral("broken.png"));
  {
    QFile file(notPng);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
  }
  const QStringList cases[] = {
      {"--render-frame", out, "--colour", "red"},
      {"--render-frame", out, "--scale"},
      {"--render-frame", out, "--scale", "0"},
      {"--render-frame", out, "--scale", "two"},
      {"--render-frame", out, "--at", "2026-12-20"},
      {"--render-frame", out, "--at", "2026-02-30 10:00:00"},
      {"--render-frame", out, "--occasion", "easter"},
      {"--render-frame"},
      {"--render-frame", out, "--skin", "no-such-skin"},
      {"--render-frame", out, "--skin", dir.filePath(QStringLiteral("missing.png"))},
      {"--render-frame", out, "--skin", notPng},
      {"--render-frame", dir.filePath(QStringLiteral("no/such/folder/f.png"))},
  };
  for (const QStringList& arguments : cases) {
    const Outcome run = Render(arguments);
    EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(run.errors.startsWith("glimmerpine: ")) << run.errors.toStdString();
    EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();
  }
  EXPECT_FALSE(QFile::exists(out));
}

QByteArray Contents(const QString& file) {
  QFile in(file);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
}

// Only a regular file or a new one is written, through a temporary file and a rename: a FIFO
// or a device is refused before anything is drawn (a FIFO would block the writer for good), a
// write that fails leaves the old file whole, and every failure says why in one line.
TEST(RenderFrame, WritesOnlyFilesAndKeepsTheOldOneWhenAWriteFails) {
  const QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  const struct {
    QString output;
    QString error;
  } refused[] = {
      {fifo, "cannot write \"" + fifo + "\": it is not a regular file"},
      {QStringLiteral("/dev/full"), "cannot write \"/dev/full\": it is not a regular file"},
      {dir.path(), "cannot write \"" + dir.path() + "\": it is a directory"},
      {dir.filePath(QStringLiteral("none/f.png")),
       "cannot write \"" + dir.filePath(QStringLiteral("none/f.png")) + "\": no such folder"},
  };
  for (const auto& c : refused) {
    const Outcome run = Render({"--render-frame", c.output});
    EXPECT_EQ(run.status, 2) << c.output.toStdString();
    EXPECT_EQ(run.errors, "glimmerpine: " + c.error + "\n");
  }

  // A file-size limit makes the write fail half-way (with SIGXFSZ ignored, write says EFBIG).
  const QString out = dir.filePath(QStringLiteral("frame.png"));
  {
    QFile old(out);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the frame of yesterday");
  }
  const Outcome run = Render({"--render-frame", out}, [] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  EXPECT_EQ(run.status, 2);
  // The limit holds for every library in the process: fontconfig, finding the system's font
  // cache being rewritten, tries a cache of its own and says so when it cannot write it.
  const QString said = "glimmerpine: cannot write \"" + out + "\": file too large\n";
  EXPECT_TRUE(run.errors.endsWith(said)) << run.errors.toStdString();
  EXPECT_EQ(run.errors.count(QStringLiteral("glimmerpine: ")), 1) << run.errors.toStdString();
  EXPECT_EQ(Contents(out), "the frame of yesterday");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).join(' '), "frame.png");

  // Written in full it replaces the old file; a new one gets the permissions the umask allows.
  ASSERT_EQ(Render({"--render-frame", out}).status, 0);
  EXPECT_FALSE(QImage(out).isNull());
  const QString fresh = dir.filePath(QStringLiteral("fresh.png"));
  ASSERT_EQ(Render({"--render-frame", fresh}, [] { umask(022); }).status, 0);
  struct stat st = {};
  ASSERT_EQ(stat(fresh.toLocal8Bit().constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).join(' '), "frame.png fresh.png");
}

}  // namespace
