// The smallest Qt Widgets program with a main window: what start-up of the
// window program is measured against. Shows the window and ends as soon as
// the event loop is idle, as kevo does with KEVO_QUIT_WHEN_IDLE set. With
// --menu the window has a menu bar with one menu, so it loads the font
// database as every window with text does.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <cstring>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(640, 480);
  if (argc > 1 && std::strcmp(argv[1], "--menu") == 0) window.menuBar()->addMenu("&File");
  window.show();
  QTimer::singleShot(0, &app, &QApplication::quit);
  return app.exec();
}
