#pragma once
// The static methods of the Java secure settings store, with their signatures.
#include "jni/JavaClass.h"

namespace jni::NativeUtilsUserDefaultMethods {

inline constexpr char kClassName[] = "com/quillbox/utils/NativeUtilsUserDefault";

inline constexpr JavaMethod kSetString{"setEncryptedStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V"};
inline constexpr JavaMethod kGetString{"getEncryptedStringForKey",
                                       "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"};
inline constexpr JavaMethod kSetInteger{"setEncryptedIntegerForKey", "(Ljava/lang/String;I)V"};
inline constexpr JavaMethod kGetInteger{"getEncryptedIntegerForKey", "(Ljava/lang/String;I)I"};
inline constexpr JavaMethod kSetBool{"setEncryptedBoolForKey", "(Ljava/lang/String;Z)V"};
inline constexpr JavaMethod kGetBool{"getEncryptedBoolForKey", "(Ljava/lang/String;Z)Z"};
inline constexpr JavaMethod kRemove{"removeEncryptedKey", "(Ljava/lang/String;)V"};

// Every method above, for checks of the contract with the Java side.
inline constexpr JavaMethod kAll[] = {kSetString, kGetString, kSetInteger, kGetInteger, kSetBool, kGetBool, kRemove};

}  // namespace jni::NativeUtilsUserDefaultMethods
