/*
 * Removes the listed patterns in turn, so a later one sees what the earlier ones left.
 */
#include "util/BlackWords.h"

#include <QRegularExpression>

namespace cardora {

namespace {
// Entries are regular expressions: one covers both "mua chip" and "bán chip".
constexpr const char* blackWordsList[] = {"cá độ", "lô đề", "ma túy", "rửa tiền", "(mua|bán) chip", "hack"};
}

QString removeBlackWords(QString text) {
    for (const char* word : blackWordsList) {
        if (const QRegularExpression pattern(word); pattern.isValid())
            text.remove(pattern);
    }
    return text;
}

} // namespace cardora
