#include "platform/desktop/Desktop.h"

#include "platform/desktop/GameWindow.h"
#include "platform/desktop/Surface.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"

#include <QApplication>

namespace cardora {

int runOnDesktop(int argc, char** argv, void (*launch)()) {
    // The stage is laid out in real pixels, so the desktop must not scale it again.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The web view needs this to be settled before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, Surface::mayHaveGpu());
    const QApplication application(argc, argv);
    QApplication::setApplicationName("Cardora");

    stage().setStageSize(device().facts.screenSize);
    GameWindow window;
    launch();
    window.start();
    return QApplication::exec();
}

} // namespace cardora
