package com.pebbleton.jnitest;

// The utility class's methods, recording each call; results are the recorder's answers (false, 0, "" when unset).
public final class RecordingBaseMainActivity {
    private RecordingBaseMainActivity() {}

    public static void openURL(String url) {
        Recorder.record("openURL", url);
    }

    public static void openFacebookUrlScheme(String appLink, String webLink) {
        Recorder.record("openFacebookUrlScheme", appLink, webLink);
    }

    public static void openReviewsPage() {
        Recorder.record("openReviewsPage");
    }

    public static void openStore(String storeIdentifier) {
        Recorder.record("openStore", storeIdentifier);
    }

    public static void openSettings() {
        Recorder.record("openSettings");
    }

    public static boolean isAppInstalled(String packageIdentifier) {
        Recorder.record("isAppInstalled", packageIdentifier);
        return Recorder.bool("isAppInstalled", false);
    }

    public static int startGetConnectionStatus() {
        Recorder.record("startGetConnectionStatus");
        return Recorder.number("startGetConnectionStatus", 0);
    }

    public static String startGetAppVersion() {
        Recorder.record("startGetAppVersion");
        return Recorder.text("startGetAppVersion", "");
    }

    public static String startGetBundleID() {
        Recorder.record("startGetBundleID");
        return Recorder.text("startGetBundleID", "");
    }

    public static boolean isPhotoLibraryPermissionStatusDetermined(boolean askNow) {
        Recorder.record("isPhotoLibraryPermissionStatusDetermined", askNow);
        return Recorder.bool("isPhotoLibraryPermissionStatusDetermined", false);
    }

    public static boolean hasPhotoLibraryPermission() {
        Recorder.record("hasPhotoLibraryPermission");
        return Recorder.bool("hasPhotoLibraryPermission", false);
    }

    public static void takeScreenshot(byte[] rgba, int width, int height) {
        Recorder.record("takeScreenshot", rgba, width, height);
    }

    public static void startPrintPaintImage(byte[] rgba, int width, int height, int options) {
        Recorder.record("startPrintPaintImage", rgba, width, height, options);
    }

    public static void startTrackScreenFirebase(String screenName) {
        Recorder.record("startTrackScreenFirebase", screenName);
    }

    public static void startTrackEventAmplitude(String category, String action, String label, String context, String game, String secondContext, String testGroup, int value) {
        Recorder.record("startTrackEventAmplitude", category, action, label, context, game, secondContext, testGroup, value);
    }

    public static void startTrackEventFirebase(String category, String action, String label, String context, String game, String secondContext, String testGroup, int value) {
        Recorder.record("startTrackEventFirebase", category, action, label, context, game, secondContext, testGroup, value);
    }

    public static boolean startSetFirebaseAutoTracking(boolean enabled) {
        Recorder.record("startSetFirebaseAutoTracking", enabled);
        return Recorder.bool("startSetFirebaseAutoTracking", false);
    }

    public static void startInitTrackingFirebase() {
        Recorder.record("startInitTrackingFirebase");
    }

    public static void startInitTrackingAmplitude(String apiKey) {
        Recorder.record("startInitTrackingAmplitude", apiKey);
    }

    public static boolean getIsAmplitudeInitialized() {
        Recorder.record("getIsAmplitudeInitialized");
        return Recorder.bool("getIsAmplitudeInitialized", false);
    }

    public static void startSetFirebaseUserTestAB(int group) {
        Recorder.record("startSetFirebaseUserTestAB", group);
    }

    public static void getAttributionData() {
        Recorder.record("getAttributionData");
    }

    public static void startSendPendingAttributionData() {
        Recorder.record("startSendPendingAttributionData");
    }

    public static String startGetCountry() {
        Recorder.record("startGetCountry");
        return Recorder.text("startGetCountry", "");
    }

    public static int startGetAndroidVersion() {
        Recorder.record("startGetAndroidVersion");
        return Recorder.number("startGetAndroidVersion", 0);
    }
}
