/*
 * Lays out the activity page from a look and fills it with the server's figures. `initialize()`
 * builds panel, tiers, blind table and band with empty values; every opening then requests the
 * figures, which go into `DiamondVO::shared()` and from there into the widgets through
 * `initData()`. An exchange is a request of its own: on success it updates the band, reloads the
 * figures, lowers the local tally and sends out a share card. Measures stay in design pixels until
 * `layoutScale` turns them into stage sizes.
 */
#include "features/diamond/activity/DiamondActivityPopUp.h"

#include "domain/CommandEventNames.h"
#include "domain/notices/ShareCard.h"
#include "features/diamond/DiamondBand.h"
#include "features/diamond/DiamondVO.h"
#include "features/diamond/activity/DiamondLook.h"
#include "features/diamond/activity/InformationLabel.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/buttons/CloseButton.h"
#include "ui/photos/PhotoLoader.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

// The pop-up's own coordinates, in design pixels.
constexpr double TITLE_TOP = -28;
constexpr QPointF CLOSE_INSET{14, 14};
constexpr double ZONES_TOP = 50;
constexpr double ZONE_PITCH = 220;
// The centres and rows given as fractions are shares of the zone's or strip's height, so they hold
// for a look of any size.
constexpr double TIER_PICTURE_CENTRE = 0.28;
constexpr double TIER_TEXT_CENTRE = 0.62;
constexpr double TIER_TEXT_WIDTH = 120;
constexpr QSizeF EXCHANGE_BUTTON{140, 60};
constexpr double EXCHANGE_BUTTON_DROP = 6;
constexpr double STRIP_SIDE = 20;
constexpr double STRIP_HEIGHT = 96;
constexpr double STRIP_BOTTOM = 14;
constexpr double CAPTION_INSET = 20;
constexpr double FIRST_COLUMN = 200;
constexpr double BLIND_ROW = 0.28;
constexpr double DIAMONDS_ROW = 0.72;
constexpr double BAND_HEIGHT = 100;
constexpr double PHOTO_SIZE = 68;
constexpr double ICON_GAP = 6;

Ref<Label> makeLabel(Sprite& parent, const QString& text, const TextFormat& format) {
    const auto label = parent.add<Label>();
    textStyles().tryUseTextField(*label, format);
    label->setText(text);
    return label;
}

} // namespace

DiamondActivityPopUp::DiamondActivityPopUp(const DiamondLook& look)
    : DiamondPopUp(look.size, look.fadeFrom, look.fade), _look(look) {}

void DiamondActivityPopUp::onShown() {
    // The request goes out at each opening, not at building, because one page may be opened many
    // times.
    loadData();
}

// Building

void DiamondActivityPopUp::initialize() {
    setSize(layoutScale(_look.size));
    buildPanel();
    buildTiers();
    buildTable();
    buildBand();
}

void DiamondActivityPopUp::buildPanel() {
    const double width = _look.size.width();
    // The panel stops short of the pop-up's full height; the strip left below it is where
    // `buildBand()` puts the player's band.
    _look.panel.addTo(*this, layoutScale(QRectF{0, 0, width, _look.size.height() - _look.panelShortfall}));

    addTitle(_look.title, TITLE_TOP, _look.titleLeft, _look.titleRight);

    const QPointF corner = layoutScale(QPointF{width - CLOSE_INSET.x(), CLOSE_INSET.y()});
    // A look without a close picture of its own gets the common close button, at the same corner.
    if (!_look.closeButton)
        return addCloseButton(*this, corner, {this, &DiamondActivityPopUp::hide});
    const auto close = add<Button>(_look.closeButton, _look.closeButton);
    close->setName("close");
    close->centerAt(corner);
    close->triggered.add({this, &DiamondActivityPopUp::hide});
}

void DiamondActivityPopUp::buildTiers() {
    const double middle = _look.size.width() / 2;
    // An empty `zoneSize` means that the look scales the default zone instead: a `zoneScale` of
    // 0.8 gives 200 by 192.
    const QSizeF zone = _look.zoneSize.isEmpty() ? QSizeF(250, 240) * _look.zoneScale : _look.zoneSize;
    for (int tier = 0; tier < DiamondVO::TIERS; ++tier) {
        const DiamondLook::Tier& look = _look.tiers[tier];
        // `tier - 1` gives -1, 0 and 1, so the second zone sits in the middle. With the middle at
        // 400 and zones 200 wide, the left edges are 80, 300 and 520.
        const QRectF area{middle + (tier - 1) * ZONE_PITCH - zone.width() / 2, ZONES_TOP, zone.width(),
                          zone.height()};
        const auto ground = add<Image>(_look.zone);
        ground->setSize(layoutScale(area.size()));
        ground->setPosition(layoutScale(area.topLeft()));
        if (look.frame) {
            for (const bool isRight : {false, true}) {
                const auto frame = add<Image>(look.frame);
                // Each frame is centred on a side edge of the zone, so half of it reaches outside.
                frame->centerAt(
                    layoutScale(QPointF{isRight ? area.right() : area.left(), area.center().y()}));
            }
        }
        const auto picture = add<Image>(look.picture);
        picture->setScale(look.pictureScale);
        picture->centerAt(
            layoutScale(QPointF{area.center().x(), area.top() + area.height() * TIER_PICTURE_CENTRE}));

        Tier& shown = _tiers[tier];
        shown.reward = makeLabel(*this, {}, look.textFormat);
        shown.reward->setWidth(layoutScale(TIER_TEXT_WIDTH));
        shown.reward->setWordWrap(true);
        shown.reward->setMaxLines(2);
        shown.reward->setVerticalAlign(Align::Center);
        // The 22 is half of the box's height of 44, which centres the box on its line. In a zone
        // 240 high that starts at 50, the line is at 198.8 and the box runs from 176.8 to 220.8.
        shown.reward->setPosition(layoutScale(area.center().x() - TIER_TEXT_WIDTH / 2,
                                              area.top() + area.height() * TIER_TEXT_CENTRE - 22));
        shown.reward->setHeight(layoutScale(44.0));

        shown.exchange = add<Button>(_look.exchangeUp, _look.exchangeDown, _look.exchangeDisabled);
        shown.exchange->setName(QString("exchange-%1").arg(tier + 1));
        shown.exchange->setSize(layoutScale(EXCHANGE_BUTTON));
        // The second tier's button takes the middle text format and its neighbours the small one.
        // The disabled format matters from the start, since the buttons begin disabled.
        textStyles().tryUseBitmapFont(*shown.exchange,
                                      tier == 1 ? textStyles().middleLightTextFormat
                                                : textStyles().smallLightTextFormat,
                                      {}, textStyles().actDiamondWinnerDisabledButtonLabelFmt);
        if (_look.exchangeIcon)
            shown.exchange->setIcon(_look.exchangeIcon);
        shown.exchange->setGap(layoutScale(ICON_GAP));
        shown.exchange->centerAt(
            layoutScale(QPointF{area.center().x(), area.bottom() + EXCHANGE_BUTTON_DROP}));
        // Nothing can be exchanged until a reply has marked the tier as open; `initData()` then
        // enables the button.
        shown.exchange->setEnabled(false);
        // The server counts tiers from 1 and the arrays from 0. The number is raised here once,
        // and `onExchangeReply()` lowers it again wherever it reads a list.
        shown.exchange->triggered.add({this, [this, tier] { exchange(tier + 1); }});
    }
}

void DiamondActivityPopUp::buildTable() {
    // Measured up from the panel's lower edge: for a look 500 high with a shortfall of 110 the
    // panel ends at 390, and the strip runs from 280 to 376, leaving 14 below it.
    const double top = _look.size.height() - _look.panelShortfall - STRIP_BOTTOM - STRIP_HEIGHT;
    const QRectF strip{STRIP_SIDE, top, _look.size.width() - 2 * STRIP_SIDE, STRIP_HEIGHT};
    _look.tableStrip.addTo(*this, layoutScale(strip));
    const auto caption = [&](const char* text, double row) {
        const auto label = makeLabel(*this, Localization::getText(text), _look.captionFormat);
        // The label's size has to be settled here, because its height is read straight away to
        // centre it on the row.
        label->validate();
        label->setPosition(layoutScale(strip.left() + CAPTION_INSET),
                           layoutScale(top + strip.height() * row) - label->height() / 2);
    };
    caption("ACTIVITY.ACT_DIAMOND_WINNER_BLIND_LABEL", BLIND_ROW);
    caption(_look.diamondsCaption, DIAMONDS_ROW);
    for (int column = 0; column < DiamondVO::BLINDS; ++column) {
        // This is the middle of the column, hence the added half width. If ITEM_WIDTH were 80,
        // column 0 would be at 240 and column 2 at 400.
        const double x =
            FIRST_COLUMN + column * InformationLabel::ITEM_WIDTH + InformationLabel::ITEM_WIDTH / 2;
        _columns[column].blind = add<InformationLabel>();
        _columns[column].blind->setPosition(layoutScale(x, top + strip.height() * BLIND_ROW));
        _columns[column].diamonds = add<InformationLabel>();
        _columns[column].diamonds->setPosition(layoutScale(x, top + strip.height() * DIAMONDS_ROW));
    }
}

void DiamondActivityPopUp::buildBand() {
    const double panelHeight = _look.size.height() - _look.panelShortfall;
    const QSizeF size{_look.size.width(), BAND_HEIGHT};
    _band = add<DiamondBand>(_look, size,
                             DiamondBand::Words{.placeCaption = "ACTIVITY.ACT_DIAMOND_WINNER_MY_BUTTON",
                                                .button = _look.rankButtonText,
                                                .photoSize = PHOTO_SIZE,
                                                .buttonSize = _look.rankButtonSize});
    // Centres the band in the space below the panel: with a panel 390 high and a shortfall of 110
    // it starts at 395. A shortfall under 100 lets it overlap the panel's lower edge.
    _band->setPosition(layoutScale(0, panelHeight + (_look.panelShortfall - BAND_HEIGHT) / 2));
    _band->button().triggered.add({this, &DiamondActivityPopUp::rankButtonHandler});
}

// The server's figures

void DiamondActivityPopUp::loadData() {
    httpService().POST({{"mod", "diamond"}, {"act", "show"}}, {this, &DiamondActivityPopUp::onShowReply},
                       {this, &DiamondActivityPopUp::onShowFailure},
                       {this, &DiamondActivityPopUp::onShowFailure});
}

void DiamondActivityPopUp::onShowReply(const QString& text) {
    // The three kinds of bad reply end differently: an empty one is dropped, one that is no object
    // counts as a failure and is retried, and one with another `ret` shows the network notice
    // without a retry.
    if (text.isEmpty())
        return;
    const Value reply = Value::parse(text);
    if (!reply.isObject())
        return onShowFailure();
    // `ret` has to be a number as well as 0, so the text "0" is not taken for success.
    if (reply["ret"].toInt(-1) != 0 || !reply["ret"].isNumber())
        return Utils::badNetworkHandler();
    // The copy has to come before `initData()`, which reads the shared figures and not the reply.
    DiamondVO::copyShowReply(reply);
    initData();
    _retryTimes = RETRIES;
    // A reply without `diamond` or `rank` leaves that part of the band as it stands.
    if (reply.has("diamond"))
        _band->showCount(reply["diamond"].toString());
    if (reply.has("rank"))
        _band->showPlace(reply["rank"]);
    invalidate();
}

// The retries count across openings: only a good reply gives them back.
void DiamondActivityPopUp::onShowFailure() {
    // With two retries left, two failures each send the request again, and a third ends the chain.
    if (_retryTimes <= 0)
        return;
    // Lowered before the new request, so that a failure of that request already meets the smaller
    // number.
    --_retryTimes;
    loadData();
}

void DiamondActivityPopUp::initData() {
    const DiamondVO::Shared& shown = DiamondVO::shared();
    for (int tier = 0; tier < DiamondVO::TIERS; ++tier) {
        Tier& row = _tiers[tier];
        // `value()` gives an empty string past the end of a list, so a tier without a status stays
        // disabled and a missing text shows as blank.
        row.exchange->setEnabled(shown.buttonStatus.value(tier) == "1");
        row.exchange->setLabel(shown.diamondExchangeNum.value(tier));
        row.reward->setText(shown.diamondDesc.value(tier));
    }
    // The shared lists can grow past six when a reply is longer, while the page has only six
    // columns; the smaller number bounds the loop.
    const int columns = std::min<int>(DiamondVO::BLINDS, int(shown.diamondChange.size()));
    for (int column = 0; column < columns; ++column) {
        // An empty cell is skipped, so the column keeps what it already shows.
        if (!shown.diamondExchangeRule.value(column).isEmpty())
            _columns[column].blind->getLabelValue(shown.diamondExchangeRule.value(column));
        if (!shown.diamondChange.value(column).isEmpty())
            _columns[column].diamonds->getLabelValue(shown.diamondChange.value(column));
    }
}

// Exchanging

void DiamondActivityPopUp::exchange(int tier) {
    httpService().POST({{"mod", "diamond"}, {"act", "reward"}, {"id", tier}},
                       {this, [this, tier](const QString& text) { onExchangeReply(tier, text); }});
}

void DiamondActivityPopUp::onExchangeReply(int tier, const QString& text) {
    const Value reply = Value::parse(text);
    if (!reply.exists())
        return;
    const Value& ret = reply["ret"];
    const std::optional<double> count = ret.number();
    // -1 means too few for this tier and has its own message, so it is tested before the other
    // negative values, which are treated as errors.
    if (count && *count == -1)
        return Utils::showTopTipById(_look.tooFewText);
    // Zero passes: it is a successful exchange that leaves the player with nothing. From here on
    // `ret` is the new count.
    if (!count || *count < 0)
        return Utils::badNetworkHandler();

    Utils::showTopTipById("ACTIVITY.ACT_DIAMOND_WINNER_DIAMOND_EXCHANGE_SUCCEED");
    _band->showCount(ret.toString());
    // Fetches the figures again, since the exchange may change which tiers are open.
    loadData();
    const DiamondVO::Shared& shown = DiamondVO::shared();
    // Keeps the device's tally in step with the exchange: for tier 2 with "300" at index 1, it
    // drops by 300.
    DiamondManger::currDiamond(Value(shown.diamondExchangeNum.value(tier - 1)).toNumber());
    const QString image = _look.feedImage;
    // The share step calls this later, so tier and image are captured by value. The threshold is
    // read from the shared figures at that time: with "300" there, "{0}" in the message becomes
    // "300".
    const auto fillFeed = [tier, image](ShareFeed* feed) {
        feed->message.replace("{0}", DiamondVO::shared().diamondExchangeNum.value(tier - 1));
        feed->picture.replace("{0}", image);
    };
    context().dispatchEventWith(
        CommandEventNames::ROOM_FACEBOOK_SHARE,
        ShareCard{.title = Localization::getText("ACTIVITY.ACT_DIAMOND_WINNER_FEED_TITLE",
                                                 shown.diamondDesc.value(tier - 1)),
                  .feedId = _look.feedId,
                  .image = image,
                  .callBack = {this, fillFeed}});
}

void DiamondActivityPopUp::rankButtonHandler() {
    // The page leaves the layer before the ranking opens, so the two do not lie on top of each
    // other. Which ranking opens is up to the derived class.
    hide();
    openRanking();
}

} // namespace cardora
