#pragma once

#include "platform/core/Callback.h"
#include "ui/effects/EffectData.h"

#include <QString>

namespace cardora {

/// Reads the files of one effect at a time. It never completes from inside `load`.
class VXAnimationLoader : public Owner {
public:
    /// Does nothing while it is busy.
    void load(const QString& id, EffectType type, const Callback<EffectData>& complete);

    [[nodiscard]] bool loading() const { return _loading; }

private:
    void onAtlasProgress(double share);
    void finish(const EffectData& data);

    bool _loading = false;
    QString _id;
    Callback<EffectData> _complete;
};

} // namespace cardora
