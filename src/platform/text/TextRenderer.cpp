/*
 * Chooses how a text is laid out and shortens one that exceeds its room. The renderers differ only
 * in `layOut`; `layOutWithin` calls it for every trial cut, so a cut is measured just as it will
 * be painted.
 */
#include "platform/text/TextRenderer.h"

#include "platform/text/BitmapFont.h"
#include "platform/text/BitmapTextLayout.h"
#include "platform/text/Graphemes.h"
#include "platform/text/SystemTextLayout.h"

#include <algorithm>

namespace cardora {

namespace {

constexpr auto CUT_MARK = "..";

class TextFieldTextRenderer final : public TextRenderer {
    Ref<const TextLayout> layOut(const StyledText& text, double wrapWidth) const override {
        return make<SystemTextLayout>(text, wrapWidth);
    }
};

class RichTextFieldTextRenderer final : public TextRenderer {
    Ref<const TextLayout> layOut(const StyledText& text, double wrapWidth) const override {
        return make<SystemTextLayout>(text, wrapWidth, Qt::RightToLeft);
    }
};

class BitmapFontTextRenderer final : public TextRenderer {
    Ref<const TextLayout> layOut(const StyledText& text, double wrapWidth) const override {
        const auto font = text.format().isBitmap() ? BitmapFont::find(text.format().font) : nullptr;
        if (!font)
            return make<SystemTextLayout>(text, wrapWidth);
        // This is decided anew for each trial cut, so a text cut before the character that the
        // font lacks can return to the bitmap font.
        if (!font->covers(text.text()))
            return make<SystemTextLayout>(text, wrapWidth, *font);
        return make<BitmapTextLayout>(text, wrapWidth, font);
    }
};

} // namespace

Ref<const TextLayout> TextRenderer::layOutWithin(const StyledText& text, double wrapWidth, double maxWidth,
                                                 int maxLines) const {
    const auto fits = [&](const TextLayout& layout) {
        // A layout's width is already rounded up, so the limit is too: a line of 100.3 fits into
        // 100.5, as both count as 101.
        return layout.lineCount() <= maxLines && layout.size().width() <= std::ceil(maxWidth);
    };
    auto whole = layOut(text, wrapWidth);
    if (text.length() == 0 || fits(*whole))
        return whole;

    const auto cutAt = [&](int length) { return layOut(text.cut(length, CUT_MARK), wrapWidth); };
    const auto cuts = Graphemes::boundaries(text.text());
    // Bisecting takes it that once a cut is too long, all longer ones are. The search skips
    // boundary 0, so there is always one before `tooLong`: if cuts 1 and 2 fit and 3 does not, the
    // text is cut at 2. If none fits, the mark stands alone, even where it is too wide itself.
    const auto tooLong =
        std::partition_point(cuts.begin() + 1, cuts.end(), [&](int length) { return fits(*cutAt(length)); });
    return cutAt(*(tooLong - 1));
}

Ref<TextRenderer> textFieldTextRenderFactory() {
    return make<TextFieldTextRenderer>();
}

Ref<TextRenderer> bitmapFontTextRenderFactory() {
    return make<BitmapFontTextRenderer>();
}

Ref<TextRenderer> RichTextFieldTextRenderFactory() {
    return make<RichTextFieldTextRenderer>();
}

} // namespace cardora
