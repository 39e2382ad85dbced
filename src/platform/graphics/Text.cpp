#include "platform/graphics/Text.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <array>
#include <string>

namespace platform {
namespace {

constexpr const char* kDigitalFace = "DS-Digital";
// Stand-ins for the digital face, in order of preference (Debian's fonts-dseg); the
// fourteen-segment face has letters and a comma for "days,".
constexpr const char* kSegmentFaces[] = {"DSEG14 Classic", "DSEG7 Classic"};

QString ResolveFamilyUncached(const std::string& name) {
  const QString family = QString::fromStdString(name);
  if (QFontDatabase::hasFamily(family)) return family;
  if (name == kDigitalFace) {
    for (const char* face : kSegmentFaces)
      if (QFontDatabase::hasFamily(QString::fromLatin1(face))) return QString::fromLatin1(face);
  }
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// Family look-ups cost about 0.1 ms each and the text is drawn several times a frame, so the
// last answer is kept.
QString ResolveFamily(const std::string& name) {
  thread_local std::string lastName;
  thread_local QString lastFamily;
  if (lastFamily.isEmpty() || name != lastName) {
    lastFamily = ResolveFamilyUncached(name);
    lastName = name;
  }
  return lastFamily;
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QFont ToQFont(const Font& font, double scale) {
  // A new QFont finds its font engine again each time; the text is measured and drawn several
  // times a frame in the same font, so the last one is kept, engine and all. Never freed: a
  // QFont must not outlive the application's font system at exit.
  thread_local Font lastFont;
  thread_local double lastScale = 1;
  thread_local QFont* lastResult = nullptr;
  if (lastResult && font == lastFont && scale == lastScale) return *lastResult;
  QFont result(ResolveFamily(font.Name));
  if (font.Size > 0) result.setPointSize(font.Size);
  if (scale != 1) result.setPointSizeF(result.pointSizeF() * scale);
  result.setBold((font.Style & fsBold) != 0);
  result.setItalic((font.Style & fsItalic) != 0);
  result.setUnderline((font.Style & fsUnderline) != 0);
  result.setStrikeOut((font.Style & fsStrikeOut) != 0);
  // Coverage is recovered from drawings on black and on white; sub-pixel colour fringes would
  // spoil it.
  result.setStyleStrategy(
      static_cast<QFont::StyleStrategy>(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  if (!lastResult) lastResult = new QFont;
  *lastResult = result;
  lastFont = font;
  lastScale = scale;
  return result;
}

TextExtent MeasureText(const Font& font, std::string_view text, double scale) {
  // Shaping the string is most of the cost, and each frame measures the same few strings.
  struct Measured {
    bool filled = false;
    Font font;
    double scale = 1;
    std::string text;
    TextExtent extent{};
  };
  thread_local std::array<Measured, 4> recent;
  thread_local std::size_t next = 0;
  for (const Measured& m : recent) {
    if (m.filled && m.text == text && m.font == font && m.scale == scale) return m.extent;
  }
  const QFontMetrics metrics(ToQFont(font, scale));
  const TextExtent extent{metrics.horizontalAdvance(FromUtf8(text)), metrics.height()};
  recent[next] = {true, font, scale, std::string(text), extent};
  next = (next + 1) % recent.size();
  return extent;
}

void DrawText(Bitmap& bitmap, const Font& font, int x, int y, std::string_view text, TColor colour,
              double scale) {
  if (bitmap.Width() == 0 || bitmap.Height() == 0 || text.empty()) return;
  QImage image(bitmap.Bits(), bitmap.Width(), bitmap.Height(), bitmap.BytesPerLine(),
               QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setFont(ToQFont(font, scale));
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setPen(QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)));
  painter.drawText(x, y + painter.fontMetrics().ascent(), FromUtf8(text));
}

}  // namespace platform
