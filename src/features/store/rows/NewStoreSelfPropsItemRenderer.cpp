/*
 * Shows one owned prop and turns a tap on it into the command that suits its kind. draw() has
 * showProp() write the picture, name, count and button, then layOut() places them around the
 * measured sizes. Results of using a prop come back through model keys, which follow() watches
 * just while the row holds a prop that needs them. Those results and the arrival of a web picture
 * end in invalidate(), so the row is rebuilt by the same path as for new data.
 */
#include "features/store/rows/NewStoreSelfPropsItemRenderer.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/store/Props.h"
#include "domain/store/StoreRequest.h"
#include "features/store/rows/BuyButton.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/service/IRemoteCacheService.h"
#include "platform/core/Xml.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBase.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/TextFormatManager.h"

#include <array>
#include <cmath>

namespace cardora {

namespace {

constexpr double SPACING = 12;
constexpr double BUTTON_WIDTH = 120;
constexpr double COUNT_PADDING = 8;
constexpr double COUNT_PLATE_HEIGHT = 28;
constexpr double GLOW_START = 0.7;
constexpr double GLOW_END = 1.2;
constexpr double GLOW_FADE = 0.4;
constexpr auto GLOW_TIME = 1s;
constexpr double SECONDS_PER_HOUR = 3600;

constexpr int COPPER_CARD = 1;
constexpr int THROWABLES = 2;
constexpr int DOUBLE_EXPERIENCE = 3;
constexpr int SILVER_CARD = 6;
constexpr int GOLD_CARD = 7;
constexpr int DIAMOND_CARD = 8;
constexpr int SMALL_LOUDSPEAKER = 30;
constexpr int BIG_LOUDSPEAKER = 32;
constexpr int INVITE_CARD = 77;
constexpr int WEB_PROP = 100;

/// The kinds of prop that have a row of their own, with their picture and usual name.
struct Kind {
    int kind;
    const char* picture;
    const char* name;
};

// The web prop has no entry: its picture is fetched from a URL and its name is read from the props
// configuration.
constexpr std::array<Kind, 9> KINDS{{
    {COPPER_CARD, "store_pro_small_1", "STORE.STORE_POP_UP_COPPER_CARD"},
    {SILVER_CARD, "store_pro_small_6", "STORE.STORE_POP_UP_SILVER_CARD"},
    {GOLD_CARD, "store_pro_small_7", "STORE.STORE_POP_UP_GOLD_CARD"},
    {DIAMOND_CARD, "store_pro_small_8", "STORE.STORE_POP_UP_DIAMON_CARD"},
    {THROWABLES, "common_pro_small_2", "STORE.HDDJ_PROP_NAME"},
    {DOUBLE_EXPERIENCE, "common_pro_small_3", "STORE.DOUBLE_EXP_PROP_NAME"},
    {SMALL_LOUDSPEAKER, "common_pro_small_4", "STORE.SMALL_LABA_NAME"},
    {BIG_LOUDSPEAKER, "common_pro_small_5", "STORE.BIG_LABA_NAME"},
    {INVITE_CARD, "store_pro_small_77", "STORE.STORE_USER_PRO_INVITE_CARD"},
}};

// The result points into the constant table and stays valid for good. It is null for a kind
// without an entry, and showProp() hides such a row unless it is the web prop.
const Kind* kindOf(int kind) {
    const auto found = std::ranges::find(KINDS, kind, &Kind::kind);
    return found == KINDS.end() ? nullptr : &*found;
}

bool isVipCard(int kind) {
    return kind == COPPER_CARD || kind == SILVER_CARD || kind == GOLD_CARD || kind == DIAMOND_CARD;
}

// Both the copper card's name and the tab a VIP card leads to depend on this, so the two stay in
// step.
bool isVipListSet() {
    return model().hasData(ModelKeys::STORE_PRODUCT_LIST_VIPS);
}

QString hoursLeft(double seconds) {
    // Rounded up, so a started hour counts in full: 3600 seconds give 1, 3601 give 2 and 5400 give
    // 2.
    return Localization::getText("ROOM.PROP_REMAIN", int(std::ceil(seconds / SECONDS_PER_HOUR)),
                                 Localization::getText("ROOM.HOUR"));
}

/// The web prop's description in the props configuration.
QString webPropName() {
    const Xml props = model().getData(ModelKeys::STORE_PRODUCT_LIST_PROPS_ALL);
    // The first entry whose id matches decides. If none does, the name is an empty string.
    for (const Xml& prop : props.descendants("a")) {
        if (prop.attribute("id") == QString::number(WEB_PROP))
            return prop.child("e").text();
    }
    return {};
}

// The first rule that fits wins, so their order matters: a copper card in use reads as being in
// use even while the VIP list is not set. A double-experience card with no time running falls
// through to its usual name from the table. The web prop has to be caught before the table is
// searched, since it has no entry there.
QString nameOf(const UserProp& prop) {
    if (isVipCard(prop.kind) && prop.inUse)
        return Localization::getText("ROOM.PROP_USING");
    if (prop.kind == COPPER_CARD && !isVipListSet())
        return Localization::getText("STORE.VIP_CARD_NAME");
    if (prop.kind == DOUBLE_EXPERIENCE && prop.secondsLeft > 0)
        return hoursLeft(prop.secondsLeft);
    if (prop.kind == WEB_PROP)
        return webPropName();
    const Kind* kind = kindOf(prop.kind);
    return kind ? Localization::getText(kind->name) : QString();
}

} // namespace

void NewStoreSelfPropsItemRenderer::initialize() {
    // Everything visible sits in _content rather than in the row, so that RowPress can sink it
    // while the row keeps its own position.
    _content = add<Sprite>();
    _background = Skins::itemBgTexture.addTo(*_content);
    _picture = _content->add<Image>("store_pro_small_1");
    _webPicture = _content->add<Sprite>();
    _webPicture->setScaleX(layoutScale(1));
    _webPicture->setScaleY(layoutScale(1));
    // The row shows once its picture has come, or has failed to.
    _webPicture->addEventListener(IRemoteCacheService::COMPLETE,
                                  {this, &NewStoreSelfPropsItemRenderer::onWebPicture});
    _webPicture->addEventListener(IRemoteCacheService::FAILED,
                                  {this, &NewStoreSelfPropsItemRenderer::onWebPicture});
    _name = _content->add<Label>(QString(), textStyles().newStorePropsNameFmt);
    _name->setWordWrap(true);
    _countPlate = NOTE_PLATE_SKIN.addTo(*_content);
    _count = _content->add<Label>(QString(), textStyles().newStoreChipsPriceDescFmt);
    _button = _content->add<DynamicHitAreaButton>();
    // Gives the button a skin and a label before the first prop arrives.
    setLook(Look::Buy);
    _press.emplace(*this, _content);
    touched.add({this, &NewStoreSelfPropsItemRenderer::onTouch});
}

void NewStoreSelfPropsItemRenderer::draw() {
    // The prop is written again on a data change alone, while the layout below runs on every draw,
    // so a new width is taken up without new data.
    if (isInvalid(Invalid::Data)) {
        if (data())
            showProp(*data());
        else
            setVisible(false);
    }
    if (data())
        layOut();
}

void NewStoreSelfPropsItemRenderer::showProp(UserProp& prop) {
    // The watchers are matched to the new prop before anything else, because a row may be handed a
    // prop of another kind.
    follow(prop);
    const Kind* kind = kindOf(prop.kind);
    const bool isWebProp = prop.kind == WEB_PROP;
    _picture->setVisible(!isWebProp);
    _webPicture->setVisible(isWebProp);
    if (kind)
        _picture->setTexture(assets().getTexture(kind->picture));
    // An unchanged URL is not fetched again when the row is merely redrawn. The flag is cleared
    // before the request goes out, so an answer that came at once would not be overwritten. An
    // empty URL sends no request, and the row then stays hidden.
    if (isWebProp && prop.pictureUrl != _webPictureUrl) {
        _webPictureUrl = prop.pictureUrl;
        _hasWebPicture = false;
        if (!prop.pictureUrl.isEmpty())
            remoteCacheService().cacheImage(prop.pictureUrl, _webPicture);
    }
    _name->setText(nameOf(prop));
    _count->setText(Localization::getText("ROOM.PROP_REMAIN", prop.count, prop.unit));
    // A double-experience card offers its button as long as at least one is left. The invitation
    // card has a label of its own, the web prop is used, and any other kind leads to where more
    // are sold.
    if (prop.kind == DOUBLE_EXPERIENCE)
        setLook(prop.count > 0 ? Look::Use : Look::None);
    else if (prop.kind == INVITE_CARD)
        setLook(Look::Use, Localization::getText("STORE.STORE_USER_PRO_INVITE_CHECK_TEXT"));
    else
        setLook(isWebProp ? Look::Use : Look::Buy);
    // A web prop waits for an answer about its picture; a kind that is in the table shows at once,
    // and an unknown one stays hidden.
    setVisible(kind || (isWebProp && _hasWebPicture));
}

// Adds or removes a watcher just when the need for it changes; the two flags remember what is
// registered, so redraws neither register twice nor clear what was not set. When the last
// double-experience card is used, its count falls to 0, and the redraw that follows drops that
// watcher here.
void NewStoreSelfPropsItemRenderer::follow(const UserProp& prop) {
    const bool watchesExpCard = prop.kind == DOUBLE_EXPERIENCE && prop.count > 0;
    if (watchesExpCard != _watchesExpCard) {
        if (watchesExpCard)
            model().watchData(ModelKeys::ROOM_USE_EXP_CARD_DATA,
                              {this, &NewStoreSelfPropsItemRenderer::useExpCardData}, false);
        else
            model().clearWatcher(ModelKeys::ROOM_USE_EXP_CARD_DATA,
                                 {this, &NewStoreSelfPropsItemRenderer::useExpCardData});
        _watchesExpCard = watchesExpCard;
    }
    const bool watchesWebProp = prop.kind == WEB_PROP;
    if (watchesWebProp != _watchesWebProp) {
        if (watchesWebProp)
            model().watchData(ModelKeys::ROOM_USER_ONE_PROP_DATA,
                              {this, &NewStoreSelfPropsItemRenderer::usePropData}, false);
        else
            model().clearWatcher(ModelKeys::ROOM_USER_ONE_PROP_DATA,
                                 {this, &NewStoreSelfPropsItemRenderer::usePropData});
        _watchesWebProp = watchesWebProp;
    }
}

void NewStoreSelfPropsItemRenderer::setLook(Look look, const QString& label) {
    _look = look == Look::None ? _look : look;
    _button->setVisible(look != Look::None);
    if (look == Look::None)
        return;
    const SlicedSkin& skin = look == Look::Buy ? BUY_BUTTON_SKIN : USE_BUTTON_SKIN;
    _button->setSkins(skin, skin);
    // An empty label stands for the look's usual text.
    _button->setLabel(label.isEmpty() ? Localization::getText(look == Look::Buy ? "STORE.SELF_PROP_BUY"
                                                                                : "STORE.SELF_PROP_USE")
                                      : label,
                      textStyles().newStoreBuyButtonFmt);
}

void NewStoreSelfPropsItemRenderer::layOut() {
    const double width = explicitWidth().value_or(owner() ? owner()->width() : 0);
    const double s = layoutScale(SPACING);
    // Both pictures share one place, and the one in use sets the width that the rest is measured
    // from. The web picture is a sprite, so its size is that of what has been loaded into it.
    const DisplayObject& picture =
        data()->kind == WEB_PROP ? static_cast<DisplayObject&>(*_webPicture) : *_picture;
    const QSizeF pictureSize = picture.bounds().size();
    const double buttonWidth = layoutScale(BUTTON_WIDTH);
    // The seven spacings are two before the picture, one before the name, three between the name
    // and the count's plate, and one before the button. At scale 1, with a row of 600, a picture
    // of 60 and a count of 50, the name gets 270 and runs from 96 to 366, while the plate starts
    // at 402. The count's text must be set by now, as its width goes into the sum.
    _name->wrapAt(std::max(0.0, width - pictureSize.width() - _count->width() -
                                    2 * layoutScale(COUNT_PADDING) - buttonWidth - 7 * s));
    // Read after wrapping, because a narrower name takes more lines and may outgrow the picture.
    const double height = std::max(pictureSize.height(), _name->height()) + 2 * s;
    setSize({width, height});
    _background->setSize({width, height});
    _press->setSize({width, height});
    _picture->setPosition(2 * s, (height - _picture->height()) / 2);
    _webPicture->setPosition(2 * s, (height - pictureSize.height()) / 2);
    _name->setPosition(2 * s + pictureSize.width() + s, (height - _name->height()) / 2);
    _button->setSize({buttonWidth, height});
    _button->setPosition(width - buttonWidth, 0);
    const double padding = layoutScale(COUNT_PADDING);
    // This part is placed from right to left: the button fixes the count, and the count fixes its
    // plate, so the order of these lines matters.
    _count->setPosition(_button->x() - s - padding - _count->width(), (height - _count->height()) / 2);
    _countPlate->setSize({_count->width() + 2 * padding, layoutScale(COUNT_PLATE_HEIGHT)});
    _countPlate->setPosition(_count->x() - padding, (height - _countPlate->height()) / 2);
}

void NewStoreSelfPropsItemRenderer::onTouch(const Touch& touch) {
    // isTap() stands first so that the row is lifted again even if its data has gone meanwhile.
    if (!_press->isTap(touch, _touchHelper, *this) || !data())
        return;
    const int kind = data()->kind;
    if (_look == Look::Buy) {
        // A VIP card leads to the VIP tab if that list is set, and otherwise to the props tab like
        // any other prop.
        const bool toVip = isVipCard(kind) && isVipListSet();
        context().dispatchEventWith(CommandEventNames::STORE_SELF_PROP_PAGE_JUMP_PROP_PAGE,
                                    {.page = toVip ? StoreRequest::VIP_PAGE : StoreRequest::PROPS_PAGE});
    } else if (kind == INVITE_CARD) {
        context().dispatchEventWith(UIEventNames::SHOW_INVITE_CARD_INFO_PAGE, INVITE_CARD);
    } else if (kind == WEB_PROP) {
        context().dispatchEventWith(CommandEventNames::USE_PROPS, WEB_PROP);
    } else if (kind == DOUBLE_EXPERIENCE) {
        // This sends the request and no more; the count goes down in useExpCardData(), once a
        // result with ret 0 has come.
        context().dispatchEventWith(CommandEventNames::ROOM_USE_EXP_CARD, DOUBLE_EXPERIENCE);
    }
}

void NewStoreSelfPropsItemRenderer::useExpCardData(const Ref<ExpCardUse>& use) {
    // Besides a missing or refused result, this turns away one that arrives when the row no longer
    // shows such a card.
    if (!use || use->ret != 0 || !data() || data()->kind != DOUBLE_EXPERIENCE)
        return;
    // A reference to the record itself, not a copy, so the new count outlasts this row's display
    // of it. The count stops at 0: 3 becomes 2, and 0 stays 0.
    UserProp& prop = *data();
    prop.count = std::max(0, prop.count - 1);
    // With time running, nameOf() shows the hours left in place of the card's name on the next
    // draw.
    prop.secondsLeft = use->expire;
    glow();
    invalidate(Invalid::Data);
}

void NewStoreSelfPropsItemRenderer::usePropData(const Ref<PropUse>& use) {
    if (!use || use->ret != 0 || !data() || data()->kind != WEB_PROP)
        return;
    context().dispatchEventWith(UIEventNames::SHOW_WEB_PAGE, use->page);
}

void NewStoreSelfPropsItemRenderer::onWebPicture() {
    // Set for a failure as well as for a success, so it means that the wait is over, not that
    // there is a picture.
    _hasWebPicture = true;
    invalidate(Invalid::Data);
}

void NewStoreSelfPropsItemRenderer::glow() {
    const auto light = _content->add<Image>("use-exp-card-effect");
    // The light lies above the picture and must not take the touches meant for the row.
    light->setTouchable(false);
    light->setPivot(light->bounds().center());
    light->setPosition(_picture->bounds().center());
    light->setScale(GLOW_START);
    // Each use adds a light of its own, which grows from 0.7 to 1.2 while fading to 0.4 and then
    // takes itself off the row, so nothing has to keep track of it.
    tween(light, GLOW_TIME)
        .scale(GLOW_END)
        .alpha(GLOW_FADE)
        .then({light.get(), &DisplayObject::removeFromParent});
}

} // namespace cardora
