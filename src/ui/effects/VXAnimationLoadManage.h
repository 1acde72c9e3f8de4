#pragma once

#include "ui/effects/VXAnimationLoader.h"

#include <map>
#include <vector>

namespace cardora {

/// Loads each effect once in a run, one at a time and the latest request first. A failure is remembered too.
class VXAnimationLoadManage : public Owner {
public:
    static VXAnimationLoadManage& instance();

    /// An effect that is loaded already is handed over at once, unless another is being loaded.
    void loadMC(const QString& id, EffectType type, const Callback<EffectData>& complete);

private:
    struct Request {
        QString id;
        EffectType type;
        Callback<EffectData> onComplete;
    };

    void serveRequests();
    void onLoaded(const Request& request, const EffectData& effData);

    std::vector<Request> _requests;
    std::map<QString, EffectData> _finished;
    VXAnimationLoader _loader;
};

} // namespace cardora
