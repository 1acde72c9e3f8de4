/*
 * Draws one row of the winners list: photo, name and money from the left, the cards at the right
 * edge and a dividing line at the bottom. The parts are made once and refilled when the row is
 * handed another record. The row size is shared by all rows and has to be set through init before
 * a row is initialized.
 */
#include "features/minigames/lotto/LottoRewardItemRender.h"

#include "domain/Amount.h"
#include "domain/games/SuperLottoVO.h"
#include "features/tabletop/cards/CardType.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "ui/photos/PhotoLoader.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double EDGE = 16;
constexpr double PHOTO = 50;
constexpr double CARD_SCALE = 0.5;
constexpr double CARD_GAP = -12;
constexpr auto DEFAULT_PHOTO = "room-default-male-photo";

} // namespace

void LottoRewardItemRender::init(double width, double height) {
    _rowSize = QSizeF(width, height);
}

void LottoRewardItemRender::initialize() {
    ItemRenderer::initialize();
    setSize(_rowSize);
    _photo = add<PhotoLoader>(layoutScale(PHOTO), layoutScale(PHOTO));
    _photo->setData(assets().getTexture(DEFAULT_PHOTO));
    _cards = add<CardType>(CARD_SCALE, layoutScale(CARD_GAP));
    _name = add<Label>();
    textStyles().tryUseTextField(*_name, textStyles().lottoListNameTextFmt);
    _money = add<Label>(QString(), textStyles().lottoListMoneyTextFmt);
    const auto line = add<Image>("lotto-reward-split-line");
    line->setWidth(width());
    line->setY(height() - line->height());
    // None of the parts takes touches itself, which leaves them to the row and the list around it.
    for (const auto& part : std::initializer_list<Ref<DisplayObject>>{_photo, _cards, _name, _money, line})
        part->setTouchable(false);
}

void LottoRewardItemRender::draw() {
    // The row is refilled only when it gets a different record. Changing a record that is already
    // shown does not refresh the row; it needs a new object.
    if (isInvalid(Invalid::Data) && data() != _shown) {
        _shown = data();
        // A row without a record is hidden, and its old contents stay in place unseen.
        setVisible(_shown != nullptr);
        if (_shown) {
            showPhoto(*_shown);
            // A value that is not a valid card becomes NO_CARD, so the hand keeps its full number
            // of places.
            std::array<Card, CardType::COUNT> cards{};
            for (std::size_t i = 0; i < cards.size(); ++i)
                cards[i] = Cards::isValid(_shown->cards[i]) ? _shown->cards[i] : NO_CARD;
            _cards->setCards(cards);
            _money->setText(Localization::getText("LOTTO.REWARD_LIST_MONEY",
                                                  Localization::getText("COMMON.CURRENCY_LABEL") +
                                                      Amount(_shown->money).text()));
            layOut();
        }
    }
    ItemRenderer::draw();
}

// The photo is requested under a key made of the user's id and a suffix, so id 7 gives "7_50". The
// default picture goes along with the request.
void LottoRewardItemRender::showPhoto(const SuperLottoVO& winner) {
    _photo->loadRowPhoto({QString("%1_50").arg(winner.uid), winner.photoUrl},
                         assets().getTexture(DEFAULT_PHOTO));
}

// Works from the outside in: the photo at the left, the cards at the right, then the name in the
// space between them.
void LottoRewardItemRender::layOut() {
    const double edge = layoutScale(EDGE);
    _photo->setPosition(edge, layoutCenter(0, height(), _photo->height()));
    // The cards are placed by their own width, which has to be current first.
    _cards->validate();
    _cards->setPosition(width() - edge - _cards->width(), layoutCenter(0, height(), _cards->height()));
    const double textLeft = edge + _photo->width() + edge;
    // The name gets what is left between the photo and the cards, less one edge, and is shortened
    // to fit. It needs the cards' final position.
    Formatter::spliceSingleLineLongString(_shown->userName, _cards->x() - edge - textLeft, *_name);
    // The free height is split into five parts: two above the name, one between the texts and two
    // below. In a row 88 high with texts of 28 and 20, the gap is 8, the name stands at 16 and the
    // money at 52, which leaves 16 below.
    const double gap = (height() - _name->height() - _money->height()) / 5;
    _name->setPosition(textLeft, 2 * gap);
    _money->setPosition(textLeft, _name->y() + _name->height() + gap);
}

QString LottoRewardItemRender::nickname() const {
    return _name ? _name->text() : QString();
}

} // namespace cardora
