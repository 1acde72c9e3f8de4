/*
 * Draws one achievement cell and sends the claim for its reward. setGloryData stores the record
 * and the size and asks for a redraw; draw then shows either the claim button or the name with its
 * progress bar, in the same space below the icon. A claim puts the achievement's id into a set
 * that all cells share and posts the request. onClaimEnded takes the id out again, marks the
 * record as claimed on success, and tells the player how it went.
 */
#include "features/profile/glory/achievements/GloryItemChildrenBtn.h"

#include "features/profile/glory/data/GloryVO.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/LoginState.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Immortal.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/effects/JuhuaAndHintManager.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

#include <QRegularExpression>

#include <set>

namespace cardora {

namespace {

// The icons stand on this line, whatever their height; the text part starts 8 below it.
constexpr double ICON_BOTTOM = 82;
constexpr double TEXT_TOP = 90;
/// A name keeps this far from its cell's sides, so that the names of two cells side by side never meet.
constexpr double NAME_INSET = 10;
constexpr double BAR_GAP = 4;
constexpr QSizeF BAR{100, 12};
constexpr Padding BAR_PADDING{2, 1, 2, 1};
constexpr SlicedSkin BAR_TRACK{"glory_progress_back", 6, 4};
constexpr SlicedSkin BAR_FILL{"glory_progress_up", 6, 4};
constexpr SlicedSkin CLAIM_UP{"glory_receive_btn_up", 20, 8};
constexpr SlicedSkin CLAIM_DOWN{"glory_receive_btn_down", 20, 8};
constexpr double CLAIM_MARGIN = 12;

/// The claims on their way, whose answers the login's end drops with them.
std::set<QString>& drawingGloryIds() {
    static Immortal<LoginState<std::set<QString>>> ids;
    return **ids;
}

/// The number that leads the reply, if it leads with one.
std::optional<qint64> leadingInteger(const QString& text) {
    // " 12 left" gives 12 and "-3" gives -3, while "error 5" and an empty text give nothing.
    static const QRegularExpression leading(R"(^\s*([+-]?\d+))");
    const auto match = leading.match(text);
    return match.hasMatch() ? std::optional(match.captured(1).toLongLong()) : std::nullopt;
}

} // namespace

bool GloryItemChildrenBtn::isClaiming(const QString& id) {
    return drawingGloryIds().contains(id);
}

void GloryItemChildrenBtn::setGloryData(const Ref<GloryVO>& gloryVO, double width, double height) {
    _gloryData = gloryVO;
    setSize(width, height);
    setMinWidth(width);
    setMinHeight(height);
    // Makes sure that the label and the button exist, as the next lines use them.
    validate();
    _careerName->wrapAt(width - layoutScale(2 * NAME_INSET));
    _receiveRewordBtn->setMaxWidth(width);
    // The wrapping width changes after the validation above, so the cell has to be laid out once
    // more.
    invalidate(Invalid::Data);
}

void GloryItemChildrenBtn::initialize() {
    // Invisible, and stretched over the cell in draw. It lies lowest, and of the parts above it
    // the claim button alone takes touches, so a tap elsewhere in the cell lands here.
    touchQuad = add<Quad>(1, 1);
    touchQuad->setAlpha(0);
    _topLightImg = add<Image>("glory_light");
    _topLightImg->setTouchable(false);
    _careerIcon = add<Image>("icon_glory_locked");
    _careerIcon->setTouchable(false);
    _careerName = add<Label>();
    _careerName->setTouchable(false);
    _careerProgress = add<ProgressBar>(BAR_TRACK, BAR_FILL);
    _careerProgress->setRange(0, 1);
    _careerProgress->setPadding(layoutScale(BAR_PADDING));
    _careerProgress->setSize(layoutScale(BAR));
    _careerProgress->setTouchable(false);
    _receiveRewordBtn = add<DynamicHitAreaButton>(CLAIM_UP, CLAIM_DOWN);
    _receiveRewordBtn->setLabel(Localization::getText("ACTIVITY.ACTIVITY_BTN_GET_REWARD"),
                                textStyles().gloryCareerBtnUpFmt);
    _receiveRewordBtn->setLabelFormat(ButtonState::Down, textStyles().gloryCareerBtnDownFmt);
    _receiveRewordBtn->setPadding(layoutScale(paddingOf(CLAIM_MARGIN, 0)));
    _receiveRewordBtn->triggered.add({this, &GloryItemChildrenBtn::claim});
}

void GloryItemChildrenBtn::draw() {
    if (!_gloryData)
        return;
    const GloryVO& glory = *_gloryData;
    const double width = actualWidth();
    touchQuad->setSize(actualSize());

    _careerIcon->setTexture(assets().getTexture(glory.isLocked ? "icon_glory_locked" : "glory_" + glory.id));
    // Placed by its bottom edge: with the line at 82, an icon 70 high goes to 12.
    _careerIcon->setPosition(layoutCenter(0, width, _careerIcon->width()),
                             layoutScale(ICON_BOTTOM) - _careerIcon->height());
    _topLightImg->setVisible(!glory.isLocked);
    _topLightImg->setPosition(layoutCenter(0, width, _topLightImg->width()), 0);

    const QRectF textPart(0, layoutScale(TEXT_TOP), width, actualHeight() - layoutScale(TEXT_TOP));
    const bool claimable = glory.isClaimable();
    _receiveRewordBtn->setVisible(claimable);
    _careerName->setVisible(!claimable);
    _careerProgress->setVisible(!claimable && glory.hasProgress);
    // The button takes the place of the name and the bar, which need no layout while they are
    // hidden.
    if (claimable)
        return placeIn(*_receiveRewordBtn, textPart);

    _careerName->setFormat(glory.isLocked ? textStyles().gloryCareerDescDarkFmt
                                          : textStyles().gloryCareerDesclightFmt);
    _careerName->setText(glory.title);
    // Name and bar are centred as one block: in a text part 60 high, a name of 20 and a bar of 12
    // with its gap of 4 leave 24, so the name starts 12 down.
    const double barHeight = glory.hasProgress ? layoutScale(BAR_GAP) + _careerProgress->height() : 0;
    const double top =
        textPart.top() + offsetFor(Align::Center, textPart.height() - _careerName->height() - barHeight);
    _careerName->setPosition(layoutCenter(0, width, _careerName->width()), top);
    if (glory.hasProgress) {
        _careerProgress->setValue(glory.progress);
        _careerProgress->setPosition(layoutCenter(0, width, _careerProgress->width()),
                                     _careerName->bounds().bottom() + layoutScale(BAR_GAP));
    }
}

void GloryItemChildrenBtn::claim() {
    if (!_gloryData)
        return;
    JuhuaAndHintManager::showJuhua(*this);
    // Holds on to the record that was claimed, since the cell may have been given another one by
    // the time the answer comes.
    const Ref<GloryVO> glory = _gloryData;
    // The insertion reports false for an id that is already in the set, so a claim on its way is
    // not sent twice.
    if (drawingGloryIds().insert(glory->id).second) {
        const auto ended = [this, glory](const QString& text) { onClaimEnded(glory, text); };
        // An empty text has no leading number, so a failed request ends just as an unreadable
        // answer does.
        const auto failed = [this, glory] { onClaimEnded(glory, {}); };
        httpService().POST({{"mod", "user"}, {"act", "getUserAchiReward"}, {"cjid", glory->id}},
                           {this, ended}, {this, failed}, {this, failed});
    }
    invalidate(Invalid::Data);
}

void GloryItemChildrenBtn::onClaimEnded(const Ref<GloryVO>& glory, const QString& text) {
    JuhuaAndHintManager::clear(*this);
    // Taken out whatever the answer says; an id left in the set would keep claim from posting it
    // again.
    drawingGloryIds().erase(glory->id);
    const auto reward = leadingInteger(text);
    if (!reward)
        return Utils::badNetworkHandler();
    // A negative number is a refusal; zero and above count as success.
    if (*reward < 0)
        return Utils::showTopTipById("LOGIN.GLORY_REWARD_CLAIM_FAIL");
    // Written to the record, not to the cell, so it still holds when the cell has moved on to
    // another achievement.
    glory->hasClaimed = true;
    invalidate(Invalid::Data);
    Utils::showTopTipById("LOGIN.GLORY_REWARD_CLAIM_SUCCESS");
}

} // namespace cardora
