#include "features/settings/feedback/FeedbackMessageBox.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Sprite.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextInput.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin FIELD_SKIN{"feedback-page-text-input-background", {8, 8, 4, 4}};
constexpr double FONT_SIZE = 24;
constexpr double INNER_PADDING = 14;
constexpr double GAP = 14;
constexpr QSizeF SEND_SIZE{132, 60};
constexpr QSizeF SEND_REACH{20, 20};
constexpr QRgb PROMPT_COLOR = 0x7F95B2;
constexpr double COUNT_SIZE = 18;
constexpr QRgb COUNT_COLOR = 0x7F95B2;
constexpr QRgb FULL_COUNT_COLOR = 0xF0675A;

} // namespace

FeedbackMessageBox::FeedbackMessageBox(Sprite& page, const QRectF& area, const QRectF& room,
                                       QStringList prompts)
    : _prompts(std::move(prompts)) {
    const TextFormat format = textStyles().smallLightTextFormat.withSize(layoutScale(FONT_SIZE));
    _field = page.add<TextInput>(FIELD_SKIN, format);
    _field->setMultiline(true);
    _field->setReturnKey(Qt::EnterKeyDone);
    _field->setMaxChars(MAX_CHARS);
    _field->setPadding(layoutScale(paddingOf(INNER_PADDING, INNER_PADDING)));
    fitTo(*_field, area);
    _field->focusIn.add({this, &FeedbackMessageBox::onFocusIn});
    _field->focusOut.add({this, &FeedbackMessageBox::onFocusOut});
    _field->changed.add({this, &FeedbackMessageBox::onChanged});
    _field->entered.add({this, &FeedbackMessageBox::onEnter});
    _count = page.add<Label>(QString(), textStyles().smallLightTextFormat.withSize(layoutScale(COUNT_SIZE)));
    _count->setTouchable(false);
    _count->setName("feedback-count");
    _countCorner = area.bottomRight() - layoutScale(QPointF(INNER_PADDING, INNER_PADDING / 2));

    _send = page.add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures,
                                           Skins::disabledScale9Textures);
    _send->setLabel(Localization::getText("SETTING.SEND"), textStyles().gloryCareerBtnUpFmt);
    _send->setLabelFormat(ButtonState::Down, textStyles().gloryCareerBtnDownFmt);
    const double width = std::max(layoutScale(SEND_SIZE.width()), room.width() - 2 * layoutScale(GAP));
    _send->setSize(width, layoutScale(SEND_SIZE.height()));
    _send->setPosition(room.center().x() - width / 2, area.bottom() - _send->height());
    _send->setMinTouchSize(_send->actualSize() + layoutScale(SEND_REACH));
    _send->triggered.add({this, &FeedbackMessageBox::send});
    showPrompt(0);
}

void FeedbackMessageBox::showPrompt(int index) {
    _prompt = std::clamp(index, 0, int(_prompts.size()) - 1);
    _field->setText({});
    _field->setPrompt(
        _prompts.value(_prompt),
        textStyles().smallLightTextFormat.withSize(layoutScale(FONT_SIZE)).withColor(PROMPT_COLOR));
    _send->setEnabled(false);
    showCount();
}

// Right-aligned in the field's lower corner, red once the text has reached the most that a message takes.
void FeedbackMessageBox::showCount() {
    const auto length = _field->text().size();
    const bool isFull = length >= MAX_CHARS;
    _count->setText(QString("%1/%2").arg(length).arg(MAX_CHARS));
    _count->setColor(isFull ? FULL_COUNT_COLOR : COUNT_COLOR);
    _count->validate();
    _count->setPosition(_countCorner.x() - _count->width(), _countCorner.y() - _count->height());
    if (isFull && !_wasFull)
        Utils::showTopTip(Localization::getText("SETTING.FEEDBACK_TOO_LONG", MAX_CHARS));
    _wasFull = isFull;
}

bool FeedbackMessageBox::isSendable() const {
    const QString trimmed = _field->text().trimmed();
    return !trimmed.isEmpty() && !_prompts.contains(trimmed);
}

// The prompt is not the field's text, so there is nothing of it to clear at the focus.
void FeedbackMessageBox::onFocusIn() {
    if (_prompts.contains(_field->text().trimmed()))
        _field->setText({});
}

void FeedbackMessageBox::onFocusOut() {
    if (_field->text().trimmed().isEmpty())
        reset();
}

void FeedbackMessageBox::onChanged() {
    showCount();
    if (isSendable())
        _send->setEnabled(true);
}

void FeedbackMessageBox::onEnter() {
    _field->clearFocus();
    onFocusOut();
    if (isSendable())
        send();
}

void FeedbackMessageBox::send() {
    const QString text = _field->text();
    sent.emit(text);
    reset();
    _field->clearFocus();
    SoundManager::playButtonClickSound();
}

} // namespace cardora
