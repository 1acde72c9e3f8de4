#pragma once

#include "platform/core/Duration.h"
#include "platform/display/Sprite.h"

namespace cardora {

class Image;
class PhotoLoader;
class Quad;
struct TableUserData;

/// The window in the middle of a seat. A strip slides behind it, with the occupant's photo at its top and the
/// empty seat's icon below that.
class SeatPhoto : public Sprite {
public:
    SeatPhoto();

    /// Takes the occupant's photo and VIP badge, which show after `slideIn`.
    void show(const TableUserData& occupant);
    /// The occupant has chosen another photo.
    void replace(const TableUserData& occupant);

    void slideIn(Duration duration);
    void slideOut(Duration duration, const Callback<>& onDone);
    /// Shows the sit-down icon at once. The photo is kept for `slideOut`.
    void vacate();

    [[nodiscard]] bool isFaded() const;
    void setFaded(bool faded);

    [[nodiscard]] bool showsInviteIcon() const { return _isInviting; }
    void setInviting(bool inviting);

private:
    enum class View { Photo, Icon };

    void load(const TableUserData& occupant, const QString& address);
    void showBadge(int vip);
    void slideTo(View view, Duration duration, const Callback<>& onDone = {});
    void restAt(View view);
    [[nodiscard]] static double stripY(View view);

    Ref<Sprite> _strip;
    Ref<Sprite> _portrait;
    Ref<PhotoLoader> _photoLoader;
    Ref<Image> _vipIcon;
    Ref<Quad> _photoOverlay;
    Ref<Image> _sitdownImage;
    bool _isInviting = false;
};

} // namespace cardora
