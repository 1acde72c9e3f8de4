/*
 * Draws one row of the ranking strip, a player's avatar over a default face, and turns a click
 * into OPEN_RANKING_POP_UP. The default face is added once in initialize, while draw replaces the
 * avatar whenever the row is given other data.
 */
#include "features/lobby/ranking/UserRankingRender.h"

#include "domain/CommandEventNames.h"
#include "domain/social/RankingVO.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "ui/photos/VXUser.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr QPointF DEFAULT_FACE_POSITION{9, -1};
constexpr double AVATAR = 100;
constexpr double NAME_OVERHANG = 20;

} // namespace

void UserRankingRender::initialize() {
    setSize(layoutScale(SIZE));
    add<Image>("defaultface")->setPosition(layoutScale(DEFAULT_FACE_POSITION));
    touched.add({this, &UserRankingRender::onTouch});
}

// The avatar is made anew, so that a reused row never shows the last player's face while a photo loads.
void UserRankingRender::draw() {
    if (!isInvalid(Invalid::Data) || !data())
        return;
    // Dropping the reference alone would leave the old avatar among the row's children, under the
    // new one.
    if (_user)
        _user->dispose();
    _user = add<VXUser>(false);
    _user->setSkin(layoutScale(AVATAR), layoutScale(AVATAR), textStyles().main_rankTFmt,
                   layoutScale(NAME_OVERHANG));
    // Places count from 1, so the row at index 0 passes 1.
    _user->setData(data()->uid, data()->img, data()->nick, index() + 1);
    // Measured last, since the new avatar contributes to the size.
    setHitArea(QRectF({}, actualSize()));
}

void UserRankingRender::onTouch(const Touch& touch) {
    if (_touchHelper.check(touch, *this) != TouchHelper::CLICK)
        return;
    SoundManager::playButtonClickSound();
    context().dispatchEventWith(CommandEventNames::OPEN_RANKING_POP_UP, std::nullopt);
}

} // namespace cardora
