#pragma once

#include "platform/core/Value.h"
#include "platform/widgets/PopUp.h"
#include "ui/SlicedSkin.h"

#include <array>

namespace cardora {

class Button;
class Image;
class ImageBatch;
class Label;
class LotteryLightBorder;
class LotteryTicketCellDark;
class LotteryWinnersColumn;
class LotteryTicketScratchItemDark;
class LotteryTicketWinningItemDark;
class RenderTexture;
class Touch;

/// The scratch ticket: the server deals a ticket of eight numbered cells and two winning numbers under a
/// cover, which the player wipes off; a ticket wins when the cell holding a winning number and that winning
/// number are uncovered, and loses when all ten are. The server counts the tickets, sells them and pays.
class LotteryTicketPopupPage : public PopUp {
public:
    static constexpr QSizeF SIZE{770, 480};
    static constexpr int SCRATCH_CELLS = 8;
    static constexpr int WINNING_CELLS = 2;
    /// The reach of the finger, in design pixels.
    static constexpr double BRUSH_RADIUS = 30;
    /// Under this flag the prize labels and the count label are measured and placed again.
    static constexpr Invalid INVALIDATION_FLAG_REWARD = Invalid::Data;

    /// The cells' backgrounds, dark and while they blink.
    static constexpr SlicedSkin darkBgScale9Textures{"lotter-ticket-scratch-dark-bg", {14, 14, 4, 4}};
    static constexpr SlicedSkin lightBgScale9Textures{"lotter-ticket-scratch-light-bg", {14, 14, 4, 4}};

    LotteryTicketPopupPage();
    ~LotteryTicketPopupPage() override;

    void show();
    /// Folds the winners list if it is open, and closes otherwise.
    void hide();
    void dismiss() override { hide(); }
    void closeHide();
    /// Finishes a winning ticket once both its matching cells are uncovered.
    void successStatus();

    /// The stamps that a move of that many screen pixels draws.
    [[nodiscard]] static int stampsFor(double distance, double brushRadius);

    [[nodiscard]] int lotteryNum() const { return _lotteryNum; }
    [[nodiscard]] bool hasUnsettledTicket() const { return _newFlag; }
    [[nodiscard]] bool isStarted() const { return _useFlag; }
    [[nodiscard]] int scratchedCount() const { return _scratchedCount; }
    [[nodiscard]] int scratchRewardIndex() const { return _scratchRewardIndex; }
    [[nodiscard]] int winningRewardIndex() const { return _winningRewardIndex; }
    [[nodiscard]] bool isListFolded() const;
    [[nodiscard]] bool coversTakeTouches() const;
    [[nodiscard]] const LotteryTicketScratchItemDark& scratchCell(int index) const {
        return *_scratchCells[index];
    }
    [[nodiscard]] const LotteryTicketWinningItemDark& winningCell(int index) const {
        return *_winningCells[index];
    }
    [[nodiscard]] const LotteryLightBorder& lightBorder() const;
    /// The scratch area and the winning area, in the pop-up's coordinates.
    [[nodiscard]] QRectF scratchArea() const;
    [[nodiscard]] QRectF winningArea() const;

protected:
    void initialize() override;
    void draw() override;

private:
    enum class Operation { Buy, TryAgain };

    /// Repeats of "use", "sub" and "reward" after the first request.
    static constexpr int RETRIES = 3;

    /// Where the brush rubbed, and at what turn.
    struct Stamp {
        QPointF at;
        double rotation;
    };

    /// One of the two areas: the cells, their covers drawn into one texture, and the image of it that the
    /// finger wipes.
    struct Area {
        Ref<Sprite> dark;
        Ref<Sprite> covers;
        Ref<RenderTexture> texture;
        Ref<Image> cover;
        std::vector<LotteryTicketCellDark*> cells;
        std::vector<int> pointsHit;
        /// Every stamp rubbed on this ticket, so that its covers are drawn again as they were whenever it
        /// shows; away, they take no memory.
        std::vector<Stamp> wiped;
        QPointF previous;
        bool isScratch = true;
    };

    void addBackground();
    void addPrizeColumn();
    void addArea(Area& area, QRectF frame, bool isScratch);
    void attachHandlers();
    void detachHandlers();
    void onRemoved();

    void sendUse(const Callback<>& onFailure);
    void useAtOpening();
    void onUse(const QString& text);
    void onUseFailureAtOpening();
    void onCount(const QString& text);
    void sendSub();
    void onSub(const QString& text);
    void sendReward(bool tipsOnError);
    void onReward(const QString& text);
    void onOperation();
    void buyTicket();
    void onAdd(const QString& text);
    void giveUp();
    void toggleWinners();
    void onWinners(const QString& text);

    void deal(const Value& ticket);
    void findRewardPair(const Value& number);
    /// Fresh covers for a ticket dealt or let go.
    void renewCovers();
    void drawCovers();
    void releaseCovers();
    void setCoversTouchable(bool touchable);
    void onScratchTouch(const Touch& touch);
    void onWinningTouch(const Touch& touch);
    void onCoverTouch(Area& area, const Touch& touch);
    void wipe(Area& area, const std::vector<QPointF>& points);
    void stamp(Area& area, const std::vector<Stamp>& stamps);
    void detect(Area& area, QPointF point);
    void showOperation(Operation operation);
    void showOperationByCount();
    void showPrize(const QString& topTextId, const QString& chipsText);
    void showCount();

    Area _scratch;
    Area _winning;
    std::array<LotteryTicketScratchItemDark*, SCRATCH_CELLS> _scratchCells{};
    std::array<LotteryTicketWinningItemDark*, WINNING_CELLS> _winningCells{};
    Ref<Image> _brush;
    Ref<ImageBatch> _stamps;
    Ref<Sprite> _stroke;
    Ref<LotteryWinnersColumn> _winners;
    Ref<Label> _topLabel;
    Ref<Label> _chipLabel;
    Ref<Label> _countLabel;
    Ref<Label> _ruleText;
    Ref<Button> _operationButton;
    Ref<Button> _closeButton;
    Operation _operation = Operation::Buy;
    bool _handlersAttached = false;

    int _lotteryNum = 0;
    std::optional<double> _buyprice;
    Value _lotteryData;
    int _rewardFlag = 0;
    int _scratchRewardIndex = -1;
    int _winningRewardIndex = -1;
    bool _firstAdded = true;
    /// Whether the covers hold their pixels, which they let go of while the ticket is away.
    bool _coversDrawn = false;
    bool _newFlag = false;
    bool _useFlag = false;
    bool _isScratchAreaExpose = false;
    bool _isWinningAreaExpose = false;
    int _scratchedCount = 0;
    int _retryUseLotteryTimes = 0;
    int _retrySubLotteryTimes = 0;
    int _retryRewardLotteryTimes = 0;
};

} // namespace cardora
