// The frame renderer run as the program: golden frames, and its refusals.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace {

struct Outcome {
  int status;
  QString errors;
};

Outcome Render(const QStringList& arguments) {
  QProcess program;
  program.start(QStringLiteral(GLIMMER_PROGRAM_DIR "/glimmerpine"), arguments);
  if (!program.waitForFinished(60000)) return {-1, QStringLiteral("did not finish")};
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

}  // namespace
