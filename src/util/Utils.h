#pragma once

#include <QAnyStringView>
#include <QString>

#include <optional>

namespace cardora {
class DisplayObject;
class Touch;
enum class DialogCallback;
} // namespace cardora

/// Small jobs that many features share.
namespace cardora::Utils {

/// Slides a plain message in at the top of the screen.
void showTopTip(const QString& message);
/// The same with the text of that id, the usual way to tell the player that something failed or worked.
void showTopTipById(QAnyStringView textId);

/// The usual answer to a request's error and time-out: the "bad network" tip.
void badNetworkHandler();

/// Dialog callbacks that open the store, at its chips or at its account currency, when the player confirms.
void openChipShopHandler(DialogCallback answer);
void openMirrunShopHandler(DialogCallback answer);

/// The address of an avatar at 100 pixels, where its host offers that size.
[[nodiscard]] QString processPhotoUrl(const QString& url);

/// Masks whatever matches a pattern of "ROOM.DIRTY_WORD".
[[nodiscard]] QString dirtyWordFilter(QString text);

/// Whether the touch belongs to the object and has ended inside its bounds, widened by the margin.
[[nodiscard]] bool checkClick(const Touch& touch, const DisplayObject& object, double margin = 0);

/// A reply that is, white space aside, a whole number.
[[nodiscard]] std::optional<int> wholeNumberOf(const QString& reply);

/// Six pairs of random lower-case hexadecimal digits, joined by colons.
[[nodiscard]] QString getRandomMac();

} // namespace cardora::Utils
