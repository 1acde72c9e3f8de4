#include "features/login/screen/LoginButton.h"

#include "domain/ScreenNames.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/widgets/Label.h"
#include "ui/effects/VXAnimation.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double ICON_LEFT = 22;
constexpr double ICON_GAP = 38;
constexpr double TEXT_LEFT = 104;
constexpr double CAPTION_RISE = 13;
constexpr double SECOND_LINE_TOP = 43;
constexpr double SECOND_LINE_MARGIN = 38;
constexpr double SECOND_LINE_ALPHA = 0.7;

constexpr char GLOW_EFFECT[] = "eff_0004";
constexpr int GLOW_FPS = 8;

const TextFormat& captionFormat() {
    return Localization::isArabic() ? textStyles().newLoginPage_normalLabelFmt_ar
                                    : textStyles().newLoginPage_normalLabelFmt;
}

} // namespace

LoginButton::LoginButton(const Look& look, const QString& lastAccount)
    : Button(look.skin, QString(look.skin) + "-down"), _look(look) {
    setSize(skin().naturalSize());
    setLabel(Localization::getText(look.captionId), captionFormat());
    setContentAlign(Align::Start);
    setPadding({layoutScale(look.icon ? ICON_LEFT : TEXT_LEFT), 0, 0, 0});
    setGap(layoutScale(ICON_GAP));
    if (look.icon)
        setIcon(look.icon);
    if (!lastAccount.isEmpty())
        addSecondLine(lastAccount);
}

void LoginButton::addSecondLine(const QString& text) {
    const auto line = add<Label>(text, textStyles().newLoginPage_LittleLabelFmt);
    line->setAlpha(SECOND_LINE_ALPHA);
    line->setPosition(layoutScale(TEXT_LEFT, SECOND_LINE_TOP));
    line->setWidth(actualWidth() - layoutScale(TEXT_LEFT + SECOND_LINE_MARGIN));
    setLabelOffset(layoutScale(0, -CAPTION_RISE));
}

void LoginButton::flash() {
    if (!_glow) {
        _glow = make<VXAnimation>(GLOW_EFFECT, GLOW_EFFECT, this, layoutScale(_look.glowOffset),
                                  EffectType::Timeline, ScreenNames::LOGIN_PAGE);
        _glow->setLinkage(_look.glowLinkage);
    }
    _glow->showMovieClip(GLOW_FPS, false, _look.glowDelay);
}

void LoginButton::stopFlashing() {
    if (_glow)
        _glow->stopMC(false);
}

} // namespace cardora
