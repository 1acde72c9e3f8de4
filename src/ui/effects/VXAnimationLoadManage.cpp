/*
 * Keeps requests on a stack and feeds them to a single loader. Results are remembered by id alone,
 * so a later request for an id gets the stored result whatever type it names.
 */
#include "ui/effects/VXAnimationLoadManage.h"

#include "framework/support/Singleton.h"

namespace cardora {

VXAnimationLoadManage& VXAnimationLoadManage::instance() {
    return Singleton::getInstance<VXAnimationLoadManage>();
}

void VXAnimationLoadManage::loadMC(const QString& id, EffectType type, const Callback<EffectData>& complete) {
    _requests.push_back({id, type, complete});
    serveRequests();
}

void VXAnimationLoadManage::serveRequests() {
    while (!_requests.empty() && !_loader.loading()) {
        // The request leaves the stack before its callback runs, because that callback may call
        // loadMC and change the vector.
        const Request request = std::move(_requests.back());
        _requests.pop_back();
        if (const auto found = _finished.find(request.id); found != _finished.end())
            request.onComplete(found->second);
        else
            _loader.load(request.id, request.type,
                         {this, [this, request](const EffectData& data) { onLoaded(request, data); }});
    }
}

void VXAnimationLoadManage::onLoaded(const Request& request, const EffectData& effData) {
    // Stored before the callback, so a repeated request made from inside it is answered from here.
    _finished[request.id] = effData;
    request.onComplete(effData);
    serveRequests();
}

} // namespace cardora
