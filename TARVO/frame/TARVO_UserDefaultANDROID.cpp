/*
 * Forwards each store operation to a static Java method through one JavaClass object, with run()
 * for writes and removal and call() for reads. No state is kept apart from that object, so every
 * read goes to Java again.
 */
#include "TARVO/frame/TARVO_UserDefaultANDROID.h"

#include <utility>

namespace java = jni::NativeUtilsUserDefaultMethods;

TARVO_UserDefaultANDROID::TARVO_UserDefaultANDROID(std::string javaClass) : _java(std::move(javaClass)) {}

// Nothing comes back from run() here, so the caller does not learn whether the removal, or
// likewise a write, took effect.
void TARVO_UserDefaultANDROID::removeEncryptedKey(const std::string& key) { _java.run(java::kRemove, key); }

void TARVO_UserDefaultANDROID::setEncryptedStringForKey(const std::string& key, const std::string& value) {
    _java.run(java::kSetString, key, value);
}

std::string TARVO_UserDefaultANDROID::getEncryptedStringForKey(const std::string& key) {
    return getEncryptedStringForKey(key, std::string());
}

std::string TARVO_UserDefaultANDROID::getEncryptedStringForKey(const std::string& key, const std::string& defaultValue) {
    // The default is passed twice: first as the result if Java cannot be reached, then as an
    // argument for the Java method itself. The Boolean and integer reads do the same.
    return _java.call(defaultValue, java::kGetString, key, defaultValue);
}

void TARVO_UserDefaultANDROID::setEncryptedBoolForKey(const std::string& key, bool value) {
    _java.run(java::kSetBool, key, value);
}

bool TARVO_UserDefaultANDROID::getEncryptedBoolForKey(const std::string& key) { return getEncryptedBoolForKey(key, false); }

bool TARVO_UserDefaultANDROID::getEncryptedBoolForKey(const std::string& key, bool defaultValue) {
    return _java.call(defaultValue, java::kGetBool, key, defaultValue);
}

void TARVO_UserDefaultANDROID::setEncryptedIntegerForKey(const std::string& key, int value) {
    _java.run(java::kSetInteger, key, value);
}

int TARVO_UserDefaultANDROID::getEncryptedIntegerForKey(const std::string& key) { return getEncryptedIntegerForKey(key, 0); }

int TARVO_UserDefaultANDROID::getEncryptedIntegerForKey(const std::string& key, int defaultValue) {
    return _java.call(defaultValue, java::kGetInteger, key, defaultValue);
}
