#pragma once

#include "platform/text/TextRenderer.h"
#include "util/text/TextStyleCatalogue.h"

#include <optional>

namespace cardora {

class Button;
class Label;

/// Holds the named text styles, adapted to the language, and picks the renderer that suits it.
/// Styles are values: a copy is a clone, and `withColor` and its kin make variants.
class TextFormatManager : public TextStyleCatalogue {
public:
    using OptionalFormat = std::optional<TextFormat>;

    /// Made at first use, which must come after the language file is loaded.
    static TextFormatManager& instance();

    explicit TextFormatManager(const TextSettings& settings);

    /// For numbers, titles and fixed texts.
    void tryUseBitmapFont(Label& label, const TextFormat& textFormat) const;
    void tryUseBitmapFont(Button& button, const TextFormat& textFormat,
                          const OptionalFormat& downTextFormat = {},
                          const OptionalFormat& disabledTextFormat = {}) const;

    /// For free text: names, chat, prices.
    void tryUseTextField(Label& label, const TextFormat& textFormat) const;
    void tryUseTextField(Button& button, const TextFormat& textFormat,
                         const OptionalFormat& downTextFormat = {},
                         const OptionalFormat& disabledTextFormat = {}) const;

    /// The style shrunk by the language's size-scale level.
    [[nodiscard]] TextFormat scaleFontSize(const TextFormat& value) const;

    [[nodiscard]] bool isRightToLeft() const { return textDirection == TEXT_DIRECTION_RTL; }

    /// The renderer of every label that is given none; null for an unknown render type.
    [[nodiscard]] TextRendererFactory defaultRendererFactory() const;

private:
    [[nodiscard]] TextRendererFactory fixedTextFactory() const;
    [[nodiscard]] TextRendererFactory freeTextFactory() const;
    [[nodiscard]] TextFormat formatFor(TextRendererFactory factory, const TextFormat& format) const;

    void equip(Label& label, TextRendererFactory factory, const TextFormat& format) const;
    void equip(Button& button, TextRendererFactory factory, const TextFormat& up, const OptionalFormat& down,
               const OptionalFormat& disabled) const;
    void alignForRightToLeft();
};

/// `make<Label>(text, textStyles().smallLightTextFormat)`
[[nodiscard]] TextFormatManager& textStyles();

} // namespace cardora
