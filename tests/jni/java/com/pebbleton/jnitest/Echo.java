package com.pebbleton.jnitest;

// Static methods that answer from their arguments, so that native calls and conversions can be checked.
public final class Echo {
    private static String lastRecorded = "";

    private Echo() {}

    public static String describe(String name, int count, boolean loud) {
        return name + " x" + count + (loud ? "!" : ".");
    }

    public static String echo(String text) {
        return text;
    }

    public static int utf16Length(String text) {
        return text.length();
    }

    public static boolean isLonger(byte[] data, int limit) {
        return data.length > limit;
    }

    public static byte[] reversed(byte[] data) {
        byte[] out = new byte[data.length];
        for (int i = 0; i < data.length; i++) {
            out[i] = data[data.length - 1 - i];
        }
        return out;
    }

    public static String nothing() {
        return null;
    }

    public static void record(String text) {
        lastRecorded = text;
    }

    public static String lastRecorded() {
        return lastRecorded;
    }

    // Threads that native code attached without a name are called "Thread-N" while they are attached.
    public static int attachedNativeThreads() {
        int count = 0;
        for (Thread thread : Thread.getAllStackTraces().keySet()) {
            if (thread.getName().startsWith("Thread-")) {
                count++;
            }
        }
        return count;
    }

    public static int fail(String secret) {
        throw new IllegalStateException("rejected " + secret);
    }
}
