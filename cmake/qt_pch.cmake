# The Qt Widgets headers take most of a window source's compile time; every
# Qt target reads them once from a precompiled header instead.
set(KEVO_QT_PCH <QApplication> <QWidget> <QLabel> <QPushButton> <QLineEdit> <QKeyEvent> <QMdiArea>
                <QMdiSubWindow> <QPainter> <QString> <QTimer> <QDir> <QAction> <QPointer> <QCheckBox>
                <QScrollBar> <QMenu> <QMainWindow>)
function(kevo_qt_pch target)
  target_precompile_headers(${target} PRIVATE ${KEVO_QT_PCH} ${ARGN})
endfunction()
