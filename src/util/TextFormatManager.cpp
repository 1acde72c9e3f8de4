/*
 * Adapts the inherited text styles to the language's settings and fits labels and buttons with a
 * renderer and a matching format. The constructor works on styles the base class has already
 * filled in: it shrinks the dialog formats, then realigns some for right-to-left text. Later calls
 * choose a renderer factory by render type, and equip applies it together with the format
 * converted for it. Sizes are stored multiplied by the layout scale, so size rules first divide by
 * it.
 */
#include "util/TextFormatManager.h"

#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "platform/core/Immortal.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "util/text/TextSettings.h"

namespace cardora {

namespace {

// In design pixels, before the layout scale. It is a floor for styles of every level, even those
// that lose nothing.
constexpr double SMALLEST_DESIGN_SIZE = 16;
// Marks a level's last row in SHRINKAGES; a level without a row ending here would leave larger
// sizes unshrunk.
constexpr double PROPORTIONAL_ABOVE = 32;
constexpr double WHEEL_RULE_LEADING = 8;

/// At a size-scale level, design sizes up to `upTo` lose `loss` pixels.
struct Shrinkage {
    int level;
    double upTo;
    double loss;
};

// Within a level the rows must ascend by upTo, since the first that fits wins: at level 2, size 24
// passes over the 22 row and loses 2.
constexpr Shrinkage SHRINKAGES[] = {
    {2, 22, 1}, {2, 28, 2}, {2, 32, 3}, {3, 22, 2}, {3, 26, 3}, {3, 30, 4}, {3, 32, 5},
};

// Larger sizes shrink in the proportion of the table's last row for the level.
double shrunk(double size, int level) {
    for (const Shrinkage& row : SHRINKAGES) {
        if (row.level == level && size <= row.upTo)
            return size - row.loss;
        // At level 2, size 40 becomes 40 * 29 / 32 = 36.25, rounded to 36; at level 3 it becomes
        // 34.
        if (row.level == level && row.upTo == PROPORTIONAL_ABOVE)
            return std::round(size * (row.upTo - row.loss) / row.upTo);
    }
    // Levels without rows keep their sizes.
    return size;
}

// Read once, when the shared instance is made; that instance does not follow later changes of
// these settings.
TextSettings currentSettings() {
    return TextSettings::read(&Localization::findText, runtimeInfo().isAndroid(),
                              runtimeInfo().layoutScale());
}

} // namespace

TextFormatManager& TextFormatManager::instance() {
    static Immortal<TextFormatManager> manager([] { return TextFormatManager(currentSettings()); });
    return *manager;
}

TextFormatManager::TextFormatManager(const TextSettings& settings) : TextStyleCatalogue(settings) {
    // These three are already shrunk from here on. Passing one to scaleFontSize again would shrink
    // it twice: at level 2 a design size of 24 becomes 22, then 21.
    for (TextFormat* format : {&dialogContentTextFormat, &dialogConfirmTextFormat, &dialogCancelTextFormat})
        *format = scaleFontSize(*format);
    if (isRightToLeft())
        alignForRightToLeft();
    if (textRenderType == TEXT_RENDER_TYPE_TEXTFIELD)
        activityWheelRuleContentFmt.leading = WHEEL_RULE_LEADING * scale;
}

void TextFormatManager::alignForRightToLeft() {
    for (TextFormat* format :
         {&activityWheelRewardHistoryFmt, &lottoRewardMoneyFmt, &bankgameassetlabelFmt, &taskDescribeFmt,
          &taskDescribeSPFmt, &activityNewestRuleFmt, &activityNewestDateFmt, &DollCollectRuleDescFmt,
          &helpPopUpAnswerLabelFmt, &smallLightTextFormat, &middleLightTextFormat,
          &ratingSystemPageContentLightFmt, &ratingSystemPageContentFmt,
          &friendPageInviteFriendRewardPromptLabelTextFmt, &rewardCodeDescribeTF, &promptUpdatePopUpLabelFmt})
        format->align = TextAlign::Right;
    // The wheel rules are centred, unlike the styles above.
    activityWheelRuleContentFmt.align = TextAlign::Center;
}

void TextFormatManager::tryUseBitmapFont(Label& label, const TextFormat& textFormat) const {
    equip(label, fixedTextFactory(), textFormat);
}

void TextFormatManager::tryUseBitmapFont(Button& button, const TextFormat& textFormat,
                                         const OptionalFormat& downTextFormat,
                                         const OptionalFormat& disabledTextFormat) const {
    equip(button, fixedTextFactory(), textFormat, downTextFormat, disabledTextFormat);
}

void TextFormatManager::tryUseTextField(Label& label, const TextFormat& textFormat) const {
    equip(label, freeTextFactory(), textFormat);
}

void TextFormatManager::tryUseTextField(Button& button, const TextFormat& textFormat,
                                        const OptionalFormat& downTextFormat,
                                        const OptionalFormat& disabledTextFormat) const {
    equip(button, freeTextFactory(), textFormat, downTextFormat, disabledTextFormat);
}

TextFormat TextFormatManager::scaleFontSize(const TextFormat& value) const {
    // With a scale of 2 and level 2, a size of 48 is 24 by design, shrinks to 22 and returns as
    // 44. Comparing the scaled 48 with the table would pick the wrong row.
    const double designSize = shrunk(value.size / scale, fontSizeScaleLevel);
    return value.withSize(std::max(designSize, SMALLEST_DESIGN_SIZE) * scale);
}

// Bitmap fonts take precedence. The null for an unknown type has to be tested here, because
// freeTextFactory would answer with the plain text field.
TextRendererFactory TextFormatManager::defaultRendererFactory() const {
    if (drawsWithBitmapFonts())
        return bitmapFontTextRenderFactory;
    const bool known =
        textRenderType == TEXT_RENDER_TYPE_TEXTFIELD || textRenderType == TEXT_RENDER_TYPE_RICH;
    return known ? freeTextFactory() : nullptr;
}

// Every type but the rich one gets bitmap fonts for fixed texts, the text field type included.
TextRendererFactory TextFormatManager::fixedTextFactory() const {
    return textRenderType == TEXT_RENDER_TYPE_RICH ? RichTextFieldTextRenderFactory
                                                   : bitmapFontTextRenderFactory;
}

// The combined type splits its work: rich text here, bitmap fonts in fixedTextFactory.
TextRendererFactory TextFormatManager::freeTextFactory() const {
    const bool rich =
        textRenderType == TEXT_RENDER_TYPE_RICH || textRenderType == TEXT_RENDER_TYPE_BITMAP_AND_RICH;
    return rich ? RichTextFieldTextRenderFactory : textFieldTextRenderFactory;
}

// A bitmap renderer needs the bitmap form of a style, and both other renderers share the text
// form, so factory and format must always be chosen as a pair.
TextFormat TextFormatManager::formatFor(TextRendererFactory factory, const TextFormat& format) const {
    return factory == bitmapFontTextRenderFactory ? toBitmapFont(format) : toTextFormat(format);
}

void TextFormatManager::equip(Label& label, TextRendererFactory factory, const TextFormat& format) const {
    label.setRendererFactory(factory);
    label.setFormat(formatFor(factory, format));
}

void TextFormatManager::equip(Button& button, TextRendererFactory factory, const TextFormat& up,
                              const OptionalFormat& down, const OptionalFormat& disabled) const {
    button.labelView().setRendererFactory(factory);
    button.setLabelFormat(formatFor(factory, up));
    // The up format also serves as the button's general one; a state without a format of its own
    // is given none here.
    if (down)
        button.setLabelFormat(ButtonState::Down, formatFor(factory, *down));
    if (disabled)
        button.setLabelFormat(ButtonState::Disabled, formatFor(factory, *disabled));
}

TextFormatManager& textStyles() {
    return TextFormatManager::instance();
}

} // namespace cardora
