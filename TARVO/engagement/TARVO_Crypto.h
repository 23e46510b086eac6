#pragma once
// Scrambles and unscrambles short texts with a repeating XOR key.
#include <string>

class TARVO_Crypto {
public:
    // Keeps a process-wide key for later calls.
    static void initialize(const std::string& key);
    static const std::string& key();
    // Each byte of text XOR the key byte at the same position modulo the key length; applying it twice
    // gives the text back. An empty key leaves the text as it is.
    static std::string encryptDecrypt(const std::string& text, const std::string& key);
};
