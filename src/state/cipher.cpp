/*
 * Enciphers text into Base64 and back, digests bytes, and keeps numbers in enciphered form.
 * Encryption pads, runs the cipher and encodes; decryption undoes these steps in reverse order.
 * `SealedInt` builds on both with the global install id as key, so a stored number depends on the
 * id in force when it was sealed.
 */
#include "state/cipher.h"

#include <mbedtls/base64.h>
#include <mbedtls/des.h>
#include <mbedtls/md.h>

#include <array>

#include "base/ints.h"
#include "base/log.h"

namespace {

constexpr std::size_t blockSize = 8;

unsigned char* bytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

/// Runs the cipher over whole blocks, in place.
bool runDes(int direction, std::string& blocks, std::string_view key) {
    if (key.size() < blockSize) return false;
    // This copy serves as key first and as vector second. The CBC call overwrites the vector, so
    // the key must be set before it and each run needs a fresh copy.
    std::array<unsigned char, blockSize> vector;
    std::copy_n(key.begin(), blockSize, vector.begin());
    mbedtls_des_context context;
    mbedtls_des_init(&context);
    const auto setKey = direction == MBEDTLS_DES_ENCRYPT ? mbedtls_des_setkey_enc : mbedtls_des_setkey_dec;
    const bool done =
        setKey(&context, vector.data()) == 0 &&
        mbedtls_des_crypt_cbc(&context, direction, blocks.size(), vector.data(), bytesOf(blocks), bytesOf(blocks)) == 0;
    mbedtls_des_free(&context);
    return done;
}

/// Neither the key nor the text ever reaches the log.
std::string undecipherable(std::string_view reason) {
    logLine("deciphering failed: " + std::string(reason));
    return {};
}

} // namespace

namespace dns {

// Neither function depends on anything but its arguments, so a failed attempt is final.
std::string EncryptDES(std::string_view pToEncrypt, std::string_view sKey) {
    std::string blocks(pToEncrypt);
    // Between 1 and 8 bytes are added: 5 bytes get three of value 3, and 8 bytes get a whole extra
    // block, so the padding can always be removed again.
    const std::size_t padding = blockSize - blocks.size() % blockSize;
    blocks.append(padding, static_cast<char>(padding));
    if (!runDes(MBEDTLS_DES_ENCRYPT, blocks, sKey)) return {};
    // Leaves room for the terminating null that the encoder writes: 8 bytes need 12 characters and
    // get 16. The surplus is cut off afterwards.
    std::string text(blocks.size() / 3 * 4 + 8, '\0');
    std::size_t length = 0;
    if (mbedtls_base64_encode(bytesOf(text), text.size(), &length, bytesOf(blocks), blocks.size()) != 0) return {};
    text.resize(length);
    return text;
}

std::string DecryptDES(std::string_view pToDecrypt, std::string_view sKey) {
    // Decoded Base64 is never longer than its text, so this size suffices.
    std::string blocks(pToDecrypt.size(), '\0');
    std::size_t length = 0;
    if (mbedtls_base64_decode(bytesOf(blocks), blocks.size(), &length, bytesOf(pToDecrypt), pToDecrypt.size()) != 0) {
        return undecipherable("not Base64");
    }
    blocks.resize(length);
    // The emptiness test also protects `back()` below. A length that is not a multiple of 8 makes
    // the cipher call fail.
    if (blocks.empty() || !runDes(MBEDTLS_DES_DECRYPT, blocks, sKey)) return undecipherable("bad length or key");
    const std::size_t padding = static_cast<unsigned char>(blocks.back());
    if (padding < 1 || padding > blockSize || !blocks.ends_with(std::string(padding, blocks.back()))) {
        return undecipherable("bad padding");
    }
    blocks.resize(length - padding);
    return blocks;
}

std::string md5get(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (mbedtls_md(mbedtls_md_info_from_type(MBEDTLS_MD_MD5), bytesOf(bytes), bytes.size(), digest.data()) != 0) {
        fail("MD5 is not available");
    }
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    // The high half of the byte comes first: 63 becomes "3f".
    for (const unsigned char byte : digest) text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

} // namespace dns

int SealedInt::open(const std::string& sealed) {
    if (sealed.empty()) return 0;
    // The key is compared as well as the text, because the same text under another id no longer
    // stands for the remembered number. An empty text returns earlier and leaves the remembered
    // one in place.
    if (sealed != sealed_ || root::_uuid != key_) {
        value_ = parseInt(dns::DecryptDES(sealed, root::_uuid));
        sealed_ = sealed;
        key_ = root::_uuid;
    }
    return value_;
}

std::string SealedInt::seal(int value) { return dns::EncryptDES(std::to_string(value), root::_uuid); }
