// The yardstick of a Qt program: a bare frameless translucent widget of the frame's size at the
// ornament's place, showing the first frame of a frame_boxes file and repainted whole every
// 220 ms.
//   bare_widget FRAMES_FILE [X Y]
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstring>

namespace {

class BareWidget : public QWidget {
 public:
  explicit BareWidget(QImage frame) : frame_(std::move(frame)) {
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(frame_.size());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, frame_);
  }

 private:
  QImage frame_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QFile file(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
  if (!file.open(QIODevice::ReadOnly)) return 2;
  const QByteArray data = file.read(16);
  std::uint32_t head[4] = {};
  if (data.size() < 16) return 2;
  std::memcpy(head, data.constData(), sizeof head);
  const int width = static_cast<int>(head[1]), height = static_cast<int>(head[2]);
  QImage frame(width, height, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < height; ++y)
    file.read(reinterpret_cast<char*>(frame.scanLine(y)), static_cast<qint64>(width) * 4);
  BareWidget widget(frame);
  widget.move(argc > 3 ? std::atoi(argv[2]) : 366, argc > 3 ? std::atoi(argv[3]) : 216);
  widget.show();
  // openbox may drop the map request of a window that comes while it starts.
  QTimer::singleShot(2000, &widget, [&widget] {
    if (!widget.windowHandle()->isExposed()) {
      widget.hide();
      widget.show();
    }
  });
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, &widget, [&widget] { widget.update(); });
  timer.start(220);
  return QApplication::exec();
}
