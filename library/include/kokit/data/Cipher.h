#pragma once
// The cipher of stored values: AES-256 in CBC mode with a key and an initialisation vector
// both derived from one key text, zero fill of the last block and upper-case hexadecimal
// output. The vector depends on the key text alone, so equal texts under equal keys give
// equal cipher texts; the local store relies on that to find a setting by the cipher text
// of its name, and files written earlier rely on it too. Do not change the derivation.

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct evp_cipher_ctx_st;

namespace kokit {

/// A cipher text whose bytes do not fill whole blocks ("Invalid buffer size for
/// decryption"), or a failure inside the AES implementation.
class ECipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A cipher text holding a character that is not a hexadecimal digit.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Line breaks of any convention (CR LF, LF CR, CR, LF) become CR LF. A text without
/// CR and LF comes back unchanged.
std::string NormalizeLineBreaks(std::string_view S);

/// The upper-case hexadecimal cipher text of Value (line breaks normalised first) under
/// Key; empty for an empty Value. Its length is a multiple of 32.
std::string EncryptText(std::string_view Value, std::string_view Key);

/// The plain text of a cipher text made by EncryptText, with line breaks as CR LF.
/// Characters up to code 32 around Value are ignored. Throws EConvertError for a
/// character that is not a hexadecimal digit and ECipherError("Invalid buffer size for
/// decryption") when the digits do not make whole 16-byte blocks. A wrong key does not
/// throw: it gives unreadable text, or the empty text when the bytes are not UTF-8.
std::string DecryptText(std::string_view Value, std::string_view Key);

/// EncryptText/DecryptText under one key, with the key schedule prepared once, for
/// callers that encipher many values under the same key (the local store). Not for use
/// by two threads at once.
class TTextCipher {
public:
    explicit TTextCipher(std::string_view Key);
    ~TTextCipher();
    TTextCipher(const TTextCipher&) = delete;
    TTextCipher& operator=(const TTextCipher&) = delete;

    std::string Encrypt(std::string_view Value);
    std::string Decrypt(std::string_view Value);

    static constexpr std::size_t BlockSize = 16;

private:
    struct TContextDeleter {
        void operator()(evp_cipher_ctx_st* ctx) const;
    };
    using TContext = std::unique_ptr<evp_cipher_ctx_st, TContextDeleter>;

    /// AES-256 on whole blocks, each on its own; the callers chain them.
    static void Transform(TContext& ctx, const char* in, char* out, std::size_t size);

    std::array<std::uint8_t, BlockSize> FIv{};
    TContext FEncryptor;
    TContext FDecryptor;
};

} // namespace kokit
