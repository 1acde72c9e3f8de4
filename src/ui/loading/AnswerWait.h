#pragma once

#include "platform/core/Timer.h"
#include "platform/widgets/PopUp.h"

namespace cardora {

class Label;
class NineSliceImage;

/// Stands over the screen while a purchase or a paid action waits for the servers, however late their answer
/// comes, so that nothing is bought twice by a second tap; a slow answer adds a word that the game still
/// waits. It ends with the outcome in a dialog that the player closes, or quietly when the next step has a
/// screen of its own. A logout takes it away.
///
///     AnswerWait::begin(Localization::getText("STORE.STORE_PAY_CREATE_MSG"));
///     ...                                              // the request's three answers
///     AnswerWait::end(Localization::getText("STORE.STORE_PAY_CREATE_FAILE"));
class AnswerWait : public PopUp {
public:
    /// Shows it with what is waited for; when it already stands, only its words change.
    static void begin(const QString& waitingFor);
    /// Takes it away and tells the player how it ended: in a dialog after a wait that the player saw, in a
    /// top tip otherwise, as for what the game hands over again by itself.
    static void end(const QString& outcome);
    /// Takes it away without a word.
    static void endQuietly();
    [[nodiscard]] static bool isWaiting();

    AnswerWait();

    /// The player waits for the answer: neither back nor a tap beside it puts it away.
    void dismiss() override {}

private:
    static AnswerWait& shared();
    void show(const QString& waitingFor);
    void layOut();
    void sayStillWaiting();

    Ref<NineSliceImage> _plate;
    Ref<Label> _status;
    Ref<Label> _slowWord;
    forTheRun::Timer _slowTimer;
};

} // namespace cardora
