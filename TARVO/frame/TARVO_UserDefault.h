#pragma once
// The store of the values that identify the install for tracking. This variant keeps them in the
// engine's key-value store under the same keys, for tests that run no Java VM; the app's store is the
// Java side's (TARVO_UserDefaultANDROID).
#include <string>

class TARVO_UserDefault {
public:
    // The process-wide store, created on first use: always the Java side's, on the phone as in the desktop
    // host, whether or not the VM runs yet (until it does, reads give the defaults and writes keep nothing),
    // so no secure value ever reaches the engine store.
    static TARVO_UserDefault* sharedUserDefault();
    // Makes sharedUserDefault() answer userDefault instead; nullptr gives the Java side's back.
    static void setSharedUserDefaultForTesting(TARVO_UserDefault* userDefault);

    TARVO_UserDefault() = default;
    TARVO_UserDefault(const TARVO_UserDefault&) = delete;
    TARVO_UserDefault& operator=(const TARVO_UserDefault&) = delete;
    virtual ~TARVO_UserDefault() = default;

    // Does nothing here: the engine store has no delete.
    virtual void removeEncryptedKey(const std::string& key);
    virtual void setEncryptedStringForKey(const std::string& key, const std::string& value);
    // The stored text, or the empty string.
    virtual std::string getEncryptedStringForKey(const std::string& key);
    virtual std::string getEncryptedStringForKey(const std::string& key, const std::string& defaultValue);
    virtual void setEncryptedBoolForKey(const std::string& key, bool value);
    // The stored value, or false.
    virtual bool getEncryptedBoolForKey(const std::string& key);
    virtual bool getEncryptedBoolForKey(const std::string& key, bool defaultValue);
    virtual void setEncryptedIntegerForKey(const std::string& key, int value);
    // The stored value, or 0.
    virtual int getEncryptedIntegerForKey(const std::string& key);
    virtual int getEncryptedIntegerForKey(const std::string& key, int defaultValue);

    // Writes the engine store to its file.
    void flush();
};
