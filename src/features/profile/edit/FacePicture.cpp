/*
 * Turns a picture field into an image: a numbered face or a default photo.
 */
#include "features/profile/edit/FacePicture.h"

#include "framework/model/UserData.h"
#include "platform/core/Value.h"
#include "platform/display/Image.h"

namespace cardora::FacePicture {

bool isNumber(const Value& picture) {
    return !picture.toString().isEmpty() && picture.number().has_value();
}

Ref<DisplayObject> of(const Value& picture, QSizeF size) {
    // An id of 7 gives "imgface_7", while 0 or 21 falls back to a default photo, the female one
    // unless the sex field is "m".
    const int id = picture.toInt();
    const bool isMale = userField("sex").toString() == "m";
    const QString name = id >= 1 && id <= FACES ? "imgface_" + QString::number(id)
                         : isMale               ? "room-default-male-photo"
                                                : "room-default-female-photo";
    const auto face = make<Image>(name);
    face->setSize(size);
    return face;
}

} // namespace cardora::FacePicture
