// The cipher of the save files, the money and the player's skills, and the digest of the account's password.
#pragma once

#include <string>
#include <string_view>

namespace root {
/// The install id, a GUID: the key of everything that is enciphered. Programs without preferences keep this one.
inline std::string _uuid = "00000000-0000-4000-8000-000000000000";
} // namespace root

namespace dns {

/// DES in CBC mode with PKCS7 padding, as Base64. The first 8 characters of `sKey` are both key and vector.
/// The empty text on failure.
std::string EncryptDES(std::string_view pToEncrypt, std::string_view sKey);
/// The inverse; the empty text on failure.
std::string DecryptDES(std::string_view pToDecrypt, std::string_view sKey);
/// The MD5 digest of some bytes as 32 lowercase hexadecimal digits.
std::string md5get(std::string_view bytes);
/// The same for a text.
inline std::string Md5Sum(std::string_view strToEncrypt) { return md5get(strToEncrypt); }

} // namespace dns

/// A number that is stored enciphered under the install id. It remembers the last text it deciphered, so that the
/// rules can read the money and the player's skills as often as they like.
class SealedInt {
public:
    /// The number in a stored text; the empty text reads 0. Fails on any other that is not a sealed number.
    int open(const std::string& sealed);
    /// The text to store for a number.
    static std::string seal(int value);

private:
    std::string sealed_, key_;
    int value_ = 0;
};
