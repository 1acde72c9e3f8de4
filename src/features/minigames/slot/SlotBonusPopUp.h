#pragma once

#include "domain/Card.h"
#include "ui/popups/DefaultPopUp.h"

#include <QStringList>

namespace cardora {

class Label;
class PokerCard;
class SettingCheck;

/// The slot machine's pay table: what each hand pays, as a multiple of the bet, and the day's lucky cards.
/// Its check box stops the win tips that a closed drawer shows.
class SlotBonusPopUp : public DefaultPopUp {
public:
    static constexpr int ROWS = 9;
    /// From the royal flush down to a pair.
    static constexpr std::array<int, ROWS> MULTIPLES{10000, 1000, 200, 80, 20, 10, 5, 3, 1};

    SlotBonusPopUp();

    void setLuckyPoker(const QStringList& cards);
    void setLuckyTimes(int times);

    [[nodiscard]] const std::vector<Ref<PokerCard>>& luckyCards() const { return _luckyCards; }

    /// The card that the lucky card of that place stands for: diamond, club, heart, spade, then diamonds.
    [[nodiscard]] static Card luckyCard(int place, const QString& value);

protected:
    void initialize() override;
    void layOutFrame() override;
    void draw() override;

private:
    void setLuckyPokers();
    [[nodiscard]] QString tip1Text() const;

    Ref<Label> _title;
    Ref<Label> _slotHelp;
    std::vector<Ref<Label>> _cardTypeLabelV;
    std::vector<Ref<Label>> _oddsLabelV;
    Ref<Label> _systemTip1;
    Ref<Label> _systemTip2;
    Ref<SettingCheck> _check;
    Ref<Sprite> _labelSprite;
    std::vector<Ref<PokerCard>> _luckyCards;

    QStringList _luckyPoker;
    int _luckyTimes = 0;
};

} // namespace cardora
