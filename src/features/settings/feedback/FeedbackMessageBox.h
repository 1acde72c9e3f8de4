#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Signal.h"

#include <QPointF>
#include <QStringList>

class QRectF;

namespace cardora {

class DynamicHitAreaButton;
class Label;
class Sprite;
class TextInput;

/// The field of a message to the staff with its Send button, as both feedback pages have it. The empty field
/// shows the current prompt; Send is enabled by a text that is neither blank nor one of the prompts. A count
/// in its corner tells how much room is left, and a word says so when the text reaches the end of it.
class FeedbackMessageBox : public Owner {
public:
    static constexpr int MAX_CHARS = 120;

    /// The text as typed, white space and all.
    Signal<QString> sent;

    /// The field fills `area`; Send stands in the `room` beside it. Both are in the page's screen pixels.
    FeedbackMessageBox(Sprite& page, const QRectF& area, const QRectF& room, QStringList prompts);

    /// One of the prompts given; the typed text makes way for it.
    void showPrompt(int index);
    void reset() { showPrompt(_prompt); }

    [[nodiscard]] TextInput& field() const { return *_field; }

private:
    [[nodiscard]] bool isSendable() const;
    void onFocusIn();
    void onFocusOut();
    void onChanged();
    void onEnter();
    void send();
    void showCount();

    QStringList _prompts;
    int _prompt = 0;
    Ref<TextInput> _field;
    Ref<DynamicHitAreaButton> _send;
    Ref<Label> _count;
    QPointF _countCorner;
    bool _wasFull = false;
};

} // namespace cardora
