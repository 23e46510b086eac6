/*
 * Hands out one process-wide store and implements the base variant of it on the engine's key-value
 * store. Callers reach it through sharedUserDefault(), which gives the Java-backed object unless a
 * test has put another in its place. The getters without a default call their two-argument forms,
 * which are virtual, so a subclass that changes those changes both.
 */
#include "TARVO/frame/TARVO_UserDefault.h"

#include <memory>

#include "TARVO/frame/TARVO_UserDefaultANDROID.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// Not owned: whoever sets it keeps the object alive until it is replaced or set back to null.
TARVO_UserDefault* userDefaultForTesting = nullptr;

eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }

}  // namespace

// Not chosen by whether a VM runs at the first call: a call made before the VM starts would then keep the
// secure values in the engine store for the whole run.
TARVO_UserDefault* TARVO_UserDefault::sharedUserDefault() {
    // Built once, at the first call, even when a test object is the one returned.
    static const std::unique_ptr<TARVO_UserDefault> javaSide(new TARVO_UserDefaultANDROID());
    return userDefaultForTesting != nullptr ? userDefaultForTesting : javaSide.get();
}

void TARVO_UserDefault::setSharedUserDefaultForTesting(TARVO_UserDefault* userDefault) {
    userDefaultForTesting = userDefault;
}

// A value stored under the key therefore stays readable after this call.
void TARVO_UserDefault::removeEncryptedKey(const std::string&) {}

void TARVO_UserDefault::setEncryptedStringForKey(const std::string& key, const std::string& value) {
    store().setStringForKey(key, value);
}

std::string TARVO_UserDefault::getEncryptedStringForKey(const std::string& key) {
    return getEncryptedStringForKey(key, std::string());
}

std::string TARVO_UserDefault::getEncryptedStringForKey(const std::string& key, const std::string& defaultValue) {
    return store().getStringForKey(key, defaultValue);
}

void TARVO_UserDefault::setEncryptedBoolForKey(const std::string& key, bool value) { store().setBoolForKey(key, value); }

bool TARVO_UserDefault::getEncryptedBoolForKey(const std::string& key) { return getEncryptedBoolForKey(key, false); }

bool TARVO_UserDefault::getEncryptedBoolForKey(const std::string& key, bool defaultValue) {
    return store().getBoolForKey(key, defaultValue);
}

void TARVO_UserDefault::setEncryptedIntegerForKey(const std::string& key, int value) {
    store().setIntegerForKey(key, value);
}

int TARVO_UserDefault::getEncryptedIntegerForKey(const std::string& key) { return getEncryptedIntegerForKey(key, 0); }

int TARVO_UserDefault::getEncryptedIntegerForKey(const std::string& key, int defaultValue) {
    return store().getIntegerForKey(key, defaultValue);
}

// Not virtual, so a call through the Java-backed object also writes the engine store and does
// nothing on the Java side.
void TARVO_UserDefault::flush() { store().flush(); }
