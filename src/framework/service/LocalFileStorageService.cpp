/*
 * Reads and writes local files, at once or with the answer put off by a zero timeout. Both ways of
 * reading end in `syncReadLocalFile`, which turns a missing or unreadable file into empty bytes.
 * Written XML is wrapped as counted text, so only `readXmlFromLocalFile` unwraps it, while the
 * synchronous read parses the bytes as they are.
 */
#include "framework/service/LocalFileStorageService.h"

#include "platform/core/Faults.h"
#include "platform/core/Immortal.h"
#include "platform/core/Timeout.h"
#include "platform/storage/CountedText.h"
#include "platform/storage/Files.h"

namespace cardora {

namespace {

Xml parseCounted(const QByteArray& content) {
    const auto text = CountedText::decode(content);
    return text ? Xml::parse(text->toUtf8()) : Xml();
}

} // namespace

bool LocalFileStorageService::isLocalFileExists(const QString& path) {
    if (Files::exists(path))
        return true;
    // Even a mere query or a failed read has this side effect on a missing path.
    Files::makeFoldersFor(path);
    return false;
}

void LocalFileStorageService::readXmlFromLocalFile(const QString& path, const Callback<Xml>& callback) {
    readLocalFile(path, {this, [callback](const QByteArray& content) { callback(parseCounted(content)); }});
}

Xml LocalFileStorageService::syncReadXmlFromLocalFile(const QString& path) {
    return Xml::parse(syncReadLocalFile(path));
}

void LocalFileStorageService::writeObjectToLocalFile(const Ref<Record>& object, const QString& path,
                                                     const Callback<bool, Ref<Record>>& callback) {
    const auto content = object->serialize();
    // A record that does not serialize never reaches the file, and is reported as not written.
    const bool written = content && Files::write(path, *content);
    // Captured by value, because the caller's references may be gone when the report runs.
    if (callback)
        forTheRun::setTimeout(0ms, {this, [=] { callback(written, object); }});
}

void LocalFileStorageService::writeXmlToLocalFile(const Xml& xml, const QString& path) {
    if (const auto content = CountedText::encode(xml.toString()))
        Files::write(path, *content);
}

void LocalFileStorageService::readLocalFile(const QString& path, const Callback<QByteArray>& callback) {
    // The bytes are read when the timeout fires, so they include writes made since the call.
    if (isLocalFileExists(path))
        forTheRun::setTimeout(0ms, {this, [this, path, callback] { callback(syncReadLocalFile(path)); }});
    else
        Faults::guard([&] { callback({}); });
}

QByteArray LocalFileStorageService::syncReadLocalFile(const QString& path) {
    return isLocalFileExists(path) ? Files::read(path).value_or(QByteArray()) : QByteArray();
}

ILocalFileStorageService& localFileStorageService() {
    static Immortal<LocalFileStorageService> service;
    return *service;
}

} // namespace cardora
