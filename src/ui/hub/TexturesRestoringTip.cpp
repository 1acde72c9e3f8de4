/*
 * Covers the stage with a white sheet and a line of text until onTexturesRestored() is called or
 * the time runs out. Both ends run through that one method, and show() calls it first to clear
 * what is left of an earlier sheet.
 */
#include "ui/hub/TexturesRestoringTip.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr double FONT_SIZE = 36;
/// In screen pixels, whatever the layout's scale.
constexpr QSizeF TEXT_BOX{600, 60};
// The limit for a sheet that nobody takes away sooner.
constexpr auto LONGEST = 5s;
} // namespace

// Each sheet has its own time, so a second one is not cut short by the first one's.
void TexturesRestoringTip::show() {
    onTexturesRestored();
    _texturesRestoringTipBg = make<Quad>(stageWidth(), stageHeight(), WHITE);
    stage().overlay().addChild(_texturesRestoringTipBg);

    // A copy, so the size and colour set below do not reach the shared style.
    TextFormat format = textStyles().smallLightTextFormat.aligned(TextAlign::Center);
    format.size = layoutScale(FONT_SIZE);
    format.color = 0x000000;
    const auto text = make<Label>(Localization::getText("COMMON.WAIT_TO_RETURN_GAME"), format);
    text->setSize(TEXT_BOX);
    text->setVerticalAlign(Align::Center);
    text->setPosition(layoutCenter(0, stageWidth(), TEXT_BOX.width()),
                      layoutCenter(0, stageHeight(), TEXT_BOX.height()));
    // Added after the sheet, so that it lies above it.
    stage().overlay().addChild(text);
    _stageText = text;
    _timeout = forTheRun::setTimeout(LONGEST, {this, &TexturesRestoringTip::onTexturesRestored});
}

void TexturesRestoringTip::onTexturesRestored() {
    // Without this, the timer of a sheet taken away early could cut the next one short.
    _timeout.cancel();
    if (_texturesRestoringTipBg)
        std::exchange(_texturesRestoringTipBg, nullptr)->dispose();
    if (_stageText)
        std::exchange(_stageText, nullptr)->dispose();
}

} // namespace cardora
