// The smallest Qt Widgets program with a main window: what start-up of the
// window program is measured against. Shows the window and ends as soon as
// the event loop is idle, as kevo does with KEVO_QUIT_WHEN_IDLE set. With
// --menu the window has a menu bar with one menu, so it loads the font
// database as every window with text does (it ends before anything is
// painted). With --text it also has a status line with text and is painted
// before the event loop starts, as kevo's start-up paints its window: the
// floor of any window that shows text (the font list read, the first font
// found, its glyphs drawn).

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <cstring>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(640, 480);
  const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
  if (text || (argc > 1 && std::strcmp(argv[1], "--menu") == 0)) window.menuBar()->addMenu("&File");
  if (text) window.statusBar()->addWidget(new QLabel("Data directory: /var/tmp/client"), 1);
  window.show();
  if (text) QApplication::processEvents();
  QTimer::singleShot(0, &app, &QApplication::quit);
  return app.exec();
}
