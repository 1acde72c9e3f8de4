/*
 * Shows either an occupant's photo or an icon through a clipped window by moving one strip up and
 * down. The portrait group sits at the strip's top and the icon one window height lower. slideTo
 * animates between the two views and restAt settles on one, so they alone decide the strip's
 * position and what is visible. Loading a photo does not move the strip.
 */
#include "features/tabletop/seats/view/SeatPhoto.h"

#include "domain/room/TableUserData.h"
#include "framework/Layout.h"
#include "framework/PhotoCache.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/motion/Tween.h"
#include "ui/photos/PhotoLoader.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr QRectF WINDOW{0, 0, 100, 100};
constexpr double FADE_ALPHA = 0.6;
constexpr double BADGE_SCALE = 0.8;

// The key depends on the uid alone, so a new photo of the same player maps to the old entry.
QString cacheKey(const TableUserData& occupant) {
    return QString("%1_100").arg(occupant.uid);
}

} // namespace

SeatPhoto::SeatPhoto() {
    const QRectF window = layoutScale(WINDOW);
    setTouchable(false);
    // The strip is two windows high; without the clip both views would show at once.
    setClipRect(window);

    _strip = add<Sprite>();
    _portrait = _strip->add<Sprite>();
    _photoLoader = _portrait->add<PhotoLoader>(window.width(), window.height());
    _vipIcon = _portrait->add<Image>();
    // Children draw in the order they are added, so the overlay dims the photo and the badge but
    // not the frame added after it.
    _photoOverlay = _portrait->add<Quad>(window.size(), BLACK);
    _photoOverlay->setAlpha(FADE_ALPHA);
    _portrait->add<Image>("room-seat-photo-frame");
    _sitdownImage = _strip->add<Image>();

    setFaded(false);
    vacate();
}

void SeatPhoto::show(const TableUserData& occupant) {
    load(occupant, Utils::processPhotoUrl(occupant.photoUrl));
    showBadge(occupant.vip);
}

void SeatPhoto::replace(const TableUserData& occupant) {
    // The entry has to go before loading, since the key stays the same when the photo changes.
    PhotoCache::instance().removeFromCache(cacheKey(occupant));
    load(occupant, occupant.photoUrl);
}

void SeatPhoto::load(const TableUserData& occupant, const QString& address) {
    // The default photo for the gender is set first and stands there until the player's own
    // arrives.
    _photoLoader->setData(PhotoBox::defaultPhoto(occupant.gender));
    _photoLoader->loadPhoto(cacheKey(occupant), address);
}

void SeatPhoto::showBadge(int vip) {
    const auto badge = assets().findTexture(QString("vip_icon_%1").arg(vip));
    // The badge shows only for a positive level that also has a texture.
    _vipIcon->setVisible(vip > 0 && badge);
    _vipIcon->setTexture(badge);
    // The image keeps its former size when its texture changes, so it is measured anew before
    // scaling.
    _vipIcon->readjustSize();
    _vipIcon->setScale(BADGE_SCALE);
}

void SeatPhoto::slideIn(Duration duration) {
    setInviting(false);
    if (duration > 0s)
        slideTo(View::Photo, duration);
    else
        restAt(View::Photo);
}

void SeatPhoto::slideOut(Duration duration, const Callback<>& onDone) {
    slideTo(View::Icon, duration, onDone);
}

void SeatPhoto::vacate() {
    setInviting(false);
    restAt(View::Icon);
}

void SeatPhoto::slideTo(View view, Duration duration, const Callback<>& onDone) {
    // Each slide starts from the opposite view, wherever the strip was, and this also ends a slide
    // still running.
    restAt(view == View::Photo ? View::Icon : View::Photo);
    // restAt has just hidden one of the views, but both pass through the window during a slide.
    _portrait->setVisible(true);
    _sitdownImage->setVisible(true);

    const auto finish = [this, view, onDone] {
        // The strip is settled before the caller is told, so onDone may safely start another
        // change of view.
        restAt(view);
        onDone();
    };
    tween(_strip, duration).y(stripY(view)).ease(Ease::BackOut).then({this, finish});
}

void SeatPhoto::restAt(View view) {
    killTweensOf(_strip);
    _strip->setY(stripY(view));
    _portrait->setVisible(view == View::Photo);
    _sitdownImage->setVisible(view == View::Icon);
}

double SeatPhoto::stripY(View view) {
    // For the icon the strip is raised by one window height, 100 design units, which brings its
    // lower half into the window.
    return view == View::Photo ? 0 : -layoutScale(WINDOW.height());
}

bool SeatPhoto::isFaded() const {
    // The overlay's visibility is itself the faded state; there is no separate flag to keep in
    // step.
    return _photoOverlay->isVisible();
}

void SeatPhoto::setFaded(bool faded) {
    _photoOverlay->setVisible(faded);
}

void SeatPhoto::setInviting(bool inviting) {
    _isInviting = inviting;
    _sitdownImage->setPicture(inviting ? "room-invite-friend-icon" : "room-sitdown-icon");
    // The centre is (50, 150) in design units within the strip, which appears at (50, 50) once the
    // strip is raised by 100. It is set again with each picture because the two may differ in
    // size.
    _sitdownImage->centerAt(layoutScale(WINDOW.center() + QPointF(0, WINDOW.height())));
}

} // namespace cardora
