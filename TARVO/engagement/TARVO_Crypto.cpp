/*
 * Holds one process-wide key and XORs texts with whatever key the caller passes. The two are
 * separate: encryptDecrypt does not read the stored key, so a caller passes key() itself.
 */
#include "TARVO/engagement/TARVO_Crypto.h"

namespace {

// Built on first use, so it exists even for a call made during static initialisation. Until
// initialize runs it is empty.
std::string& processKey() {
    static std::string key;
    return key;
}

}  // namespace

void TARVO_Crypto::initialize(const std::string& key) { processKey() = key; }

const std::string& TARVO_Crypto::key() { return processKey(); }

std::string TARVO_Crypto::encryptDecrypt(const std::string& text, const std::string& key) {
    // Besides leaving the text alone, this keeps the modulo below from dividing by zero.
    if (key.empty()) return text;
    std::string result = text;
    // With a three-byte key, text byte 4 meets key byte 1. A byte equal to its key byte becomes
    // zero, so the result must be handled by its size, not as a C string.
    for (size_t i = 0; i < result.size(); ++i) result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
    return result;
}
