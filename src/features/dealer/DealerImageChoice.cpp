/*
 * Builds the dealer pop-up and keeps its words, price, page dots and light in step with the
 * carousel. Opening needs the dealer list in the model; initialize copies the dealers that have a
 * picture into _dealers and gives the selector an item for each, in the same order. The selector's
 * changed signal shrinks the light and its completed signal grows it again, and both refresh the
 * labels for the dealer nearest the middle. Confirm either closes the pop-up or dispatches the
 * change command, leaving the closing to the CONFIRM_DEALER_INFO listener.
 */
#include "features/dealer/DealerImageChoice.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/room/Dealer.h"
#include "features/dealer/DealerItem.h"
#include "features/dealer/DealerSelector.h"
#include "features/dealer/DealerSpark.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PageIndicator.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/effects/JuhuaAndHintManager.h"
#include "ui/sharing/ShareButton.h"
#include "util/DealerUtil.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{772, 490};
constexpr double BOTTOM_BAND = 32;

constexpr double CAROUSEL_INSET = 60;
constexpr double CAROUSEL_HEIGHT = 220;
constexpr double MARGIN = 20;
constexpr QSizeF ARROW_TOUCH_SIZE{92, 92};

constexpr QRectF LABELS_BAND{MARGIN, 250, SIZE.width() - 2 * MARGIN, 112};
constexpr int DESCRIPTION_LINES = 2;
constexpr double PRICE_GAP = 8;
constexpr double SHARE_GAP = 32;
constexpr SlicedSkin PRICE_PLATE{"room-dealer-price-background", 14, 4};
constexpr Padding PRICE_PADDING = paddingOf(16, 2);
constexpr double DOTS_GAP = 12;
constexpr double DOT_SPACING = 20;

constexpr QSizeF BUTTON_SIZE{300, 60};
constexpr double BUTTON_RISE = 12;

constexpr double LIGHT_RISE = 92;
constexpr double LIGHT_BAND_WIDTH = 400;
constexpr double LIGHT_SCALE = 3;
constexpr Duration LIGHT_DIM_TIME = 100ms;
constexpr Duration LIGHT_RISE_TIME = 300ms;

int ownDealer() {
    return userField("defaultHeguan").toInt();
}

/// None for a negative price, which leaves the line as it was.
std::optional<QString> priceText(qint64 price) {
    if (price < 0)
        return std::nullopt;
    return price > 0 ? Localization::getText("ROOM.DEALER_CHARGE_DESCRIBE", price)
                     : Localization::getText("ROOM.FREE_SERVICE");
}

/// As the current login's list tells it; a dealer that this list has dropped keeps the words she came with.
Ref<const DealerInfo> describedDealer(const Ref<const DealerInfo>& offered) {
    const auto& current = model().getData(ModelKeys::ROOM_DEALER_DATA);
    const auto found = std::ranges::find(current, offered->id, &DealerInfo::id);
    if (found == current.end())
        return offered;
    return *found;
}

} // namespace

DealerImageChoice::DealerImageChoice()
    : DefaultPopUp(SIZE.width(), SIZE.height(), DEFAULT_HEADER_HEIGHT, BOTTOM_BAND) {
    context().addEventListener(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM, {this, &DealerImageChoice::hide});
    context().addEventListener(UIEventNames::CONFIRM_DEALER_INFO, {this, &DealerImageChoice::hide});
}

void DealerImageChoice::show() {
    if (model().hasData(ModelKeys::ROOM_DEALER_DATA))
        open();
    else
        Utils::showTopTipById("COMMON.BAD_NETWORK");
}

void DealerImageChoice::hide() {
    // The listeners from the constructor can call this before initialize has made the selector. An
    // own dealer id below 1 is looked up as 1. setSelectedDealer emits no signal, so
    // ShineImageLarge is called by hand to refresh labels and light.
    if (_selector) {
        _selector->setSelectedDealer(std::max(1, ownDealer()));
        ShineImageLarge();
    }
    removeFromParent();
}

void DealerImageChoice::initialize() {
    DefaultPopUp::initialize();
    addTitle(Localization::getText("ROOM.DEALER_CHANGE_PAGE_TITLE"), textStyles().smallLightTextFormat);
    // Children added later lie on top, so the light comes before the carousel it shines behind.
    // The arrows and labels read _selector, and refreshLabels needs the finished labels, so these
    // steps keep their order.
    addLight();
    DealerInformation();
    // nextimage moves the ring to the right, which brings in the left neighbour; hence it belongs
    // to the left arrow, and previousimage to the right one.
    addArrow("previous", Align::Start, {_selector.get(), &DealerSelector::nextimage});
    addArrow("next", Align::End, {_selector.get(), &DealerSelector::previousimage});
    addLabels();
    addButtons();
    refreshLabels();
}

QRectF DealerImageChoice::carouselArea() const {
    const double inset = layoutScale(CAROUSEL_INSET);
    return {inset, HEADER_HEIGHT, POPUP_WIDTH - 2 * inset, layoutScale(CAROUSEL_HEIGHT)};
}

void DealerImageChoice::addLight() {
    const auto band = add<Sprite>();
    // Clips to a strip 400 design pixels wide in the middle of the body. The clip sits on the
    // parent, so scaling the light does not scale the strip.
    band->setClipRect(bodyArea() - paddingOf((bodyArea().width() - layoutScale(LIGHT_BAND_WIDTH)) / 2, 0));
    _light = band->add<DealerSpark>();
    _light->setPosition(frameArea().center() - layoutScale(0, LIGHT_RISE));
    _light->setScale(LIGHT_SCALE);
}

void DealerImageChoice::DealerInformation() {
    _selector = add<DealerSelector>(carouselArea().size());
    _selector->setPosition(carouselArea().topLeft());
    for (const auto& dealer : model().getData(ModelKeys::ROOM_DEALER_DATA)) {
        // A dealer without a picture is left out of both the carousel and _dealers, so an id from
        // the ring can be found in _dealers and its index there fits the dots.
        if (const auto picture = DealerUtil::getDealerTexture(dealer->id)) {
            _selector->addDealer(make<DealerItem>(dealer->id, dealer->name, picture));
            _dealers.push_back(dealer);
        }
    }
    if (!_dealers.empty())
        _selector->setSelectedDealer(firstDealer());
    _selector->changed.add({this, &DealerImageChoice::ShineImageSmall});
    _selector->completed.add({this, &DealerImageChoice::ShineImageLarge});
}

/// An edition may present its newest dealer in place of the player's own.
int DealerImageChoice::firstDealer() const {
    // The caller makes sure that _dealers is not empty, since front() needs an entry. A text of
    // "7" asks for dealer 7; if she is not among those offered, the first one is taken.
    const QString newest = Localization::findText("COMMON.NEW_DEALER_ID").value_or(QString());
    const int wanted = newest.isEmpty() ? ownDealer() : newest.toInt();
    return std::ranges::count(_dealers, wanted, &DealerInfo::id) > 0 ? wanted : _dealers.front()->id;
}

void DealerImageChoice::addArrow(const QString& pictureName, Align side, const Callback<>& onTap) {
    const auto arrow = add<DynamicHitAreaButton>(pictureName + "-Up", pictureName + "-Down");
    arrow->setMinTouchSize(layoutScale(ARROW_TOUCH_SIZE));
    // The area is widened by 60 - 20 = 40 on both sides, which puts the arrow's outer edge 20
    // design pixels from the pop-up's edge.
    placeIn(*arrow, carouselArea() + paddingOf(layoutScale(CAROUSEL_INSET - MARGIN), 0), side);
    arrow->triggered.add(onTap);
}

void DealerImageChoice::addLabels() {
    _description = add<Label>();
    textStyles().tryUseTextField(*_description, textStyles().roomDealerSelectorItemLabelDescribeFmt);
    _description->wrapAt(layoutScale(LABELS_BAND.width()));
    _description->setMaxLines(DESCRIPTION_LINES);
    _description->setTouchable(false);

    _pricePlate = PRICE_PLATE.addTo(*this);
    // refreshLabels stops early when there is no dealer, which would leave an empty plate on show.
    _pricePlate->setVisible(!_dealers.empty());
    _price = add<Label>();
    textStyles().tryUseTextField(*_price, textStyles().roomDealerSelectorItemLabelTipsFmt);

    _dots = add<PageIndicator>("nocheck-point", "check-point", layoutScale(DOT_SPACING));
    _dots->setPageCount(_selector->dealerNum());
}

void DealerImageChoice::addButtons() {
    const auto confirm =
        add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    confirm->setLabel(Localization::getText("ROOM.CONFRIM_DEALER_BUTTON"),
                      textStyles().middleLightTextFormat);
    confirm->setSize(layoutScale(BUTTON_SIZE));
    confirm->triggered.add({this, &DealerImageChoice::Confirm});
    _confirm = confirm;

    // It fades out while sharing is off.
    _share = add<ShareButton>("changeDealer", FeedFiller(), layoutScale(BUTTON_SIZE.width()),
                              layoutScale(BUTTON_SIZE.height()));
    model().watchData(ModelKeys::SOCIAL_SHARE_ENABLED, {this, &DealerImageChoice::layOutButtons});
}

void DealerImageChoice::layOutButtons(bool isSharing) {
    // The confirm button is centred afresh on each call, so the shift below does not add up. With
    // a share button 300 wide and a gap of 32 it moves right by 166, which centres the pair. The
    // share button is placed from it and so comes last.
    placeIn(*_confirm, bodyArea().translated(0, -layoutScale(BUTTON_RISE)), Align::Center, Align::End);
    const double gap = layoutScale(SHARE_GAP);
    if (isSharing)
        _confirm->setX(_confirm->x() + (_share->width() + gap) / 2);
    _share->setPosition(_confirm->x() - gap - _share->width(), _confirm->y());
}

void DealerImageChoice::ShineImageSmall() {
    refreshLabels();
    tween(_light, LIGHT_DIM_TIME).scale(0);
}

void DealerImageChoice::ShineImageLarge() {
    refreshLabels();
    tween(_light, LIGHT_RISE_TIME).scale(LIGHT_SCALE);
}

void DealerImageChoice::refreshLabels() {
    const auto id = _selector->selectedDealer();
    if (!id)
        return;
    // The ring was filled along with _dealers, so the search finds an entry, and its index picks
    // the dot; the words and price come from the model's current list.
    const auto offered = std::ranges::find(_dealers, *id, &DealerInfo::id);
    _dots->setSelectedIndex(int(offered - _dealers.begin()));
    const auto dealer = describedDealer(*offered);
    _description->setText(dealer->name + ": " + dealer->description);
    if (const auto price = priceText(dealer->price))
        _price->setText(*price);
    layOutLabels();
}

void DealerImageChoice::layOutLabels() {
    const QRectF band = layoutScale(LABELS_BAND);
    // Description, gap and price are centred as one block. At scale 1, heights of 50 and 24 make
    // 82 in all, so the block starts at 250 + 15 = 265 and the price at 323. The plate is then
    // fitted to the price and the dots hang from the plate, so each step needs the one before.
    const double height = _description->height() + layoutScale(PRICE_GAP) + _price->height();
    _description->setPosition(band.left(), layoutCenter(band.top(), band.height(), height));

    const auto placeUnder = [&band](DisplayObject& object, const DisplayObject& above, double gap) {
        placeAt(object, {layoutCenter(band.left(), band.width(), settledSize(object).width()),
                         above.bounds().bottom() + layoutScale(gap)});
    };
    placeUnder(*_price, *_description, PRICE_GAP);
    fitTo(*_pricePlate, _price->bounds() + layoutScale(PRICE_PADDING));
    placeUnder(*_dots, *_pricePlate, DOTS_GAP);
}

void DealerImageChoice::Confirm() {
    const auto id = _selector->selectedDealer();
    if (!id || *id == ownDealer())
        return hide();
    JuhuaAndHintManager::showJuhua(*this);
    context().dispatchEventWith(CommandEventNames::ROOM_DEALER_CHANGE_CONFIRM, *id);
}

} // namespace cardora
