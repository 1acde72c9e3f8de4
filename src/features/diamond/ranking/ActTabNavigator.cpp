/*
 * Passes the diamond pictures to the common tab bar, with the highlight 5 design pixels down and
 * the labels not raised.
 */
#include "features/diamond/ranking/ActTabNavigator.h"

#include "ui/SlicedSkin.h"

namespace cardora {

namespace {

constexpr SlicedSkin BACKGROUND{"act-common-diamond-rank-tab-background", 24, 16};
constexpr SlicedSkin OVERLAY{"act-common-diamond-rank-tab1", 22, 16};
constexpr double OVERLAY_TOP = 5;

} // namespace

ActTabNavigator::ActTabNavigator(double ownerWidth, const QStringList& texts)
    : ActCommonTabNavigator(ownerWidth, BACKGROUND, OVERLAY, texts, OVERLAY_TOP, 0) {}

} // namespace cardora
