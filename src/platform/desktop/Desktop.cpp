#include "platform/desktop/Desktop.h"

#include "platform/desktop/GameWindow.h"
#include "platform/desktop/Surface.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/storage/ConfigurationCheck.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>

namespace cardora {

namespace {

/// A game that cannot be set up says why, on the console and in a window, rather than start without texts.
bool refusesToStart() {
    const auto fault = configurationFault();
    if (!fault)
        return false;
    std::cerr << fault->toStdString() << std::endl;
    QMessageBox::critical(nullptr, QApplication::applicationName(), *fault);
    return true;
}

} // namespace

int runOnDesktop(int argc, char** argv, void (*launch)()) {
    // The stage is laid out in real pixels, so the desktop must not scale it again.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The web view needs this to be settled before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, Surface::mayHaveGpu());
    const QApplication application(argc, argv);
    QApplication::setApplicationName("Cardora");
    if (refusesToStart())
        return EXIT_FAILURE;

    stage().setStageSize(device().facts.screenSize);
    GameWindow window;
    launch();
    window.start();
    return QApplication::exec();
}

} // namespace cardora
