#pragma once

#include "framework/support/ObjectPool.h"
#include "platform/core/Duration.h"
#include "platform/core/Timeout.h"
#include "platform/display/Sprite.h"

#include <QStringList>

namespace cardora {

class Image;
class ImageBatch;

/// A one-shot celebration over the whole stage: it launches particles for about a second, draws them all
/// through one batch refilled each frame from a few shared pictures, and removes itself half a second after
/// the last one has gone.
class ParticleBurst : public Sprite {
public:
    ~ParticleBurst() override;

    /// Stops at once, with whatever is still flying.
    void dispose();

    /// The particles drawn in this frame.
    [[nodiscard]] int particlesShown() const;

protected:
    explicit ParticleBurst(const QStringList& pictures);

    /// Puts the burst on top of the stage; it starts moving a tenth of a second later.
    void start(QPointF origin);

    /// "prefix1", "prefix2" and so on.
    [[nodiscard]] static QStringList numberedPictures(const QString& prefix, int count);
    /// A point anywhere in a square of that side, in design pixels, around the origin.
    [[nodiscard]] QPointF scatter(double side) const;

    [[nodiscard]] QPointF origin() const { return _origin; }
    [[nodiscard]] int pictureCount() const { return int(_pictures.size()); }

    /// Stamps one of the pictures, as placed, into this frame's batch.
    void stamp(int picture, QPointF position, double scale, double rotation);

    /// Puts the per-frame step on the animation clock.
    void beginSteps();

    /// A tenth of a second after `start`; by default the particles set off at once.
    virtual void opening() { beginSteps(); }
    /// Taken from the second of launching each frame on top of the frame's own time.
    [[nodiscard]] virtual double launchTimePerFrame() const;
    /// When the burst stops, before it leaves the stage.
    virtual void ending() {}

    [[nodiscard]] virtual int maxInFlight() const = 0;
    [[nodiscard]] virtual int inFlight() const = 0;
    virtual void launch() = 0;
    virtual void stampParticles() = 0;
    /// Drops the particles' tweens and records.
    virtual void clearParticles() = 0;

private:
    void step(Duration elapsed);
    void end();

    std::vector<Ref<Image>> _pictures;
    Ref<ImageBatch> _batch;
    QPointF _origin;
    double _budget = 0;
    bool _isEnding = false;
    Timeout _beginning;
    Timeout _ending;
};

/// A burst whose particles are plain records of one kind, kept in a pool so that a second burst of the
/// same size allocates nothing; the subclass only says how a particle sets off and how it is drawn.
template <class Particle>
class PooledParticleBurst : public ParticleBurst {
protected:
    PooledParticleBurst(const QStringList& pictures, int spareRecords)
        : ParticleBurst(pictures), _pool(&make<Particle>, spareRecords) {}

    [[nodiscard]] int inFlight() const final { return int(_inFlight.size()); }

    /// A spare record, already counted in flight.
    [[nodiscard]] Ref<Particle> takeParticle() {
        auto particle = _pool.retrive();
        _inFlight.push_back(particle);
        return particle;
    }

    /// Ends one particle's flight and gives its record back.
    void retire(const Ref<Particle>& particle) {
        killTweensOf(particle.get());
        std::erase(_inFlight, particle);
        _pool.recycle(particle);
    }

    [[nodiscard]] const std::vector<Ref<Particle>>& particles() const { return _inFlight; }

    void clearParticles() final {
        for (const auto& particle : _inFlight)
            killTweensOf(particle.get());
        _inFlight.clear();
        _pool.setMaxObjectHolden(0);
    }

private:
    ObjectPool<Particle> _pool;
    std::vector<Ref<Particle>> _inFlight;
};

} // namespace cardora
