#pragma once

#include "features/store/rows/RowPress.h"
#include "platform/widgets/ItemRenderer.h"
#include "util/TouchHelper.h"

#include <optional>

namespace cardora {

class DynamicHitAreaButton;
class Image;
class Label;
class NineSliceImage;
struct ExpCardUse;
struct PropUse;
struct UserProp;

/// A row of the owned props: the prop's picture, its name or state, how many are left, and one button that
/// leads to the tab selling more, uses a double-experience card, opens the invitation card or uses the web
/// prop. The row changes the player's record itself when a card is used.
class NewStoreSelfPropsItemRenderer : public ItemRenderer<Ref<UserProp>> {
protected:
    void initialize() override;
    void draw() override;

private:
    enum class Look { Buy, Use, None };

    void showProp(UserProp& prop);
    void setLook(Look look, const QString& label = {});
    void follow(const UserProp& prop);
    void layOut();
    void onTouch(const Touch& touch);
    void useExpCardData(const Ref<ExpCardUse>& use);
    void usePropData(const Ref<PropUse>& use);
    void onWebPicture();
    void glow();

    Look _look = Look::Buy;
    bool _watchesExpCard = false;
    bool _watchesWebProp = false;
    bool _hasWebPicture = false;
    QString _webPictureUrl;

    Ref<Sprite> _content;
    Ref<NineSliceImage> _background;
    Ref<Image> _picture;
    Ref<Sprite> _webPicture;
    Ref<Label> _name;
    Ref<NineSliceImage> _countPlate;
    Ref<Label> _count;
    Ref<DynamicHitAreaButton> _button;
    std::optional<RowPress> _press;
    TouchHelper _touchHelper;
};

} // namespace cardora
