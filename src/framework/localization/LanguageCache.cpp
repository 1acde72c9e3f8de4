/*
 * Writes a language's four pools to a data stream and reads them back. A pool is a count followed
 * by pairs of id and entry, and overloads chosen by the entry's type nest until they reach single
 * texts. The stream carries no tags, so each `read` must take fields in exactly the order and
 * width its `write` put them.
 */
#include "framework/localization/LanguageCache.h"

#include "platform/storage/CountedText.h"

#include <QDataStream>

namespace cardora {

namespace {

// A flag byte, and the text only when there is one.
void writeFlagged(QDataStream& output, const QString& text) {
    output << !text.isEmpty();
    if (!text.isEmpty())
        CountedText::write(output, text);
}

// When the stream has already ended, the flag reads as false and no text is attempted.
QString readFlagged(QDataStream& input) {
    bool isPresent = false;
    input >> isPresent;
    return isPresent ? CountedText::read(input) : QString();
}

quint32 readCount(QDataStream& input) {
    quint32 count = 0;
    input >> count;
    return count;
}

void write(QDataStream& output, const TextResource& entry) {
    writeFlagged(output, entry.text);
    output << qint32(entry.size) << qint32(entry.lineHeight);
}

void read(QDataStream& input, TextResource& entry) {
    entry.text = readFlagged(input);
    input >> entry.size >> entry.lineHeight;
}

// A null element becomes a lone false flag, the same as an empty text.
void write(QDataStream& output, const Xml& entry) {
    writeFlagged(output, entry ? entry.toString() : QString());
}

void read(QDataStream& input, Xml& entry) {
    entry = Xml::parse(readFlagged(input).toUtf8());
}

void write(QDataStream& output, const std::vector<TextResource>& array) {
    output << quint32(array.size());
    for (const TextResource& item : array)
        write(output, item);
}

void read(QDataStream& input, std::vector<TextResource>& array) {
    // The status check keeps a damaged count from running on: once the stream fails, no further
    // item is added, whatever `left` still says.
    for (quint32 left = readCount(input); left > 0 && input.status() == QDataStream::Ok; --left)
        read(input, array.emplace_back());
}

// The call inside finds the overloads declared above it, so one for a new kind of entry must stand
// above too. For `mapPool` the template calls itself.
template <class Entry>
void write(QDataStream& output, const std::map<QString, Entry>& pool) {
    output << quint32(pool.size());
    for (const auto& [id, entry] : pool) {
        CountedText::write(output, id);
        write(output, entry);
    }
}

template <class Entry>
void read(QDataStream& input, std::map<QString, Entry>& pool) {
    // The id is read while the argument is evaluated, hence before the entry, as written.
    for (quint32 left = readCount(input); left > 0 && input.status() == QDataStream::Ok; --left)
        read(input, pool[CountedText::read(input)]);
}

} // namespace

void LanguageCache::writeExternal(QDataStream& output) const {
    write(output, resource.textPool);
    write(output, resource.arrayPool);
    write(output, resource.mapPool);
    write(output, resource.xmlPool);
}

// Adds to what the pools hold and would lengthen arrays already there, so it needs a fresh
// `resource`.
void LanguageCache::readExternal(QDataStream& input) {
    read(input, resource.textPool);
    read(input, resource.arrayPool);
    read(input, resource.mapPool);
    read(input, resource.xmlPool);
}

} // namespace cardora
