#pragma once

#include "ui/tabs/SteerableTabBar.h"

namespace cardora {

class SlicedSkin;

/// The text tabs of the golden-key ranking, over a strip and a highlight that its owner hands in. Three tabs
/// would fill the owner's width; two fill two thirds of it.
class ActCommonTabNavigator : public SteerableTabBar {
public:
    /// `ownerWidth` is in screen pixels.
    ActCommonTabNavigator(double ownerWidth, const SlicedSkin& background, const SlicedSkin& overlay,
                          const QStringList& texts = {});

    void setBtnText(const QStringList& textArr) override;

protected:
    /// `overlayTop` and `labelRise` in design pixels.
    ActCommonTabNavigator(double ownerWidth, const SlicedSkin& background, const SlicedSkin& overlay,
                          const QStringList& texts, double overlayTop, double labelRise);

    void initialize() override;
    void styleTab(Button& tab, bool isChosen) const override;

private:
    double _tabWidth;
    double _labelRise;
    QStringList _texts;
};

} // namespace cardora
