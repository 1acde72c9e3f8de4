/*
 * Compares RC4, Base64 and MD5 with fixed pairs of input and output. RC4 and Base64 run in both
 * directions, so a slip in text encoding or padding shows up on one side or the other.
 */
#include "framework/crypto/Base64.h"
#include "framework/crypto/RC4.h"
#include "platform/core/Digest.h"

#include <gtest/gtest.h>

namespace cardora {
namespace {

TEST(CryptoTest, Rc4MatchesThePublishedVectors) {
    const std::array<QString, 3> vectors[] = {
        {"Key", "Plaintext", "bbf316e8d940af0ad3"},
        {"Wiki", "pedia", "1021bf0420"},
        {"Secret", "Attack at dawn", "4543cb48deea40ac797757fb1333"},
        {"\x01\x02\x03\x04\x05", QString(16, QChar(0)), "b2396305f03dc027ccc3524a0a1118a8"}, // RFC 6229
    };
    for (const auto& [key, clear, cipher] : vectors) {
        EXPECT_EQ(RC4::encrypt(clear, key), cipher);
        EXPECT_EQ(RC4::decrypt(cipher, key), clear);
        // The cipher text may also carry a 0x prefix and capital digits.
        EXPECT_EQ(RC4::decrypt("0x" + cipher.toUpper(), key), clear);
    }
    EXPECT_EQ(RC4::decrypt("bbf3", ""), "");
}

TEST(CryptoTest, Base64AndMd5MatchThePublishedVectors) {
    // The last word is four bytes in UTF-8, a group of three and one left over, hence two padding
    // signs.
    const std::pair<QString, QString> base64[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"Tố", "VOG7kQ=="}};
    for (const auto& [clear, coded] : base64) {
        EXPECT_EQ(Base64::encode(clear), coded);
        EXPECT_EQ(Base64::decode(coded), clear);
    }
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

} // namespace
} // namespace cardora
