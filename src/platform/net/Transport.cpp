/*
 * Gives callers the replacement transport while one is set, and otherwise a single system
 * transport made at the first call.
 */
#include "platform/net/Transport.h"

#include "platform/core/Immortal.h"
#include "platform/net/SystemTransport.h"

namespace cardora {

namespace {

// Borrowed, not owned: it must outlive its use here.
Transport* replacementInUse = nullptr;

} // namespace

Transport& Transport::current() {
    static Immortal<SystemTransport> system;
    return replacementInUse ? *replacementInUse : *system;
}

void Transport::use(Transport* replacement) {
    replacementInUse = replacement;
}

} // namespace cardora
