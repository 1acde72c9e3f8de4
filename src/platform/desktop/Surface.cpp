#include "platform/desktop/Surface.h"

#include "platform/display/paint/Renderer.h"

#include <QDir>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>

#include <span>

namespace cardora {

namespace {

/// Paints only the damaged rectangles, band by band, straight into the window's backing store.
class CpuSurface : public QWidget, public Surface {
public:
    CpuSurface(QWidget& window, Renderer& renderer) : QWidget(&window), _renderer(renderer) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void present(const std::vector<QRect>& damage) override {
        for (const QRect& rect : damage)
            update(rect);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRegion& region = event->region();
        _renderer.paintInBands(painter, std::span(region.begin(), region.end()));
    }

private:
    Renderer& _renderer;
};

/// Paints the whole frame through OpenGL, which redraws all of it on every update anyway.
class GpuSurface : public QOpenGLWidget, public Surface {
public:
    GpuSurface(QWidget& window, Renderer& renderer) : QOpenGLWidget(&window), _renderer(renderer) {}

    void present(const std::vector<QRect>&) override { update(); }

protected:
    void paintGL() override {
        QPainter painter(this);
        _renderer.paint(painter, rect());
    }

private:
    Renderer& _renderer;
};

// OpenGL done in software is more than ten times slower than painting on the CPU directly.
bool hasHardwareOpenGl() {
    QOffscreenSurface probe;
    probe.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&probe))
        return false;
    const QString renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    return !renderer.contains(
        QRegularExpression("llvmpipe|softpipe|swrast|software", QRegularExpression::CaseInsensitiveOption));
}

template <class Kind>
std::unique_ptr<Surface> fill(QWidget& window, Renderer& renderer) {
    auto surface = std::make_unique<Kind>(window, renderer);
    surface->setAttribute(Qt::WA_TransparentForMouseEvents);
    surface->resize(window.size());
    return surface;
}

} // namespace

bool Surface::mayHaveGpu() {
    return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
}

std::unique_ptr<Surface> Surface::create(QWidget& window, Renderer& renderer) {
    return mayHaveGpu() && hasHardwareOpenGl() ? fill<GpuSurface>(window, renderer)
                                               : fill<CpuSurface>(window, renderer);
}

} // namespace cardora
