/*
 * Finds a dealer's picture and its height on the table from an actual id. Both go through
 * getImageId(), which applies the language file's map, so a dealer shown with another's picture
 * also gets that picture's height.
 */
#include "util/DealerUtil.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "platform/display/AssetManager.h"

#include <algorithm>

namespace cardora::DealerUtil {

namespace {

struct Offset {
    int imageId;
    double y;
};

constexpr double USUAL_OFFSET = -98;
constexpr Offset OFFSETS[] = {
    {2, -94},   {4, -86},  {6, -96},   {7, 0},      {8, 0},      {9, 0},      {10, -96},
    {11, -102}, {12, -90}, {13, -102}, {14, -95},   {15, -90},   {16, -96},   {17, -92},
    {18, -96},  {19, -94}, {22, -88},  {1001, -96}, {1002, -96}, {1003, -96},
};

// "1:6,17:0" becomes an object of image ids by actual id. One malformed pair voids the whole map.
Value readImageIds() {
    Value imageIds;
    const QString text = Localization::findText("COMMON.DEALER_ID_MAP").value_or(QString()).remove(' ');
    for (const QString& pair : text.split(',')) {
        // In "1:6" the key is 1, the actual id, and the value is 6, the image id.
        const Value imageId = Value::parse(pair.section(':', 1));
        if (imageId.isAbsent())
            return {};
        imageIds.set(pair.section(':', 0, 0), imageId);
    }
    return imageIds;
}

int editionsDealerId() {
    return Localization::findText("COMMON.DEALER_ID").value_or(QString()).toInt();
}

Ref<Texture> findPicture(int actualId) {
    return assets().findTexture("room-dealer-" + QString::number(getImageId(actualId)), "sub-texture");
}

} // namespace

int getImageId(int actualId) {
    // Read at the first call and then kept, so a language text that changes later has no effect
    // here.
    static const Value imageIds = readImageIds();
    // An id without an entry stands for itself: with "1:6", 1 gives 6 and 2 gives 2.
    return imageIds[QString::number(actualId)].toInt(actualId);
}

int deafaultId() {
    // A value below 1 counts as no choice of the player's own.
    const int own = userField("defaultHeguan").toInt();
    return own >= 1 ? own : editionsDealerId();
}

Ref<Texture> getDealerTexture(int actualId, bool useDefault) {
    auto picture = findPicture(actualId);
    if (!picture && useDefault)
        picture = findPicture(deafaultId());
    // Reached when the player's default has no picture either; the result can still be null.
    if (!picture && useDefault)
        picture = findPicture(editionsDealerId());
    return picture;
}

double getRoomDealerY(int actualId) {
    // Searched by image id: if 1 is mapped to 6, dealer 1 gets -96 and not the usual -98.
    const auto found = std::ranges::find(OFFSETS, getImageId(actualId), &Offset::imageId);
    return layoutScale(found == std::end(OFFSETS) ? USUAL_OFFSET : found->y);
}

} // namespace cardora::DealerUtil
