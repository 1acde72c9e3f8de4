/*
 * Lays out one feedback entry as a list row, from the top down. The children are built once with
 * empty labels, and each draw fills them from the row's data. Every block hands its bottom edge on
 * as the start of the next, so the row's height follows from its texts. Question and reply share
 * one layout routine, and the reply's parts sit in a block of their own that is hidden as a whole.
 */
#include "ui/rows/NewFeedBackItemRender.h"

#include "domain/feedback/FeedbackVO.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double GAP = 14;
/// From the row's right edge to the right edge of the player's date, and of the staff's.
constexpr double SENT_DATE_MARGIN = 20;
constexpr double REPLY_DATE_MARGIN = 14;
constexpr char DATE_PATTERN[] = "yyyy/MM/dd";

} // namespace

void NewFeedBackItemRender::initialize() {
    _background = Skins::itemBgTexture.addTo(*this);
    _question = addSpeech(*this, "help-page-problem-question-icon", textStyles().helpPopUpQuedtionLableFmt);
    _status = add<Label>(QString(), textStyles().helpPopUpQuedtionLableFmt);
    _replyBlock = add<Sprite>();
    _partingLine = _replyBlock->add<Image>("parting-line");
    _reply = addSpeech(*_replyBlock, "help-page-problem-answer-icon", textStyles().helpPopUpAnswerLabelFmt);
}

NewFeedBackItemRender::Speech NewFeedBackItemRender::addSpeech(Sprite& parent, const QString& icon,
                                                               const TextFormat& format) {
    // A braced list is evaluated from left to right, so the children are added as icon, text,
    // date.
    return {parent.add<Image>(icon), parent.add<Label>(QString(), format),
            parent.add<Label>(QString(), format)};
}

void NewFeedBackItemRender::draw() {
    if (!data())
        return;
    const FeedbackVO& entry = *data();
    const double gap = layoutScale(GAP);
    double bottom = showSpeech(_question, entry.userFeedback, entry.sendDate, gap, SENT_DATE_MARGIN);

    _status->setText(entry.status());
    // Takes its place from the question's text and date, so showSpeech must have placed both
    // first.
    _status->setPosition(_question.text->x(), _question.date->y());
    _status->setVisible(!entry.hasReply());
    _replyBlock->setVisible(entry.hasReply());
    if (entry.hasReply())
        bottom = showReply(entry, bottom + gap);

    // The width is kept and only the height is worked out anew. The background comes last, as it
    // takes the size that results.
    setMeasuredSize({actualWidth(), bottom + gap});
    _background->setSize(actualSize());
}

double NewFeedBackItemRender::showSpeech(const Speech& speech, const QString& text, const QDateTime& date,
                                         double top, double dateMargin) const {
    const double gap = layoutScale(GAP);
    speech.icon->setPosition(gap, top);

    const double left = speech.icon->bounds().right() + gap;
    speech.text->setText(text);
    // The wrapping must be set before the height is read below, since the height depends on the
    // number of lines.
    speech.text->wrapAt(actualWidth() - left - gap);
    // The taller of text and icon counts, so the date clears the icon even under a single line.
    const QRectF block(left, top, speech.text->width(),
                       std::max(speech.text->height(), speech.icon->height()));
    placeIn(*speech.text, block);

    speech.date->setText(Formatter::formatDate(date, DATE_PATTERN));
    // A line without height, whose right end sets the date's right edge: a row 400 wide with a
    // margin of 20 gives 380.
    const QRectF line(0, block.bottom() + gap, actualWidth() - layoutScale(dateMargin), 0);
    placeIn(*speech.date, line, Align::End, Align::Start);
    return speech.date->bounds().bottom();
}

double NewFeedBackItemRender::showReply(const FeedbackVO& entry, double top) const {
    const double gap = layoutScale(GAP);
    // Two gaps in on either side: in a row 400 wide with a gap of 14, the line starts at 28 and is
    // 344 wide.
    _partingLine->setPosition(2 * gap, top);
    _partingLine->setWidth(actualWidth() - 4 * gap);
    return showSpeech(_reply, entry.adminReply, entry.replyDate, _partingLine->bounds().bottom() + gap,
                      REPLY_DATE_MARGIN);
}

} // namespace cardora
