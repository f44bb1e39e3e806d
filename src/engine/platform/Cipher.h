// Authenticated encryption (AES-256-GCM) under a password. The key is derived once, and every sealed message has a
// fresh nonce, so sealing the same text twice gives different bytes. It may be used from any thread.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Cipher {
public:
    explicit Cipher(std::string_view password);

    // The nonce, the encrypted text and the tag, as raw bytes.
    std::string Seal(std::string_view plain) const;
    // None if the bytes were changed, cut short or sealed under another password.
    std::optional<std::string> Open(std::string_view sealed) const;

    // Frees what the encryption library keeps for the calling thread. A worker that seals calls it after each job:
    // the library's own clean-up at exit may run before the worker ends, and would then leave that memory behind.
    static void ForgetThread();

private:
    std::array<unsigned char, 32> key{};
};

}  // namespace engine
