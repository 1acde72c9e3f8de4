#pragma once

#include "domain/room/GameOverData.h"
#include "domain/room/GameStartData.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/OperationResultData.h"
#include "domain/room/OperationTurnToData.h"
#include "domain/room/SendGiftsData.h"
#include "domain/room/TablePublicCard.h"
#include "framework/task/LoginTime.h"
#include "platform/core/Timeout.h"
#include "platform/widgets/Control.h"

namespace cardora {

class Button;
class GameRoomScreen;
class Image;
class Label;
class NineSliceImage;
class TutoriaRasieTipsArrow;
class TutoriaTipsArrow;
class TutoriaTipsHanderAnimation;
struct GiftPurchase;
struct OperationRequestData;
struct TutoriaUIStatusData;

/// The new player's tutorial: two scripted hands at an ordinary-looking table, with no server at all. It
/// writes made-up room records where the room's messages would, steers the table's layers where no record
/// reaches, catches the player's actions and gifts, and lays the hostess with her words over the table.
class TutoriaOfNovice : public Control {
public:
    static constexpr int STEP_COUNT = 14;
    /// The two made-up players sit at seats 0 and 1, the player at the bottom seat.
    static constexpr int PLAYER_A_UID = 256;
    static constexpr int PLAYER_B_UID = 257;
    static constexpr int PLAYER_SEAT = 4;

    TutoriaOfNovice();
    ~TutoriaOfNovice() override;

    /// Takes the player from the main page to the tutorial's table. Once for each overlay; false when the
    /// main page is not the screen on show, and nothing has started.
    bool startTutoria();

    /// The step on show, 1 to 14.
    static inline int currentStepNum = 1;

protected:
    void initialize() override;
    void draw() override;

private:
    // The overlay's frame.
    void buildFrame();
    void layOutFrame();
    void subscribe();
    void setStepText(int step);
    void showPrevious(bool shown);
    void setStepButtonsEnabled(bool enabled);
    void onNextStep();
    void onPreviousStep();
    void pauseStepButtons();

    // The status and the made-up table.
    void writeStatus();
    void setFlags(bool operationBtn, bool dealer, bool cardType, bool userSeat, bool listeners);
    void endStatus();
    void setLoginSuccData(LoginSuccData& record);
    void setLoginSuccDataPlayerList(LoginSuccData& record);
    void setGameStartData(int hand);
    void writeLoginSucc(const LoginSuccData& record);
    void applySnapshot(int step, bool refresh = true);
    void writeResult(int seatId, OperationResultData::Type type, double chips);
    void writeFreshResult(int seatId, OperationResultData::Type type, double chips);
    void turnTo(int seatId);
    void turnTo(int seatId, double callChips, double minRaiseChips, double maxRaiseChips);
    void writeBoard(const TablePublicCard& board, bool flop, bool turn, bool river);
    void writePot(double chips);
    void clearTable();
    void showOthersAct();

    // What the player does.
    void onStepEvent(int step);
    void operationRequestDataHandle(const OperationRequestData& request);
    void onGiftForSelf(int giftId);
    void onGiftForPerson(const GiftPurchase& purchase);
    void onGiftForTable(int giftId);
    void tutoriaQuitBtnHandler();
    void onComplete();
    void userQuitTutoriaHandler();
    void cleanTutoriaRoom();
    /// Gone from the stage before its end, it tells nobody and leaves the status ended.
    void endWhereItStands();
    void cancelPending();

    // The fourteen steps.
    [[nodiscard]] bool enteredForward(int step) const { return currentStepNum == step - 1; }
    [[nodiscard]] bool enteredBackward(int step) const { return currentStepNum == step + 1; }
    void beginStep(int step);
    void tutoriaStepOne();
    void tutoriaStepTwo();
    void tutoriaStepThree();
    void tutoriaStepFour();
    void tutoriaStepFive();
    void tutoriaStepSix();
    void tutoriaStepSeven();
    void tutoriaStepEight();
    void tutoriaStepNine();
    void tutoriaStepTen();
    void tutoriaStepEleven();
    void tutoriaStepTwelve();
    void tutoriaStepThirteen();
    void tutoriaStepFourteen();
    Timeout after(Duration delay, const Callback<>& then);

    // The pages and the hints.
    void creatTutoriaPokerRulePage();
    void creatTutoriaPokerOrderPage();
    void makeBoardLabels();
    void removeBoardLabels();
    void slidePageUp(const Ref<Sprite>& page);
    void slidePageDown(const Ref<Sprite>& page);
    void addNextBtnTips(int delaySeconds = 0);
    void removeNextBtnTips();
    void addOperationBtnTips(int type, int delaySeconds);
    void removeOperationBtnTips();
    void placeOperationBtnTips(int type);
    void disableOtherActions(int type);
    void listenForRaise();
    void dropRaiseListeners();
    void raiseBtnTriggeredHandler();
    void sliderChangeHandler();
    void removeRaiseTips();
    void addHanderTips();
    void removeHanderTips();
    void moveHander();
    enum class Target { Dealer, Gift };
    void moveHanderTo(Target target);
    void giftOpenedHandler();
    void userClickedDealer();
    [[nodiscard]] double middleBandWidth() const;
    [[nodiscard]] double hostessTop() const;

    [[nodiscard]] GameRoomScreen* screen() const;

    Ref<TutoriaUIStatusData> tutoriaStatusData;
    LoginSuccData _loginSuccData;
    LoginSuccData _currentLoginSuccData;
    GameStartData gameStartData;
    OperationResultData operationResultData;
    OperationTurnToData operationTurnToData;
    GameOverData gameOverData;
    SendGiftsData _sendGiftData;
    TablePublicCard tablePublicCard1;
    TablePublicCard tablePublicCard2;

    Timeout timeoutNum1;
    Timeout timeoutNum2;
    Timeout timeoutNum3;
    Timeout timeoutNum4;
    Timer intervalNum;
    Timeout timeoutNum;
    Timeout timeoutNumOpera;
    Timeout _stepButtonsPause;
    int tipsType = 0;
    int _handerToggle = 0;
    bool _isBuilt = false;
    bool _isCleaned = false;
    /// Bus listeners and others that last from the stage until the clean-up.
    Owner _listening;
    /// Those of the last step only.
    Owner _stepListening;

    Ref<Sprite> _background;
    Ref<Image> _hostess;
    Ref<NineSliceImage> _bubble;
    Ref<Image> _bubbleTail;
    Ref<Label> _stepText;
    Ref<Button> nextStepBtn;
    Ref<Button> previousStepBtn;
    Ref<Button> _quitTutoriaButton;
    Ref<Button> completeTutoriaButton;

    Ref<Sprite> pokerRuleBackground;
    Ref<Sprite> pokerOrderBackground;
    Ref<Sprite> publicCardTipsSprite;
    Ref<NineSliceImage> nextBtnTipsFrameImage;
    Ref<NineSliceImage> operationBtnTipsFrameImage;
    Ref<TutoriaTipsArrow> tipsArrow;
    Ref<TutoriaRasieTipsArrow> raiseTips;
    Ref<TutoriaTipsHanderAnimation> handerTips;
};

} // namespace cardora
