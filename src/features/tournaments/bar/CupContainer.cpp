/*
 * Lays out a prize text as a line with the total and a row of cups with their counts. The cup
 * pictures are made in the constructor but join the display in productContainer(), which also
 * starts a glint on the cups whose count is not zero.
 */
#include "features/tournaments/bar/CupContainer.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/core/Value.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "ui/effects/VXAnimation.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr const char* CUP_PICTURES[CupContainer::CUPS] = {"match_cupOne-icon", "match_cupTwo-icon",
                                                          "match_cupThree-icon"};
constexpr double CUP_PITCH_GAP = 78;
constexpr double CUP_TOP = 26;
constexpr double COUNT_TOP = 50;
constexpr double LABEL_OPACITY = 0.7;
constexpr int GLINT_FPS = 8;
constexpr Duration GLINT_STAGGER = 800ms;

} // namespace

CupContainer::CupContainer() {
    for (const char* picture : CUP_PICTURES)
        _cups.push_back(make<Image>(picture));
    setTouchable(false);
}

void CupContainer::productContainer(const QString& prize) {
    if (prize.isEmpty())
        return;
    const QStringList parts = prize.split(',');
    const auto total = add<Label>(Localization::getText("MATCH.MATCH_TOTALENTRIES", parts.value(0)),
                                  textStyles().newTotalentriesFmt);
    total->setAlpha(LABEL_OPACITY);

    // The first part is the total, so cup n reads part n + 1. "12,3,0,1" shows x3, x0 and x1;
    // "12,3" shows one cup, and "12" none.
    for (int cup = 0; cup < std::min<int>(CUPS, parts.size() - 1); ++cup) {
        const QString count = parts[cup + 1];
        const auto& image = _cups[cup];
        // With pictures 40 wide and a scaled gap of 78, the cups start at 0, 118 and 236.
        const double left = cup * (image->width() + layoutScale(CUP_PITCH_GAP));
        addChild(image);
        image->setPosition(left, layoutScale(CUP_TOP));
        const auto label = add<Label>("x" + count, textStyles().newBottomCupLabelFmy);
        label->setAlpha(LABEL_OPACITY);
        label->setPosition(left + image->width(), layoutScale(COUNT_TOP));

        if (Value(count).toNumber() != 0) {
            auto glint = make<VXAnimation>("4003", "cup", this, label->position());
            // The delay grows by cup: 800 ms for the first, 1600 for the second, 2400 for the
            // third. A cup without a glint keeps its slot in that sequence.
            glint->showMovieClip(GLINT_FPS, false, GLINT_STAGGER * (cup + 1));
            _glints.push_back(std::move(glint));
        }
    }
}

} // namespace cardora
