/*
 * Builds a message box from a `DialogRequest` and hands the player's answer to the request's
 * callback. `initialize` creates the children, and `draw` measures the message, derives the frame
 * height from it and places everything inside that frame. The close button, the text buttons and
 * `close` all end in `closeButtonHandler`. Subclasses vary the result through `looks`, the
 * background methods, `contentHeight` and `closeAnswer`.
 */
#include "ui/popups/Dialog.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/buttons/VXButton.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr double DEFAULT_WIDTH = 540;
constexpr double BUTTON_HEIGHT = 74;
constexpr double LONE_BUTTON_WIDTH = 300;
constexpr QSizeF EXTRA_TOUCH_SIZE{18, 18};

QString textOr(const QString& text, const char* fallbackId) {
    return text.isEmpty() ? Localization::getText(fallbackId) : text;
}
} // namespace

Dialog::Dialog(DialogRequest request) : _request(std::move(request)) {
    // A requested width is used as it stands, while the default is in design pixels and has to be
    // scaled.
    setWidth(_request.widthSP.value_or(layoutScale(DEFAULT_WIDTH)));
}

void Dialog::open() {
    popUpManager().addPopUp(refTo(this));
}

void Dialog::close() {
    // Without this check a dialog closed before it was built would already use up its callback.
    if (isInitialized())
        closeButtonHandler(closeAnswer());
}

// The result holds references to the shared text styles, not copies, so an override must not refer
// to a local format.
Dialog::Looks Dialog::looks() const {
    const auto& styles = textStyles();
    return {styles.dialogContentTextFormat, styles.smallLightTextFormat, styles.smallLightTextFormat, PADDING,
            2 * EDGE_DISTANCE};
}

void Dialog::initialize() {
    addBackground();
    addLabels();
    addButtons();
}

void Dialog::addBackground() {
    backgroundBack = Skins::popPanelBg.addTo(*this);
    add<Image>("highLightSmall")->setWidth(actualWidth());
}

void Dialog::addLabels() {
    const Looks own = looks();
    _messageLabel =
        add<Label>(_request.message, own.message.aligned(_request.alignSP.value_or(own.message.align)));
    _messageLabel->setX(layoutScale(own.messageLeft));
    // Leaves one `PADDING` free on the right, whatever left edge the looks choose.
    _messageLabel->wrapAt(actualWidth() - layoutScale(own.messageLeft + PADDING));

    _titleLabel = add<Label>(textOr(_request.title, "COMMON.DIALOG_TITLE"), textStyles().titleTextFormat);
    _titleLabel->setMaxWidth(actualWidth() - layoutScale(2 * PADDING));
}

void Dialog::addButtons() {
    _closeButton = VXButton::withIcon("closeBtn");
    _closeButton->setName("close");
    _closeButton->triggered.add({this, &Dialog::close});
    addChild(_closeButton);

    _confirmButton = addTextButton(textOr(_request.confirm, "COMMON.CONFIRM"), looks().confirm,
                                   Skins::yellowBtnBig, DialogCallback::CONFIRM);
    if (isShowCancel())
        _cancelButton =
            addTextButton(_request.cancel, looks().cancel, Skins::blueBtnBig, DialogCallback::CANCEL);
}

Ref<VXButton> Dialog::addTextButton(const QString& text, const TextFormat& format, const SlicedSkin& skin,
                                    DialogCallback answer) {
    // Three paddings: left, right and between the buttons. At a width of 540 design pixels each
    // button gets (540 - 3 * 36) / 2 = 216.
    const double halfWidth = (actualWidth() - layoutScale(3 * PADDING)) / 2;
    const QSizeF size(isShowCancel() ? halfWidth : layoutScale(LONE_BUTTON_WIDTH),
                      layoutScale(BUTTON_HEIGHT));
    const auto button = VXButton::withText(text, format, skin);
    button->setSize(size);
    button->setMinTouchSize(size + layoutScale(EXTRA_TOUCH_SIZE));
    button->triggered.add({this, [this, answer] { closeButtonHandler(answer); }});
    addChild(button);
    return button;
}

double Dialog::contentHeight() const {
    return _messageLabel->height();
}

void Dialog::draw() {
    // In design pixels this is 56 + 36 = 92 above the content and 74 + 72 = 146 below it.
    const Padding aroundContent =
        layoutScale(Padding(0, HEADER_HEIGHT + PADDING, 0, BUTTON_HEIGHT + 2 * PADDING));
    const double needed = contentHeight() + aroundContent.top() + aroundContent.bottom();
    // A short message still gets a frame of half the stage height; a longer one makes the frame
    // grow past that.
    const QRectF frame(0, 0, actualWidth(), std::max(needed, stageHeight() / 2));
    setMeasuredSize(frame.size());

    layOutBackground(frame);
    placeIn(*_titleLabel, {0, 0, frame.width(), layoutScale(HEADER_HEIGHT)});
    const QRectF content = frame - aroundContent;
    _messageLabel->setY(layoutCenter(content.top(), content.height(), _messageLabel->height()));
    layOutButtons(frame);
}

void Dialog::layOutBackground(const QRectF& frame) {
    fitTo(*backgroundBack, frame);
}

void Dialog::layOutButtons(const QRectF& frame) {
    const QRectF row = frame - layoutScale(Padding(PADDING, 0, PADDING, looks().bottomMargin));
    _closeButton->centerAt(frame.topRight());
    // A lone confirm button sits in the middle; beside a cancel button it moves to the right end.
    placeIn(*_confirmButton, row, _cancelButton ? Align::End : Align::Center, Align::End);
    if (_cancelButton)
        placeIn(*_cancelButton, row, Align::Start, Align::End);
}

void Dialog::closeButtonHandler(DialogCallback answer) {
    // The callback may close all pop-ups, this one among them.
    const auto alive = refTo(this);
    // The callback is taken out of the request before it runs, so a `close` from inside it cannot
    // report a second answer through the same callback.
    std::exchange(_request.callback, {})(answer);
    removeFromParent();
}

} // namespace cardora
