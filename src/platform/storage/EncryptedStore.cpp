/*
 * Keeps each item in a file of its own, encrypted and named under two keys derived from one
 * installation secret. Setting an item seals it at once and hands the result to StoreWrites, and
 * reading looks there before the disk. Without a secret the store is unsupported: reads find
 * nothing and writes are turned away.
 */
#include "platform/storage/EncryptedStore.h"

#include "platform/storage/Disk.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoreWrites.h"

#include <QFile>
#include <QStandardPaths>
#include <sodium.h>

namespace cardora {

namespace {

constexpr qsizetype NONCE_SIZE = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr qsizetype TAG_SIZE = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr qsizetype SECRET_SIZE = crypto_kdf_KEYBYTES;
// Exactly the eight bytes the derivation takes, plus the terminator. Other text would derive other
// keys and leave stored items out of reach.
constexpr char DERIVATION_CONTEXT[crypto_kdf_CONTEXTBYTES + 1] = "cardstor";

// The numbers go into the key derivation, so changing one makes existing files unfindable or
// unreadable.
enum class Purpose { FileNames = 1, Contents = 2 };

const unsigned char* in(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* out(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray randomBytes(qsizetype count) {
    QByteArray bytes(count, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

QByteArray keyFor(Purpose purpose, const QByteArray& secret) {
    QByteArray key(crypto_aead_xchacha20poly1305_ietf_KEYBYTES, '\0');
    crypto_kdf_derive_from_key(out(key), key.size(), std::uint64_t(purpose), DERIVATION_CONTEXT, in(secret));
    return key;
}

QByteArray installationSecret() {
    const auto path =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/cardora/store.key";
    const auto kept = Disk::read(path);
    // A secret of the wrong size is not used but replaced below.
    if (kept && kept->size() == SECRET_SIZE)
        return *kept;
    // A secret that cannot be read just now may still be good, and replacing it would lose every item.
    if (!kept && QFile::exists(path))
        return {};
    const auto fresh = randomBytes(SECRET_SIZE);
    // A secret that cannot be kept is not used, since items sealed under it would be unreadable in
    // the next run.
    return Disk::write(path, fresh, Disk::Access::OwnerOnly) ? fresh : QByteArray();
}

// The item's name is authenticated with it, so that one item's file cannot stand in for another's.
QByteArray seal(const QByteArray& value, const QByteArray& name, const QByteArray& key) {
    // A fresh nonce for each sealing keeps one from repeating under the same key. It is stored in
    // front, so a value of 10 bytes takes 24 + 10 + 16 = 50.
    const auto nonce = randomBytes(NONCE_SIZE);
    QByteArray cipher(value.size() + TAG_SIZE, '\0');
    crypto_aead_xchacha20poly1305_ietf_encrypt(out(cipher), nullptr, in(value), value.size(), in(name),
                                               name.size(), nullptr, in(nonce), in(key));
    return nonce + cipher;
}

std::optional<QByteArray> unseal(const QByteArray& sealed, const QByteArray& name, const QByteArray& key) {
    // Anything shorter than 40 bytes cannot hold nonce and tag, and would give a negative size
    // below. Exactly 40 is an empty value.
    if (sealed.size() < NONCE_SIZE + TAG_SIZE)
        return std::nullopt;
    const auto cipher = sealed.mid(NONCE_SIZE);
    QByteArray value(cipher.size() - TAG_SIZE, '\0');
    const int result = crypto_aead_xchacha20poly1305_ietf_decrypt(
        out(value), nullptr, nullptr, in(cipher), cipher.size(), in(name), name.size(), in(sealed), in(key));
    // Decryption fails when the content, the name or the key differs from what was sealed.
    return result == 0 ? std::optional(value) : std::nullopt;
}

} // namespace

// sodium_init() returns 1 when it has already run, so just a negative result is a failure. It must
// come before the secret is made, which needs random bytes.
EncryptedStore::EncryptedStore() : _secret(sodium_init() >= 0 ? installationSecret() : QByteArray()) {}

std::optional<QByteArray> EncryptedStore::item(const QString& key) const {
    if (!isSupported())
        return std::nullopt;
    const QString file = fileOf(key);
    // A waiting write is newer than the file. It may itself be empty, which stands for a removal,
    // and then the item reads as missing without a look at the disk.
    const auto waiting = StoreWrites::waiting(file);
    const auto sealed = waiting ? *waiting : Disk::read(file);
    return sealed ? unseal(*sealed, key.toUtf8(), keyFor(Purpose::Contents, _secret)) : std::nullopt;
}

bool EncryptedStore::setItem(const QString& key, const QByteArray& value) {
    if (!isSupported())
        return false;
    StoreWrites::hand(fileOf(key), seal(value, key.toUtf8(), keyFor(Purpose::Contents, _secret)));
    return true;
}

void EncryptedStore::removeItem(const QString& key) {
    if (isSupported())
        StoreWrites::hand(fileOf(key), std::nullopt);
}

void EncryptedStore::settle() {
    StoreWrites::settle();
}

// Keys hold user ids, so they are not written in the clear either.
QString EncryptedStore::fileOf(const QString& key) const {
    const auto name = key.toUtf8();
    const auto hashKey = keyFor(Purpose::FileNames, _secret);
    QByteArray digest(crypto_generichash_BYTES_MIN, '\0');
    // The hash is keyed, so a file name cannot be matched to a guessed key without the secret. The
    // same key gives the same name each time, 16 bytes as 32 hex digits.
    crypto_generichash(out(digest), digest.size(), in(name), name.size(), in(hashKey), hashKey.size());
    return Files::dataDirectory() + "/store/" + digest.toHex();
}

} // namespace cardora
