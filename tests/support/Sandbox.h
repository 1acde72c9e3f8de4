#pragma once

#include <QTemporaryDir>

#include <memory>

class QApplication;

namespace cardora {

/// An application without a desktop: off-screen, with fresh storage, and with sound and browser that only
/// record.
class Sandbox {
public:
    Sandbox(int& argc, char** argv);
    ~Sandbox();

private:
    QTemporaryDir _home;
    std::unique_ptr<QApplication> _application;
};

} // namespace cardora
