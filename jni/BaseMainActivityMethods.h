#pragma once
// The static methods of the Java utility class that the platform bridge calls, with their signatures.
#include "jni/JavaClass.h"

namespace jni::BaseMainActivityMethods {

// Slash-separated, the form JNI's class lookup takes, not the dotted form of Java source.
inline constexpr char kClassName[] = "com/quillbox/utils/BaseMainActivity";

// Seven strings and an int, returning nothing. Both event trackers below share it, so a change
// here must suit both Java methods.
inline constexpr char kTrackEventSignature[] =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;Ljava/lang/String;I)V";

inline constexpr JavaMethod kOpenURL{"openURL", "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kOpenFacebookUrlScheme{"openFacebookUrlScheme", "(Ljava/lang/String;Ljava/lang/String;)V"};
inline constexpr JavaMethod kOpenReviewsPage{"openReviewsPage", "()V"};
inline constexpr JavaMethod kOpenStore{"openStore", "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kOpenSettings{"openSettings", "()V"};
inline constexpr JavaMethod kIsAppInstalled{"isAppInstalled", "(Ljava/lang/String;)Z"};
// The Java name starts with "start" where the constant's does not; the string is what the lookup
// uses.
inline constexpr JavaMethod kGetConnectionStatus{"startGetConnectionStatus", "()I"};
inline constexpr JavaMethod kGetAppVersion{"startGetAppVersion", "()Ljava/lang/String;"};
inline constexpr JavaMethod kGetBundleID{"startGetBundleID", "()Ljava/lang/String;"};
inline constexpr JavaMethod kIsPhotoLibraryPermissionStatusDetermined{"isPhotoLibraryPermissionStatusDetermined", "(Z)Z"};
inline constexpr JavaMethod kHasPhotoLibraryPermission{"hasPhotoLibraryPermission", "()Z"};
// "[B" is a Java byte array, here followed by two ints.
inline constexpr JavaMethod kTakeScreenshot{"takeScreenshot", "([BII)V"};
inline constexpr JavaMethod kPrintPaintImage{"startPrintPaintImage", "([BIII)V"};
inline constexpr JavaMethod kTrackScreenFirebase{"startTrackScreenFirebase", "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kTrackEventAmplitude{"startTrackEventAmplitude", kTrackEventSignature};
inline constexpr JavaMethod kTrackEventFirebase{"startTrackEventFirebase", kTrackEventSignature};
// Returns a boolean although it sets something, so it needs call with a bool fallback, not run.
inline constexpr JavaMethod kSetFirebaseAutoTracking{"startSetFirebaseAutoTracking", "(Z)Z"};
inline constexpr JavaMethod kInitTrackingFirebase{"startInitTrackingFirebase", "()V"};
inline constexpr JavaMethod kInitTrackingAmplitude{"startInitTrackingAmplitude", "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kGetIsAmplitudeInitialized{"getIsAmplitudeInitialized", "()Z"};
inline constexpr JavaMethod kSetFirebaseUserTestAB{"startSetFirebaseUserTestAB", "(I)V"};
inline constexpr JavaMethod kGetAttributionData{"getAttributionData", "()V"};
inline constexpr JavaMethod kSendPendingAttributionData{"startSendPendingAttributionData", "()V"};
inline constexpr JavaMethod kGetCountry{"startGetCountry", "()Ljava/lang/String;"};
// A method added here must also be entered in kAll by hand, or checks that walk kAll pass it by.
inline constexpr JavaMethod kGetAndroidVersion{"startGetAndroidVersion", "()I"};

// Every method above, for checks of the contract with the Java side.
inline constexpr JavaMethod kAll[] = {
    kOpenURL, kOpenFacebookUrlScheme, kOpenReviewsPage, kOpenStore, kOpenSettings, kIsAppInstalled,
    kGetConnectionStatus, kGetAppVersion, kGetBundleID, kIsPhotoLibraryPermissionStatusDetermined,
    kHasPhotoLibraryPermission, kTakeScreenshot, kPrintPaintImage, kTrackScreenFirebase, kTrackEventAmplitude,
    kTrackEventFirebase, kSetFirebaseAutoTracking, kInitTrackingFirebase, kInitTrackingAmplitude,
    kGetIsAmplitudeInitialized, kSetFirebaseUserTestAB, kGetAttributionData, kSendPendingAttributionData,
    kGetCountry, kGetAndroidVersion,
};

}  // namespace jni::BaseMainActivityMethods
