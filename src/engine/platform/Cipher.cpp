/*
 * Seals text with OpenSSL into one string of nonce, encrypted body and tag, and takes that layout
 * apart again to open it. Both ways share Begin and Process and differ in when they handle the
 * tag. A failure of the library throws, while a tag that does not match gives none.
 */
#include "engine/platform/Cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr int NonceSize = 12;
constexpr int TagSize = 16;
// The password ships with the game, so more rounds would only slow the launch.
constexpr int DerivationRounds = 1000;
// The salt and the rounds both shape the key: changing either makes everything sealed before
// unopenable.
constexpr std::string_view Salt = "gourdbound.cipher.1";

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
// The order matters: the value is passed to OpenSSL, where 0 decrypts and 1 encrypts.
enum Way { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

void Check(int result) {
    if (result != 1) throw std::runtime_error("the encryption library failed");
}

Context Begin(const unsigned char* key, std::string_view nonce, Way way) {
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // GCM expects a nonce of 12 bytes unless told otherwise, so NonceSize needs no call of its
    // own.
    Check(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key, Bytes(nonce), way));
    return context;
}

// None if the tag does not match.
std::optional<std::string> Process(const Context& context, std::string_view input) {
    std::string output(input.size(), '\0');
    int written = 0;
    Check(EVP_CipherUpdate(context.get(), WritableBytes(output), &written, Bytes(input), std::ssize(input)));
    // When decrypting, this is where the tag is compared, so the output must not be used before it
    // succeeds.
    if (EVP_CipherFinal_ex(context.get(), WritableBytes(output) + written, &written) != 1) return std::nullopt;
    return output;
}

}  // namespace

Cipher::Cipher(std::string_view password) {
    Check(PKCS5_PBKDF2_HMAC(password.data(), std::ssize(password), Bytes(Salt), Salt.size(), DerivationRounds,
                            EVP_sha256(), std::ssize(key), key.data()));
}

std::string Cipher::Seal(std::string_view plain) const {
    std::string nonce(NonceSize, '\0'), tag(TagSize, '\0');
    Check(RAND_bytes(WritableBytes(nonce), NonceSize));
    const Context context = Begin(key.data(), nonce, Encrypt);
    const std::string body = Process(context, plain).value();
    // The tag exists only once Process has finished the message.
    Check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()));
    return nonce + body + tag;
}

std::optional<std::string> Cipher::Open(std::string_view sealed) const {
    // Anything under 28 bytes would make the sizes below wrap around. Exactly 28 is a sealed empty
    // text.
    if (sealed.size() < NonceSize + TagSize) return std::nullopt;
    std::string tag(sealed.substr(sealed.size() - TagSize));
    const Context context = Begin(key.data(), sealed.substr(0, NonceSize), Decrypt);
    // Must come before Process, whose last step checks against it.
    Check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()));
    return Process(context, sealed.substr(NonceSize, sealed.size() - NonceSize - TagSize));
}

void Cipher::ForgetThread() {
    OPENSSL_thread_stop();
}

}  // namespace engine
