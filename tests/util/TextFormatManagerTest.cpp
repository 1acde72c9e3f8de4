/*
 * Checks how a language's text settings are read and how TextFormatManager turns them into sizes,
 * styles and text renderers. The first test feeds TextSettings::read from a table; the others
 * build the settings directly and hand them to a manager. The styles are ready once the manager is
 * constructed, so the tests read them without a further call.
 */
#include "util/TextFormatManager.h"

#include "platform/widgets/Label.h"
#include "util/text/TextSettings.h"

#include <gtest/gtest.h>

namespace cardora {

namespace {

// Drops the key's part before the first dot, so tables list bare names. A name that is not listed
// gives nullopt, which differs from a listed name without text.
TextSettings settingsOf(const QHash<QString, QString>& texts, bool isAndroid = true) {
    const auto lookup = [&](const QString& key) {
        const QString name = key.section('.', 1);
        return texts.contains(name) ? std::optional(texts[name]) : std::nullopt;
    };
    return TextSettings::read(lookup, isAndroid, 1);
}

} // namespace

TEST(TextFormatManagerTest, ReadsTheLanguagesSettings) {
    EXPECT_EQ(settingsOf({}).renderType, 0);
    // Spaces around the number are ignored and its fraction is cut off, not rounded: 3.7 gives 3.
    EXPECT_EQ(settingsOf({{"TEXT_RENDER_TYPE", " 3.7 "}}).renderType, 3);
    // A general type that is present shuts out the platform's key: the Android 2 is not used.
    EXPECT_EQ(settingsOf({{"TEXT_RENDER_TYPE", ""}, {"TEXT_RENDER_TYPE_ANDROID", "2"}}).renderType, 0);

    const QHash<QString, QString> texts{{"TEXT_RENDER_TYPE_ANDROID", "2"},
                                        {"TEXT_RENDER_TYPE_IOS", "1"},
                                        {"TEXT_FONT_NAME_KEYS", "Noto , , Roboto"}};
    const QStringList installed{"Roboto", "NotoSansThai"};
    EXPECT_EQ(settingsOf(texts).renderType, 2);
    // The order of the keys decides, not that of the installed fonts: Noto comes first and matches
    // as a part of NotoSansThai, although Roboto is installed and listed earlier.
    EXPECT_EQ(settingsOf(texts).deviceFont(installed), "NotoSansThai");
    EXPECT_EQ(settingsOf(texts, false).renderType, 1);
    EXPECT_EQ(settingsOf(texts, false).deviceFont(installed), "");
}

TEST(TextFormatManagerTest, ShrinksSizesByLevel) {
    const struct {
        int level;
        std::vector<std::pair<double, double>> sizes;
    } cases[] = {
        {0, {{12, 16}, {48, 48}}},
        {2, {{20, 19}, {24, 22}, {28, 26}, {32, 29}, {36, 33}, {48, 44}}},
        {3, {{16, 16}, {22, 20}, {23, 20}, {26, 23}, {28, 24}, {30, 26}, {32, 27}, {36, 30}, {48, 41}}},
    };
    for (const auto& [level, sizes] : cases) {
        const TextFormatManager manager({.scale = 1.5, .sizeScaleLevel = level});
        // Sizes are given before scaling, so at level 2 the pair {20, 19} sends in 30 and expects
        // 28.5. Neighbouring sizes may meet: at level 3 both 22 and 23 become 20.
        for (const auto& [before, after] : sizes)
            EXPECT_EQ(manager.scaleFontSize({.size = before * 1.5}).size, after * 1.5)
                << level << ": " << before;
    }
}

TEST(TextFormatManagerTest, AdaptsTheStylesAtCreation) {
    const TextFormatManager bitmap({.scale = 0.625, .renderType = 1, .direction = "RTL"});
    EXPECT_EQ(bitmap.newerTipTextFormat.size, 13);
    // Scaled sizes may keep a fraction: 12.5 is 20 times 0.625.
    EXPECT_EQ(bitmap.tinyDarkTextFormat.size, 12.5);
    EXPECT_EQ(bitmap.smallUILightTextFormat, TextFormat::bitmap(SUB_MENU_TITLE_FMT, 15, 0xF5F5F5));
    EXPECT_EQ(bitmap.smallLightTextFormat.align, TextAlign::Left);

    const TextFormatManager native({.renderType = 0, .sizeScaleLevel = 3, .direction = "rtl"});
    EXPECT_TRUE(native.smallUILightTextFormat.bold);
    EXPECT_EQ(native.newLoginPage_timeLabelFmt.font, NUMBER_FONT);
    EXPECT_EQ(native.dialogConfirmTextFormat.size, 27);
    EXPECT_EQ(native.smallLightTextFormat.align, TextAlign::Right);
    EXPECT_EQ(native.activityWheelRuleContentFmt.leading, 8);
}

TEST(TextFormatManagerTest, PicksRenderersByRenderType) {
    const TextRendererFactory field = textFieldTextRenderFactory;
    const TextRendererFactory bitmap = bitmapFontTextRenderFactory;
    const TextRendererFactory rich = RichTextFieldTextRenderFactory;
    const struct {
        int type;
        TextRendererFactory standard, fixedText, freeText;
    } cases[] = {{0, field, bitmap, field},
                 {1, bitmap, bitmap, field},
                 {2, rich, rich, rich},
                 {3, bitmap, bitmap, rich},
                 {7, nullptr, bitmap, field}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.type);
        const TextFormatManager manager({.renderType = each.type});
        EXPECT_EQ(manager.defaultRendererFactory(), each.standard);

        const auto label = make<Label>();
        manager.tryUseBitmapFont(*label, manager.titleTextFormat);
        EXPECT_EQ(label->rendererFactory(), each.fixedText);
        // The format has to change along with the renderer: it is a bitmap format exactly when the
        // bitmap renderer was chosen.
        EXPECT_EQ(label->format().isBitmap(), each.fixedText == bitmap);
        // Works on the same label, so the second choice has to replace the renderer and the font
        // left by the first.
        manager.tryUseTextField(*label, manager.titleTextFormat);
        EXPECT_EQ(label->rendererFactory(), each.freeText);
        EXPECT_EQ(label->format().font, manager.fontNames);
    }
}

} // namespace cardora
