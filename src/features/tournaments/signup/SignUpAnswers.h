#pragma once

namespace cardora {

class Value;

/// What is left for the module to do after an answer to a sign-up.
enum class SignUpAnswer { DONE, RELOAD_LIST };

/// Tells the player how a sign-up went, and leads to the tournament's table where the answer says so.
namespace SignUpAnswers {

/// Whether the answer took the fee: the player is signed up, or asked to the table at once.
[[nodiscard]] bool isSignedUp(const Value& answer);

/// Acts on the result code of the answer.
[[nodiscard]] SignUpAnswer act(const Value& answer);

} // namespace SignUpAnswers

} // namespace cardora
