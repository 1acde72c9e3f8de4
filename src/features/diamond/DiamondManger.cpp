/*
 * Keeps a running diamond count for each user in cookies, with a working copy in a static field.
 * The table snapshot settles which position in the blind list applies, and each counted hand uses
 * that position to pick its earnings. A tally that equals a threshold sends a check to the server,
 * and the reply, not the tally, decides whether a tip with an exchange button appears. Changes
 * follow the order load, alter, save, so that the working copy belongs to the user logged in at
 * that moment.
 */
#include "features/diamond/DiamondManger.h"

#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/notices/TopTipRequest.h"
#include "domain/room/LoginSuccData.h"
#include "features/diamond/activity/ActDiamondWinner.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Value.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Geometry.h"
#include "ui/Skins.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr QSizeF EXCHANGE_BUTTON_MIN{128, 60};
constexpr double EXCHANGE_BUTTON_PADDING = 16;
constexpr int TIERS = 3;

// The uid is part of the key, so two accounts on one device keep separate tallies.
QString tallyKey() {
    return CookieKeys::ACTDIAMOND_NUMBER_RECORD_DATE + userField("uid").toString();
}

/// A numeric text and a number of the same value match.
bool sameNumber(const Value& one, double other) {
    // An entry that holds no number matches nothing, rather than counting as 0.
    const auto value = one.number();
    return value && *value == other;
}

Ref<Button> makeExchangeButton() {
    const auto button = make<Button>(Skins::orangeUpScale9Textures, Skins::orangeDownScale9Textures);
    textStyles().tryUseBitmapFont(*button, textStyles().smallLightTextFormat);
    button->setLabel(Localization::getText("ACTIVITY.ACT_REWARD_CODE_EXCHANGE"));
    button->setMinWidth(layoutScale(EXCHANGE_BUTTON_MIN.width()));
    button->setMinHeight(layoutScale(EXCHANGE_BUTTON_MIN.height()));
    button->setPadding(paddingOf(layoutScale(EXCHANGE_BUTTON_PADDING), 0));
    // The page is made only when the button is pressed, and nothing here keeps a reference to it
    // after `show()`.
    button->triggered.add([] { make<ActDiamondWinner>()->show(); });
    return button;
}

} // namespace

DiamondManger::DiamondManger() {
    loadTally();
}

Ref<UserData> DiamondManger::userData() {
    // The qualified name picks the free function; a bare `userData()` in this class would call
    // this method again without end.
    return cardora::userData();
}

Ref<LoginSuccData> DiamondManger::getLoginSuccData() {
    return model().getData(ModelKeys::ROOM_LOGIN_SUCC_DATA);
}

double DiamondManger::storedTally() {
    // The login is tested first because the key needs the uid; with nobody logged in the tally
    // reads as 0.
    return userData() ? cookieService().readInteger(tallyKey(), 0) : 0;
}

void DiamondManger::loadTally() {
    currentDiamondNumber = storedTally();
}

void DiamondManger::saveTally() {
    if (userData())
        cookieService().writeInteger(tallyKey(), int(currentDiamondNumber));
}

void DiamondManger::diamondReportStart() {
    // The reset comes before the early return, so a table without a snapshot or a listed blind
    // leaves -1 and its hands add nothing.
    currentBlidArrayId = -1;
    loadTally();
    const auto snapshot = getLoginSuccData();
    const Value& blinds = userField("exchangeRule");
    if (!snapshot || !blinds.isArray())
        return;
    for (int position = 0; position < blinds.size(); ++position) {
        // For blinds 1, 2, 5 and a small blind of 5 the position becomes 2. The loop runs on after
        // a match, so of duplicates the last one counts.
        if (sameNumber(blinds.at(position), double(snapshot->smallBlind)))
            currentBlidArrayId = position;
    }
}

void DiamondManger::updateCurrDiamond() {
    if (!userData())
        return;
    loadTally();
    const Value& earnings = userField("exchange");
    // `exchange` runs parallel to `exchangeRule`: position 2 in one pays the amount at position 2
    // in the other. The upper bound covers a list that is shorter than the blinds.
    if (currentBlidArrayId >= 0 && currentBlidArrayId < earnings.size())
        currentDiamondNumber += earnings.at(currentBlidArrayId).toNumber();
    saveTally();

    // Saving cuts the tally to a whole number, so the thresholds are tested against what was
    // stored: 10.4 is tested as 10.
    loadTally();
    const Value& thresholds = userField("exchangeNum");
    for (int tier = 0; tier < TIERS && tier < thresholds.size(); ++tier) {
        if (sameNumber(thresholds.at(tier), currentDiamondNumber))
            return askForExchange(tier + 1);
    }
}

void DiamondManger::askForExchange(int) {
    httpService().POST({{"mod", "diamond"}, {"act", "check"}}, &DiamondManger::onCheckReply);
}

// The tip names the tier that the server reports, which may differ from the one that the tally reached.
void DiamondManger::onCheckReply(const QString& text) {
    // `ret` counts tiers from 1, so 2 reads the threshold at index 1. The login is tested again
    // because the player may have logged out while the request ran.
    const int tier = Value::parse(text)["ret"].toInt();
    if (tier < 1 || tier > TIERS || !userData())
        return;
    const QString threshold = userField("exchangeNum").at(tier - 1).toString();
    context().dispatchEventWith(
        UIEventNames::SHOW_TOP_TIP,
        {.message = Localization::getText("ACTIVITY.ACT_DIAMOND_WINNER_REWARD_TOP_TITLE_PROMPT", threshold),
         .button = makeExchangeButton()});
}

void DiamondManger::currDiamond(double updateDiamond) {
    loadTally();
    currentDiamondNumber -= updateDiamond;
    saveTally();
}

} // namespace cardora
