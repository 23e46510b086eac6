package com.quillbox.utils;

import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.util.LinkedHashMap;
import java.util.Locale;
import java.util.Map;

// The platform services the native library calls, done the desktop way: pages open in the desktop's
// browser, pictures go to the picture folder, analytics to a log, device facts come from the settings.
public final class BaseMainActivity {
    private BaseMainActivity() {}

    public static void openURL(String url) {
        DesktopOpener.openWebAddress(url);
    }

    // The desktop has no social app: the web page opens.
    public static void openFacebookUrlScheme(String appLink, String webLink) {
        DesktopOpener.openWebAddress(webLink);
    }

    public static void openReviewsPage() {
        openStore(startGetBundleID());
    }

    public static void openStore(String storeIdentifier) {
        String storePage = DesktopSettings.text("store_page_url", "https://play.google.com/store/apps/details?id=");
        DesktopOpener.openWebAddress(storePage + URLEncoder.encode(storeIdentifier, StandardCharsets.UTF_8));
    }

    // The app's own settings on the desktop are the files of its data folder.
    public static void openSettings() {
        DesktopSettings.dataFolder().ifPresent(DesktopOpener::openFolder);
    }

    // No phone app is installed on the desktop.
    public static boolean isAppInstalled(String packageIdentifier) {
        return false;
    }

    // Offline, the desktop is a phone without a connection.
    public static int startGetConnectionStatus() {
        return DesktopSettings.offline() ? 0 : DesktopSettings.number("connection_status", 1);
    }

    public static String startGetAppVersion() {
        return DesktopSettings.text("app_version", "1.0");
    }

    public static String startGetBundleID() {
        return DesktopSettings.text("bundle_identifier", "com.corvelapp.pebbleton");
    }

    // Nothing is asked on the desktop.
    public static boolean isPhotoLibraryPermissionStatusDetermined(boolean askNow) {
        return true;
    }

    // Allowed when the app's picture folder can be written; otherwise the app shows why nothing is saved.
    public static boolean hasPhotoLibraryPermission() {
        return DesktopPictures.folderIsWritable();
    }

    public static void takeScreenshot(byte[] rgba, int width, int height) {
        DesktopPictures.save(rgba, width, height);
    }

    // Printing is not offered on the desktop.
    public static void startPrintPaintImage(byte[] rgba, int width, int height, int options) {}

    public static void startTrackScreenFirebase(String screenName) {
        Map<String, Object> fields = new LinkedHashMap<>();
        fields.put("screen", screenName);
        DesktopAnalytics.report(DesktopAnalytics.SECOND_SERVICE, fields);
    }

    public static void startTrackEventAmplitude(String category, String action, String label, String context,
            String game, String secondContext, String testGroup, int value) {
        DesktopAnalytics.report(DesktopAnalytics.FIRST_SERVICE,
                event(category, action, label, context, game, secondContext, testGroup, value));
    }

    public static void startTrackEventFirebase(String category, String action, String label, String context,
            String game, String secondContext, String testGroup, int value) {
        DesktopAnalytics.report(DesktopAnalytics.SECOND_SERVICE,
                event(category, action, label, context, game, secondContext, testGroup, value));
    }

    public static boolean startSetFirebaseAutoTracking(boolean enabled) {
        return DesktopAnalytics.setSecondServiceAutoCollection(enabled);
    }

    public static void startInitTrackingFirebase() {
        DesktopAnalytics.startSecondService();
    }

    public static void startInitTrackingAmplitude(String apiKey) {
        DesktopAnalytics.startFirstService(apiKey);
    }

    public static boolean getIsAmplitudeInitialized() {
        return DesktopAnalytics.isFirstServiceStarted();
    }

    public static void startSetFirebaseUserTestAB(int group) {
        Map<String, Object> fields = new LinkedHashMap<>();
        fields.put("userProperty", "testAB");
        fields.put("value", group);
        DesktopAnalytics.report(DesktopAnalytics.SECOND_SERVICE, fields);
    }

    // A desktop install has no store attribution to fetch or send.
    public static void getAttributionData() {}

    public static void startSendPendingAttributionData() {}

    // The setting "country", else the country of the desktop's locale.
    public static String startGetCountry() {
        return DesktopSettings.text("country", Locale.getDefault().getCountry());
    }

    public static int startGetAndroidVersion() {
        return DesktopSettings.number("api_level", 0);
    }

    private static Map<String, Object> event(String category, String action, String label, String context,
            String game, String secondContext, String testGroup, int value) {
        Map<String, Object> fields = new LinkedHashMap<>();
        fields.put("category", category);
        fields.put("action", action);
        fields.put("label", label);
        fields.put("context", context);
        fields.put("game", game);
        fields.put("secondContext", secondContext);
        fields.put("testAB", testGroup);
        fields.put("value", value);
        return fields;
    }
}
