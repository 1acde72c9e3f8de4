/*
 * Answers two functions by name from the device's id, so the same device gets the same answers at
 * each start.
 */
#include "platform/device/vendor/DeviceIdsExtension.h"

#include "platform/core/Digest.h"
#include "platform/device/Device.h"

namespace cardora {

namespace {

constexpr int ANDROID_ID_LENGTH = 16;

} // namespace

Value DeviceIdsExtension::answer(const QString& function) {
    if (refuses())
        return {};
    const auto& id = device().facts.id;
    // The Android id is the first 16 characters of a digest of the id behind a prefix, so it
    // differs from the device id yet follows from it.
    return Value::object(
        {{"getDeviceId", id}, {"getAndroidID", md5("android " + id).left(ANDROID_ID_LENGTH)}})[function];
}

} // namespace cardora
