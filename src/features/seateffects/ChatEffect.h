#pragma once

namespace cardora {

struct ChatData;
struct ChatDataNew;

/// A line of chat in a bubble at its speaker's seat; a quick phrase is also spoken.
namespace ChatEffect {

void play(const ChatData& line);
void play(const ChatDataNew& line);

/// Takes the bubbles away with the table: the next one's seats hold other speakers.
void silenceAll();

} // namespace ChatEffect

} // namespace cardora
