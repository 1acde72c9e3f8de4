#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Xml.h"
#include "platform/storage/Record.h"

namespace cardora {

/// Local files by relative path: a shipped file when there is one, else a file of application storage.
/// What is missing, damaged or outside the two directories reads as null.
class ILocalFileStorageService {
public:
    virtual ~ILocalFileStorageService() = default;

    [[nodiscard]] virtual bool isLocalFileExists(const QString& path) = 0;

    /// Calls back on a later frame; for a missing file, before it returns.
    template <std::derived_from<Record> T>
    void readObjectFromLocalFile(const QString& path, const Callback<Ref<T>>& callback) {
        readLocalFile(path,
                      {nullptr, [callback](const QByteArray& content) { callback(decode<T>(content)); }});
    }

    /// Reads back what `writeXmlToLocalFile` wrote; calls back as above.
    virtual void readXmlFromLocalFile(const QString& path, const Callback<Xml>& callback) = 0;

    template <std::derived_from<Record> T>
    [[nodiscard]] Ref<T> syncReadObjectFromLocalFile(const QString& path) {
        return decode<T>(syncReadLocalFile(path));
    }

    /// Reads plain XML text, the form of the shipped files.
    [[nodiscard]] virtual Xml syncReadXmlFromLocalFile(const QString& path) = 0;

    /// Tells on a later frame whether it was written. Nothing is when a field does not fit its form.
    virtual void writeObjectToLocalFile(const Ref<Record>& object, const QString& path,
                                        const Callback<bool, Ref<Record>>& callback = {}) = 0;

    /// A document of more than 65535 bytes is not written.
    virtual void writeXmlToLocalFile(const Xml& xml, const QString& path) = 0;

protected:
    /// Both give no bytes for a file that cannot be read.
    virtual void readLocalFile(const QString& path, const Callback<QByteArray>& callback) = 0;
    [[nodiscard]] virtual QByteArray syncReadLocalFile(const QString& path) = 0;

private:
    template <class T>
    static Ref<T> decode(const QByteArray& content) {
        const auto record = make<T>();
        return record->deserialize(content) ? record : nullptr;
    }
};

[[nodiscard]] ILocalFileStorageService& localFileStorageService();

} // namespace cardora
