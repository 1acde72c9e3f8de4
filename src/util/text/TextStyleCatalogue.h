/*
 * Works out a fixed set of text formats once, when the object is built. The base constructor
 * stores the scale, the font names and the render type; then the field initialisers run in order
 * of declaration and call style or numberStyle, which read those stored values. A field therefore
 * holds a size that is already scaled and a font kind that is already chosen. Nothing recomputes
 * the fields, so another scale or language needs a new catalogue. The fields are public and not
 * const, so code that alters one alters it for everyone who shares the object.
 */
#pragma once

#include "util/text/TextStyleSource.h"

namespace cardora {

/// The game's named text styles, each a size in design pixels, a colour and marks.
/// Names that end in `_ar` are the variants for the locale "ar_AR".
class TextStyleCatalogue : public TextStyleSource {
public:
    // The settings are read only while this runs: the base copies what it needs, so the argument
    // need not outlive the call. The base is complete before the first field below is set, which
    // is what lets the initialisers call its style.
    explicit TextStyleCatalogue(const TextSettings& settings);
    // Declared here and defaulted in the source file, so the code that destroys this many fields
    // is made in one place. Declaring it also means that the class gets no implicit move, and the
    // base's const fields rule out assignment.
    ~TextStyleCatalogue();

    // Shared families
    TextFormat smallUILightTextFormat = style(24, LIGHT_TEXT_COLOR, Bold);
    // In this group tiny, small, middle and large stand for 20, 24, 28 and 32 design pixels. The
    // colours are the base's constants, so a change there reaches this group but not the literals
    // further down.
    TextFormat tinyDarkTextFormat = style(20, DARK_TEXT_COLOR);
    TextFormat tinyLightTextFormat = style(20, LIGHT_TEXT_COLOR);
    TextFormat tinyDisabledTextFormat = style(20, DISABLED_TEXT_COLOR);
    TextFormat smallDarkTextFormat = style(24, DARK_TEXT_COLOR);
    // Differs from smallUILightTextFormat by the Bold mark alone. A conversion to another font
    // kind drops bold, and the two then come out the same.
    TextFormat smallLightTextFormat = style(24, LIGHT_TEXT_COLOR);
    TextFormat middleLightTextFormat = style(28, LIGHT_TEXT_COLOR);
    TextFormat largeLightTextFormat = style(32, LIGHT_TEXT_COLOR);
    // The three centred styles repeat the size and colour of their namesakes above. Without the
    // mark, style sets TextAlign::Left; it does not look at textDirection, so right-to-left text
    // gets no other alignment from here.
    TextFormat tinyLightCenterTextFormat = style(20, LIGHT_TEXT_COLOR, Centred);
    TextFormat smallLightCenterTextFormat = style(24, LIGHT_TEXT_COLOR, Centred);
    TextFormat middleLightCenterTextFormat = style(28, LIGHT_TEXT_COLOR, Centred);

    // Dialogs, tips and page frames
    TextFormat titleTextFormat = style(32, 0xFFFFFF, Rounded);
    // Marks are bits joined with |, here 2 | 4 = 6. Rounded gives a whole size: at scale 0.7, 28
    // becomes 19.6 and then 20.
    TextFormat dialogContentTextFormat = style(28, 0xFFFFFF, Centred | Rounded);
    TextFormat dialogConfirmTextFormat = style(32, 0xFFFFFF, Rounded);
    // Has the values of dialogConfirmTextFormat but is a field of its own, so a change to one
    // button's style must be repeated in the other if both are to match.
    TextFormat dialogCancelTextFormat = style(32, 0xFFFFFF, Rounded);
    TextFormat newerTipTextFormat = style(20, 0x000000, Rounded);
    TextFormat discountSmallTextFormat = style(16, 0x3A1802, Rounded);
    // At scale 0.75 this is 16.5, which rounds up to 17, while the 16 of discountSmallTextFormat
    // becomes exactly 12.
    TextFormat discountBigTextFormat = style(22, 0x3A1802, Bold | Rounded);
    // 0xF5F5F5 equals LIGHT_TEXT_COLOR, but as a literal it stays put when that constant changes.
    TextFormat topTipTextFormat = style(24, 0xF5F5F5, Centred | Rounded);
    TextFormat topTipMsgTextFormat = style(24, 0xFFBA00, Rounded);
    TextFormat topTipLabaTextFormat = style(24, 0xFFBA00, Rounded);
    TextFormat topTipSmallLabaTextFormat = style(24, 0x7BC8FA, Rounded);
    // No style from here on has the Rounded mark, so sizes may be fractional: at scale 0.7 this
    // one is 19.6, where dialogContentTextFormat with the same 28 is 20.
    TextFormat commonInputTipTextFormat = style(28, 0x6D7E8D);
    TextFormat pagePopUpTitleTF = style(32, 0xB0E2FB);
    TextFormat pagePopUpTabGroupTitleTF = style(20, 0x74A2D5);
    TextFormat pagePopUpTabGroupDisableTF = style(28, 0xDEEDFF);
    TextFormat promptUpdatePopUpLabelFmt = style(24, 0xF5F5F5);
    TextFormat promptUpdatePopUpCheckFmt = style(20, 0xA5C9E3);

    // Match-count dialog
    TextFormat dialogTitleWinFmt = style(32, 0x5F523C);
    TextFormat dialogDescWinFmt = style(32, 0x990142);
    TextFormat dialogCountLabelWinFmt = style(20, 0x4D2F25);
    TextFormat dialogdescribeLabelWinFmt = style(20, 0x875402);
    TextFormat dialogCheckLabelSelectWinFmt = style(24, 0x8E6944);
    TextFormat dialogCheckLabelUnselectWinFmt = style(24, 0xA68362);

    // Login and account
    TextFormat mirrunAccountMiddleTextFormat = style(28, 0x6C8BB9);
    TextFormat mirrunAccountSmallTextFormat = style(20, 0x6C8BB9);
    TextFormat passWordRecoverFmt = style(20, 0xBBD1E6, Bold);
    TextFormat mirrunAccountTipFmt = style(20, 0xB0D2FB, Centred);
    TextFormat createAccountTipFmt = style(24, 0xF5F5F5, Centred);
    TextFormat newLoginPage_describe_localFmt = style(20, 0xFFFFFF);
    TextFormat newLoginPage_describe_enFmt = style(20, 0xFFFFFF);
    // Made by numberStyle, so it is in NUMBER_FONT whatever textRenderType says, and that font
    // must be registered before the text is drawn. The size is scaled as usual: 34 at scale 0.5 is
    // 17.
    TextFormat newLoginPage_timeLabelFmt = numberStyle(34, 0xD5D5D5);
    TextFormat newLoginPage_normalLabelFmt = style(30, 0xFFFFFF);
    // Two thirds of the usual size: at scale 0.5 it is 10 instead of 15. The catalogue does not
    // look at the locale, so whoever uses the style must choose the _ar field.
    TextFormat newLoginPage_normalLabelFmt_ar = style(20, 0xFFFFFF);
    TextFormat newLoginPage_LittleLabelFmt = style(20, 0xFFFFFF);

    // Main page and logout
    TextFormat loginOutPopupTaskTitleFmt = style(20, 0x96D7E3);
    TextFormat loginOutPopupPromptFmt = style(24, 0xDAF5FA, Centred);
    TextFormat loginOutPopupTitleFmt = style(20, 0x6696BB);
    TextFormat loginOutPopupReturnButtonFmt = style(24, 0x96D7E3);
    TextFormat mainPageActivityCenterNewsFmt = style(20, 0xCCCCCC, Centred);
    TextFormat mainpageChipsChangeLabelFmt = style(32, 0xF4CD56);
    TextFormat main_nickTFmt = style(30, 0xFFFFFF);
    TextFormat main_chipTFmt = style(22, 0x38BFC9);
    TextFormat main_leveTFmt = style(20, 0xFFFFFF, Centred);
    TextFormat main_winTFmt = style(24, 0xFFFFFF);
    TextFormat main_rankTFmt = style(20, 0xCCCCCC, Centred);
    // Bold | Centred is 1 | 2 = 3. The centring survives a conversion to a bitmap font; the bold
    // does not.
    TextFormat main_btnListTFmt = style(20, 0xFFFFFF, Bold | Centred);

    // Bank
    TextFormat passWordLabelFmt = style(32, 0xBBD1E6, Centred);
    TextFormat bankgameassetlabelFmt = style(20, 0xC9D6E4);
    TextFormat bankInputMoneyLabelFmt = style(32, 0xFDE780);
    // Same size as bankInputMoneyLabelFmt, so switching a label between the two changes its colour
    // and not its size.
    TextFormat bankDefaultInputMoneyLabelFmt = style(32, 0x7599B4);
    // Black, written like the other colours as red, green and blue alone; the top byte, which QRgb
    // uses for alpha, stays zero.
    TextFormat bankkeyBoardNumberLabelFmt = style(32, 0x000000);
    TextFormat bankGameMoneyFmt = style(28, 0xC9D6E4);
    TextFormat bankthemFmt = style(32, 0x90AFD8);

    // Cash-game hall
    TextFormat newHallOnlineFmt = style(28, 0xADA1BF);
    // The six numbered styles share their size and marks and differ in colour alone. A new size
    // has to be set in all six to keep them alike.
    TextFormat newHallBringTxtFmt_1 = style(26, 0x2B4AA9, Bold | Centred);
    TextFormat newHallBringTxtFmt_2 = style(26, 0x096D23, Bold | Centred);
    TextFormat newHallBringTxtFmt_3 = style(26, 0x1F1F1F, Bold | Centred);
    TextFormat newHallBringTxtFmt_4 = style(26, 0x272545, Bold | Centred);
    TextFormat newHallBringTxtFmt_5 = style(26, 0x7D4F00, Bold | Centred);
    TextFormat newHallBringTxtFmt_6 = style(26, 0x5B1414, Bold | Centred);
    TextFormat newHallBringShortTxtFmt = style(20, 0xFFFFFF, Bold | Centred);
    // Holds the same values as the field without the suffix, so a change to that one does not
    // reach the Arabic text unless it is made here too.
    TextFormat newHallBringShortTxtFmt_ar = style(20, 0xFFFFFF, Bold | Centred);
    TextFormat newHallBringNumFmt = style(28, 0xFFFFFF, Bold | Centred);
    // Here the variant does differ, by two design pixels: at scale 1.5 it is 39 against 42.
    TextFormat newHallBringNumFmt_ar = style(26, 0xFFFFFF, Bold | Centred);
    TextFormat newHallBlindNumFmt = style(18, 0xFFFFFF, Bold | Centred);
    TextFormat newHallBarNormalFmt = style(26, 0xFFFFFF, Bold | Centred);
    // Equal in value to newHallBarNormalFmt, so the text style alone does not show which entry is
    // selected.
    TextFormat newHallBarSelcetFmt = style(26, 0xFFFFFF, Bold | Centred);
    TextFormat newHallQuickEnterBtnLabelFmt = style(28, 0xFFFFFF, Bold);
    TextFormat newHallAdvanedTitleFmt = style(38, 0xFFFFFF, Bold);
    TextFormat newHallAdvanedVerticalNoSelectedFmt = style(18, 0xFFFFFF, Bold | Centred);
    // Selecting leaves the colour alone but takes the size from 18 to 24 and the alignment from
    // centre to left, so the label needs room for the larger text.
    TextFormat newHallAdvanedVerticalSelectedFmt = style(24, 0xFFFFFF, Bold);
    TextFormat newHallAdvanedHeadTitleFmt = style(24, 0xFFFFFF, Centred);
    TextFormat newHallTraceFriendsTitleFmt = style(36, 0xFFFFFF, Bold);
    TextFormat newHallTraceFriendsPlayerNumFmt = style(30, 0xA2AAC2);
    TextFormat newHallTraceFriendsPlayerFullFmt = style(30, 0xFF0000);
    TextFormat newHallTraceFriendsRoomIdFmt = style(20, 0x3969A5);
    TextFormat newHallTraceFriendsRenderNickFmt = style(30, 0xFFFFFF);
    TextFormat newHallTraceFriendsRenderLvFmt = style(20, 0xFFFFFF);
    TextFormat newHallTipsFmt = style(20, 0xFFFFFF, Centred);
    TextFormat newHallTipsFmt_ar = style(18, 0xFFFFFF, Centred);

    // Tournaments
    TextFormat matchListFrameTextFmt = style(22, 0xA6C9EF, Centred);
    TextFormat tournamentDetailsFmt = style(24, 0xFFCA59, Centred);
    TextFormat tournamentApplyRewardFmt = style(20, 0xFFCA59, Centred);
    TextFormat tournamentApplyTipsFmt = style(20, 0x7F95B5, Centred);
    TextFormat matchRuleContentFmt = style(22, 0xCBDDF4);
    TextFormat getScoreTipFmt = style(20, 0xCBDDF4, Centred);
    TextFormat tournamentRankingFmt = style(20, 0xA6C9EF);
    TextFormat tournamentResultRankingFmt = style(32, 0xFFE032);
    TextFormat tournamentResultRewardFmt = style(28, 0xCADDF4);
    TextFormat knockoutPopUpNameFmt = style(20, 0xF2ECE5);
    TextFormat knockoutPopUpTipsFmt = style(24, 0xC7C8CA);
    TextFormat knockoutPopUpRewardFmt = style(28, 0xFFE032);
    TextFormat newCupLabelFmt = style(36, 0xD1DBF3, Bold);
    // Differs in two ways, 20 for 36 and no Bold, so a change to the size or mark above leaves
    // this one as it is.
    TextFormat newCupLabelFmt_ar = style(20, 0xD1DBF3);
    TextFormat newMoneyLabelFmt = style(20, 0xFFD200, Bold);
    TextFormat newMarkLabelFmt = style(24, 0xFFFFFF, Bold);
    TextFormat newRankingLabelFmt = style(28, 0xF7DD4D, Centred);
    TextFormat newDistanceLabelFmt = style(20, 0xFFFFFF);
    TextFormat newInComeLabelFmt = style(24, 0xFFFFFF);
    TextFormat newPersonLabelFmt = style(20, 0xFFFFFF);
    TextFormat newTotalentriesFmt = style(20, 0xFFFFFF);
    TextFormat newBottomCupLabelFmy = style(24, 0xFFFFFF);
    TextFormat mttHall_tittleFmt = style(30, 0x666666);
    TextFormat mttHall_joinFmt = style(20, 0xAA6F27);
    // At scale 0.5 this odd design size is 11.5 and stays so, as the Rounded mark is not set.
    TextFormat mttHall_startTimeFmt = style(23, 0x8D5C35);
    TextFormat mttHall_signBtnFmt = style(20, 0xAA6F27);
    TextFormat mttHall_overTittleFmt = style(20, 0x8D5C35);
    TextFormat mttHall_headNameFmt = style(18, 0x666666, Centred);
    TextFormat mttHall_infoLabelFmt = style(28, 0xFFFFFF);
    TextFormat mttHall_logoFmt = style(20, 0xFFFFFF, Bold);
    TextFormat mttHall_startTimeDynamicFmt = style(24, 0xFFFFFF, Bold | Centred);
    // Smaller than mttHall_startTimeDynamicFmt by two design pixels and in the brown of
    // mttHall_startTimeFmt, so recolouring the start time means changing both brown fields.
    TextFormat mttHall_startTimeSplitFmt = style(22, 0x8D5C35, Bold | Centred);

    // Poker table and chat
    TextFormat roomUserSeatNameFmt = style(20, 0xC5C5C5);
    TextFormat roomChatNormalLogFmt = style(20, 0x60676E);
    TextFormat roomChatLabaLogFmt = style(20, 0x76A9BF);
    TextFormat roomQuickChatNormalFmt = style(24, 0x555C64);
    TextFormat roomQuickChatSelectedFmt = style(24, 0x3B3D40);
    TextFormat roomDealerSelectorItemLabelNormalFmt = style(20, 0xFCDE67);
    TextFormat roomDealerSelectorItemLabelChoiceFmt = style(20, 0xACC5DF);
    TextFormat roomDealerSelectorItemLabelDescribeFmt = style(22, 0x8AB2EE, Centred);
    TextFormat roomDealerSelectorItemLabelTipsFmt = style(20, 0x4C6AA2, Centred);
    TextFormat roomChatBubbleTf = style(20, 0x1A1A1A, Centred);
    TextFormat roomInfoTf = style(20, 0x3D995E, Centred);
    TextFormat roomShareTitleTf = style(20, 0xFFDE00, Centred);
    TextFormat userCrashRewardFmt = style(20, 0x790C0C, Centred);
    TextFormat userCrashTimeCountDownFmt = style(16, 0xFFFFFF, Centred);
    // The smallest design size in the catalogue. At scale 0.5 it comes to 6, as style applies no
    // lower limit.
    TextFormat userCrashCashDialogFmt = style(12, 0xFFFFFF, Centred);
    TextFormat quickSettingBackToHallUpFmt = style(32, 0x8BA7C0);
    // Like the other pairs of Up and Down button styles, these two share a size, here 32, so
    // pressing the button recolours its label without resizing it.
    TextFormat quickSettingBackToHallDownFmt = style(32, 0xD7E5F5);

    // Hand review
    TextFormat gameReviewLoseChipLabelFmt = style(16, 0x7F90A3);
    // Differs from the losing style in size as well as colour, 20 against 16, so swapping the two
    // also resizes the number.
    TextFormat gameReviewWinChipLabelFmt = style(20, 0xFFCC00);
    TextFormat gameReviewCardTypeFoldLabelFmt = style(20, 0x50AA29);
    TextFormat gameReviewListTopLableFmt = style(20, 0xB2B2B2);
    TextFormat gameReviewListTopLableFmt_ar = style(18, 0xB2B2B2);
    TextFormat gameReviewListContentLightFmt = style(20, 0xE3F4DC);
    TextFormat gameReviewListContentdisableFmt = style(20, 0xB2D7A1);
    TextFormat gameReviewListContentdarkFmt = style(20, 0x98A892);

    // In-room mini-games
    TextFormat roomTreasureBoxTF = style(20, 0xC2D2E9);
    TextFormat roomActIconDescFmt = style(16, 0xFFFFFF);
    TextFormat roomActActivityNameFmt = style(24, 0xF4CD56);
    TextFormat roomActActivityTipsFmt = style(20, 0x717D88);
    TextFormat roomSlotOddsTitleFmt = style(24, 0xF7E85E);
    TextFormat roomSlotOddsTextFmt = style(20, 0x4EA5E6);
    TextFormat roomSlotWinTextFormat = style(20, 0xF7E85E, Centred);
    // Near to tinyLightTextFormat but not the same: 18 instead of 20, and its colour is a literal
    // that does not follow LIGHT_TEXT_COLOR.
    TextFormat slotTinyLightTextFormat = style(18, 0xF5F5F5);
    TextFormat lottoCurrentPoolFmt = style(28, 0xDB0000);
    TextFormat lottoNormalTextFmt = style(20, 0xADC5EF, Centred);
    TextFormat lottoListMoneyTextFmt = style(20, 0xADC5EF);
    TextFormat lottoListNameTextFmt = style(24, 0xADC5EF);
    TextFormat lottoRuleTextFmt = style(20, 0x53A3EE);
    TextFormat lottoRewardMoneyFmt = style(40, 0xF7E85E, Centred);

    // Profile and achievements
    TextFormat userDetailPageNameFmt = style(36, 0xF5FAFF);
    TextFormat userDetailPageUIDFmt = style(24, 0xDDF7FE);
    TextFormat userDetailPageUserGloryLightFmt = style(16, 0xF5FAFF);
    TextFormat userDetailPageUserGloryFmt = style(16, 0xA6D9E7);
    // Equal to userDetailPageUserGloryFmt in size and colour but held separately; the light
    // variant differs from both by colour.
    TextFormat userDetailPageUserExpNumFmt = style(16, 0xA6D9E7);
    TextFormat userDetailPageContentFmt = style(24, 0x9CB1C8);
    TextFormat userDetailPageContentSmallerFmt = style(20, 0x9CB1C8);
    TextFormat userDetailPageGloryBtnFmt = style(20, 0x5B1403);
    TextFormat gloryCareerDescDarkFmt = style(20, 0x294E77, Centred);
    TextFormat gloryCareerDesclightFmt = style(20, 0xA8BFDA, Centred);
    TextFormat gloryCareerBtnUpFmt = style(20, 0xB8EDC1);
    TextFormat gloryCareerBtnDownFmt = style(20, 0x66836B);
    TextFormat gloryCareerUpTitleFmt = style(24, 0x0B1927);
    TextFormat gloryCareerUpDescFmt = style(20, 0x0B1927, Centred);
    TextFormat gloryCountPageGroupListTitleFmt = style(24, 0xA8BFDA);
    TextFormat gloryCountPageGroupListItemFmt = style(20, 0xA8BFDA);

    // Activity games and collections
    TextFormat lotteryUserNameLabelFormat = style(20, 0xF0DEBC);
    TextFormat lotteryUserDateLabelFormat = style(16, 0xA5996D);
    TextFormat lotteryWinHightRewardLabelFormat = style(20, 0xFEC500);
    TextFormat lotteryWinHightRewardChipLabelFormat = style(32, 0xFEC500);
    TextFormat activityWheelRewardTitleFmt = style(20, 0x6D0404, Centred);
    TextFormat activityWheelTopDescFmt = style(22, 0xFDD94F, Centred);
    TextFormat activityWheelRuleTitleFmt = style(24, 0xFFDE00, Centred);
    TextFormat activityWheelRuleContentFmt = style(18, 0xF5F5F5);
    TextFormat activityWheelTimesLeftFmt = style(40, 0xFFFFFF);
    TextFormat activityWheelRewardHistoryFmt = style(20, 0xF5F5F5);
    TextFormat activityNewestDateLabelFmt = style(24, 0xF2550F);
    TextFormat activityNewestDateFmt = style(24, 0xF2550F);
    TextFormat activityNewestRuleFmt = style(24, 0x391C18);
    TextFormat activityNewestAttendedFmt = style(24, 0x560606);
    TextFormat activityNewestTitleBigFmt = style(24, 0xBA0B0B);
    TextFormat activityNewestTitleSmallerDarkFmt = style(20, 0xBFB18B, Centred);
    TextFormat wheelRuleContentLabelFmt = style(22, 0xFFFFFF, Centred);
    TextFormat wheelDialogConfirmTextFormat = style(28, 0x341C01, Centred);
    TextFormat lotteryTicketRewardNumberLabelFmt = style(48, 0xA19273);
    TextFormat lotteryTicketRewardChipLabelFmt = style(24, 0xA19273);
    // The light pair repeats the sizes of the plain pair, 48 for the number and 24 for the chip
    // label, and changes only the colour. A size changed in one pair has to be changed in the
    // other to keep them matched.
    TextFormat lotteryTicketLightRewardNumberLabelFmt = style(48, 0xFFC001);
    TextFormat lotteryTicketLightRewardChipLabelFmt = style(24, 0xFFC001);
    TextFormat lotteryTicketTimesLabelFmt = style(20, 0xFAC4C4);
    TextFormat actDiamondWinnerleftRewardLabelFmt = style(22, 0xFFE222, Centred);
    TextFormat actDiamondWinnerDisabledButtonLabelFmt = style(28, 0xC9C9C9);
    TextFormat actDiamondWinnerMyRankLabelFmt = style(24, 0xDDEBFC);
    TextFormat actDiamondWinnerMyRankNumberLabelFmt = style(20, 0xDDEBFC);
    TextFormat actDiamondWinnerRewardValueLabelFmt = style(20, 0xA2B3C8);
    // The left, middle and right labels share size and centring, and the colour tells them apart.
    // The value style after them is neither centred nor in one of their colours.
    TextFormat glodenKeyleftRewardLabelFmt = style(22, 0xFF6C00, Centred);
    TextFormat glodenKeMiddleRewardLabelFmt = style(22, 0xD3D3D3, Centred);
    TextFormat glodenKeRightRewardLabelFmt = style(22, 0xFFCC00, Centred);
    TextFormat glodenKeRightRewardValueLabelFmt = style(22, 0xA77C00);
    TextFormat glodenkeyMyRankLabelFmt = style(22, 0x3D2D00);
    TextFormat newActivityWheelTitleLabelFmt = style(22, 0xFFC000);
    TextFormat penaltyKickTextLabelFmt = style(24, 0x97C085);
    TextFormat goalTargetTextLabelFmt = style(20, 0x97C085);
    TextFormat DollCollectDescFmt = style(18, 0x011A32);
    TextFormat DollCollectRuleDescFmt = style(24, 0xDBF2FD);
    TextFormat DollCollectPresentFmt = style(20, 0xB0E2FB);
    TextFormat DollCollectDollUnlockDescFmt = style(20, 0xC3E6FF);
    TextFormat giftCollectRewardButtonFmt = style(24, 0x510A00);
    TextFormat giftCollectDetailLabelFmt = style(20, 0x011A32);
    TextFormat giftCollectBagDownLabelFmt = style(24, 0xFFD673);
    TextFormat giftCollectChipDownLabelFmt = style(28, 0xFFD673);
    TextFormat DollCollectSurplusTimesLabelFmt = style(24, 0xA1D7E0);
    TextFormat DollCollectDollNumberFmt = style(20, 0x510A00);
    TextFormat DollCollectBlagSurplusLabelFmt = style(24, 0xA7C7DD);

    // Tasks and rewards
    TextFormat drawRewardMessageLabelFmt = style(32, 0x630606);
    TextFormat taskNameFmt = style(26, 0x293A52);
    TextFormat taskDescribeFmt = style(20, 0x293A52);
    TextFormat taskRewardFmt = style(24, 0xFF7E00);
    TextFormat taskUnderWayFmt = style(26, 0x6A0707, Centred);
    // Equal to taskUnderWayFmt, so something other than the text style has to tell a finished task
    // from a running one.
    TextFormat taskFinishedFmt = style(26, 0x6A0707, Centred);
    // The SP styles mirror taskNameFmt, taskDescribeFmt and taskRewardFmt in size, 26, 20 and 24,
    // and replace their colours. A task style that is resized has to be resized here as well for
    // the two sets to match.
    TextFormat taskNameSPFmt = style(26, 0x651F00);
    TextFormat taskDescribeSPFmt = style(20, 0x651F00);
    TextFormat taskRewardSPFmt = style(24, 0x7C452C);
    TextFormat taskIconFmt = style(32, 0x541704);
    TextFormat roomTaskRewardFmt = style(20, 0xFED030);
    TextFormat rewardCodeDescribeTF = style(22, 0x57A2DC);
    TextFormat newerRewardDayDarkFmt = style(24, 0x9E833D);
    TextFormat newerRewardDayLightFmt = style(24, 0xF3C301);
    TextFormat newerRewardGrayFmt = style(24, 0xA35C5B, Centred);
    TextFormat newerRewardDescLightFmt = style(24, 0xFFFFB5, Centred);
    TextFormat newerRewardDescDarkFmt = style(24, 0x9E833D, Centred);
    TextFormat newerRewardButtonFmt = style(24, 0x680000);
    TextFormat newLoginRewardTitleFmt = style(20, 0xE4E4E4);
    TextFormat newLoginRewardChipsSmallFmt = style(28, 0xFAD178);
    TextFormat newLoginRewardNextTipsFmt = style(24, 0x979494);
    TextFormat newLoginRewardDaysFmt = style(32, 0x000000);
    TextFormat preventCheatPromptLabelFmt = style(24, 0xF5F5F5);
    TextFormat preventCheatRewardLabelFmt = style(28, 0xFFD45A, Bold);
    TextFormat preventCheatQuestionPageLabelFmt = style(24, 0x9FD0FF, Bold);

    // Friends, gifts, rankings and mail
    TextFormat facebookInviteTitleFmt = style(28, 0xD7F1FF, Centred);
    TextFormat facebookInviteContentFmt = style(18, 0x131F32, Centred);
    TextFormat friendPageLevelTextFmt = style(20, 0x4693CD);
    TextFormat friendNumInfoTextFmt = style(20, 0xD7F1FF);
    TextFormat friendStatueTextFmt = style(24, 0xD7F1FF, Centred);
    // Smaller as well as greyer than friendStatueTextFmt: at scale 1.5 it is 30 against 36, so the
    // text shrinks when a label changes to this style.
    TextFormat friendStatueDisabledTextFmt = style(20, 0xB4B4B4, Centred);
    TextFormat friendPageBtnUpTextFmt = style(24, 0xDEEADC);
    TextFormat friendPageBtnDownTextFmt = style(24, 0xB4B4B4);
    TextFormat friendPageDeleteBtnUpTextFmt = style(24, 0xFFEDED);
    TextFormat friendPageDeleteBtnDownTextFmt = style(24, 0x8D8383);
    TextFormat friendPageInviteFriendRewardPromptLabelTextFmt = style(22, 0xB6CFE3);
    TextFormat friendPageInviteFriendMyUidLabelTextFmt = style(22, 0xD5D663);
    TextFormat giftPriceOrDescNormalFmt = style(20, 0xE2F0FF, Centred);
    TextFormat giftExpiredDaysNormalFmt = style(24, 0xE2F0FF);
    TextFormat giftTagLabelFmt = style(22, 0xFFFFFF);
    TextFormat giftOperatePriceFmt = style(24, 0xE2F0FF);
    TextFormat rankingPageMyRankingFmt = style(24, 0xA1C4DF);
    TextFormat rankingPageMyRankingDescFmt = style(18, 0x5583A6);
    TextFormat rankingPageChipNumFmt = style(24, 0xDDE9F8);
    TextFormat rankingPageRankingNumFmt = style(32, 0x09395D);
    TextFormat mailTitleFmt = style(32, 0xE6D9FF);
    TextFormat mailNumFmt = style(32, 0xFFA800);
    TextFormat mailSinleTitleFmt = style(26, 0xE6D9FF);
    TextFormat mailReceiveTimeFmt = style(20, 0xE6D9FF);
    TextFormat mailContentFmt = style(24, 0xE6D9FF);
    TextFormat mailBtnFmt = style(32, 0xFFFFFF, Bold);
    TextFormat mailAttachNumFmt = style(24, 0xE6D9FF, Centred);

    // Store
    TextFormat storePopupLabelNormalFmt = style(24, 0x157FBA);
    TextFormat storePopupLabelSelectedFmt = style(24, 0xE7EDF2);
    TextFormat newStoreProductFmt = style(28, 0xDAF1FE);
    TextFormat newStoreDiscountChipsFmt = style(20, 0xAAD5EA);
    TextFormat newStoreChipsPriceFmt = style(24, 0x880000);
    TextFormat newStoreChipsPriceBackFmt = style(24, 0xF8EFC4);
    TextFormat newStoreChipsPriceDescFmt = style(20, 0x033248);
    TextFormat newStoreBuyButtonFmt = style(24, 0x270000);
    TextFormat newStoreUseButtonFmt = style(28, 0x020C57);
    // Equal to newStoreUseButtonFmt, unlike newStoreChipsPriceBackFmt, which has another colour
    // than its front style.
    TextFormat newStoreUseButtonBackFmt = style(28, 0x020C57);
    TextFormat newStorePropsNameFmt = style(24, 0xE2F1FC);
    TextFormat newStorePropsDescFmt = style(22, 0x82B9D7);
    TextFormat newStorePopupLocalPayMoreBtnFmt = style(20, 0x042E33);
    TextFormat newStorePopupLocalPageTitleFmt = style(20, 0x54473C);
    TextFormat newStoreLocalPayTopTitleFmt = style(20, 0xF5F5F5, Centred);
    TextFormat newStoreDiscountLabelFmt = style(20, 0x090305, Centred);

    // Settings, help and feedback
    TextFormat settingCheckUnselectedTf = style(24, 0x8B9DA9);
    TextFormat settingPopUpTitleFmt = style(20, 0xA4BBD6);
    TextFormat settingPopUpTextFmt = style(28, 0x000000);
    TextFormat helpPopUpTabBarLightFmt = style(20, 0xD3E3EF, Centred);
    TextFormat helpPopUpTabBarDarkFmt = style(20, 0x90B9D6, Centred);
    TextFormat helpPopUpQuedtionLableFmt = style(20, 0xF8E39A);
    TextFormat helpPopUpAnswerLabelFmt = style(20, 0xE6F4FE);
    TextFormat ratingSystemPageContentFmt = style(20, 0xA2D7FF);
    TextFormat ratingSystemPageContentLightFmt = style(20, 0xC5E1F6);
    TextFormat ratingSystemPagerewardFmt = style(20, 0xFBD585);

    // Tutorial
    TextFormat tutoriaBackBtnFmt = style(22, 0xC4D8F3);
    TextFormat tutoriaDialogTextFmt = style(22, 0x001227, Centred);
    TextFormat tutoriaRuleTitleFmt = style(32, 0xE3FFF7);
    TextFormat tutoriaCompleteBtnFmt = style(30, 0xE3FFF7);
    TextFormat tutoriaYellowTextFmt = style(20, 0xFDFED3, Centred);
    // Not just another colour than the yellow style: it is 24 for 20 and left aligned, so swapping
    // the two also moves and resizes the text.
    TextFormat tutoriaWhiteTextFmt = style(24, 0xE3FFF7);
    // Four tutorial styles repeat this colour as a literal, so a new tone has to be entered in
    // four places.
    TextFormat tutoriaPokerOrderTextFmt = style(20, 0xE3FFF7);
};

} // namespace cardora
