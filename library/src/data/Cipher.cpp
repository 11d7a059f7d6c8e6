#include <kokit/data/Cipher.h>

#include <kokit/framework/Utf8.h>

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>

namespace kokit {

namespace {

constexpr std::size_t KeySize = 32;
constexpr std::size_t HexDigitsPerBlock = 2 * TTextCipher::BlockSize;
// Stands in the initialisation vector for a key character outside 7-bit ASCII.
constexpr std::uint8_t NonAsciiSubstitute = '?';
constexpr char UpperHexDigits[] = "0123456789ABCDEF";

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(s.size() + s.size() / 2);
    std::size_t start = 0;
    for (std::size_t pos; (pos = s.find(from, start)) != std::string::npos;
         start = pos + from.size()) {
        out.append(s, start, pos - start);
        out.append(to);
    }
    out.append(s, start);
    s = std::move(out);
}

std::array<std::uint8_t, KeySize> KeyFromText(std::string_view keyText) {
    std::array<std::uint8_t, KeySize> key{};
    const std::string normalized = NormalizeLineBreaks(keyText);
    std::memcpy(key.data(), normalized.data(), std::min(normalized.size(), key.size()));
    return key;
}

/// One byte per character of the key text: the character itself when it is 7-bit ASCII.
std::array<std::uint8_t, TTextCipher::BlockSize> IvFromText(std::string_view keyText) {
    std::array<std::uint8_t, TTextCipher::BlockSize> iv{};
    std::size_t filled = 0;
    for (std::size_t i = 0; i < keyText.size() && filled < iv.size(); ++filled) {
        const std::size_t length = fw::utf8::SequenceLengthAt(keyText, i);
        const auto lead = static_cast<unsigned char>(keyText[i]);
        iv[filled] = lead < 0x80 ? lead : NonAsciiSubstitute;
        i += std::max<std::size_t>(length, 1); // a stray byte counts as one character
    }
    return iv;
}

// The value of each character as a hexadecimal digit, -1 for other characters; a table
// because deciphering stored values is mostly reading digits.
constexpr std::array<std::int8_t, 256> HexDigitValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (int i = 0; i < 10; ++i)
        values['0' + i] = std::int8_t(i);
    for (int i = 0; i < 6; ++i)
        values['A' + i] = values['a' + i] = std::int8_t(10 + i);
    return values;
}();

int HexValue(char c) {
    return HexDigitValues[static_cast<unsigned char>(c)];
}

std::string_view TrimControlAndSpace(std::string_view s) {
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string BytesFromHex(std::string_view hex) {
    for (std::size_t i = 0; i < hex.size(); ++i)
        if (HexValue(hex[i]) < 0)
            throw EConvertError("Cipher text character " + std::to_string(i + 1) +
                                " is not a hexadecimal digit");
    // A valid cipher text always has two digits per byte and whole blocks; an odd digit
    // count means a cut or damaged text and must not be deciphered as if it were whole.
    if (hex.size() % HexDigitsPerBlock != 0)
        throw ECipherError("Invalid buffer size for decryption");
    std::string bytes(hex.size() / 2, '\0');
    for (std::size_t k = 0; k < bytes.size(); ++k)
        bytes[k] = char(HexValue(hex[2 * k]) << 4 | HexValue(hex[2 * k + 1]));
    return bytes;
}

std::string HexFromBytes(std::string_view bytes) {
    std::string hex(bytes.size() * 2, '0');
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        const auto byte = static_cast<unsigned char>(bytes[k]);
        hex[2 * k] = UpperHexDigits[byte >> 4];
        hex[2 * k + 1] = UpperHexDigits[byte & 0x0F];
    }
    return hex;
}

/// Drops the zero fill: the last block keeps its bytes up to its last non-zero one, or
/// stays whole when it is all zeros.
void StripZeroFill(std::string& bytes) {
    const std::size_t lastBlock = bytes.size() - TTextCipher::BlockSize;
    std::size_t end = bytes.size();
    while (end > lastBlock && bytes[end - 1] == 0)
        --end;
    if (end > lastBlock) bytes.resize(end);
}

// The chaining of CBC is done here over single AES-256 block operations (ECB of one
// block): a context then needs no re-initialisation per text, which costs more than the
// cipher itself for the short texts stored here.
const EVP_CIPHER* Aes256Block() {
    static const std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(
        EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr), &EVP_CIPHER_free);
    if (!cipher) throw ECipherError("AES-256 is not available from OpenSSL");
    return cipher.get();
}

void XorBlock(char* target, const char* with) {
    for (std::size_t i = 0; i < TTextCipher::BlockSize; ++i)
        target[i] ^= with[i];
}

void NormalizeLineBreaksInPlace(std::string& s) {
    // A plain loop: find_first_of calls memchr once per character.
    if (std::none_of(s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n'; })) return;
    ReplaceAll(s, "\r\n", "\n");
    ReplaceAll(s, "\n\r", "\n");
    ReplaceAll(s, "\r", "\n");
    ReplaceAll(s, "\n", "\r\n");
}

} // namespace

std::string NormalizeLineBreaks(std::string_view S) {
    std::string s(S);
    NormalizeLineBreaksInPlace(s);
    return s;
}

void TTextCipher::TContextDeleter::operator()(evp_cipher_ctx_st* ctx) const {
    EVP_CIPHER_CTX_free(ctx);
}

TTextCipher::TTextCipher(std::string_view Key)
    : FIv(IvFromText(Key)), FEncryptor(EVP_CIPHER_CTX_new()), FDecryptor(EVP_CIPHER_CTX_new()) {
    if (!FEncryptor || !FDecryptor) throw ECipherError("Cannot allocate an AES cipher context");
    const auto key = KeyFromText(Key);
    if (EVP_EncryptInit_ex2(FEncryptor.get(), Aes256Block(), key.data(), nullptr, nullptr) != 1 ||
        EVP_DecryptInit_ex2(FDecryptor.get(), Aes256Block(), key.data(), nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(FEncryptor.get(), 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(FDecryptor.get(), 0) != 1)
        throw ECipherError("Cannot initialise AES-256");
}

TTextCipher::~TTextCipher() = default;

void TTextCipher::Transform(TContext& ctx, const char* in, char* out, std::size_t size) {
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out), &written,
                         reinterpret_cast<const unsigned char*>(in), int(size)) != 1 ||
        std::size_t(written) != size)
        throw ECipherError("AES-256 failed");
}

std::string TTextCipher::Encrypt(std::string_view Value) {
    std::string bytes(Value);
    NormalizeLineBreaksInPlace(bytes);
    if (bytes.empty()) return {};
    bytes.resize((bytes.size() + BlockSize - 1) / BlockSize * BlockSize, '\0'); // zero fill
    const char* previous = reinterpret_cast<const char*>(FIv.data());
    for (std::size_t at = 0; at < bytes.size(); at += BlockSize) {
        char* block = bytes.data() + at;
        XorBlock(block, previous);
        Transform(FEncryptor, block, block, BlockSize);
        previous = block;
    }
    return HexFromBytes(bytes);
}

std::string TTextCipher::Decrypt(std::string_view Value) {
    const std::string cipher = BytesFromHex(TrimControlAndSpace(Value));
    if (cipher.empty()) return {};
    std::string bytes(cipher.size(), '\0');
    Transform(FDecryptor, cipher.data(), bytes.data(), bytes.size());
    XorBlock(bytes.data(), reinterpret_cast<const char*>(FIv.data()));
    for (std::size_t at = BlockSize; at < bytes.size(); at += BlockSize)
        XorBlock(bytes.data() + at, cipher.data() + at - BlockSize);
    StripZeroFill(bytes);
    if (!fw::utf8::IsValid(bytes)) return {};
    NormalizeLineBreaksInPlace(bytes);
    return bytes;
}

std::string EncryptText(std::string_view Value, std::string_view Key) {
    if (Value.empty()) return {};
    return TTextCipher(Key).Encrypt(Value);
}

std::string DecryptText(std::string_view Value, std::string_view Key) {
    return TTextCipher(Key).Decrypt(Value);
}

} // namespace kokit
