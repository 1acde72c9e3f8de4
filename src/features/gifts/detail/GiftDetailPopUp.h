#pragma once

#include "ui/popups/DefaultPopUp.h"

#include <optional>

namespace cardora {

class GiftItemRenderer;
class Image;
struct GiftVO;

/// Who a gift in the shop would be for, as the shop was opened.
struct GiftReceiver {
    bool isInRoom = false;
    /// 0 for the player.
    int userId = 0;
    int seatId = -1;
    QString userNick;
};

/// The frame that the four gift pop-ups share: the gift's picture, name, price and lifetime, and up to two
/// buttons whose labels, given by the opener, say what they do. A press only announces the action; the gift
/// module carries it out and closes the shop.
class GiftDetailPopUp : public DefaultPopUp {
public:
    void setReceiver(const GiftReceiver& receiver);
    void setGiftVO(const Ref<GiftVO>& gift);
    /// An empty label hides its button.
    void setButtonLabels(const QString& blueButtonLabel, const QString& greenButtonLabel);

protected:
    /// How a kind of pop-up differs from the shop's own.
    struct Style {
        bool titleForPurchase = false;
        bool slimButtons = true;
        bool namesFromShelves = false;
        bool sells = true;
    };

    explicit GiftDetailPopUp(Style style);

    void initialize() override;

    /// The lifetime of an owned gift, or what selling it brings; `catalogued` is the catalogue's entry of
    /// that id with a price in chips or in the maker's currency, if there is one.
    virtual void showOwnedLifetime(const GiftVO& gift, const GiftVO* catalogued) = 0;

    void showForever();
    void showDaysLeft(const GiftVO& gift);

    Ref<Label> expiredDays;
    Ref<Label> giftSalePrice;

private:
    void refresh();
    void showShopGift(const GiftVO& gift);
    /// What a gift for the whole table costs, shown beside its button: a gift for each player seated now.
    void showTableTotal(const GiftVO& gift);
    void showOwnedGift(const GiftVO& gift);
    [[nodiscard]] Ref<GiftVO> catalogued(const QString& id) const;
    void layOut();
    void layOutButtons();
    void onPress(const QString& label);

    Style _style;
    bool _isBuilt = false;
    GiftReceiver _receiver;
    Ref<GiftVO> _gift;
    QString _blueLabel;
    QString _greenLabel;

    Ref<Label> _toUserNick;
    Ref<GiftItemRenderer> _giftItem;
    Ref<Label> _giftName;
    Ref<Image> _iconChip;
    Ref<Image> _iconMirrun;
    Ref<Label> _priceOrDesc;
    Ref<Label> _tableTotal;
    Ref<Button> _buttonBlue;
    Ref<Button> _buttonGreen;
};

} // namespace cardora
